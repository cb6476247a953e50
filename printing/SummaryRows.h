// The items of the summary and major systems reports: the disclaimer
// paragraph, an underlined heading, a step row in two columns (the title on
// the left, the rating and comment text on the right) and a blank gap.
#pragma once

#include "platform/text/CString.h"
#include "printing/ItemSplit.h"
#include "printing/ReportItem.h"

// A 10-point paragraph; it claims 0.1 in. below its text.
class CSummaryTextItem : public CReportItem {
public:
    explicit CSummaryTextItem(const CString& text) : text(text) {}

    double Print(CPrintPage& page, double y) override;
    double CalcHeight(CPrintPage& page, double y) override;

    CString text;
};

// A 12-point underlined heading; it prints as tall as it is drawn.
class CSummaryTitleItem : public CReportItem {
public:
    explicit CSummaryTitleItem(const CString& title) : title(title) {}

    double Print(CPrintPage& page, double y) override;
    double CalcHeight(CPrintPage& page, double y) override;

    CString title;
};

// The title column runs from 0.5 in. to 0.1 in. before the text column,
// which starts at 0.5 + width1 + width2. Only the text column is bold or red.
// Both columns are in the report's font size; with a step spacing of 2 the
// row claims 0.1 in. more.
class CSummaryStepRow : public CReportItem {
public:
    CSummaryStepRow(const CString& title, const CString& text, bool bold, bool redFlag, double width1, double width2)
        : title(title), text(text), bold(bold), redFlag(redFlag), width1(width1), width2(width2)
    {
    }

    double Print(CPrintPage& page, double y) override;
    double CalcHeight(CPrintPage& page, double y) override;
    // The text goes on in a row of its own, without the title.
    ItemSplit Split(CPrintPage& page, double room) override;

    CString title;
    CString text;
    bool bold;
    bool redFlag;
    double width1;
    double width2;

private:
    double TextLeft() const { return 0.5 + width1 + width2; }
    int TextFlags() const;
};

// 0.2 in. of nothing.
class CSummaryGapItem : public CReportItem {
public:
    CSummaryGapItem() { height = kGap; }

    double Print(CPrintPage& page, double y) override;
    double CalcHeight(CPrintPage& page, double y) override;

    static constexpr double kGap = 0.2;
};
