// The rated inspection report, for inspection types that rate every step on
// a five-column scale. Its first page, in the page count, is the front
// matter: a cover, an introduction with the property details and the report
// terminology, and the general limitations, on three sheets. Each body page
// has the logos, the report number and the page's title at its top and a
// footer line; the body holds one block per category with content: its
// title, its comments, the rating grid of its steps between two lines of
// column letters, the legend and the note of its last step.
#pragma once

#include <memory>
#include <vector>

#include "common/OwnerInfo.h"
#include "common/RatingPairs.h"
#include "datastore/CategoryTable.h"
#include "printing/HeaderValues.h"
#include "printing/PagedReport.h"

class CInspectionTable;
class CPrintPage;
class CSheetFlow;
class CStepTable;

// A body page closes when the measured items reach this height.
constexpr double kRatedBodyLimit = 8.0;
// The size of a body page's title in its header.
constexpr int kPageTitleSize = 14;

// The values the introduction prints from the steps of the category titled
// "GENERAL CONDITIONS"; each keeps its "*" default when no step gives it.
struct GeneralConditions {
    CString description = L"*Description";
    CString age = L"*Age";
    CString peoplePresent = L"*PeoplePresent";
    CString status = L"*Status";
    CString temperature = L"*Temp";
    CString weather = L"*Weather";
};

class CRatedInspectionReport : public CPagedReport {
public:
    explicit CRatedInspectionReport(PrintOptions& options);
    ~CRatedInspectionReport() override;

    // The page range and the continuous setting are the only options it reads.
    void Print() override;
    void PrintPages(int fromPage, int toPage, bool continuous);
    // FALSE when the user cancelled.
    BOOL BuildPages(CPrintPage& page, bool continuous);

    BOOL IsBoldRating(const CString& ratingType, const CString& choice) const;

    // The top of page 1's cover and introduction and of every body page.
    void PrintPageHeader(CPrintPage& page, int pageNumber);
    // The report's number in the header from top, drawn or (measure
    // PT_MEASURE) only measured: the y below it.
    double PrintReportNumber(CPrintPage& page, double top, int measure);
    // How much more than one line the report's number takes.
    double HeaderGrowth(CPrintPage& page);
    void PrintPageFooter(CPrintPage& page, const CString& title, const CString& pageText);
    // Each draws one page from its top and leaves it open.
    void PrintCoverPage(CPrintPage& page);
    void PrintIntroductionPage(CPrintPage& page);
    void PrintLimitationsPage(CPrintPage& page);

    GeneralConditions ReadGeneralConditions();

    // What the last build made, for tests: the items of each body page and
    // the titles of their headers.
    const std::vector<int>& PageItemCounts() const { return m_pageItemCounts; }
    const CStringArray& PageTitles() const { return m_pageTitles; }
    const CStringArray& CategoryTitles() const { return m_categoryTitles; }

protected:
    // Arial, not the options' report font size.
    void StyleCanvas(CPrintPage& page) override;
    // Page index 0 is the front matter.
    BOOL DrawPage(CPrintPage& page, int p, bool inRange) override;
    int ItemsOnPage(int p) const override;

private:
    // The state of one page building.
    struct Builder;

    // Both FALSE when the user cancelled.
    BOOL AddCategory(CPrintPage& page, Builder& builder, bool continuous);
    BOOL AddStepRows(CPrintPage& page, Builder& builder);
    // Appends an item that opens a new page when it reaches the limit.
    void AddFlowingItem(CPrintPage& page, Builder& builder, std::unique_ptr<CReportItem> item);
    double RoomLeft(const Builder& builder) const;
    // Closes the page being built; the next one continues the category.
    void OpenContinuedPage(CPrintPage& page, Builder& builder);
    // The header title of the page being built, which takes its room.
    void AddPageTitle(CPrintPage& page, Builder& builder, const CString& title);
    void AppendItem(Builder& builder, std::unique_ptr<CReportItem> item, double room);
    void ClosePage(int items);

    // A centred line and a section heading of the front pages, from m_y;
    // each goes on on the flow's next sheet when it does not fit.
    void PrintCentredLine(CSheetFlow& flow, int flags, const CString& text);
    void PrintSectionHeading(CPrintPage& page, CSheetFlow& flow, const CString& text, bool boxed);
    void PrintFrontFooter(CPrintPage& page, int flags);
    // The top of the footer line: the lowest y a front page's text may reach.
    double FooterTop(const CPrintPage& page) const;
    void PrintHousePicture(CPrintPage& page);
    // The header and the blank line that open each sheet of the introduction.
    void PrintIntroductionTop(CPrintPage& page);
    void PrintIntroductionDetails(CPrintPage& page, CSheetFlow& flow);

    CInspectionTable* m_pInspection;
    COwnerInfo m_owner;
    CHeaderValues m_headerValues;
    CCategoryTable m_categories;
    RatingPairs m_boldPairs;
    CStringArray m_categoryTitles;
    CStringArray m_pageTitles;
    std::vector<int> m_pageItemCounts;
    // A body page's limit on the page being printed.
    double m_bodyLimit = kRatedBodyLimit;
};
