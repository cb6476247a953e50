/*
 * Measures, prints and splits the report's headings and categories. CalcHeight must run before
 * Print, because Print places text and pictures by the offsets, and advances by the height, that
 * the last measuring stored. Split makes new items from parts of the text, the later one under a
 * continued title.
 */
#include "printing/BrackwellItems.h"

#include <algorithm>

#include "common/PictureTags.h"
#include "printing/BrackwellPictures.h"
#include "printing/PageMeasures.h"
#include "printing/PrintPage.h"
#include "printing/TaggedPictures.h"

namespace {

constexpr int kHeadingSize = 14;
constexpr int kCategorySize = 12;
constexpr double kTextBelowTitleTop = 0.4;
constexpr double kPictureGap = 0.1;

double CategoryText(CPrintPage& page, double y, int flags, const CString& text)
{
    return page.PrintStringInRect(y, kBrackwellLeft, 0, kBrackwellCategoryRight, flags, kCategorySize, text);
}

}  // namespace

double CBrackwellHeadingItem::CalcHeight(CPrintPage& page, double y)
{
    const double below = page.PrintString(y, kBrackwellLeft, PT_MEASURE | PT_BOLD | PT_CENTER, kHeadingSize, text);
    height = MeasuredHeight(below, y) + 0.2;
    return height;
}

double CBrackwellHeadingItem::Print(CPrintPage& page, double y)
{
    page.PrintString(y, kBrackwellLeft, PT_BOLD | PT_CENTER, kHeadingSize, text);
    return y + height;
}

double CBrackwellCategoryItem::CalcHeight(CPrintPage& page, double y)
{
    const double titleHeight = MeasuredHeight(CategoryText(page, y, PT_MEASURE | PT_BOLD, title), y);
    // A title 0.2 in. high leaves the text at 0.4; one of 0.6 in. pushes it down to 0.6.
    m_textTop = std::max(kTextBelowTitleTop, titleHeight);
    const double textY = y + m_textTop;
    const double textHeight =
        MeasuredHeight(CategoryText(page, textY, PT_MEASURE | PT_PLAIN, StripAllTags(text)), textY);
    m_picturesTop = m_textTop + textHeight;
    double pictures = MeasureTaggedPictures(page, text, PrintPictureByType, true);
    // The gap is added twice on purpose: to the offset, which moves the pictures down, and to
    // their height, because the total below is not summed from m_picturesTop. With title 0.2, text
    // 1.0 and pictures 2.0, the pictures start at 1.5 and the height is 0.4 + 1.0 + 2.1 + 0.2 =
    // 3.7.
    if (pictures > 0.0) {
        m_picturesTop += kPictureGap;
        pictures += kPictureGap;
    }
    height = m_textTop + textHeight + pictures + titleHeight;
    return height;
}

double CBrackwellCategoryItem::Print(CPrintPage& page, double y)
{
    CategoryText(page, y, PT_BOLD, title);
    CategoryText(page, y + m_textTop, PT_PLAIN, StripAllTags(text));
    PrintTaggedPictures(page, text, y + m_picturesTop, PrintPictureByType);
    return y + height;
}

ItemSplit CBrackwellCategoryItem::Split(CPrintPage& page, double room)
{
    const auto part = [&](const CString& partTitle) {
        // partTitle is captured by value because this inner lambda outlives the call that received
        // it; a reference would dangle.
        return [&, partTitle](const CString& partText) {
            return std::make_unique<CBrackwellCategoryItem>(partTitle, partText);
        };
    };
    return SplitAtRoom(page, room, text, TagsInText::Pictures, part(title), part(ContinuedTitle(title)));
}

CString ContinuedTitle(const CString& title)
{
    // A part that is split again keeps a single mark: "Roof (Continued)" comes back unchanged.
    const CString mark = L" (Continued)";
    return title.Right(mark.GetLength()) == mark ? title : title + mark;
}
