/*
 * Measures, prints and splits one paragraph. Print advances by the height CalcHeight stored, so
 * the paragraph must be measured before it is printed.
 */
#include "printing/TextBlockItem.h"

#include "common/PictureTags.h"
#include "printing/PrintPage.h"
#include "printing/PageMeasures.h"

double CTextBlockItem::CalcHeight(CPrintPage& page, double y)
{
    height = MeasuredHeight(page.PrintString(y, left, PT_MEASURE | PT_PLAIN, page.m_nReportFontSize, text), y);
    return height;
}

double CTextBlockItem::Print(CPrintPage& page, double y)
{
    page.PrintString(y, left, PT_PLAIN, page.m_nReportFontSize, StripAllTags(text));
    return y + height + gapBelow;
}

ItemSplit CTextBlockItem::Split(CPrintPage& page, double room)
{
    // Both halves are made by the virtual WithText, so a derived class that overrides it gets its
    // own kind of item on both sides of a cut.
    const ItemPart part = [this](const CString& partText) { return WithText(partText); };
    return SplitAtRoom(page, room, text, TagsInText::Pictures, part, part);
}

std::unique_ptr<CReportItem> CTextBlockItem::WithText(const CString& part) const
{
    return std::make_unique<CTextBlockItem>(part, left, gapBelow);
}
