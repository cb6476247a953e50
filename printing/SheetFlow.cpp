/*
 * Pours columns of text down sheets of fixed height. PrintColumns has FillColumn print what fits
 * of each column from the same y, and while lines are left it begins a new sheet and repeats from
 * its top. FillColumn removes what it has printed, so a column holds just what is still to come.
 * The first line of a new sheet has to print something, or this loop would not end.
 */
#include "printing/SheetFlow.h"

#include <algorithm>

#include "printing/PageMeasures.h"
#include "printing/PrintPage.h"
#include "printing/TextCut.h"

namespace {

// A little more than a rounding error, so that a line that ends exactly at
// the foot fits.
constexpr double kRounding = 1e-6;

bool IsBlank(wchar_t c)
{
    return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n';
}

}  // namespace

CSheetFlow::CSheetFlow(CPrintPage& page, double foot, std::function<double()> nextSheet)
    : m_page(page), m_foot(foot), m_nextSheet(std::move(nextSheet))
{
}

double CSheetFlow::Measure(double y, const FlowColumn& column, const FlowLine& line, const CString& text)
{
    const double below =
        m_page.PrintStringInRect(y, column.left, 0, column.right, line.flags | PT_MEASURE, line.size, text);
    return MeasuredHeight(below, y);
}

double CSheetFlow::LineHeight(int flags, int size)
{
    return OneLineHeight(m_page, kTextLeft, flags, size);
}

double CSheetFlow::NextSheet()
{
    m_sheetTop = m_nextSheet();
    return m_sheetTop;
}

double CSheetFlow::KeepRoom(double y, double height)
{
    // At the top of a sheet y is kept even when height does not fit, since another sheet would
    // give no more room. With the foot at 10.0, a height of 0.3 at y 9.8 moves on.
    if (y + height <= m_foot + kRounding || y <= m_sheetTop + kRounding)
        return y;
    return NextSheet();
}

double CSheetFlow::FillColumn(double y, FlowColumn& column)
{
    size_t printed = 0;
    for (; printed < column.lines.size(); ++printed) {
        FlowLine& line = column.lines[printed];
        // Before the first NextSheet the top is -1.0, so a line at a y of 0 or more is not taken
        // for a sheet's first.
        const bool atTop = y <= m_sheetTop + kRounding;
        const auto fits = [&](const CString& part) { return y + Measure(y, column, line, part) <= m_foot + kRounding; };
        CString part = fits(line.text) ? line.text : CutAtWord(line.text, fits);
        const int length = part.GetLength();
        // Only a sheet's first line may be cut inside a word: any other goes
        // on whole on the next sheet.
        if (length < line.text.GetLength() && !IsBlank(line.text.GetAt(length)) && !atTop)
            part.Empty();
        if (part.IsEmpty() && !line.text.IsEmpty()) {
            if (!atTop)
                break;
            // Not even a piece fits on a fresh sheet: the whole line prints past the foot so that
            // the flow moves on.
            part = line.text;
        }
        y = NextY(m_page.PrintStringInRect(y, column.left, 0, column.right, line.flags, line.size, part), y);
        if (part.GetLength() < line.text.GetLength()) {
            line.text = line.text.Mid(part.GetLength());
            line.text.TrimLeft();
            break;
        }
    }
    column.lines.erase(column.lines.begin(), column.lines.begin() + long(printed));
    return y;
}

double CSheetFlow::PrintColumns(double y, std::vector<FlowColumn> columns)
{
    for (;;) {
        double bottom = y;
        bool left = false;
        for (FlowColumn& column : columns) {
            bottom = std::max(bottom, FillColumn(y, column));
            left = left || !column.lines.empty();
        }
        if (!left)
            return bottom;
        y = NextSheet();
        // The empty lines that open what goes on only spaced it from the text above.
        for (FlowColumn& column : columns)
            while (!column.lines.empty() && column.lines.front().text.IsEmpty())
                column.lines.erase(column.lines.begin());
    }
}

double CSheetFlow::PrintLine(double y, double left, double right, int flags, int size, const CString& text)
{
    return PrintColumns(y, {FlowColumn{left, right, {FlowLine{flags, size, text}}}});
}
