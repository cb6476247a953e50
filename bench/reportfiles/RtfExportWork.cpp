/*
 * Does the timed work of the RTF export benches: it makes the photos, exports the report with a UI
 * hook answering the file chooser, and writes the same bytes again as the anchor. Both timings
 * work on one report path, which must name the file that the chooser's answer leads to.
 */
#include "bench/reportfiles/RtfExportWork.h"

#include <fcntl.h>
#include <unistd.h>

#include <QBuffer>
#include <QImage>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "bench/support/BenchUi.h"
#include "bench/support/NoisyPhoto.h"
#include "datastore/InspectionTable.h"
#include "reportfiles/StandardRTFFile.h"

namespace {

// Every save dialog answers the report file.
class SaveReportUi : public BenchUi {
public:
    explicit SaveReportUi(const CString& answer) : m_answer(answer) {}
    bool ChooseFile(const FileChooserRequest&, CString& answer) override
    {
        answer = m_answer;
        return true;
    }

private:
    CString m_answer;
};

}  // namespace

QByteArray NoisyJpegOfAtMost(int width, int height, int bytes)
{
    const QImage image = NoisyPhoto(width, height);
    QByteArray jpeg;
    // Quality falls from 95 in steps of 5 until the JPEG fits. The last try is 15, and its result
    // is returned even if it is still larger than asked.
    for (int quality = 95; quality > 10; quality -= 5) {
        jpeg.clear();
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPG", quality);
        if (jpeg.size() <= bytes)
            break;
    }
    return jpeg;
}

void WritePhotos(const std::filesystem::path& folder, const QByteArray& photo, int count)
{
    for (int i = 0; i < count; ++i) {
        std::ofstream out(folder / ("photo" + std::to_string(i) + ".jpg"), std::ios::binary);
        out.write(photo.constData(), photo.size());
    }
}

void ExportStandardReport(const CString& answer)
{
    SaveReportUi ui(answer);
    // The hook points at a local object, so the previous one is put back once the report is
    // written.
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

void TimeStandardReportExport(benchmark::State& state, const CString& answer, const std::filesystem::path& report)
{
    for (auto _ : state)
        ExportStandardReport(answer);
    // Each iteration writes the same report file, so its size after the last one counts for all of
    // them: 2 iterations of 300 MB are reported as 600 MB processed.
    const auto bytes = std::filesystem::file_size(report);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.counters["file_bytes"] = static_cast<double>(bytes);
}

void TimeWritingSameBytesWithFsync(benchmark::State& state, const CString& answer, const std::filesystem::path& report)
{
    // The anchor may run without the export benchmark before it, so a missing report is made here,
    // outside the timed loop.
    if (!std::filesystem::exists(report))
        ExportStandardReport(answer);
    std::ifstream in(report, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::filesystem::path temp = report.parent_path() / "Anchor.rtf.tmp";
    const std::filesystem::path target = report.parent_path() / "Anchor.rtf";
    constexpr size_t BLOCK = 64 * 1024;
    for (auto _ : state) {
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // The last block is whatever remains: 150,000 bytes go out as 65,536, 65,536 and 18,928.
        for (size_t at = 0; at < bytes.size(); at += BLOCK)
            if (::write(fd, bytes.data() + at, std::min(BLOCK, bytes.size() - at)) < 0)
                state.SkipWithError("write");
        ::fsync(fd);
        ::close(fd);
        // Both names are in one folder, so this only renames, with no copying, and replaces the
        // target of the iteration before.
        std::filesystem::rename(temp, target);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
