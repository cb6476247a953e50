#include "printing/PageMeasures.h"

#include "datastore/OptionsTable.h"

ColumnWidths OptionsColumnWidths()
{
    const COptionsTable* options = GetOptions();
    return {options->ColumnWidth1, options->ColumnWidth2, options->ColumnWidth3, options->ColumnWidth4};
}

void PrintReportRule(CPrintPage& page, double y, double width)
{
    uPPC_PrintRule(InspectionReportUnit(), page, kRuleLeft, y, kRuleRight, y, width);
}
