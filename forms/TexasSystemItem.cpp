/*
 * Prints one item of the Texas major systems report and cuts it when a page has no room for it. An
 * item takes one of two forms, chosen by m_continued: the full one with check boxes, letter, label
 * and instructions above the text, or the rest of a cut item, which is text alone. Print,
 * CalcHeight and Split each follow that choice, so a change to the layout in Print has its
 * counterpart in CalcHeight.
 */
#include "forms/TexasSystemItem.h"

#include <algorithm>

#include "common/PictureTags.h"
#include "forms/TexasFormPage.h"
#include "forms/TexasItemTable.h"
#include "printing/PageMeasures.h"
#include "printing/PrintPage.h"

namespace {

constexpr int kTextSize = 10;
constexpr double kBoxLeft = 0.5;
// The steps' texts stand from here, below the label and instructions.
constexpr double kTextX = 1.9;
// Kept below an item's text.
constexpr double kItemGap = 0.15;

}  // namespace

CTexasSystemItem::CTexasSystemItem(const CString& columnText, const CString& lastTitle, const CString& groupText,
                                   const CString& rating, BOOL bold, const CString& itemCode)
    : m_columnText(columnText), m_lastTitle(lastTitle), m_groupText(groupText), m_rating(rating), m_bold(bold),
      m_itemCode(itemCode)
{
}

CTexasSystemItem::CTexasSystemItem(Continued, const CString& groupText, BOOL bold, const CString& itemCode)
    : m_continued(true), m_groupText(groupText), m_bold(bold), m_itemCode(itemCode)
{
}

double CTexasSystemItem::Print(CPrintPage& page, double y)
{
    // A continued part starts its text at y itself, since nothing stands above it.
    if (m_continued)
        return NextY(page.PrintString(y, kTextX, TextFlags(), kTextSize, StripAllTags(m_groupText)), y) + kItemGap;
    PrintTexasCheckBoxes(page, y, kBoxLeft, kTextSize, m_rating);
    // The letter is the code's second character: 1A prints A.
    page.PrintString(y + 0.3, 1.6, PT_PLAIN | PT_BOLD, kTextSize, m_itemCode.Mid(1, 1));
    CString label;
    CString instructions;
    GetTrecItemText(m_itemCode, label, instructions);
    page.PrintStringInRect(y + 0.3, 1.9, 0, 5.9, PT_PLAIN | PT_BOLD, kTextSize, label);
    const double instructionsTop = y + 0.5;
    const double instructionsBottom =
        NextY(page.PrintStringInRect(instructionsTop, 1.9, 0, 7.9, PT_PLAIN | PT_ITALIC, kTextSize, instructions),
              instructionsTop);
    // Instructions of three lines and more push the text down below them.
    const double textTop = std::max(y + 0.85, instructionsBottom);
    // With y at 2.0, instructions ending at 2.6 leave the text at 2.85; instructions ending at 3.1
    // move it to 3.1.
    return NextY(page.PrintString(textTop, kTextX, TextFlags(), kTextSize, StripAllTags(m_groupText)), textTop) +
           kItemGap;
}

// Measures from 0 with PT_MEASURE, so the y passed in has no effect. The result is also kept in
// height.
double CTexasSystemItem::CalcHeight(CPrintPage& page, double)
{
    if (m_continued) {
        height = MeasuredHeight(
                     page.PrintString(0, kTextX, PT_MEASURE | TextFlags(), kTextSize, StripAllTags(m_groupText)), 0) +
                 kItemGap;
        return height;
    }
    const int measure = PT_MEASURE | PT_PLAIN;
    const double a = page.PrintStringInRect(0, 1.5, 0, 1.9, measure | PT_BOLD, kTextSize, m_columnText);
    const double b = page.PrintStringInRect(0, 1.9, 0, 2.9, measure | PT_BOLD, kTextSize, m_lastTitle);
    const double c =
        page.PrintString(0, 3.0, m_bold ? measure | PT_BOLD : measure, kTextSize, StripAllTags(m_groupText));
    CString label;
    CString instructions;
    GetTrecItemText(m_itemCode, label, instructions);
    const double d = page.PrintStringInRect(0, 1.9, 0, 5.9, measure | PT_BOLD, kTextSize, label);
    const double e = page.PrintStringInRect(0, 1.9, 0, 7.9, measure | PT_ITALIC, kTextSize, instructions);
    // The tallest of the three texts counts once. The 0.3 and 0.2 are Print's steps down to the
    // label and from there to the instructions.
    height = std::max({a, b, c}) + d + 0.3 + 0.2 + e + kItemGap;
    return height;
}

ItemSplit CTexasSystemItem::Split(CPrintPage& page, double room)
{
    // Written with new because make_unique cannot reach the private constructor.
    const ItemPart rest = [&](const CString& part) {
        return std::unique_ptr<CReportItem>(new CTexasSystemItem(Continued(), part, m_bold, m_itemCode));
    };
    // Cutting a continued part again gives a continued head, so the boxes and label are not
    // printed twice.
    const ItemPart head = [&](const CString& part) {
        if (m_continued)
            return rest(part);
        return std::unique_ptr<CReportItem>(
            std::make_unique<CTexasSystemItem>(m_columnText, m_lastTitle, part, m_rating, m_bold, m_itemCode));
    };
    return SplitAtRoom(page, room, m_groupText, TagsInText::Pictures, head, rest);
}

int CTexasSystemItem::TextFlags() const
{
    return m_bold ? PT_PLAIN | PT_BOLD : PT_PLAIN;
}
