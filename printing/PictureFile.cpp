#include "printing/PictureFile.h"

#include <algorithm>

#include "datastore/OptionsTable.h"
#include "common/Conversions.h"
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

double PrintPictureFile(CPrintPage& page, const CString& path, double x, double y, const CString& anchor,
                        int scaling, const CString& mode)
{
    const PicturePlace place{std::max(page.GetPageWidthInches() - x, 0.01), kMaxPictureHeight};
    return PrintPictureFile(page, path, x, y, anchor, scaling, mode, place);
}

double PrintPictureFile(CPrintPage& page, const CString& path, double x, double y, const CString& anchor,
                        int scaling, const CString& mode, const PicturePlace& place)
{
    if (!PictureFileOpens(path))
        return y;
    return uPPC_PrintJPEG(InspectionReportUnit(), page, path, x, y, anchor, scaling, mode, place);
}

int ParseScaling(const CString& tag)
{
    CString text = tag;
    text.Remove(L'*');
    const CString marker = L";Scaling=";
    const int at = text.Find(marker);
    if (at < 0)
        return 100;
    return int(StringToLong(text.Mid(at + marker.GetLength())));
}

bool TaggedPictureFile(const CString& tag, CString& path, int& scaling)
{
    const CString folder = GetOptions()->DefaultPictCardPath;
    const CString kind = TagKind(tag);
    if (kind == L"Known Picture") {
        path = TagPath(tag, folder);
        scaling = ParseScaling(tag);
        return true;
    }
    if (kind != L"Generic Picture")
        return false;
    CString number = tag;
    number.Replace(L"Picture-", L"");
    number.Replace(L"***", L"");
    scaling = ParseScaling(number);
    number.Replace(CString(L";Scaling=") + IntToString(scaling), L"");
    path = NthJpeg(folder, int(StringToLong(number)));
    return true;
}

CString FirstTagPicture(const CString& text, double& scaling, const CString& unknownMessage)
{
    const CString tag = FirstTag(text);
    if (tag.IsEmpty())
        return CString();
    CString path;
    int percent = 100;
    if (!TaggedPictureFile(tag, path, percent)) {
        Alert(unknownMessage.IsEmpty() ? CString(L"Unknown embedded tag found: \r\nvtTagType = ") + TagKind(tag) +
                                             L"\r\nvtFoundTag = " + tag
                                       : unknownMessage);
        return CString();
    }
    scaling = percent;
    return path;
}
