// Printing the general inspection report of a large inspection to a PDF
// file, about 400 pages: 40 categories, steps with a 1600 x 1200 camera photo
// on every n-th of them, once with 20 photos and once with 100 (fewer steps
// then, so that the page count stays near 400).
//  - Time: one print per iteration, pages per second of wall time.
//  - Peak memory: each case printed once in a process of its own (this
//    program started again with --peak-case=N), its peak resident size read
//    when it ends. The anchor is the same report with 20 photos: the photos
//    should cost memory only while their own page prints, so five times the
//    photos should not take much more memory.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "bench/printing/PrintToPdf.h"
#include "bench/printing/ReportRatiosBench.h"
#include "bench/support/BenchDevice.h"
#include "bench/support/BenchInspection.h"
#include "bench/support/ChildPeak.h"
#include "bench/support/QtBenchMain.h"
#include "bench/support/RatioReporter.h"
#include "datastore/Connections.h"
#include "printing/InspectionReport.h"

namespace {

constexpr int FEW_PHOTOS = 20;
constexpr int MANY_PHOTOS = 100;
const char* const PEAK_CASE = "--peak-case=";

std::filesystem::path g_root;
int g_photos = 0;  // the case the device folder holds

// Steps that make about 400 pages with that many photos (a fitted photo
// takes about two thirds of a page, a text row about a twentieth).
int StepsFor(int photos)
{
    return 8900 - 147 * photos / 10;
}

// The inspection of the case in a fresh device folder (the previous one removed).
void MakeDevice(int photos)
{
    if (!g_root.empty())
        RemoveBenchDevice(g_root);
    g_root = MakeBenchDevice();
    g_photos = photos;
    SeedBenchInspection(MakeSchemaDatabases(g_root), StepsFor(photos), photos);
    WriteBenchPhotos(g_root, photos);
}

// Prints the report once; its page count.
int PrintReport()
{
    return PrintInspectionToPdf(QString::fromStdString((g_root / "bench.pdf").string()),
                                [](PrintOptions& options) { return std::make_unique<CInspectionReport>(options); });
}

void BM_PrintInspectionReport(benchmark::State& state)
{
    const int photos = static_cast<int>(state.range(0));
    if (g_photos != photos) {
        CloseThreadConnections();
        MakeDevice(photos);
    }
    int pages = 0;
    for (auto _ : state)
        pages = PrintReport();
    state.counters["pages"] = pages;
    state.counters["pages_per_second"] = benchmark::Counter(pages, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["pdf_bytes"] = double(std::filesystem::file_size(g_root / "bench.pdf"));
}

BENCHMARK(BM_PrintInspectionReport)->Arg(MANY_PHOTOS)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

void ReportPeaks(const char* program)
{
    ChildPeak fewCase, manyCase;
    const double few = RunChildCase(program, PEAK_CASE + std::to_string(FEW_PHOTOS), fewCase) ? fewCase.megabytes : 0;
    const double many =
        RunChildCase(program, PEAK_CASE + std::to_string(MANY_PHOTOS), manyCase) ? manyCase.megabytes : 0;
    const int fewPages = static_cast<int>(fewCase.made), manyPages = static_cast<int>(manyCase.made);
    std::printf("Peak memory: %d pages with %d photos %.1f MB, %d pages with %d photos %.1f MB\n", manyPages,
                MANY_PHOTOS, many, fewPages, FEW_PHOTOS, few);
    if (few > 0 && many > 0)
        std::printf("Peak memory, %d photos / %d photos = %.2f (aim: 1.5 or less)\n", MANY_PHOTOS, FEW_PHOTOS,
                    many / few);
}

}  // namespace

int main(int argc, char** argv)
{
    UseOffscreenPlatform();
    if (argc == 2 && std::strncmp(argv[1], PEAK_CASE, std::strlen(PEAK_CASE)) == 0) {
        QApplication app(argc, argv);
        MakeDevice(std::atoi(argv[1] + std::strlen(PEAK_CASE)));
        ReportChildCase(PrintReport());
        CloseThreadConnections();
        RemoveBenchDevice(g_root);
        return 0;
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    {
        RatioReporter reporter;
        RegisterReportRatios(reporter);
        benchmark::RunSpecifiedBenchmarks(&reporter);
    }
    benchmark::Shutdown();
    CloseThreadConnections();
    RemoveReportRatioDevice();
    if (!g_root.empty())
        RemoveBenchDevice(g_root);
    ReportPeaks("/proc/self/exe");
    return 0;
}
