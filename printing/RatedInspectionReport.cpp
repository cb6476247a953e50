// The rated report's object and its print driver.
#include "printing/RatedInspectionReport.h"

#include "datastore/InspectionTable.h"
#include "datastore/RatingChoicesTable.h"
#include "platform/printkit/PrintKit.h"
#include "printing/PageItemCounts.h"
#include "printing/PrintJob.h"
#include "printing/PrintPage.h"
#include "printing/PrinterCE.h"

// The categories are selected once, here, so each later build walks the same selection. With a
// null inspection nothing is selected, and PrintPages returns before PrintReportNumber could
// dereference the pointer.
CRatedInspectionReport::CRatedInspectionReport(PrintOptions& options)
    : CPagedReport(options, PDC_GetPrinterDC(), false), m_pInspection(options.inspection)
{
    if (m_pInspection)
        m_categories.SelectWithContent(m_pInspection->InspectionID);
}

CRatedInspectionReport::~CRatedInspectionReport() = default;

void CRatedInspectionReport::Print()
{
    PrintPages(options.fromPage, options.toPage, options.continuous);
}

BOOL CRatedInspectionReport::IsBoldRating(const CString& ratingType, const CString& choice) const
{
    return HasRatingPair(m_boldPairs, ratingType, choice);
}

void CRatedInspectionReport::PrintPages(int fromPage, int toPage, bool continuous)
{
    if (!m_pInspection)
        return;
    // The bold pairs must be loaded before BuildPages runs, because AddStepRows asks IsBoldRating
    // about each row as it makes it.
    const auto build = [this, continuous](CPrintPage& canvas) {
        m_boldPairs = LoadRatingPairs(&CRatingChoicesTable::SelectBold);
        return BuildPages(canvas, continuous);
    };
    // Pages numbered from 1 and one copy, whatever the sheet asks.
    m_headerValues.Reset();
    RunInspectionJob(InspectionReportUnit(), 1, build, fromPage, toPage, 1);
    m_headerValues.SayCuts();
}

void CRatedInspectionReport::StyleCanvas(CPrintPage& page)
{
    page.SetFaceName(L"Arial");
}

int CRatedInspectionReport::ItemsOnPage(int p) const
{
    // Body pages start at index 1 but their counts at entry 0, so page index 3 reads entry 2.
    return PageItemCount(m_pageItemCounts, p - 1);
}

BOOL CRatedInspectionReport::DrawPage(CPrintPage& page, int p, bool inRange)
{
    // Each sheet but the last is ended here; the last one drawn is left open for the caller.
    if (p == 0) {
        // The cover and the limitations belong to a run of all pages only.
        if (!inRange) {
            PrintCoverPage(page);
            EndPrintPage(m_printerDC);
        }
        PrintIntroductionPage(page);
        if (!inRange) {
            EndPrintPage(m_printerDC);
            PrintLimitationsPage(page);
        }
        return TRUE;
    }
    // The front matter counts as page 1, so index 1 prints as page 2. PrintPageHeader takes 2 off
    // again and finds title entry 0, the same entry the footer reads through p - 1.
    const int n = p + 1;
    PrintPageHeader(page, n);
    if (!PrintPageItems(page, p, true))
        return FALSE;
    CString title = p - 1 < m_pageTitles.GetSize() ? m_pageTitles.GetAt(p - 1) : CString();
    // A page that continues a category is footed with the category's own title.
    const CString continued = L" (Continued)";
    // "ROOF (Continued)" loses its last 12 characters and is footed "ROOF"; a title shorter than
    // the suffix cannot match and stays whole.
    if (title.Right(continued.GetLength()) == continued)
        title = title.Left(title.GetLength() - continued.GetLength());
    PrintPageFooter(page, title, FormatString(L"%d", n));
    return TRUE;
}
