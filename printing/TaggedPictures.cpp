#include "printing/TaggedPictures.h"

#include <functional>

#include "common/ui/Messages.h"
#include "common/PictureTags.h"
#include "printing/PictureFile.h"

namespace {

constexpr double kTaggedPictureLeft = 3.0;

// Calls found with the file and scaling of each tag's picture; reports tags
// of an unknown kind.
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

} // namespace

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
