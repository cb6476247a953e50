// The general report's object and its print driver.
#include "printing/InspectionReport.h"

#include "datastore/InspectionTable.h"
#include "datastore/RatingChoicesTable.h"
#include "platform/printkit/PrintKit.h"
#include "printing/PageItemCounts.h"
#include "printing/PrintPage.h"
#include "printing/PrinterCE.h"

// Without an inspection no tables are loaded, and PrintPages returns before it starts a job.
CInspectionReport::CInspectionReport(PrintOptions& options)
    : CPagedReport(options, PDC_GetPrinterDC(), true), m_pInspection(options.inspection)
{
    if (m_pInspection) {
        m_inspectionType.SelectByID(m_pInspection->DocTypeID);
        if (m_inspectionType.GetRecordCount() > 0)
            m_inspectionType.GetRow(0);
        m_categories.SelectWithContent(m_pInspection->InspectionID);
    }
    // The report keeps its own copy of the chosen categories, so later changes to the options'
    // list do not reach it.
    m_selectedCategories.Copy(options.selectedCategories);
}

CInspectionReport::~CInspectionReport() = default;

void CInspectionReport::Print()
{
    PrintPages(options.startPageNumber, options.fromPage, options.toPage, options.continuous, options.copies);
}

void CInspectionReport::LoadRatingPairs()
{
    // The :: is needed because this method hides the free function of the same name.
    m_boldPairs = ::LoadRatingPairs(&CRatingChoicesTable::SelectBold);
    m_redPairs = ::LoadRatingPairs(&CRatingChoicesTable::SelectRedFlag);
}

BOOL CInspectionReport::IsBoldRating(const CString& ratingType, const CString& choice) const
{
    return HasRatingPair(m_boldPairs, ratingType, choice);
}

BOOL CInspectionReport::IsRedRating(const CString& ratingType, const CString& choice) const
{
    return HasRatingPair(m_redPairs, ratingType, choice);
}

// A style that is neither "4 Column" nor "3 Column", the French one included, counts as two
// columns; case is ignored.
int CInspectionReport::GetColumnCount() const
{
    if (m_inspectionType.ReportStyle.CompareNoCase(L"4 Column") == 0)
        return 4;
    if (m_inspectionType.ReportStyle.CompareNoCase(L"3 Column") == 0)
        return 3;
    return 2;
}

BOOL CInspectionReport::IsFrenchStyle() const
{
    return m_inspectionType.ReportStyle.CompareNoCase(L"2 Column French") == 0;
}

void CInspectionReport::PrintPages(int startPageNumber, int fromPage, int toPage, bool continuous, int copies)
{
    if (!m_pInspection)
        return;
    // Cut names are cleared before the job and reported once after it, so one message covers all
    // pages and copies of the run.
    m_headerValues.Reset();
    // The rating pairs are loaded before the pages are built because IsBoldRating and IsRedRating
    // look only in these lists.
    const auto build = [this, continuous](CPrintPage& canvas) {
        LoadRatingPairs();
        return BuildPages(canvas, continuous);
    };
    RunInspectionJob(InspectionReportUnit(), startPageNumber, build, fromPage, toPage, copies);
    m_headerValues.SayCuts();
}

int CInspectionReport::ItemsOnBodyPage(int bodyIndex) const
{
    return PageItemCount(m_pageItemCounts, bodyIndex);
}

int CInspectionReport::ItemsOnPage(int p) const
{
    // Page 0 is the cover, so page 1 has the first body page's count, at index 0.
    return ItemsOnBodyPage(p - 1);
}

BOOL CInspectionReport::DrawPage(CPrintPage& page, int p, bool)
{
    // Headers and footers take a number counted from 1. Page index 2 becomes number 3, for which
    // PrintPageHeader takes title entry 1.
    const int n = p + 1;
    // The cover prints its own footer, hence the early return.
    if (p == 0) {
        PrintCoverPage(page);
        return TRUE;
    }
    // The header comes before the items because it sets m_y, where the body begins.
    if (p == 1)
        PrintLogoHeader(page);
    else
        PrintPageHeader(page, n);
    // When the items report failure, the page gets no footer and the caller receives FALSE.
    if (!PrintPageItems(page, p, p >= 2))
        return FALSE;
    PrintPageFooter(page, n);
    return TRUE;
}
