/*
 * Measures, prints and splits the rows of a report page. CalcHeight runs the same text call as
 * Print with PT_MEASURE added and keeps the result in height. The paragraph and the step row
 * advance by that stored height when they print, so CalcHeight has to come first; the heading
 * takes its next y from the drawing call itself. The stored height leaves out the blank room below
 * a row, which is added to the returned value.
 */
#include "printing/SummaryRows.h"

#include <algorithm>

#include "datastore/OptionsTable.h"
#include "printing/PageMeasures.h"
#include "printing/PrintPage.h"

namespace {

constexpr int kDisclaimerSize = 10;
constexpr int kTitleSize = 12;
constexpr double kBelowDisclaimer = 0.1;
constexpr COLORREF kRed = 255;
constexpr COLORREF kBlack = 0;

// The room a step spacing of 2 adds below every row; read at each use, so a
// changed option takes effect at once.
double StepSpacingExtra()
{
    // The extra grows in a straight line: a spacing of 1 adds 0.0, a spacing of 2 adds 0.1.
    return 0.1 * (GetOptions()->StepSpacing - 1);
}

}  // namespace

double CSummaryTextItem::CalcHeight(CPrintPage& page, double y)
{
    height = MeasuredHeight(page.PrintString(y, kTextLeft, PT_MEASURE | PT_PLAIN, kDisclaimerSize, text), y);
    return height + kBelowDisclaimer;
}

double CSummaryTextItem::Print(CPrintPage& page, double y)
{
    page.PrintString(y, kTextLeft, PT_PLAIN, kDisclaimerSize, text);
    return y + height + kBelowDisclaimer;
}

double CSummaryTitleItem::CalcHeight(CPrintPage& page, double y)
{
    height = MeasuredHeight(page.PrintString(y, kTextLeft, PT_MEASURE | PT_PLAIN | PT_UNDERLINE, kTitleSize, title), y);
    return height;
}

double CSummaryTitleItem::Print(CPrintPage& page, double y)
{
    return NextY(page.PrintString(y, kTextLeft, PT_PLAIN | PT_UNDERLINE, kTitleSize, title), y);
}

int CSummaryStepRow::TextFlags() const
{
    return bold ? PT_PLAIN | PT_BOLD : PT_PLAIN;
}

double CSummaryStepRow::CalcHeight(CPrintPage& page, double y)
{
    const int size = page.m_nReportFontSize;
    const double t = page.PrintStringInRect(y, kTextLeft, 0, TextLeft() - 0.1, PT_MEASURE | PT_PLAIN, size, title);
    // Measured with the same bold flag it prints with, as bold text is wider and may wrap into
    // more lines.
    const double c = page.PrintString(y, TextLeft(), PT_MEASURE | TextFlags(), size, text);
    // The taller column sets the row: 0.3 for the title and 0.5 for the text give 0.5, and 0.6 is
    // returned at a spacing of 2.
    height = std::max(MeasuredHeight(t, y), MeasuredHeight(c, y));
    return height + StepSpacingExtra();
}

double CSummaryStepRow::Print(CPrintPage& page, double y)
{
    const int size = page.m_nReportFontSize;
    page.PrintStringInRect(y, kTextLeft, 0, TextLeft() - 0.1, PT_PLAIN, size, title);
    if (redFlag)
        page.SetTextColor(kRed);
    page.PrintString(y, TextLeft(), TextFlags(), size, text);
    // Black is put back so that the items printed after this row do not come out red.
    if (redFlag)
        page.SetTextColor(kBlack);
    return y + height + StepSpacingExtra();
}

double CSummaryGapItem::CalcHeight(CPrintPage&, double)
{
    return kGap;
}

double CSummaryGapItem::Print(CPrintPage&, double y)
{
    return y + kGap;
}

ItemSplit CSummaryStepRow::Split(CPrintPage& page, double room)
{
    // Builds a maker of rows for a given title. The title is captured by value because the
    // reference parameter, here also bound to a temporary, is gone by the time the inner function
    // is called.
    const auto part = [&](const CString& rowTitle) {
        return [&, rowTitle](const CString& rowText) {
            return std::make_unique<CSummaryStepRow>(rowTitle, rowText, bold, redFlag, width1, width2);
        };
    };
    return SplitAtRoom(page, room, text, TagsInText::Printed, part(title), part(CString()));
}
