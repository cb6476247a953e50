// Exporting the standard inspection report of a large inspection: 40
// categories of 25 steps each and 20 pictures of about 200 KB, with its
// progress window, against writing the same bytes as the export leaves them
// (the file it wrote, read back once) the way the export stores them: in
// 64 KB writes to a temporary file beside the target, fsync, rename. The
// anchor is the disk's share of the export; the ratio is the rest's cost.
// Prints both, the bytes written per second of wall time and the ratio.
// Then the HTML export's peak memory at 3,000 and 12,000 steps, each in a
// process of its own, and their ratio (bench/reportfiles/HtmlMemoryBench.h).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/reportfiles/HtmlMemoryBench.h"
#include "bench/reportfiles/RtfExportWork.h"
#include "bench/support/BenchDevice.h"
#include "bench/support/BenchInspection.h"
#include "bench/support/QtBenchMain.h"
#include "bench/support/RatioReporter.h"

namespace {

constexpr int PICTURE_BYTES = 200 * 1024;
const wchar_t kAnswer[] = L"\\My Documents\\Bench.rtf";

std::filesystem::path g_root;

std::filesystem::path MakeDevice()
{
    g_root = MakeBenchDevice();
    SeedBenchInspection(MakeSchemaDatabases(g_root));
    WritePhotos(g_root / "My Documents", NoisyJpegOfAtMost(640, 480, PICTURE_BYTES), BENCH_PICTURES);
    return g_root;
}

std::filesystem::path ReportPath()
{
    return g_root / "My Documents" / "Bench.rtf";
}

void BM_ExportStandardReport(benchmark::State& state)
{
    TimeStandardReportExport(state, kAnswer, ReportPath());
}

void BM_WriteSameBytesWithFsync(benchmark::State& state)
{
    TimeWritingSameBytesWithFsync(state, kAnswer, ReportPath());
}

BENCHMARK(BM_ExportStandardReport)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WriteSameBytesWithFsync)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    int exitCode = 0;
    if (RunHtmlPeakCase(argc, argv, exitCode))
        return exitCode;
    RatioReporter reporter;
    reporter.AddRatio("RTF export against writing its bytes", "BM_ExportStandardReport", "BM_WriteSameBytesWithFsync",
                      "3 or less");
    const int result = RunQtBenchmarks(argc, argv, MakeDevice, &reporter);
    ReportHtmlPeaks("/proc/self/exe");
    return result;
}
