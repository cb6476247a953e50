// The standard inspection report of 100 camera photos of 4000 x 3000 pixels
// (about 2.8 MB each, as a phone or a camera stores them) exported to RTF,
// against writing the same bytes the way the export stores them (64 KB
// writes to a temporary file, fsync, rename). Prints the report's size
// (file_bytes), the wall time of each and their ratio. The stand-in photo
// is noise, the worst case for JPEG; MORAVEL_BENCH_PHOTO may name a real
// camera photo to use instead, and MORAVEL_BENCH_KEEP_REPORT a file to copy
// the report to (to open it in a word processor).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <QBuffer>
#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/support/BenchDevice.h"
#include "bench/support/BenchInspection.h"
#include "bench/support/BenchUi.h"
#include "bench/support/NoisyPhoto.h"
#include "bench/support/QtBenchMain.h"
#include "bench/support/RatioReporter.h"
#include "datastore/InspectionTable.h"
#include "reportfiles/StandardRTFFile.h"

namespace {

constexpr int PHOTOS = 100;
constexpr int PHOTO_BYTES = 2800 * 1024;

std::filesystem::path g_root;

class SaveReportUi : public BenchUi {
public:
    bool ChooseFile(const FileChooserRequest&, CString& answer) override
    {
        answer = L"\\My Documents\\Photos.rtf";
        return true;
    }
};

// A noisy 4000 x 3000 photo at the highest quality within the camera's size.
QByteArray CameraPhoto()
{
    if (const char* given = std::getenv("MORAVEL_BENCH_PHOTO")) {
        std::ifstream in(given, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!bytes.empty())
            return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
    }
    const QImage image = NoisyPhoto(4000, 3000);
    QByteArray bytes;
    for (int quality = 95; quality > 10; quality -= 5) {
        bytes.clear();
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPG", quality);
        if (bytes.size() <= PHOTO_BYTES)
            break;
    }
    return bytes;
}

std::filesystem::path MakeDevice()
{
    g_root = MakeBenchDevice();
    SeedBenchInspection(MakeSchemaDatabases(g_root), BENCH_CATEGORIES * BENCH_STEPS_PER_CATEGORY, PHOTOS);
    const QByteArray photo = CameraPhoto();
    for (int i = 0; i < PHOTOS; ++i) {
        std::ofstream out(g_root / "My Documents" / ("photo" + std::to_string(i) + ".jpg"), std::ios::binary);
        out.write(photo.constData(), photo.size());
    }
    return g_root;
}

std::filesystem::path ReportPath()
{
    return g_root / "My Documents" / "Photos.rtf";
}

void ExportReport()
{
    SaveReportUi ui;
    UiHook* previous = SetUiHook(&ui);
    CInspectionTable inspection;
    inspection.SelectByID(1);
    inspection.GetRow(0);
    CStandardRTFFile writer;
    writer.SetIncludePictures(TRUE);
    writer.SetReportKind(1);
    writer.Setup(inspection);
    writer.WriteReport(inspection);
    SetUiHook(previous);
}

void BM_ExportHundredPhotoReport(benchmark::State& state)
{
    for (auto _ : state)
        ExportReport();
    const auto bytes = std::filesystem::file_size(ReportPath());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.counters["file_bytes"] = static_cast<double>(bytes);
    if (const char* keep = std::getenv("MORAVEL_BENCH_KEEP_REPORT"))
        std::filesystem::copy_file(ReportPath(), keep, std::filesystem::copy_options::overwrite_existing);
}

void BM_WriteSameBytesWithFsync(benchmark::State& state)
{
    if (!std::filesystem::exists(ReportPath()))
        ExportReport();
    std::ifstream in(ReportPath(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::filesystem::path temp = g_root / "My Documents" / "Anchor.rtf.tmp";
    const std::filesystem::path target = g_root / "My Documents" / "Anchor.rtf";
    constexpr size_t BLOCK = 64 * 1024;
    for (auto _ : state) {
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        for (size_t at = 0; at < bytes.size(); at += BLOCK)
            if (::write(fd, bytes.data() + at, std::min(BLOCK, bytes.size() - at)) < 0)
                state.SkipWithError("write");
        ::fsync(fd);
        ::close(fd);
        std::filesystem::rename(temp, target);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

BENCHMARK(BM_ExportHundredPhotoReport)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_WriteSameBytesWithFsync)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

}  // namespace

int main(int argc, char** argv)
{
    RatioReporter reporter;
    reporter.AddRatio("100-photo RTF export against writing its bytes", "BM_ExportHundredPhotoReport",
                      "BM_WriteSameBytesWithFsync", "any: the photos are decoded and encoded again");
    return RunQtBenchmarks(argc, argv, MakeDevice, &reporter);
}
