// Embedding picture files in a report.
#include <algorithm>
#include <future>
#include <optional>

#include "common/ui/Messages.h"
#include "reportfiles/ReportRTFFile.h"
#include "reportfiles/RtfPicture.h"
#include "reportfiles/RtfText.h"

namespace {

std::string HexPairs(const QByteArray& bytes)
{
    std::string hex;
    hex.reserve(2 * static_cast<size_t>(bytes.size()));
    AppendLowerHex(bytes.constData(), static_cast<size_t>(bytes.size()), hex);
    return hex;
}

}  // namespace

void CReportRTFFile::ShowLeftOutPicture(const CString& path)
{
    if (std::find(m_leftOutNamed.begin(), m_leftOutNamed.end(), path) != m_leftOutNamed.end())
        return;
    m_leftOutNamed.push_back(path);
    Alert(FormatString(L"The picture %s could not be read; the report leaves it out.", path.GetString()));
}

void CReportRTFFile::ShowPicturesLeftOutByQueue()
{
    for (const CString& file : m_pictures.TakeLeftOut())
        ShowLeftOutPicture(file);
}

bool CReportRTFFile::LoadReportPicture(const CString& path, int roomTwips, RtfPicture& picture)
{
    switch (PrepareRtfPicture(path, roomTwips, picture)) {
    case PictureLoad::Loaded:
        return true;
    case PictureLoad::NotConverted:
        ShowLeftOutPicture(path);
        return false;
    case PictureLoad::NotOpened:
        break;
    }
    return false;
}

void CReportRTFFile::BeginPicturePlace(const RtfPicture& picture)
{
    if (m_bWriteFailed)
        return;
    m_bAnyWritten = true;
    m_pictures.BeginPicture(picture.path, m_output);
    ShowPicturesLeftOutByQueue();
    // The pictures just taken leave memory at once.
    FlushOutput();
}

void CReportRTFFile::EndPicturePlace()
{
    m_pictures.EndPicture();
}

void CReportRTFFile::TakeReadyPictures(bool wait)
{
    m_pictures.TakeReady(m_output, wait);
    ShowPicturesLeftOutByQueue();
}

void CReportRTFFile::WritePictureData(const RtfPicture& picture)
{
    WriteBytes(PictureGoalWords(picture.goalTwips));
    WriteBytes(picture.blip);
    WriteBytes(" ");
    if (m_bWriteFailed)
        return;
    // Checked, or decoded and encoded again, on a worker thread while the
    // report goes on.
    m_pictures.SetData(std::async(std::launch::async, [picture]() -> std::optional<std::string> {
        const std::optional<QByteArray> data = MadeRtfPictureData(picture);
        return data ? std::optional<std::string>(HexPairs(*data)) : std::nullopt;
    }));
}

void CReportRTFFile::WritePictureGroup(const RtfPicture& picture, const CString& scaleX, const CString& scaleY)
{
    const bool ownPlace = !m_pictures.IsPictureOpen();
    if (ownPlace)
        BeginPicturePlace(picture);
    WriteString(L"{\\pict\\picscalex" + scaleX + L"\\picscaley" + scaleY);
    WriteString(L"\\piccropl0\\piccropr0\\piccropt0\\piccropb0");
    WritePictureData(picture);
    WriteString(L"}");
    if (ownPlace)
        EndPicturePlace();
}
