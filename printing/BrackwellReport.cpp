// The franchise report's object and its print driver.
#include "printing/BrackwellReport.h"

#include "datastore/InspectionTable.h"
#include "datastore/OptionsTable.h"
#include "platform/printkit/PrintKit.h"
#include "printing/PageItemCounts.h"
#include "printing/PrintPage.h"
#include "printing/PrinterCE.h"

CBrackwellReport::CBrackwellReport(PrintOptions& options)
    : CPagedReport(options, options.printerDC, true), m_pInspection(options.inspection)
{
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
    if (!m_pInspection || !m_printerDC)
        return;
    uPPC_InitPrinterCE(BrackwellReportUnit());
    m_nStartPageNumber = startPageNumber;
    m_nPageWidthPx = PDC_GetDeviceCaps(m_printerDC, HORZRES) - 36;
    m_nPageHeightPx = PDC_GetDeviceCaps(m_printerDC, VERTRES);

    CPrintPage page(0, 0, m_nPageWidthPx, m_nPageHeightPx, m_printerDC);
    page.SetLineSpacing(1.2);
    page.m_nReportFontSize = GetOptions()->ReportFontSize;
    const auto build = [this, continuous](CPrintPage& canvas) { return BuildPages(canvas, continuous); };
    RunJob({L"Print Inspection", L"Printing Inspection...", L"Building Pages..."}, page, build, fromPage, toPage,
           copies);
}

int CBrackwellReport::ItemsOnPage(int p) const
{
    return PageItemCount(m_pageItemCounts, p - 1);
}

BOOL CBrackwellReport::DrawPage(CPrintPage& page, int p, bool)
{
    if (p == 0) {
        PrintCoverPage(page);
        return TRUE;
    }
    if (p == 1)
        PrintSecondPageHeader(page);
    else
        PrintPageHeader(page, p + 1);
    if (!PrintPageItems(page, p, p >= 2))
        return FALSE;
    PrintPageFooter(page);
    return TRUE;
}
