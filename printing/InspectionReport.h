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
#include "common/ui/ProgressDlg.h"
#include "printing/ReportItemList.h"
#include "printing/PageMeasures.h"
#include "printing/ReportPrinter.h"

class CInspectionTable;
class CPrintPage;
class CStepTable;

// A body page closes when the measured items reach this height.
constexpr double kInspectionBodyLimit = 8.5;

class CInspectionReport : public CReportPrinter {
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

    // What the last build made, for the driver and for tests.
    int GetPageCount() const { return m_nPageCount; }
    const std::vector<int>& PageItemCounts() const { return m_pageItemCounts; }
    const CStringArray& PageTitles() const { return m_pageTitles; }
    const CReportItemList& Items() const { return m_items; }

protected:
    // Polls the progress window's Cancel button.
    virtual BOOL CheckCancel();

private:
    struct RatingPair {
        CString type;
        CString choice;
    };
    // The state of one page building.
    struct Builder;

    void LoadRatingPairs();
    void ShowStatus(const CString& status);
    void SetProgress(int position);
    // Prints the pages of one copy; FALSE when the user cancelled.
    BOOL PrintCopy(CPrintPage& page, int fromPage, int toPage, int copy, int copies);
    // Draws page index p (0 the cover) with its share of items from the
    // cursor; FALSE when the user cancelled while its items printed.
    BOOL DrawPage(CPrintPage& page, int p, CReportItem*& cursor);
    static CReportItem* SkipItems(CReportItem* cursor, int count);
    int ItemsOnBodyPage(int bodyIndex) const;

    // Both FALSE when the user cancelled.
    BOOL AddCategory(CPrintPage& page, Builder& builder, bool continuous);
    BOOL AddStepRows(CPrintPage& page, Builder& builder, bool continuous);
    void BreakPage(CPrintPage& page, Builder& builder, bool continuous);
    double AddItem(CPrintPage& page, std::unique_ptr<CReportItem> item);
    std::unique_ptr<CReportItem> MakeColumnHeader() const;
    std::unique_ptr<CReportItem> MakeStepRow(const CStepTable& step, bool hideRatings) const;
    void SetItemCount(int bodyIndex, int count);
    void SetPageEntry(int bodyIndex, const CString& title, const CString& picture, double scaling);

    CString ReportTitle() const;
    // The footer rule's height in pixels: 1.25 in. above the page's bottom.
    int FooterBase(const CPrintPage& page) const;
    int TotalPages() const { return m_nPageCount + m_nStartPageNumber - 1; }
    CString PageNumberText(int shownNumber) const;
    // The first logo file that opens and its scaling; empty when none does.
    static CString FindLogo(int& scaling);
    // The picture a category's or the general comment's first tag names.
    static CString TagPicture(const CString& text, double& scaling, const CString& unknownMessage);

    HDC m_printerDC;
    CInspectionTable* m_pInspection;
    std::unique_ptr<CProgressDlg> m_pProgress;
    int m_nPageWidthPx = 0;
    int m_nPageHeightPx = 0;
    int m_nPageCount = 1;
    int m_nStartPageNumber = 1;
    std::vector<RatingPair> m_boldPairs;
    std::vector<RatingPair> m_redPairs;
    COwnerInfo m_owner;
    CInspectionTypeTable m_inspectionType;
    CCategoryTable m_categories;
    double m_y = 0.0;
    CStringArray m_pageTitles;
    CStringArray m_pagePictures;
    std::vector<double> m_pageScalings;
    CStringArray m_selectedCategories;
    CReportItemList m_items;
    std::vector<int> m_pageItemCounts;
    bool m_bCancelled = false;
};
