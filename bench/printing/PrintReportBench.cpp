// Printing the general inspection report of a large inspection to a PDF
// file: 40 categories of 25 steps each, 20 of them with a 1600 x 1200 camera
// photo. Prints the pages per second and the peak memory of the process.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QImage>
#include <QPrinter>
#include <filesystem>
#include <string>

#include "bench/support/BenchDevice.h"
#include "bench/support/BenchSql.h"
#include "bench/support/BenchUi.h"
#include "bench/support/NoisyPhoto.h"
#include "bench/support/QtBenchMain.h"
#include "datastore/CategoryTable.h"
#include "datastore/InspectionTable.h"
#include "printing/InspectionReport.h"
#include "printing/PrintJob.h"

namespace {

constexpr int PICTURES = 20;

std::filesystem::path g_root;

// The print dialog prints to the bench's PDF file.
class PrintToPdfUi : public BenchUi {
public:
    bool ExecPrintDialog(QPrinter& printer, QWidget*) override
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString((g_root / "bench.pdf").string()));
        return true;
    }
};

std::filesystem::path MakeDevice()
{
    g_root = MakeBenchDevice();
    const std::filesystem::path documents = g_root / "My Documents";
    const BenchDatabases databases = MakeSchemaDatabases(g_root);
    RunSql(databases.templates,
           "INSERT INTO Options (YesNo0, String4, String5, String6, String7, DataVersion, ColumnWidth1, "
           "ColumnWidth2, ColumnWidth3, ColumnWidth4, ColumnWidth5, ReportFontSize, StepSpacing, ReportFontName) "
           "VALUES (-1, 'Footer text', 'Legal text', 'Definitions of the ratings used in this report.', ',', "
           "'5.0', 0.6, 1.28, 1.12, 1.0, 1.75, 10, 1, 'Times New Roman');"
           "INSERT INTO InspectionType (ID, InspectionType, ReportStyle) VALUES (1, 'Home', '4 Column');"
           "INSERT INTO RatingType (ID, RatingType) VALUES (1, 'Standard');"
           "INSERT INTO RatingChoices (RatingTypeID, ChoiceName, BoldFlag, SummaryFlag, RedFlag) VALUES "
           "(1, 'Marginal', -1, -1, 0)");
    RunSql(databases.inspections,
           "INSERT INTO Inspection (InspectionID, InspectionNum, DocType, DocTypeID, GeneralComment, "
           "DwellingAddress, InspectionDate) VALUES (1, '2024-17', 'Home', 1, 'General comments.', "
           "'12 Elm Street', '2024-03-05 09:30:00');"
           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40) "
           "INSERT INTO Category (CategoryID, CategoryTitle, CategoryNumber, InspectionID, CategoryComments, "
           "NotPresentFlag) SELECT i, 'Category ' || i, i, 1, 'Notes on category ' || i, 0 FROM n;"
           "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 999) "
           "INSERT INTO Step (StepID, StepNumber, StepTitle, CategoryID, InspectResult, Comments, Materials, "
           "ResultType, BitmapPath, PictureBefore) SELECT 1000 + i, printf('%02d', i % 25 + 1), "
           "'Step title ' || i, i / 25 + 1, 'Marginal', "
           "'A comment of moderate length about what was seen at this step of the inspection, number ' || i, "
           "'Asphalt;Other:Wood;Metal;', 'Standard', "
           "CASE WHEN i % 50 = 0 THEN '\\My Documents\\photo' || (i / 50) || '.jpg' ELSE '' END, 0 FROM n");
    const QImage photo = NoisyPhoto(1600, 1200);
    for (int i = 0; i < PICTURES; ++i)
        photo.save(QString::fromStdString((documents / ("photo" + std::to_string(i) + ".jpg")).string()), "JPG", 80);
    return g_root;
}

double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

void BM_PrintInspectionReport(benchmark::State& state)
{
    PrintToPdfUi ui;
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
    for (int i = 0; i < categories.GetRecordCount(); ++i) {
        categories.GetRow(i);
        options.selectedCategories.Add(categories.CategoryTitle);
    }
    int pages = 0;
    for (auto _ : state) {
        CInspectionReport report(options);
        report.Print();
        pages = report.GetPageCount();
    }
    SetUiHook(previous);
    state.counters["pages"] = pages;
    state.counters["pages_per_second"] = benchmark::Counter(pages, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["peak_MB"] = PeakMegabytes();
    state.counters["pdf_bytes"] = double(std::filesystem::file_size(g_root / "bench.pdf"));
}

BENCHMARK(BM_PrintInspectionReport)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunQtBenchmarks(argc, argv, MakeDevice); }
