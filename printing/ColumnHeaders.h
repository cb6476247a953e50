// The bold column labels above a category's step rows, one class per report
// style. Each measures one label at a fixed place, whatever the widths.
#pragma once

#include "printing/ReportItem.h"
#include "printing/PageMeasures.h"

class CFourColumnHeader : public CReportItem {
public:
    explicit CFourColumnHeader(const ColumnWidths& widths) : widths(widths) {}
    // "Item", "Materials", "Rating", "Remarks" and a thin rule.
    double Print(CPrintPage& page, double y) override;
    double CalcHeight(CPrintPage& page, double y) override;
    ColumnWidths widths;
};

class CThreeColumnHeader : public CReportItem {
public:
    explicit CThreeColumnHeader(const ColumnWidths& widths) : widths(widths) {}
    // "Component", "Rating", "Comment".
    double Print(CPrintPage& page, double y) override;
    double CalcHeight(CPrintPage& page, double y) override;
    ColumnWidths widths;
};

class CTwoColumnHeader : public CReportItem {
public:
    // The French style prints the same labels.
    CTwoColumnHeader(const ColumnWidths& widths, bool french) : widths(widths), french(french) {}
    // "Step#", "Component", "Comments".
    double Print(CPrintPage& page, double y) override;
    double CalcHeight(CPrintPage& page, double y) override;
    ColumnWidths widths;
    bool french;
};
