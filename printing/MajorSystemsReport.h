// The printed major systems list of one inspection: every step whose rating
// is a summary rating of its rating type, grouped under the major system it
// belongs to, with its rating, materials and comments. It prints one copy.
#pragma once

#include "datastore/StepTable.h"
#include "printing/SummaryReportBase.h"

class CMajorSystemsReport : public CSummaryReportBase {
public:
    explicit CMajorSystemsReport(PrintOptions& options);

    void Print() override;
    void PrintPages(int startPageNumber, int fromPage, int toPage);
    // FALSE when the user cancelled.
    BOOL BuildPages(CPrintPage& page);

    // Both names match exactly.
    BOOL IsSummaryPair(const CString& ratingType, const CString& choice) const;

protected:
    double PrintHeaderTexts(CPrintPage& page, int pageNumber, int measure) override;
    double BodyTopBelowShortHeader() const override { return 1.35; }
    void PrintClientBlock(CPrintPage& page, int measure) override;
    double FooterTop(const CPrintPage& page) const override;

private:
    CStepTable m_steps;
};
