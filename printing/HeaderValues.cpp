/*
 * Fits header values into their columns, prints them row by row and collects the names of the
 * fields that were cut. Printing goes from PrintRow through Print and Fit to FitHeaderValue; Fit
 * notes a cut, and SayCuts reports the collected names after the run.
 */
#include "printing/HeaderValues.h"

#include <algorithm>

#include "common/TextLists.h"
#include "common/ui/Messages.h"
#include "printing/PageMeasures.h"
#include "printing/PrintPage.h"
#include "printing/TextCut.h"

namespace {

// A little more than a rounding error, so that a value exactly as tall as
// its room fits.
constexpr double kRounding = 1e-6;

double MeasuredIn(CPrintPage& page, const HeaderColumn& column, int flags, int size, const CString& text)
{
    const double below =
        page.PrintStringInRect(column.top, column.left, 0, column.right, flags | PT_MEASURE, size, text);
    return MeasuredHeight(below, column.top);
}

}  // namespace

CString FitHeaderValue(CPrintPage& page, const HeaderColumn& column, int flags, int size, const CString& value,
                       const CString& suffix)
{
    // The suffix is measured with each candidate so that room is left for it, but the value is
    // returned without it; Print appends it.
    const auto fits = [&](const CString& part) {
        return MeasuredIn(page, column, flags, size, part + suffix) <= column.maxHeight + kRounding;
    };
    if (value.IsEmpty() || fits(value))
        return value;
    CString part = CutAtWord(value, fits);
    part.TrimRight();
    return part;
}

CString HeaderCutMessage(const CStringArray& fields)
{
    CString named;
    const int count = int(fields.GetSize());
    // Three names read "A, B and C are". Testing for the first name before the last keeps " and "
    // away from a single one.
    for (int i = 0; i < count; ++i)
        named += (i == 0 ? L"" : i + 1 == count ? L" and " : L", ") + fields.GetAt(i);
    return L"The " + named + (count == 1 ? L" is" : L" are") +
           L" too long for the report's header or footer: printed up to the last word that fits there.";
}

CString CHeaderValues::Fit(CPrintPage& page, const HeaderColumn& column, int flags, int size, const CString& value,
                           const CString& field, const CString& suffix)
{
    const CString shown = FitHeaderValue(page, column, flags, size, value, suffix);
    CString name = field;
    name.Trim();
    // A value that fits comes back unchanged, so a shorter one means a cut. Measuring passes note
    // nothing, and a name already in the list is not added again.
    if (shown.GetLength() < value.GetLength() && !(flags & PT_MEASURE) && FindInStringArray(m_cutFields, name) < 0)
        m_cutFields.Add(name);
    return shown;
}

double CHeaderValues::Print(CPrintPage& page, const HeaderColumn& column, int flags, int size, const CString& value,
                            const CString& field, const CString& suffix)
{
    const CString shown = Fit(page, column, flags, size, value, field, suffix) + suffix;
    return NextY(page.PrintStringInRect(column.top, column.left, 0, column.right, flags, size, shown), column.top);
}

double CHeaderValues::PrintRow(CPrintPage& page, double y, double step, int size,
                               std::initializer_list<HeaderField> fields)
{
    // The height of one line, which turns a value's maxLines into a height: three lines of 0.2
    // allow 0.6.
    const double line = MeasuredHeight(page.PrintString(y, 0, PT_MEASURE, size, L"X"), y);
    double bottom = y;
    for (const HeaderField& field : fields) {
        if (!field.shown)
            continue;
        const double labelBottom =
            NextY(page.PrintStringInRect(y, field.labelLeft, 0, field.valueLeft, PT_PLAIN, size, field.label), y);
        bottom = std::max(bottom, labelBottom);
        // The label's colon is dropped because the name goes into the message about cut fields.
        CString name = field.label;
        name.TrimRight(L':');
        double valueBottom = y;
        for (const HeaderLine& value : field.lines) {
            // A value starts at its offset or below the one above it, whichever is lower. In a row
            // at 2.0 with an offset of 0.25, a first value ending at 2.2 puts the second at 2.25,
            // one ending at 2.4 puts it at 2.4.
            const HeaderColumn column{std::max(y + value.offset, valueBottom), field.valueLeft, field.valueRight,
                                      value.maxLines * line};
            valueBottom = Print(page, column, PT_PLAIN, size, value.value, value.name.IsEmpty() ? name : value.name);
        }
        // The lowest text of the row decides the next y: with y 2.0 and step 0.5, a bottom of 2.4
        // gives 2.5 and one of 2.6 gives 2.7.
        bottom = std::max(bottom, valueBottom);
    }
    // Rows whose values take one line keep their places.
    return bottom > y + step + kRounding ? bottom + kHeaderRowGap : y + step;
}

void CHeaderValues::SayCuts()
{
    if (m_cutFields.GetSize() > 0)
        Alert(HeaderCutMessage(m_cutFields));
    m_cutFields.RemoveAll();
}
