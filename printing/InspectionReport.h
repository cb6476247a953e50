// The general printed inspection report: a cover page, a first body page with
// the definitions of terms and the general information, then the chosen
// categories with their step rows in the style of the inspection type. All
// items are made and measured first, which fixes the pages; then the pages,
// all or a range, print in as many copies as asked.
#pragma once

#include <memory>
#include <vector>

#include "datastore/CategoryTable.h"
#include "datastore/InspectionTypeTable.h"
#include "common/OwnerInfo.h"
#include "printing/HeaderValues.h"
#include "printing/PageMeasures.h"
#include "printing/PagedReport.h"
#include "common/RatingPairs.h"

class CInspectionTable;
class CPrintPage;
class CStepTable;

// A body page closes when the measured items reach this height.
constexpr double kInspectionBodyLimit = 8.5;

class CInspectionReport : public CPagedReport {
public:
    explicit CInspectionReport(PrintOptions& options);
    ~CInspectionReport() override;

    void Print() override;
    void PrintPages(int startPageNumber, int fromPage, int toPage, bool continuous, int copies);
    // FALSE when the user cancelled.
    BOOL BuildPages(CPrintPage& page, bool continuous);

    BOOL IsBoldRating(const CString& ratingType, const CString& choice) const;
    BOOL IsRedRating(const CString& ratingType, const CString& choice) const;
    int GetColumnCount() const;
    BOOL IsFrenchStyle() const;

    void PrintCoverPage(CPrintPage& page);
    void PrintLogoHeader(CPrintPage& page);
    void PrintPageHeader(CPrintPage& page, int pageNumber);
    void PrintPageFooter(CPrintPage& page, int pageNumber);

    // What the last build made, for tests: the items of each page after the
    // cover, and the titles of their headers.
    const std::vector<int>& PageItemCounts() const { return m_pageItemCounts; }
    const CStringArray& PageTitles() const { return m_pageTitles; }

protected:
    // Page index 0 is the cover; page 1 begins with the logo header.
    BOOL DrawPage(CPrintPage& page, int p, bool inRange) override;
    int ItemsOnPage(int p) const override;

private:
    // The state of one page building.
    struct Builder;

    void LoadRatingPairs();
    int ItemsOnBodyPage(int bodyIndex) const;

    // Both FALSE when the user cancelled.
    BOOL AddCategory(CPrintPage& page, Builder& builder, bool continuous);
    BOOL AddStepRows(CPrintPage& page, Builder& builder, bool continuous);
    void AddStepRow(CPrintPage& page, Builder& builder, bool continuous, std::unique_ptr<CReportItem> row);
    // Closes the page before the row; with moveHead the category's head
    // moves to the next page with it.
    void BreakPage(CPrintPage& page, Builder& builder, bool moveHead);
    // Whether a continuous report's category head moves to the next page
    // with its first row: not when the row would leave its pictures alone
    // there, below its text under the head.
    bool HeadMovesWithRow(CPrintPage& page, const Builder& builder, CReportItem& row, double rowRoom);
    // Whether the row, on a new page below above, keeps its text with its
    // first picture: it fits there whole, or its part there holds a picture.
    bool PicturesStayWithText(CPrintPage& page, CReportItem& row, double rowRoom, double above);
    // Appends a paragraph with 0.1 in. below it; one that does not fit is cut
    // where the page ends and goes on at the top of the next, under
    // nextTitle. Whether it was cut.
    bool PlaceTextBlock(CPrintPage& page, Builder& builder, std::unique_ptr<CReportItem> block,
                        const CString& nextTitle);
    // Closes the page being built; the next one shows nextTitle, or the
    // entry the next category gives it when nextTitle is empty.
    void CloseTextPage(Builder& builder, const CString& nextTitle);
    // The room left on a page of which the items so far use used.
    double RoomBefore(double used) const;
    double ColumnHeaderRoom(CPrintPage& page) const;
    double AddItem(CPrintPage& page, std::unique_ptr<CReportItem> item);
    std::unique_ptr<CReportItem> MakeColumnHeader() const;
    std::unique_ptr<CReportItem> MakeStepRow(const CStepTable& step, bool hideRatings) const;
    void SetItemCount(int bodyIndex, int count);
    // The titles of the inspection's categories, each once.
    CStringArray HeaderTitles();
    void SetPageEntry(int bodyIndex, const CString& title, const CString& picture, double scaling);

    // The page headers: what they print (with PT_MEASURE in flags, only
    // measure) and the y where the page's body begins below them.
    double PrintHeaderAddress(CPrintPage& page, int shownNumber, int flags);
    double LogoHeaderBodyTop(CPrintPage& page, int flags);
    double PageHeaderBodyTop(CPrintPage& page, int pageNumber, const CString* title, int flags);
    // How much further down than usual the body of some page begins, with
    // the page titles given.
    double HeaderGrowth(CPrintPage& page, const CStringArray& titles);
    static double TextWidth(CPrintPage& page, int flags, int size, const CString& text);
    CString DwellingLabel() const;
    CString ReportTitle() const;
    // The footer rule's height in pixels: 1.25 in. above the page's bottom.
    int FooterBase(const CPrintPage& page) const;
    int TotalPages() const { return m_nPageCount + m_nStartPageNumber - 1; }
    CString PageNumberText(int shownNumber) const;
    // The first logo file that opens and its scaling; empty when none does.
    static CString FindLogo(int& scaling);

    CInspectionTable* m_pInspection;
    RatingPairs m_boldPairs;
    RatingPairs m_redPairs;
    COwnerInfo m_owner;
    CInspectionTypeTable m_inspectionType;
    CCategoryTable m_categories;
    CStringArray m_pageTitles;
    CStringArray m_pagePictures;
    std::vector<double> m_pageScalings;
    CStringArray m_selectedCategories;
    std::vector<int> m_pageItemCounts;
    CHeaderValues m_headerValues;
    // A body page's limit on the page being printed.
    double m_bodyLimit = kInspectionBodyLimit;
};
