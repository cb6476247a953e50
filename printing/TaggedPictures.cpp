#include "printing/TaggedPictures.h"

#include "common/ui/Messages.h"
#include "common/PictureTags.h"
#include "printing/PictureFile.h"

namespace {

constexpr double kTaggedPictureLeft = 3.0;

} // namespace

void ForEachTaggedPicture(const CString& text, const std::function<void(const CString&, int)>& found)
{
    CString rest = text;
    for (CString tag = FirstTag(rest); !tag.IsEmpty(); tag = FirstTag(rest)) {
        CString path;
        int scaling = 100;
        if (TaggedPictureFile(tag, path, scaling))
            found(path, scaling);
        else
            Alert(L"Unknown embedded tag found.");
        rest.Replace(tag, L"");
    }
}

double MeasureTaggedPictures(CPrintPage& page, const CString& text)
{
    double sum = 0.0;
    ForEachTaggedPicture(text, [&](const CString& path, int scaling) {
        sum += PrintPictureFile(page, path, kTaggedPictureLeft, sum, L"LowerLeft", scaling, L"CalcHeight") - sum;
    });
    return sum;
}

void PrintTaggedPictures(CPrintPage& page, const CString& text, double top)
{
    double bottom = top;
    ForEachTaggedPicture(text, [&](const CString& path, int scaling) {
        bottom = PrintPictureFile(page, path, kTaggedPictureLeft, bottom, L"LowerLeft", scaling, L"CalcHeight");
        PrintPictureFile(page, path, kTaggedPictureLeft, bottom, L"LowerLeft", scaling, L"Print");
    });
}
