// Embedding picture files in a report.
#include <algorithm>
#include <future>

#include "common/ui/Messages.h"
#include "reportfiles/ReportRTFFile.h"
#include "reportfiles/RtfPicture.h"
#include "reportfiles/RtfText.h"

namespace {

constexpr qsizetype kHexBlock = 4096;

std::string HexPairs(const QByteArray& bytes)
{
    std::string hex;
    hex.reserve(2 * static_cast<size_t>(bytes.size()));
    AppendLowerHex(bytes.constData(), static_cast<size_t>(bytes.size()), hex);
    return hex;
}

}  // namespace

bool CReportRTFFile::LoadReportPicture(const CString& path, int roomTwips, RtfPicture& picture)
{
    switch (PrepareRtfPicture(path, roomTwips, picture)) {
    case PictureLoad::Loaded:
        return true;
    case PictureLoad::NotConverted:
        Alert(FormatString(L"The picture %s could not be read; the report leaves it out.", path.GetString()));
        return false;
    case PictureLoad::NotOpened:
        break;
    }
    return false;
}

void CReportRTFFile::WritePictureData(const RtfPicture& picture)
{
    WriteBytes(PictureGoalWords(picture.goalTwips));
    WriteBytes(picture.blip);
    WriteBytes(" ");
    if (picture.reencode) {
        // Decoded and encoded again on a worker thread while the report goes on.
        DeferBytes(std::async(std::launch::async, [picture] { return HexPairs(ReencodedRtfPicture(picture)); }));
        return;
    }
    std::string hex;
    hex.reserve(2 * kHexBlock);
    for (qsizetype at = 0; at < picture.bytes.size(); at += kHexBlock) {
        hex.clear();
        AppendLowerHex(picture.bytes.constData() + at,
                       static_cast<size_t>(std::min(kHexBlock, picture.bytes.size() - at)), hex);
        WriteBytes(hex);
    }
}

void CReportRTFFile::WritePictureGroup(const RtfPicture& picture, const CString& scaleX, const CString& scaleY)
{
    WriteString(L"{\\pict\\picscalex" + scaleX + L"\\picscaley" + scaleY);
    WriteString(L"\\piccropl0\\piccropr0\\piccropt0\\piccropb0");
    WritePictureData(picture);
    WriteString(L"}");
}
