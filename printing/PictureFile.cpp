/*
 * Resolves picture tags to a file and a percentage, and passes JPEG files to the report unit's kit
 * object to be drawn or measured. FirstTagPicture takes the first tag of a text and lets
 * TaggedPictureFile resolve it; the caller hands the result to PrintPictureFile. Both overloads of
 * that function end in uPPC_PrintJPEG, once the file has been found to open.
 */
#include "printing/PictureFile.h"

#include <algorithm>

#include "datastore/OptionsTable.h"
#include "common/LeftOutPictures.h"
#include "common/PictureFiles.h"
#include "common/PictureTags.h"
#include "common/ui/Messages.h"
#include "platform/files/CFile.h"
#include "printing/PrintPage.h"
#include "printing/PageMeasures.h"

bool PictureFileOpens(const CString& path)
{
    if (path.IsEmpty())
        return false;
    CFile file;
    return file.Open(path, CFile::modeRead) != FALSE;
}

bool PictureOpensOrNoted(const CString& path)
{
    if (PictureFileOpens(path))
        return true;
    NoteLeftOutPicture(path, PictureTrouble::Missing);
    return false;
}

double PrintPictureFile(CPrinterCEUnit& unit, CPrintPage& page, const CString& path, double x, double y,
                        const CString& anchor, int scaling, const CString& mode)
{
    // At x = 6.0 the picture may be 7.70 - 6.0 = 1.70 in. wide. The floor of 0.01 keeps the width
    // positive when x lies at or beyond the right end.
    const PicturePlace place{std::max(kPictureRight - x, 0.01), kMaxPictureHeight};
    return PrintPictureFile(unit, page, path, x, y, anchor, scaling, mode, place);
}

double PrintPictureFile(CPrinterCEUnit& unit, CPrintPage& page, const CString& path, double x, double y,
                        const CString& anchor, int scaling, const CString& mode, const PicturePlace& place)
{
    if (!PictureFileOpens(path))
        return y;
    return uPPC_PrintJPEG(unit, page, path, x, y, anchor, scaling, mode, place);
}

void PrintPicturesBesideTitle(CPrinterCEUnit& unit, CPrintPage& page, const CString& path, int scaling, double top,
                              double bottom)
{
    constexpr double kLeftCopy = 0.45, kRightCopy = 7.45;
    // The right copy has just 7.70 - 7.45 = 0.25 in. of room; using that width for both keeps the
    // pair the same size.
    const PicturePlace place{kPictureRight - kRightCopy, std::max(bottom - top, 0.01)};
    for (const double x : {kLeftCopy, kRightCopy})
        PrintPictureFile(unit, page, path, x, bottom, L"LowerLeft", scaling, L"Print", place);
}

int ParseScaling(const CString& tag)
{
    return TagScaling(tag);
}

bool TaggedPictureFile(const CString& tag, CString& path, int& scaling)
{
    // This test comes before either output is written, so a rejected tag leaves path and scaling
    // as they were.
    if (TagKind(tag) == L"ERROR")
        return false;
    path = TagPictureFile(tag, GetOptions()->DefaultPictCardPath);
    scaling = TagScaling(tag);
    return true;
}

CString FirstTagPicture(const CString& text, double& scaling, const CString& unknownMessage)
{
    const CString tag = FirstTag(text);
    if (tag.IsEmpty())
        return CString();
    CString path;
    // The percentage goes into a local first, so the caller's scaling changes only when the tag
    // names a picture.
    int percent = 100;
    if (!TaggedPictureFile(tag, path, percent)) {
        Alert(unknownMessage.IsEmpty()
                  ? CString(L"Unknown embedded tag found: \r\nvtTagType = ") + TagKind(tag) + L"\r\nvtFoundTag = " + tag
                  : unknownMessage);
        return CString();
    }
    scaling = percent;
    return path;
}
