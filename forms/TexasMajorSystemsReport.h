// The major systems list of a Texas inspection in the layout of the state's
// property inspection form: a cover with the client, the property, the
// inspector and the additional information (the steps of system "0..."),
// then the items of sections I to VI, each section from a new page under its
// heading. Steps whose major system begins with the same item code (1A is
// Foundation) make one item. It prints one copy.
#pragma once

#include <vector>

#include "common/OwnerInfo.h"
#include "forms/FormValue.h"
#include "datastore/StepTable.h"
#include "printing/PagedReport.h"
#include "common/RatingPairs.h"

class CInspectionTable;

// The room of a body page; the first one keeps 0.75 in. at its top.
constexpr double kTexasPageLimit = 8.4;
constexpr double kTexasFirstPageRoom = 0.75;

class CTexasMajorSystemsReport : public CPagedReport {
public:
    explicit CTexasMajorSystemsReport(PrintOptions& options);

    void Print() override;
    void PrintPages(int startPageNumber, int fromPage, int toPage);

    // Both names match exactly.
    BOOL IsBoldRating(const CString& ratingType, const CString& choice) const;

    // The body pages of the last build: their items and headings.
    const std::vector<int>& PageItemCounts() const { return m_pageItemCounts; }
    const std::vector<CString>& PageHeadings() const { return m_pageHeadings; }

private:
    BOOL BuildPages(CPrintPage& page);
    BOOL DrawPage(CPrintPage& page, int p, bool inRange) override;
    int ItemsOnPage(int p) const override;

    // Draws the cover on a page of its own; FALSE when it could not begin.
    void PrintCover(CPrintPage& page);
    void PrintPageHeader(CPrintPage& page, int n, const CString& heading);
    void PrintPageFooter(CPrintPage& page);
    // The options' footer text on the pixel row.
    void PrintFooterText(CPrintPage& page, int row);

    // Page building.
    struct Group {
        CString code;
        CString lastTitle;
        CString text;
        CString rating;
        CString ratingType;
    };
    void EmitItem(CPrintPage& page, const Group& group, const CString& sectionHeading);
    void NewPage(double room, const CString& heading);

    CInspectionTable* m_pInspection;
    COwnerInfo m_owner;
    // The values of the cover and the page headers; a cut is said once a run.
    CValuePrinter m_values;
    CStepTable m_steps;
    RatingPairs m_boldPairs;
    int m_nFirstBodyStep = 0;

    std::vector<int> m_pageItemCounts;
    std::vector<CString> m_pageHeadings;
    double m_pageRoom = 0.0;
};
