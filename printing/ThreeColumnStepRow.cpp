/*
 * Lays out a step row whose number and title share the first column, followed by a rating and a
 * comment column, with an optional picture below them. CalcHeight stores the height of the tallest
 * column plus the picture, and Print places the picture from that stored height, so measuring
 * comes first. Split divides only the comment text.
 */
#include <algorithm>

#include "common/PictureTags.h"
#include "printing/PrintPage.h"
#include "printing/StepRows.h"

// The tags are stripped here once, so measuring, printing and splitting all work on the same
// tagless text.
CThreeColumnStepRow::CThreeColumnStepRow(const CString& numberLabel, const CString& title, const CString& rating,
                                         const CString& text, const CString& picturePath, bool pictureBefore, bool bold,
                                         bool red, const ColumnWidths& widths)
    : CStepRow(numberLabel, title, picturePath, pictureBefore, bold, red, widths), rating(rating),
      text(StripAllTags(text))
{
}

double CThreeColumnStepRow::CalcHeight(CPrintPage& page, double y)
{
    // With widths of 0.5, 2.0 and 1.0 the rating starts 2.5 in. and the comment 3.5 in. right of
    // kTextLeft. Print repeats this sum and must stay in step with it.
    const double c1 = kTextLeft + widths.w1 + widths.w2, c2 = c1 + widths.w3;
    double tallest = MeasureColumn(page, y, kTextLeft, c1, PT_PLAIN, numberLabel + L" " + title);
    if (!rating.IsEmpty())
        tallest = std::max(tallest, MeasureColumn(page, y, c1, c2, PT_PLAIN, rating));
    if (!text.IsEmpty())
        tallest = std::max(tallest, MeasureColumn(page, y, c2, 0, RatingFlags(), text));
    // The picture stands below the texts, so it never covers the rating or
    // the comment of a row whose texts are shorter than it.
    height = tallest + picture.Measure(page, PictureLeft());
    return Room();
}

double CThreeColumnStepRow::Print(CPrintPage& page, double y)
{
    const double c1 = kTextLeft + widths.w1 + widths.w2, c2 = c1 + widths.w3;
    const double bottom = y + height;
    // The picture has the same foot either way; the flag only decides whether it is drawn under or
    // over the texts.
    if (pictureBefore)
        picture.Draw(page, PictureLeft(), bottom);
    PrintColumn(page, y, kTextLeft, c1, PT_PLAIN, numberLabel + L" " + title, false);
    PrintColumn(page, y, c1, c2, RatingFlags(), rating, red);
    PrintColumn(page, y, c2, 0, PT_PLAIN, text, false);
    if (!pictureBefore)
        picture.Draw(page, PictureLeft(), bottom);
    return y + Room();
}

ItemSplit CThreeColumnStepRow::Split(CPrintPage& page, double room)
{
    // The first part keeps the labels and the rating but gets an empty picture path, so the
    // picture is not printed twice.
    const auto head = [&](const CString& part) {
        return std::make_unique<CThreeColumnStepRow>(numberLabel, title, rating, part, CString(), pictureBefore, bold,
                                                     red, widths);
    };
    // The rest carries the picture and leaves the labels and rating empty, so they do not appear
    // again.
    const auto rest = [&](const CString& part) {
        return std::make_unique<CThreeColumnStepRow>(CString(), CString(), CString(), part, picturePath, pictureBefore,
                                                     bold, red, widths);
    };
    return SplitAtRoom(page, room, text, TagsInText::Printed, head, rest);
}
