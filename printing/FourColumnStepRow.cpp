/*
 * Measures, prints and splits a step row whose four columns start at the same y, with its pictures
 * below the tallest of them. CalcHeight stores the heights from which Print places the pictures,
 * so it must run first.
 */
#include <algorithm>

#include "common/PictureTags.h"
#include "printing/PrintPage.h"
#include "printing/StepRows.h"
#include "printing/TaggedPictures.h"

CFourColumnStepRow::CFourColumnStepRow(const CString& numberLabel, const CString& title, const CString& materials,
                                       const CString& rating, const CString& comments, const CString& picturePath,
                                       bool pictureBefore, bool bold, bool red, const ColumnWidths& widths)
    : CStepRow(numberLabel, title, picturePath, pictureBefore, bold, red, widths), materials(materials), rating(rating),
      text(comments)
{
}

double CFourColumnStepRow::CalcHeight(CPrintPage& page, double y)
{
    const double c1 = kTextLeft + widths.w1 + widths.w2, c2 = c1 + widths.w3, c3 = c2 + widths.w4;
    double tallest = MeasureColumn(page, y, kTextLeft, c1, PT_BOLD, numberLabel + L" " + title);
    if (!materials.IsEmpty())
        tallest = std::max(tallest, MeasureColumn(page, y, c1 + 0.1, c2, PT_PLAIN, materials));
    if (!rating.IsEmpty())
        tallest = std::max(tallest, MeasureColumn(page, y, c2, c3, PT_PLAIN, rating));
    if (!text.IsEmpty())
        tallest = std::max(tallest, MeasureColumn(page, y, c3, 0, RatingFlags(), text));
    m_taggedRoom = MeasureTaggedPictures(page, text);
    m_pictureRoom = picture.Measure(page, PictureLeft());
    // Print counts back from this height. With 0.6 of text, 1.0 of tagged pictures and 2.0 for the
    // row's picture it is 3.6: a row at y 1.0 ends at 4.6 and its tagged pictures start at 1.6,
    // right below the text.
    height = tallest + m_taggedRoom + m_pictureRoom;
    return Room();
}

double CFourColumnStepRow::Print(CPrintPage& page, double y)
{
    const double c1 = kTextLeft + widths.w1 + widths.w2, c2 = c1 + widths.w3, c3 = c2 + widths.w4;
    const double bottom = y + height;
    // The picture gets the same place either way; pictureBefore only decides whether it is drawn
    // before or after the texts.
    if (pictureBefore)
        picture.Draw(page, PictureLeft(), bottom);
    PrintColumn(page, y, kTextLeft, c1, PT_BOLD, numberLabel + L" " + title, false);
    PrintColumn(page, y, c1, c2, PT_PLAIN, materials, false);
    PrintColumn(page, y, c2 + 0.02, c3, RatingFlags(), rating, red);
    PrintColumn(page, y, c3, 0, PT_PLAIN, StripAllTags(text), false);
    if (!pictureBefore)
        picture.Draw(page, PictureLeft(), bottom);
    PrintTaggedPictures(page, text, bottom - m_pictureRoom - m_taggedRoom);
    // Advances by the same Room() that CalcHeight returned, so the printed row takes the space it
    // was measured for.
    return y + Room();
}

ItemSplit CFourColumnStepRow::Split(CPrintPage& page, double room)
{
    // The first part keeps the number, title, materials and rating but gets no picture path.
    const auto head = [&](const CString& part) {
        return std::make_unique<CFourColumnStepRow>(numberLabel, title, materials, rating, part, CString(),
                                                    pictureBefore, bold, red, widths);
    };
    // The rest carries only text and the picture. When it is split again its own first part has no
    // picture either, so the picture ends up with the last part.
    const auto rest = [&](const CString& part) {
        return std::make_unique<CFourColumnStepRow>(CString(), CString(), CString(), CString(), part, picturePath,
                                                    pictureBefore, bold, red, widths);
    };
    return SplitAtRoom(page, room, text, TagsInText::PicturesAfterText, head, rest);
}
