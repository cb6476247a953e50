// A paragraph across the page from left (inches), in the report's font
// size: measured as stored, printed without its picture tags.
#pragma once

#include <memory>

#include "platform/text/CString.h"
#include "printing/ItemSplit.h"
#include "printing/PageMeasures.h"
#include "printing/ReportItem.h"

class CTextBlockItem : public CReportItem {
public:
    // gapBelow: room left free below the text when it prints, which the
    // page builder counts apart from the stored height.
    explicit CTextBlockItem(const CString& text, double left = kTextLeft, double gapBelow = 0.0)
        : text(text), left(left), gapBelow(gapBelow)
    {
    }

    double Print(CPrintPage& page, double y) override;
    double CalcHeight(CPrintPage& page, double y) override;
    // Cut between two lines; the picture tags go with the rest.
    ItemSplit Split(CPrintPage& page, double room) override;

    CString text;
    double left;
    double gapBelow;

protected:
    // A paragraph like this one holding part of its text.
    virtual std::unique_ptr<CReportItem> WithText(const CString& part) const;
};
