// A paragraph of the general report across the page: measured as stored,
// printed without its picture tags.
#pragma once

#include "platform/text/CString.h"
#include "printing/ReportItem.h"

class CTextBlockItem : public CReportItem {
public:
    explicit CTextBlockItem(const CString& text) : text(text) {}

    double Print(CPrintPage& page, double y) override;
    double CalcHeight(CPrintPage& page, double y) override;

    CString text;
};
