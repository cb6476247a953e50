/*
 * Places texts, values, marks and lines on one page, measuring each text before it is drawn. The
 * methods share the bottom of the last text, the room left for comments and a flag that the page
 * is full; once that flag is set, the drawing methods do nothing more. In measure mode the same
 * calls run through the same positions but draw nothing, and values count as one line. Methods
 * that continue a line also rely on where the page's last text ended, so the order of calls
 * matters.
 */
#include "forms/FormPen.h"

#include <algorithm>

#include "forms/FormValue.h"
#include "printing/PrintPage.h"

namespace {

constexpr double kRightEdge = 7.75;
constexpr double kBlank = 0.05;
// A text starting past this would not hold a word.
constexpr double kLastStart = 7.25;
const wchar_t kOneLine[] = L" ";
// What inches lose in the conversions to and from pixels.
constexpr double kRounding = 1e-6;
// Returned for a refused text: below the foot of any page.
constexpr double kBelowPage = 99.0;

}  // namespace

CFormPen::CFormPen(CPrintPage& page, Mode mode) : m_page(page), m_mode(mode)
{
}

// Nothing in the pen clears the flag again, so a new page needs a new pen.
double CFormPen::Refuse()
{
    m_bFull = true;
    return kBelowPage;
}

double CFormPen::Text(double y, double x, int flags, int size, const CString& text)
{
    return TextIn(y, x, kRightEdge, flags, size, text);
}

double CFormPen::TextIn(double y, double left, double right, int flags, int size, const CString& text)
{
    if (m_bFull)
        return kBelowPage;
    // Measured first, so that a text which would cross the foot of the page is left out whole and
    // not drawn in part.
    const double bottom = m_page.PrintStringInRect(y, left, 0, right, flags | PT_MEASURE, size, text);
    if (bottom <= 0.0 || bottom > m_page.GetPageHeightInches() + kRounding)
        return Refuse();
    // In measure mode the measured bottom stands in for the drawn one, so both modes hand on the
    // same y for the same text.
    m_lastBottom = m_mode == Mode::Measure ? bottom : m_page.PrintStringInRect(y, left, 0, right, flags, size, text);
    return m_lastBottom;
}

// With the last text ending at 3.00, an x of 2.5 becomes 3.05 while an x of 3.5 stays.
double CFormPen::After(double x) const
{
    return std::max(x, m_page.GetTextEnd(true, false) + kBlank);
}

// x is changed only on success; on false the caller still has its own x for the next line.
bool CFormPen::StartAfter(double& x) const
{
    const double start = After(x);
    if (start > kLastStart)
        return false;
    x = start;
    return true;
}

double CFormPen::TextAfter(double y, double x, int flags, int size, const CString& text)
{
    if (m_bFull)
        return kBelowPage;
    double start = x;
    if (!StartAfter(start))
        return Text(m_lastBottom, x, flags, size, text);
    return Text(y, start, flags, size, text);
}

double CFormPen::Comment(double y, double left, double right, int flags, int size, const CString& text,
                         const CString& item)
{
    if (m_bFull)
        return kBelowPage;
    // The bottom of a single line is the base from which the extra height of a longer comment is
    // counted.
    const double line = m_page.PrintStringInRect(y, left, 0, right, flags | PT_MEASURE, size, kOneLine);
    if (line <= 0.0)
        return Refuse();
    // Measured as one line: what any value of a line takes at least.
    if (m_mode == Mode::Measure)
        return TextIn(y, left, right, flags, size, kOneLine);
    const double bottom = FittedValue(y, left, right, line + m_commentRoom, flags, size, text, item);
    // Only the height beyond the first line is taken from the shared room. With 0.50 left, a first
    // line ending at 3.20 and a comment ending at 3.50, the limit is 3.70 and 0.20 remains for
    // later comments.
    m_commentRoom = std::max(0.0, m_commentRoom - std::max(0.0, bottom - line));
    return bottom;
}

