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
#include <fcntl.h>
#include <unistd.h>

#include <QBuffer>
#include <QImage>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/reportfiles/HtmlMemoryBench.h"
#include "bench/support/BenchDevice.h"
#include "bench/support/BenchInspection.h"
#include "bench/support/BenchUi.h"
#include "bench/support/NoisyPhoto.h"
#include "bench/support/QtBenchMain.h"
#include "bench/support/RatioReporter.h"
#include "datastore/InspectionTable.h"
#include "reportfiles/StandardRTFFile.h"

namespace {

constexpr int PICTURE_BYTES = 200 * 1024;

std::filesystem::path g_root;

// Every save dialog answers the report file.
class SaveReportUi : public BenchUi {
public:
    bool ChooseFile(const FileChooserRequest&, CString& answer) override
    {
        answer = L"\\My Documents\\Bench.rtf";
        return true;
    }
};

// A noisy photo, saved at the quality that brings it near the wanted size.
QByteArray CameraPhoto()
{
    const QImage image = NoisyPhoto(640, 480);
    QByteArray bytes;
    for (int quality = 95; quality > 10; quality -= 5) {
        bytes.clear();
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPG", quality);
        if (bytes.size() <= PICTURE_BYTES)
            break;
    }
    return bytes;
}

std::filesystem::path MakeDevice()
{
    g_root = MakeBenchDevice();
    const std::filesystem::path documents = g_root / "My Documents";
    const BenchDatabases databases = MakeSchemaDatabases(g_root);
    SeedBenchInspection(databases);
    const QByteArray photo = CameraPhoto();
    for (int i = 0; i < BENCH_PICTURES; ++i) {
        std::ofstream out(documents / ("photo" + std::to_string(i) + ".jpg"), std::ios::binary);
        out.write(photo.constData(), photo.size());
    }
    return g_root;
}

std::filesystem::path ReportPath()
{
    return g_root / "My Documents" / "Bench.rtf";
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

void BM_ExportStandardReport(benchmark::State& state)
{
    for (auto _ : state)
        ExportReport();
    const auto bytes = std::filesystem::file_size(ReportPath());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.counters["file_bytes"] = static_cast<double>(bytes);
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
