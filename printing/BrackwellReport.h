// The franchise full-narrative report: a cover page with the inspection's
// particulars, a second page with the definitions of terms and the general
// comment, then one paragraph per chosen category, its title over the joined
// comments of its steps, with the pictures tagged in them. Ratings and
// materials are not printed. All items are made and measured first, which
// fixes the pages; then the pages, all or a range, print in as many copies
// as asked.
#pragma once

#include <memory>
#include <vector>

#include "common/OwnerInfo.h"
#include "datastore/CategoryTable.h"
#include "printing/HeaderValues.h"
#include "printing/PagedReport.h"

class CBrackwellCategoryItem;
class CInspectionTable;
class CPrintPage;

// The second page closes when its measured items reach this height; a later
// page, whose items start at 1.75 in. and stop at the footer rule 1 in.
// above the bottom of the sheet, at the lower one.
constexpr double kBrackwellSecondPageLimit = 8.5;
constexpr double kBrackwellPageLimit = 8.25;

class CBrackwellReport : public CPagedReport {
public:
    explicit CBrackwellReport(PrintOptions& options);
    ~CBrackwellReport() override;

    void Print() override;
    void PrintPages(int startPageNumber, int fromPage, int toPage, bool continuous, int copies);
    // FALSE when the user cancelled. The continuous flag has no effect.
    BOOL BuildPages(CPrintPage& page, bool continuous);

    // The page furniture: each header leaves m_y where the page's items begin.
    void PrintCoverPage(CPrintPage& page);
    void PrintSecondPageHeader(CPrintPage& page);
    void PrintPageHeader(CPrintPage& page, int pageNumber);
    void PrintPageFooter(CPrintPage& page);

    // The items of each page after the cover, as the last build left them.
    const std::vector<int>& PageItemCounts() const { return m_pageItemCounts; }

protected:
    BOOL DrawPage(CPrintPage& page, int p, bool inRange) override;
    int ItemsOnPage(int p) const override;

private:
    // The state of one page building.
    struct Builder;

    void AddFixedItem(CPrintPage& page, Builder& builder, std::unique_ptr<CReportItem> item);
    void AddCategory(CPrintPage& page, Builder& builder);
    // Appends the item, which claims gap more than its height, closing the
    // page before it when it does not fit.
    void AddItem(Builder& builder, std::unique_ptr<CReportItem> item, double gap);
    // As AddItem; an item taller than a page is cut where the page ends and
    // goes on at the top of the next.
    void PlaceItem(CPrintPage& page, Builder& builder, std::unique_ptr<CReportItem> item, double gap = 0.0);
    double PageLimit() const;

    // The franchise's name and the owner's address lines at the top of every
    // page: the y below them.
    double PrintFranchiseLines(CPrintPage& page, int nameSize, int size);
    void PrintPageNumber(CPrintPage& page, int p);
    // The rule below the lines ending at y; m_y goes below it.
    void PrintHeaderRule(CPrintPage& page, double y);
    void PrintRuleAtPx(CPrintPage& page, int y);
    void PrintCompanyBlock(CPrintPage& page);
    void PrintCoverFields(CPrintPage& page);

    CInspectionTable* m_pInspection;
    COwnerInfo m_owner;
    CHeaderValues m_headerValues;
    CCategoryTable m_categories;
    CStringArray m_selectedCategories;
    std::vector<int> m_pageItemCounts;
    // The pages' limits on the page being printed.
    double m_secondPageLimit = kBrackwellSecondPageLimit;
    double m_laterPageLimit = kBrackwellPageLimit;
};
