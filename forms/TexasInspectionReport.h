// The inspection as the Texas property inspection report (form REI 7A-0): a
// cover with the inspector's company, the client, the property, the
// inspector, the legal text and the additional information; then the
// categories with content, each with its title, its comment and a row per
// step (the four check boxes, number, title, materials and comments, and the
// pictures the comments' tags name). Without "Continuous" each category
// starts a page; a category running over a page goes on under its title and
// " (Continued)", where a row or comment taller than a page goes on too, cut
// between two lines. What of the general comment the cover cannot hold opens
// the body pages. It prints one copy.
#pragma once

#include <memory>
#include <vector>

#include "common/OwnerInfo.h"
#include "forms/FormValue.h"
#include "forms/TexasBodyPages.h"
#include "common/RatingPairs.h"
#include "datastore/CategoryTable.h"
#include "datastore/StepTable.h"
#include "printing/PagedReport.h"

class CInspectionTable;

// The room of a body page for the items below its header.
constexpr double kTexasInspectionPageLimit = 8.0;

class CTexasInspectionReport : public CPagedReport {
public:
    explicit CTexasInspectionReport(PrintOptions& options);

    void Print() override;
    void PrintPages(int startPageNumber, int fromPage, int toPage, BOOL continuous);

    // Both names match exactly.
    BOOL IsBoldRating(const CString& ratingType, const CString& choice) const;

    // The body pages of the last build (the cover is not among them): their
    // items and headings.
    const std::vector<int>& PageItemCounts() const { return m_pages.ItemCounts(); }
    const std::vector<CString>& PageHeadings() const { return m_pages.Headings(); }

private:
    BOOL BuildPages(CPrintPage& page, BOOL continuous);
    BOOL DrawPage(CPrintPage& page, int p, bool inRange) override;
    int ItemsOnPage(int p) const override;

    void PrintCover(CPrintPage& page);
    void PrintPageHeader(CPrintPage& page, int n);
    void PrintPageFooter(CPrintPage& page);

    // The pixel row of the body pages' footer rule.
    int FooterRow(const CPrintPage& page) const;

    // Page building.
    // The room for the items of a body page under that heading.
    double PageLimit(CPrintPage& page, const CString& heading);
    // The general comment as far as the cover holds it; what it cannot hold
    // opens the body pages, and then true.
    bool FitCoverNotes(CPrintPage& page);
    // The current row's category: its title line or page, its comment and
    // its step rows. FALSE when cancelled.
    BOOL AddCategory(CPrintPage& page, bool atTop);
    CString StepText() const;

    CInspectionTable* m_pInspection;
    COwnerInfo m_owner;
    // The values of the cover and the page headers; a cut is said once a run.
    CValuePrinter m_values;
    CCategoryTable m_categories;
    CStepTable m_steps;
    RatingPairs m_boldPairs;
    // The notice's height on body page 2, left blank on the later pages.
    double m_noticeHeight = 0.0;

    CTexasBodyPages m_pages{m_items};
    // The additional information the cover holds.
    std::vector<std::unique_ptr<CReportItem>> m_coverNotes;
};
