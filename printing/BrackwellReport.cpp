// The franchise report's object and its print driver.
#include "printing/BrackwellReport.h"

#include "datastore/InspectionTable.h"
#include "printing/PageItemCounts.h"
#include "printing/PrintPage.h"
#include "printing/PrinterCE.h"

CBrackwellReport::CBrackwellReport(PrintOptions& options)
    : CPagedReport(options, options.printerDC, true), m_pInspection(options.inspection)
{
    // Without an inspection no categories are selected, and PrintPages returns before anything
    // uses them.
    if (m_pInspection)
        m_categories.SelectWithContent(m_pInspection->InspectionID);
    m_selectedCategories.Copy(options.selectedCategories);
}

CBrackwellReport::~CBrackwellReport() = default;

void CBrackwellReport::Print()
{
    PrintPages(options.startPageNumber, options.fromPage, options.toPage, options.continuous, options.copies);
}

void CBrackwellReport::PrintPages(int startPageNumber, int fromPage, int toPage, bool continuous, int copies)
{
    if (!m_pInspection)
        return;
    // The reset comes before the job and SayCuts after it, since the cover's rows go through
    // m_headerValues while pages print.
    m_headerValues.Reset();
    const auto build = [this, continuous](CPrintPage& canvas) { return BuildPages(canvas, continuous); };
    RunInspectionJob(BrackwellReportUnit(), startPageNumber, build, fromPage, toPage, copies);
    m_headerValues.SayCuts();
}

int CBrackwellReport::ItemsOnPage(int p) const
{
    // The cover has no entry in the counts, so page 1 reads index 0.
    return PageItemCount(m_pageItemCounts, p - 1);
}

BOOL CBrackwellReport::DrawPage(CPrintPage& page, int p, bool)
{
    if (p == 0) {
        PrintCoverPage(page);
        return TRUE;
    }
    // The header sets m_y, where the items begin, so it must come before them. PrintPageHeader
    // takes the added one off again: p = 2 prints as start number + 2.
    if (p == 1)
        PrintSecondPageHeader(page);
    else
        PrintPageHeader(page, p + 1);
    if (!PrintPageItems(page, p, p >= 2))
        return FALSE;
    PrintPageFooter(page);
    return TRUE;
}
