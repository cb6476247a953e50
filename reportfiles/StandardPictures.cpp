// The standard writer's pictures: step pictures in rows of their own and the
// logo of the page header. Nothing is written while pictures are not
// included, nor for a logo that cannot be read; a step picture that cannot
// be read is named in its row.
#include "reportfiles/RtfPicture.h"
#include "reportfiles/RtfText.h"
#include "reportfiles/StandardRTFFile.h"

// The picture stands at 100 percent; the scale arguments are not used.
void CStandardRTFFile::WritePicture(const CString& path, const CString&, const CString&)
{
    RtfPicture picture;
    if (!m_bIncludePictures || !LoadNamedPicture(path, kPictureCellTwips, picture))
        return;
    BeginPicturePlace(picture);
    // A narrative step's text is still an open paragraph: it ends before the
    // row, or the row takes it into the picture's cell.
    if (m_nColumns == 1)
        WriteString(L"\\par ");
    WriteString(L"\\trowd\\trgaph108\\trleft-108\\trhdr\\cellx8747\\intbl\\ql");
    WritePictureGroup(picture, L"100", L"100");
    WriteString(L"\\cell\\row");
    WriteString(kRtfAfterRow);
    EndPicturePlace();
}

void CStandardRTFFile::WriteScaledPicture(const CString& path, const CString& scaleX, const CString& scaleY)
{
    RtfPicture picture;
    if (!m_bIncludePictures || !LoadReportPicture(path, kPageTextTwips, picture))
        return;
    BeginPicturePlace(picture);
    WriteString(L"\\ql");
    WritePictureGroup(picture, scaleX, scaleY);
    WriteString(L" ");
    EndPicturePlace();
}
