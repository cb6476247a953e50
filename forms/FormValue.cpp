/*
 * Sets a value into the space a form leaves for it and finds where the blanks of a label lie.
 * FitValue tries sizes and line wraps by measuring on the page without drawing, PrintValue draws
 * what it chose, and CValuePrinter adds one message per run for the first value cut. LabelBlank
 * measures a label piece by piece to turn its runs of underscores into x positions. Measuring and
 * drawing must use the same width and flags, or the text would wrap differently from what was
 * measured.
 */
#include "forms/FormValue.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "common/ui/Messages.h"
#include "printing/PrintPage.h"
#include "printing/TextCut.h"

namespace {

// What inches lose in the conversions to and from pixels.
constexpr double kRounding = 1e-6;

bool IsBreak(wchar_t c)
{
    return c == L'\r' || c == L'\n';
}

// Line breaks and tabs as blanks: a value on one line reads on.
CString OneLine(const CString& value)
{
    CString line = value;
    // The pair goes first, so that "a\r\nb" gets one blank and not two.
    line.Replace(L"\r\n", L" ");
    line.Replace(L"\r", L" ");
    line.Replace(L"\n", L" ");
    line.Replace(L"\t", L" ");
    return line;
}

// The lines the value's own breaks make (a break at the very end adds none).
int NaturalLines(const CString& value)
{
    // An empty value counts as one line. "a\r\nb" gives 2, since the pair is stepped over as one
    // break, and "a\n" gives 1.
    int lines = 1;
    const int length = value.GetLength();
    for (int i = 0; i < length; ++i) {
        if (!IsBreak(value[i]))
            continue;
        if (value[i] == L'\r' && i + 1 < length && value[i + 1] == L'\n')
            ++i;
        if (i + 1 < length)
            ++lines;
    }
    return lines;
}

// Removes PT_SINGLELINE so that long text wraps and shows in the height. It keeps references to
// the page and the room, so both must outlive it.
class Measure {
public:
    Measure(CPrintPage& page, const ValueRoom& room, int flags)
        : m_page(page), m_room(room), m_flags((flags & ~PT_SINGLELINE) | PT_MEASURE)
    {
    }
    // The height the text takes wrapped in the room's width; 0 when refused.
    double Height(const CString& text, int size) const
    {
        const double bottom = m_page.PrintStringInRect(m_room.top, m_room.left, 0, m_room.right, m_flags, size, text);
        return bottom <= 0.0 ? 0.0 : bottom - m_room.top;
    }
    double LineHeight(int size) const { return Height(L" ", size); }

private:
    CPrintPage& m_page;
    const ValueRoom& m_room;
    int m_flags;
};

}  // namespace

ValueFit FitValue(CPrintPage& page, const ValueRoom& given, int flags, int size, const CString& value)
{
    ValueRoom room = given;
    // PrintValue applies the same limit when it draws; the two must change together.
    room.right = std::min(room.right, page.GetPageWidthInches());
    const bool oneLine = room.bottom <= 0.0;
    const CString text = oneLine ? OneLine(value) : value;
    const Measure measure(page, room, flags);

    ValueFit fit{text, size, room.top, false, 0.0};
    const double lineHeight = measure.LineHeight(size);
    // The page refused even a blank: bottom stays 0.0, which tells PrintValue to draw nothing.
    if (lineHeight <= 0.0)
        return fit;
    const double roomHeight = oneLine ? lineHeight : room.bottom - room.top;
    const int lines = NaturalLines(text);
    // A value already smaller than the floor keeps its size: for size 5 the floor is 5 and each
    // loop tries one size.
    const int floor = std::min(size, kValueFloorSize);

    auto setAt = [&](int points, double height) {
        fit.size = points;
        // Lowered to stand on the line's foot (the nudge keeps the pixel the
        // canvas's rounding down would lose).
        if (oneLine && points != size)
            fit.top = room.top + lineHeight - measure.LineHeight(points) + kRounding;
        // A one-line room ends at the foot of a line of the original size whatever size was
        // chosen, so what follows on the form does not move.
        fit.bottom = oneLine ? room.top + lineHeight : room.top + height;
        return fit;
    };
    auto fitsAt = [&](const CString& part, int points) {
        return measure.Height(part, points) <= roomHeight + kRounding;
    };
    // Smaller on the lines it has.
    for (int points = size; points >= floor; --points) {
        const double height = measure.Height(text, points);
        // The second test rules out wrapping: a value with one break may be two lines high at this
        // size, no more. Without it a long value would wrap at full size before a smaller one was
        // tried.
        if (height <= roomHeight + kRounding && height <= lines * measure.LineHeight(points) + kRounding)
            return setAt(points, height);
    }
    // Then on more lines, where the box holds them.
    for (int points = size; points >= floor; --points) {
        const double height = measure.Height(text, points);
        if (height <= roomHeight + kRounding)
            return setAt(points, height);
    }
    // Then cut at a word.
    fit.text = CutAtWord(text, [&](const CString& part) { return fitsAt(part, floor); });
    fit.text.TrimRight();
    fit.cut = true;
    // When the cut leaves nothing, a blank is measured instead, which gives the height of one
    // line.
    return setAt(floor, measure.Height(fit.text.IsEmpty() ? CString(L" ") : fit.text, floor));
}

