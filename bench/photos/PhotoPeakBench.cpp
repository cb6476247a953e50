#include "bench/photos/PhotoPeakBench.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/photos/CameraPhoto.h"
#include "bench/reportfiles/RtfExportWork.h"
#include "bench/support/BenchDevice.h"
#include "bench/support/BenchInspection.h"
#include "bench/support/ChildPeak.h"
#include "bench/support/QtBenchMain.h"

namespace {

constexpr int FEW_PHOTOS = 100;
constexpr int MANY_PHOTOS = 300;
const char* const PEAK_CASE = "--photo-peak-case=";
const wchar_t kAnswer[] = L"\\My Documents\\Peak.rtf";

// Exports the standard report of a fresh device folder with that many
// photos (MORAVEL_BENCH_PHOTO names the one the parent made); the bytes of
// the report, or -1 when none was written.
long long ExportPhotos(int photos)
{
    const std::filesystem::path root = MakeBenchDevice();
    SeedBenchInspection(MakeSchemaDatabases(root), BENCH_CATEGORIES * BENCH_STEPS_PER_CATEGORY, photos);
    WritePhotos(root / "My Documents", CameraPhoto(), photos);
    ExportStandardReport(kAnswer);
    std::error_code error;
    const auto bytes = std::filesystem::file_size(root / "My Documents" / "Peak.rtf", error);
    RemoveBenchDevice(root);
    return error ? -1 : static_cast<long long>(bytes);
}

}  // namespace

bool RunPhotoPeakCase(int argc, char** argv, int& exitCode)
{
    return RunQtChildCase(argc, argv, PEAK_CASE, ExportPhotos, exitCode);
}

void ReportPhotoPeaks(const char* program, const QByteArray& photo)
{
    // The children read the photo from a file rather than make it: making
    // it would be their peak.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("moravel-bench-photo-" + std::to_string(::getpid()) + ".jpg");
    std::ofstream(file, std::ios::binary).write(photo.constData(), photo.size());
    ::setenv("MORAVEL_BENCH_PHOTO", file.c_str(), 1);
    ChildPeak few, many;
    const bool ran = RunChildCase(program, PEAK_CASE + std::to_string(FEW_PHOTOS), few) &&
                     RunChildCase(program, PEAK_CASE + std::to_string(MANY_PHOTOS), many);
    std::filesystem::remove(file);
    if (!ran) {
        std::printf("Photo report peak memory: a case failed\n");
        return;
    }
    std::printf("Photo report peak memory: %d photos %.1f MB (report %.1f MB), %d photos %.1f MB (report %.1f MB) "
                "(aim: under 200 MB)\n",
                FEW_PHOTOS, few.megabytes, few.made / 1e6, MANY_PHOTOS, many.megabytes, many.made / 1e6);
    std::printf("Photo report peak memory, %d photos / %d photos = %.2f (aim: 1.2 or less)\n", MANY_PHOTOS, FEW_PHOTOS,
                many.megabytes / few.megabytes);
}
