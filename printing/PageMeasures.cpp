/*
 * Supplies the measures that need the options, the kit or a canvas at run time.
 */
#include "printing/PageMeasures.h"

#include <algorithm>

#include "datastore/OptionsTable.h"
#include "printing/PrintPage.h"

ColumnWidths OptionsColumnWidths()
{
    const COptionsTable* options = GetOptions();
    return {options->ColumnWidth1, options->ColumnWidth2, options->ColumnWidth3, options->ColumnWidth4};
}

void PrintReportRule(CPrintPage& page, double y, double width)
{
    uPPC_PrintRule(InspectionReportUnit(), page, kRuleLeft, y, kRuleRight, y, width);
}

double OneLineHeight(CPrintPage& page, double x, int flags, int size)
{
    return MeasuredHeight(page.PrintString(0, x, flags | PT_MEASURE, size, L"X"), 0);
}

double BodyLimitOn(const CPrintPage& page, double limit)
{
    // On a page 10.5 in. tall a limit of 9.5 becomes 9.0; a page taller than 11 in. leaves the
    // limit as it is.
    constexpr double kTallestPage = 11.0;
    return limit - std::max(0.0, kTallestPage - page.GetPageHeightInches());
}
