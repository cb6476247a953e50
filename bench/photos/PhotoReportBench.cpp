// The standard inspection report of 100 camera photos of 4000 x 3000 pixels
// (about 2.8 MB each, as a phone or a camera stores them) exported to RTF,
// against writing the same bytes the way the export stores them (64 KB
// writes to a temporary file, fsync, rename). Prints the report's size
// (file_bytes), the wall time of each and their ratio. The stand-in photo
// is noise, the worst case for JPEG; MORAVEL_BENCH_PHOTO may name a real
// camera photo to use instead, and MORAVEL_BENCH_KEEP_REPORT a file to copy
// the report to (to open it in a word processor). Then the report's peak
// memory at 100 and 300 photos (bench/photos/PhotoPeakBench.h).
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <cstdlib>
#include <filesystem>

#include "bench/photos/CameraPhoto.h"
#include "bench/photos/PhotoPeakBench.h"
#include "bench/reportfiles/RtfExportWork.h"
#include "bench/support/BenchDevice.h"
#include "bench/support/BenchInspection.h"
#include "bench/support/QtBenchMain.h"
#include "bench/support/RatioReporter.h"

namespace {

constexpr int PHOTOS = 100;
const wchar_t kAnswer[] = L"\\My Documents\\Photos.rtf";

std::filesystem::path g_root;
QByteArray g_photo;

std::filesystem::path MakeDevice()
{
    g_root = MakeBenchDevice();
    SeedBenchInspection(MakeSchemaDatabases(g_root), BENCH_CATEGORIES * BENCH_STEPS_PER_CATEGORY, PHOTOS);
    g_photo = CameraPhoto();
    WritePhotos(g_root / "My Documents", g_photo, PHOTOS);
    return g_root;
}

std::filesystem::path ReportPath()
{
    return g_root / "My Documents" / "Photos.rtf";
}

void BM_ExportHundredPhotoReport(benchmark::State& state)
{
    TimeStandardReportExport(state, kAnswer, ReportPath());
    if (const char* keep = std::getenv("MORAVEL_BENCH_KEEP_REPORT"))
        std::filesystem::copy_file(ReportPath(), keep, std::filesystem::copy_options::overwrite_existing);
}

void BM_WriteSameBytesWithFsync(benchmark::State& state)
{
    TimeWritingSameBytesWithFsync(state, kAnswer, ReportPath());
}

BENCHMARK(BM_ExportHundredPhotoReport)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_WriteSameBytesWithFsync)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

}  // namespace

int main(int argc, char** argv)
{
    int exitCode = 0;
    if (RunPhotoPeakCase(argc, argv, exitCode))
        return exitCode;
    RatioReporter reporter;
    reporter.AddRatio("100-photo RTF export against writing its bytes", "BM_ExportHundredPhotoReport",
                      "BM_WriteSameBytesWithFsync", "any: the photos are decoded and encoded again");
    const int result = RunQtBenchmarks(argc, argv, MakeDevice, &reporter);
    ReportPhotoPeaks("/proc/self/exe", g_photo);
    return result;
}
