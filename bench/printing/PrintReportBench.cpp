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
#include "bench/support/BenchInspection.h"
#include "bench/support/BenchUi.h"
#include "bench/support/NoisyPhoto.h"
#include "bench/support/QtBenchMain.h"
#include "datastore/CategoryTable.h"
#include "datastore/InspectionTable.h"
#include "printing/InspectionReport.h"
#include "printing/PrintJob.h"

namespace {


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
    SeedBenchInspection(databases);
    const QImage photo = NoisyPhoto(1600, 1200);
    for (int i = 0; i < BENCH_PICTURES; ++i)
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
