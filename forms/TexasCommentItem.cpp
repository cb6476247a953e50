/*
 * Prints, measures and splits one paragraph, with Print and CalcHeight using the same left edge,
 * size and gap so that the measured height matches the print.
 */
#include "forms/TexasCommentItem.h"

#include "printing/PageMeasures.h"
#include "printing/PrintPage.h"

double CTexasCommentItem::Print(CPrintPage& page, double y)
{
    const double top = y + m_gap;
    return NextY(page.PrintString(top, m_left, PT_PLAIN, m_size, m_text), top);
}

double CTexasCommentItem::CalcHeight(CPrintPage& page, double)
{
    // Measured from 0, so the value kept is a height and not a position; the gap is added once.
    height = m_gap + MeasuredHeight(page.PrintString(0, m_left, PT_MEASURE | PT_PLAIN, m_size, m_text), 0);
    return height;
}

ItemSplit CTexasCommentItem::Split(CPrintPage& page, double room)
{
    const ItemPart part = [this](const CString& text) {
        return std::make_unique<CTexasCommentItem>(text, m_left, m_size, m_gap);
    };
    return SplitAtRoom(page, room, m_text, TagsInText::Printed, part, part);
}