ValueFit PrintValue(CPrintPage& page, const ValueRoom& room, int flags, int size, const CString& value)
{
    ValueFit fit = FitValue(page, room, flags, size, value);
    // An empty value draws nothing but keeps its bottom, so the caller can still go on below it.
    if (fit.bottom <= 0.0 || fit.text.IsEmpty())
        return fit;
    const double right = std::min(room.right, page.GetPageWidthInches());
    page.PrintStringInRect(fit.top, room.left, 0, right, flags & ~PT_SINGLELINE, fit.size, fit.text);
    return fit;
}

namespace {

// Where each character of a label drawn at labelX starts, and where it ends.
std::vector<double> CharacterStarts(CPrintPage& page, double labelX, int flags, int size, const CString& label)
{
    const int measuring = (flags | PT_MEASURE | PT_SINGLELINE) & ~(PT_CENTER | PT_RIGHT);
    // Entry i is the end of the first i characters and so the start of character i. The last entry
    // is the end of the label, which makes length + 1 entries.
    std::vector<double> starts{labelX};
    for (int i = 1; i <= label.GetLength(); ++i) {
        page.PrintStringInRect(0.0, labelX, 0, page.GetPageWidthInches(), measuring, size, label.Left(i));
        starts.push_back(page.GetTextEnd(true, false));
    }
    return starts;
}

bool ShowsText(wchar_t c)
{
    return c != L'_' && c != L' ';
}

}  // namespace

// In " # of Full ______ Partial ______" blank 0 covers characters 11 to 16 and its room ends at
// character 18, where "Partial" starts. No text follows blank 1, so its room ends at otherwise.
BlankSpan LabelBlank(CPrintPage& page, double labelX, int flags, int size, const CString& label, int blank, double x,
                     double otherwise)
{
    const std::vector<double> starts = CharacterStarts(page, labelX, flags, size, label);
    const int length = label.GetLength();
    int first = 0;
    for (int found = -1; first < length; ++first) {
        const bool opens = label[first] == L'_' && (first == 0 || label[first - 1] != L'_');
        if (opens && ++found == blank)
            break;
    }
    if (first >= length)
        return {x, otherwise, x, otherwise};
    int end = first;
    while (end < length && label[end] == L'_')
        ++end;
    int next = end;
    while (next < length && !ShowsText(label[next]))
        ++next;
    const double blankStart = starts[size_t(first)];
    const double right = next < length ? starts[size_t(next)] : otherwise;
    // x stays on the blank, or past its end when no text follows.
    const bool fits = x < starts[size_t(end)] || next >= length;
    const double left = x >= blankStart - kRounding && fits ? x : blankStart;
    return {left, right, blankStart, starts[size_t(end)]};
}

CString NoRoomMessage(const CString& item)
{
    CString named = item;
    // Labels carry blanks for their layout, as in " 1.", which would show in the sentence.
    named.Trim();
    return L"The comments from item " + named + L" on do not fit on the form; shorten them and print the form again.";
}

double CValuePrinter::Print(CPrintPage& page, const ValueRoom& room, int flags, int size, const CString& value,
                            const CString& item)
{
    const ValueFit fit = PrintValue(page, room, flags, size, value);
    if (fit.cut)
        SayCut(item);
    return fit.bottom;
}

void CValuePrinter::SayCut(const CString& item)
{
    if (m_bCutSaid)
        return;
    m_bCutSaid = true;
    Alert(NoRoomMessage(item));
}
