// The major systems list of a Texas inspection in the layout of the state's
// property inspection form: a cover with the client, the property, the
// inspector and the additional information (the steps of system "0..."),
// then the items of sections I to VI, each section from a new page under its
// heading. Steps whose major system begins with the same item code (1A is
// Foundation) make one item; an item taller than a page goes on on the next,
// cut between two lines. What of the additional information the cover cannot
// hold opens the body pages. It prints one copy.
#pragma once

#include <vector>

#include <memory>

#include "common/OwnerInfo.h"
#include "forms/FormValue.h"
#include "forms/TexasBodyPages.h"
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
    const std::vector<int>& PageItemCounts() const { return m_pages.ItemCounts(); }
    const std::vector<CString>& PageHeadings() const { return m_pages.Headings(); }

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
    // The pixel row of the body pages' footer rule.
    int FooterRow(const CPrintPage& page) const;

    // Page building.
    struct Group {
        CString code;
        CString lastTitle;
        CString text;
        CString rating;
        CString ratingType;
    };
    // The group's item; true when it moved whole to a new page, which a
    // section beginning with this step takes, under its heading.
    bool EmitItem(CPrintPage& page, const Group& group, const CString& sectionHeading);
    // The room for the items of body page index under that heading.
    double PageLimit(CPrintPage& page, int index, const CString& heading);
    // The general comment and the steps of system "0..." as far as the
    // cover holds them; what it cannot hold opens the body pages.
    void FitCoverNotes(CPrintPage& page);

    CInspectionTable* m_pInspection;
    COwnerInfo m_owner;
    // The values of the cover and the page headers; a cut is said once a run.
    CValuePrinter m_values;
    CStepTable m_steps;
    RatingPairs m_boldPairs;
    int m_nFirstBodyStep = 0;

    CTexasBodyPages m_pages{m_items};
    // The additional information the cover holds.
    std::vector<std::unique_ptr<CReportItem>> m_coverNotes;
};
