/*
 * Prints the bold labels of the three report styles and measures the height they take. CalcHeight
 * stores the height that Print adds to y, so it has to run before Print. The column edges are
 * running sums of the widths from kTextLeft.
 */
#include "printing/ColumnHeaders.h"

#include "printing/PrintPage.h"

namespace {

// Every label but the last in its column, the last from its left edge on.
struct Label {
    const wchar_t* text;
    double left;
    double right;
};

template <size_t N>
void PrintLabels(CPrintPage& page, double y, const Label (&labels)[N])
{
    const int size = page.m_nReportFontSize;
    for (size_t i = 0; i + 1 < N; ++i)
        page.PrintStringInRect(y, labels[i].left, 0, labels[i].right, PT_BOLD, size, labels[i].text);
    page.PrintString(y, labels[N - 1].left, PT_BOLD, size, labels[N - 1].text);
}

// Measures without printing; the 0.2 is added to the label's own height. A label 0.17 tall gives a
// header of 0.37: at y 2.0 the four-column rule stands at 2.2 and the next item begins at 2.37.
double MeasureLabel(CPrintPage& page, double y, double x, const wchar_t* label)
{
    return MeasuredHeight(page.PrintString(y, x, PT_MEASURE | PT_BOLD, page.m_nReportFontSize, label), y) + 0.2;
}

}  // namespace

double CFourColumnHeader::Print(CPrintPage& page, double y)
{
    // CFourColumnStepRow computes its edges with the same sums; change both together or the labels
    // no longer stand above their cells.
    const double c1 = kTextLeft + widths.w1 + widths.w2, c2 = c1 + widths.w3, c3 = c2 + widths.w4;
    const Label labels[] = {
        {L"Item", kTextLeft, c1}, {L"Materials", c1, c2}, {L"Rating", c2, c3}, {L"Remarks", c3, kTextRight}};
    PrintLabels(page, y, labels);
    PrintReportRule(page, y + 0.2, kThinRuleWidth);
    return y + height;
}

double CFourColumnHeader::CalcHeight(CPrintPage& page, double y)
{
    height = MeasureLabel(page, y, 5.11, L"Remarks");
    return height;
}

double CThreeColumnHeader::Print(CPrintPage& page, double y)
{
    const double c1 = kTextLeft + widths.w1 + widths.w2, c2 = c1 + widths.w3;
    const Label labels[] = {{L"Component", kTextLeft, c1}, {L"Rating", c1, c2}, {L"Comment", c2, kTextRight}};
    PrintLabels(page, y, labels);
    return y + height;
}

double CThreeColumnHeader::CalcHeight(CPrintPage& page, double y)
{
    height = MeasureLabel(page, y, 5.11, L"Comments");
    return height;
}

double CTwoColumnHeader::Print(CPrintPage& page, double y)
{
    // Here the first width alone makes the step number's column, where the other two styles join
    // the first two widths.
    const double c1 = kTextLeft + widths.w1, c2 = c1 + widths.w2;
    const Label labels[] = {{L"Step#", kTextLeft, c1}, {L"Component", c1, c2}, {L"Comments", c2, kTextRight}};
    PrintLabels(page, y, labels);
    return y + height;
}

double CTwoColumnHeader::CalcHeight(CPrintPage& page, double y)
{
    height = MeasureLabel(page, y, 2.35, L"Comments");
    return height;
}
