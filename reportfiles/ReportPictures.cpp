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
    // Each byte becomes two hex digits, hence the doubled reserve above.
    AppendLowerHex(bytes.constData(), static_cast<size_t>(bytes.size()), hex);
    return hex;
}

}  // namespace

// Names a path once per report, however often the picture is used; OpenReportFileNamed empties the
// list for the next one.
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

PictureLoad CReportRTFFile::PrepareReportPicture(const CString& path, int roomTwips, RtfPicture& picture)
{
    const PictureLoad load = PrepareRtfPicture(path, roomTwips, picture);
    // Only a file that was opened but couldn't be converted is announced here. NotOpened is left
    // to the caller: LoadReportPicture passes over it silently, LoadNamedPicture announces it.
    if (load == PictureLoad::NotConverted)
        ShowLeftOutPicture(path);
    return load;
}

bool CReportRTFFile::LoadReportPicture(const CString& path, int roomTwips, RtfPicture& picture)
{
    return PrepareReportPicture(path, roomTwips, picture) == PictureLoad::Loaded;
}

// Returns false only for an empty path. A picture that fails still gives true with its trouble
// set, and WritePictureGroup then prints a note where the picture would stand.
bool CReportRTFFile::LoadNamedPicture(const CString& path, int roomTwips, RtfPicture& picture)
{
    if (path.IsEmpty())
        return false;
    switch (PrepareReportPicture(path, roomTwips, picture)) {
    case PictureLoad::Loaded:
        break;
    case PictureLoad::NotOpened:
        picture.trouble = PictureTrouble::Missing;
        ShowLeftOutPicture(path);
        break;
    case PictureLoad::NotConverted:
        picture.trouble = PictureTrouble::NotAPicture;
        break;
    }
    // Makes WritePictureData prepare a note as well, in case the data turns out bad only on the
    // worker thread.
    picture.namedInPlace = true;
    return true;
}

void CReportRTFFile::BeginPicturePlace(const RtfPicture& picture)
{
    if (m_bWriteFailed)
        return;
    // Set here because a picture may come before any text; otherwise WriteTrailer would take the
    // document for an empty one and start it again.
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

std::string CReportRTFFile::LeftOutNoteBytes(const CString& path, PictureTrouble trouble) const
{
    return TextBytes(L"{\\i " + EscapeRTF(LeftOutPictureNote(path, trouble)) + L"}");
}

// Needs an open picture place, and does nothing without one or after a write failure.
void CReportRTFFile::WritePictureData(const RtfPicture& picture, const std::string& words)
{
    if (m_bWriteFailed || !m_pictures.IsPictureOpen())
        return;
    std::optional<std::string> instead;
    if (picture.namedInPlace)
        instead = LeftOutNoteBytes(picture.path, PictureTrouble::NotAPicture);
    // Checked, or decoded and encoded again, on a worker thread while the
    // report goes on.
    m_pictures.SetData(std::async(std::launch::async,
                                  [picture, words]() -> std::optional<std::string> {
                                      // Works on copies of picture and words and uses no member of
                                      // this object, since the report goes on being written and
                                      // the caller's picture may be gone by then.
                                      const std::optional<QByteArray> data = MadeRtfPictureData(picture);
                                      if (!data)
                                          return std::nullopt;
                                      // The brace closes the \pict group that WritePictureGroup
                                      // opens in words.
                                      return words + HexPairs(*data) + "}";
                                  }),
                       std::move(instead));
}

void CReportRTFFile::WritePictureGroup(const RtfPicture& picture, const CString& scaleX, const CString& scaleY)
{
    // When the caller has already begun a place, the group joins it and the caller ends it;
    // otherwise the place is opened and closed here.
    const bool ownPlace = !m_pictures.IsPictureOpen();
    if (ownPlace)
        BeginPicturePlace(picture);
    if (picture.trouble != PictureTrouble::None) {
        WriteBytes(LeftOutNoteBytes(picture.path, picture.trouble));
    } else {
        const CString opening =
            L"{\\pict\\picscalex" + scaleX + L"\\picscaley" + scaleY + L"\\piccropl0\\piccropr0\\piccropt0\\piccropb0";
        // The opening travels with the data instead of being written now, so a picture that fails
        // on the worker leaves no half-open \pict group in the report.
        WritePictureData(picture, TextBytes(opening) + PictureGoalWords(picture.goalTwips) + picture.blip + " ");
    }
    if (ownPlace)
        EndPicturePlace();
}
