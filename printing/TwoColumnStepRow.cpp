/*
 * Lays out a step row with number, title and paragraph columns, then the pictures tagged in the
 * paragraph, then the row's own picture. CalcHeight keeps the room of each picture group as well
 * as the total, and Print works back from the foot of the row with them, so it relies on a
 * measurement of the same text. The stored paragraph keeps its tags, because they are what the
 * pictures are found by.
 */
#include <algorithm>

#include "common/PictureTags.h"
#include "printing/PrintPage.h"
#include "printing/StepRows.h"
#include "printing/TaggedPictures.h"

CTwoColumnStepRow::CTwoColumnStepRow(const CString& numberLabel, const CString& title, const CString& paragraph,
                                     const CString& picturePath, bool pictureBefore, bool bold, bool red,
                                     const ColumnWidths& widths)
    : CStepRow(numberLabel, title, picturePath, pictureBefore, bold, red, widths), text(paragraph)
{
}

double CTwoColumnStepRow::CalcHeight(CPrintPage& page, double y)
{
    const double c1 = kTextLeft + widths.w1, c2 = c1 + widths.w2;
    // The title column stops 0.1 in. short of the paragraph, leaving a gap between the two.
    const double tallest = std::max({MeasureColumn(page, y, kTextLeft, c1, PT_PLAIN, numberLabel),
                                     MeasureColumn(page, y, c1, c2 - 0.1, PT_PLAIN, title),
                                     MeasureColumn(page, y, c2, 0, RatingFlags(), text)});
    m_taggedRoom = MeasureTaggedPictures(page, text);
    m_pictureRoom = picture.Measure(page, PictureLeft());
    // Texts of 0.6, tagged pictures of 1.5 and an own picture of 2.0 stack to a height of 4.1.
    height = tallest + m_taggedRoom + m_pictureRoom;
    return Room();
}

double CTwoColumnStepRow::Print(CPrintPage& page, double y)
{
    const double c1 = kTextLeft + widths.w1, c2 = c1 + widths.w2;
    const double bottom = y + height;
    if (pictureBefore)
        picture.Draw(page, PictureLeft(), bottom);
    PrintColumn(page, y, kTextLeft, c1, PT_PLAIN, numberLabel, false);
    PrintColumn(page, y, c1, c2 - 0.1, PT_PLAIN, title, false);
    // Tags are removed only from the printed copy; the tagged pictures below still need them in
    // text.
    PrintColumn(page, y, c2, 0, RatingFlags(), StripAllTags(text), red);
    if (!pictureBefore)
        picture.Draw(page, PictureLeft(), bottom);
    // Taking both picture rooms off the foot gives the place where the texts end: 4.1 - 2.0 - 1.5
    // is 0.6 below y.
    PrintTaggedPictures(page, text, bottom - m_pictureRoom - m_taggedRoom);
    return y + Room();
}

ItemSplit CTwoColumnStepRow::Split(CPrintPage& page, double room)
{
    const auto head = [&](const CString& part) {
        return std::make_unique<CTwoColumnStepRow>(numberLabel, title, part, CString(), pictureBefore, bold, red,
                                                   widths);
    };
    // The row's own picture path goes with the rest, as the head was given an empty one.
    const auto rest = [&](const CString& part) {
        return std::make_unique<CTwoColumnStepRow>(CString(), CString(), part, picturePath, pictureBefore, bold, red,
                                                   widths);
    };
    return SplitAtRoom(page, room, text, TagsInText::PicturesAfterText, head, rest);
}
