/*
 * Prints a report of inspection 1 to a PDF file without anyone at the print dialog, and writes the
 * numbered photo files for the benches. A UI hook stands in for the dialog while the job runs; the
 * caller's factory builds the report from the options filled in here.
 */
#include "bench/printing/PrintToPdf.h"

#include <QImage>
#include <QPrinter>
#include <string>

#include "bench/support/BenchUi.h"
#include "bench/support/NoisyPhoto.h"
#include "datastore/CategoryTable.h"
#include "datastore/InspectionTable.h"
#include "printing/PrintJob.h"

namespace {

// The print dialog prints to one PDF file.
class PrintToPdfUi : public BenchUi {
public:
    explicit PrintToPdfUi(QString path) : m_path(std::move(path)) {}
    bool ExecPrintDialog(QPrinter& printer, QWidget*) override
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_path);
        return true;
    }

private:
    QString m_path;
};

}  // namespace

int PrintInspectionToPdf(const QString& pdfPath, const ReportMaker& make, const CString& ratingFilter)
{
    PrintToPdfUi ui(pdfPath);
    // The hook points at a local object, so the previous one has to be put back before this
    // function returns.
    UiHook* previous = SetUiHook(&ui);
    PRINTDLG dialog = MakePrinterDialogBlock(nullptr);
    SelectPrinter(dialog);
    CInspectionTable inspection;
    inspection.SelectByID(1);
    inspection.GetRow(0);
    CCategoryTable categories;
    categories.SelectByInspection(1);
    PrintOptions options;
    options.fromPage = options.toPage = ALL_PAGES;
    options.inspection = &inspection;
    options.printerDC = dialog.hDC;
    options.ratingFilter = ratingFilter;
    for (int i = 0; i < categories.GetRecordCount(); ++i) {
        categories.GetRow(i);
        options.selectedCategories.Add(categories.CategoryTitle);
    }
    // The options hold a pointer to the local inspection table. The report is declared after both,
    // so it is destroyed before them.
    std::unique_ptr<CPagedReport> report = make(options);
    report->Print();
    SetUiHook(previous);
    return report->GetPageCount();
}

std::filesystem::path BenchPhotoPath(const std::filesystem::path& root, int n)
{
    return root / "My Documents" / ("photo" + std::to_string(n) + ".jpg");
}

void WriteBenchPhotos(const std::filesystem::path& root, int count)
{
    const QImage photo = NoisyPhoto(1600, 1200);
    for (int i = 0; i < count; ++i)
        photo.save(QString::fromStdString(BenchPhotoPath(root, i).string()), "JPG", 80);
}
