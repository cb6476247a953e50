// The printed summary of one inspection: category by category, every step
// whose rating is a summary rating of its rating type, or with a rating
// filter every step rated exactly that choice, with its rating and comments.
#pragma once

#include "datastore/CategoryTable.h"
#include "printing/SummaryReportBase.h"

class CSummaryReport : public CSummaryReportBase {
public:
    explicit CSummaryReport(PrintOptions& options);

    void Print() override;
    // A rating filter other than "<All Ratings>" names the one choice to print.
    void PrintPages(int startPageNumber, int fromPage, int toPage, const CString& ratingFilter, int copies);
    // FALSE when the user cancelled.
    BOOL BuildPages(CPrintPage& page);

    // The choice matches exactly, the rating type too unless the pair's type
    // is "<All Ratings>".
    BOOL IsSummaryPair(const CString& ratingType, const CString& choice) const;

protected:
    double PrintHeaderTexts(CPrintPage& page, int pageNumber, int measure) override;
    double BodyTopBelowShortHeader() const override { return 1.45; }
    void PrintClientBlock(CPrintPage& page, int measure) override;
    double FooterTop(const CPrintPage& page) const override;

private:
    void LoadSummaryPairs(const CString& ratingFilter);
    // The category's heading, its summary rows and a gap; nothing when no
    // step qualifies. FALSE when the user cancelled.
    BOOL AddCategory(CPrintPage& page, const CString& title);

    CCategoryTable m_categories;
};
