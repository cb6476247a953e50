// Exporting the standard inspection report of a large inspection: 40
// categories of 25 steps each and 20 pictures of about 200 KB. Prints the
// time of one export and the bytes written per second.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QImage>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/support/BenchDevice.h"
#include "bench/support/BenchInspection.h"
#include "bench/support/BenchUi.h"
#include "bench/support/NoisyPhoto.h"
#include "bench/support/QtBenchMain.h"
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
        if (bytes.size() <= PICTURE_BYTES) break;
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

void BM_ExportStandardReport(benchmark::State& state)
{
    SaveReportUi ui;
    UiHook* previous = SetUiHook(&ui);
    CInspectionTable inspection;
    inspection.SelectByID(1);
    inspection.GetRow(0);
    std::uintmax_t bytes = 0;
    for (auto _ : state) {
        CStandardRTFFile writer;
        writer.SetIncludePictures(TRUE);
        writer.SetReportKind(1);
        writer.Setup(inspection);
        writer.WriteReport(inspection);
        bytes = std::filesystem::file_size(g_root / "My Documents" / "Bench.rtf");
    }
    SetUiHook(previous);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.counters["file_bytes"] = static_cast<double>(bytes);
}

BENCHMARK(BM_ExportStandardReport)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunQtBenchmarks(argc, argv, MakeDevice); }
