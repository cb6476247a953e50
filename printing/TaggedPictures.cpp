/*
 * Walks the picture tags of a text and hands each known picture to a routine that measures or
 * draws it. Measuring and printing share this walk and the same x, so the room reserved matches
 * the pictures drawn.
 */
#include "printing/TaggedPictures.h"

#include "common/PictureFiles.h"
#include "common/ui/Messages.h"
#include "datastore/OptionsTable.h"
#include "printing/PictureFile.h"

namespace {

constexpr double kTaggedPictureLeft = 3.0;

}  // namespace

void ForEachTaggedPicture(const CString& text, const std::function<void(const CString&, int)>& found, bool silent)
{
    for (const TaggedPicture& picture : PicturesOfTags(text, GetOptions()->DefaultPictCardPath)) {
        if (picture.known)
            found(picture.path, picture.scaling);
        else if (!silent)
            Alert(L"Unknown embedded tag found.");
    }
}

double InspectionReportPicture(CPrintPage& page, const CString& path, double x, double y, const CString& anchor,
                               int scaling, const CString& mode)
{
    // A picture that does not open takes no room: y comes back unchanged and the next picture
    // moves up.
    if (!PictureOpensOrNoted(path))
        return y;
    return PrintPictureFile(InspectionReportUnit(), page, path, x, y, anchor, scaling, mode);
}

double MeasureTaggedPictures(CPrintPage& page, const CString& text, const PictureRoutine& picture, bool silent)
{
    double sum = 0.0;
    ForEachTaggedPicture(
        text,
        [&](const CString& path, int scaling) {
            // The sum is both the y given and the y returned, so starting from 0.0 it ends as the
            // total height.
            sum = picture(page, path, kTaggedPictureLeft, sum, L"LowerLeft", scaling, L"CalcHeight");
        },
        silent);
    return sum;
}

void PrintTaggedPictures(CPrintPage& page, const CString& text, double top, const PictureRoutine& picture)
{
    double bottom = top;
    ForEachTaggedPicture(text, [&](const CString& path, int scaling) {
        // Measuring first moves bottom to the foot of this picture, which the lower left anchor of
        // the drawing call needs. From a top of 2.0, pictures measuring 1.5 and 1.0 get their feet
        // at 3.5 and 4.5.
        bottom = picture(page, path, kTaggedPictureLeft, bottom, L"LowerLeft", scaling, L"CalcHeight");
        picture(page, path, kTaggedPictureLeft, bottom, L"LowerLeft", scaling, L"Print");
    });
}