double CFormPen::CommentAfter(double y, double x, int flags, int size, const CString& text, const CString& item)
{
    if (m_bFull)
        return kBelowPage;
    double start = x;
    if (!StartAfter(start)) {
        y = m_lastBottom;
        start = x;
    }
    return Comment(y, start, kRightEdge, flags, size, text, item);
}

double CFormPen::Value(double y, double x, double right, int flags, int size, const CString& text, const CString& item)
{
    if (m_bFull)
        return kBelowPage;
    if (m_mode == Mode::Measure)
        return TextIn(y, x, right, flags, size, kOneLine);
    return FittedValue(y, x, right, 0.0, flags, size, text, item);
}

double CFormPen::ValueAfter(double y, double x, double right, int flags, int size, const CString& text,
                            const CString& item)
{
    // Capped at right, so the left edge never passes the right one when the last text reaches that
    // far.
    return Value(y, std::min(After(x), right), right, flags, size, text, item);
}

double CFormPen::FittedValue(double y, double left, double right, double bottom, int flags, int size,
                             const CString& text, const CString& item)
{
    const ValueFit fit = FitValue(m_page, ValueRoom{y, left, right, bottom}, flags, size, text);
    if (fit.bottom <= 0.0)
        return Refuse();
    if (fit.cut && m_firstCut.IsEmpty())
        m_firstCut = item;
    // The bottom from the fit is the least that is returned, so a value with no text still keeps
    // its height.
    double below = fit.bottom;
    if (!fit.text.IsEmpty())
        below = std::max(below, TextIn(fit.top, left, right, flags, fit.size, fit.text));
    if (m_bFull)
        return kBelowPage;
    // Set again because TextIn has stored the bottom of the text alone, which may lie above the
    // one returned here.
    m_lastBottom = below;
    return below;
}

void CFormPen::Mark(double top, double x, double bottom, double right, int flags, int size)
{
    if (m_bFull || m_mode == Mode::Measure)
        return;
    // The letter's ink: about three quarters of the size, above the baseline;
    // a pixel kept clear of each side.
    const double pixel = 1.0 / m_page.GetPixelsPerInchY();
    const auto letterHeight = [](int points) { return 0.75 * points / 72.0; };
    int points = size;
    // Goes down a point at a time until the letter fits both ways or the floor size is reached,
    // which is used even if it does not fit. At 300 pixels an inch a box 0.12 high leaves 0.113:
    // 12 points need 0.125 and 11 need 0.115, so the height allows 10, at 0.104.
    for (;; --points) {
        m_page.PrintStringInRect(top, x, 0, kRightEdge, flags | PT_MEASURE | PT_SINGLELINE, points, L"X");
        const double width = m_page.GetTextEnd(true, false) - x;
        const bool fits = width <= right - x - pixel && letterHeight(points) <= bottom - top - 2 * pixel;
        if (fits || points <= kValueFloorSize)
            break;
    }
    // Read after the loop, whose last measuring call used the size that was chosen.
    const double ascent = double(m_page.State().metrics->tmAscent) / m_page.GetPixelsPerInchY();
    // Centres the letter, not its text cell: in a box from 2.00 to 2.20 a letter 0.10 high gets
    // its baseline at 2.15, with 0.05 free above and below.
    const double baseline = (top + bottom + letterHeight(points)) / 2;
    TextIn(baseline - ascent, x, kRightEdge, flags, points, L"X");
}

void CFormPen::Rule(double y1, double x1, double y2, double x2, int width)
{
    if (m_bFull || m_mode == Mode::Measure)
        return;
    m_page.PrintLine(y1, x1, y2, x2, width, 0);
}

void CFormPen::Box(double top, double left, double bottom, double right)
{
    if (m_bFull || m_mode == Mode::Measure)
        return;
    m_page.PrintBox(top, left, bottom, right, 1, 0, 0);
    m_page.PrintLine(top, left, bottom, left, 1, 0);
}
