// A paragraph across the page from left (inches), in the report's font
// size: measured as stored, printed without its picture tags.
#pragma once

#include "platform/text/CString.h"
#include "printing/PageMeasures.h"
#include "printing/ReportItem.h"

class CTextBlockItem : public CReportItem {
public:
    explicit CTextBlockItem(const CString& text, double left = kTextLeft) : text(text), left(left) {}

    double Print(CPrintPage& page, double y) override;
    double CalcHeight(CPrintPage& page, double y) override;

    CString text;
    double left;
};
