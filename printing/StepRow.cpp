/*
 * Gives the step rows of the report styles their shared parts: the room a row claims, and the
 * measuring and drawing of one column's text. Both text methods choose the same print call for the
 * same right limit, so a text wraps when drawn as it did when measured.
 */
#include "datastore/OptionsTable.h"
#include "printing/PrintPage.h"
#include "printing/StepRows.h"

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlack = RGB(0, 0, 0);

}  // namespace

CStepRow::CStepRow(const CString& numberLabel, const CString& title, const CString& picturePath, bool pictureBefore,
                   bool bold, bool red, const ColumnWidths& widths)
    : numberLabel(numberLabel), title(title), picturePath(picturePath), pictureBefore(pictureBefore),
      picture(picturePath), bold(bold), red(red), widths(widths)
{
}

double CStepRow::Room() const
{
    // A StepSpacing of 1 adds nothing; 3 adds 0.3 in. to the row's height.
    return height + (GetOptions()->StepSpacing - 1) * 0.15;
}

double CStepRow::MeasureColumn(CPrintPage& page, double y, double left, double right, int flags, const CString& text)
{
    const int size = page.m_nReportFontSize;
    const double below = right > 0.0 ? page.PrintStringInRect(y, left, 0, right, flags | PT_MEASURE, size, text)
                                     : page.PrintString(y, left, flags | PT_MEASURE, size, text);
    return MeasuredHeight(below, y);
}

void CStepRow::PrintColumn(CPrintPage& page, double y, double left, double right, int flags, const CString& text,
                           bool inRed)
{
    const int size = page.m_nReportFontSize;
    if (inRed)
        page.SetTextColor(kRed);
    if (right > 0.0)
        page.PrintStringInRect(y, left, 0, right, flags, size, text);
    else
        page.PrintString(y, left, flags, size, text);
    // The text colour stays set on the page, so without this the texts after a red one would be
    // red too.
    if (inRed)
        page.SetTextColor(kBlack);
}
