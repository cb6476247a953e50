/*
 * Runs a print job from opening the document to ending or aborting it, with a progress window in
 * between. RunInspectionJob prepares the kit and calls RunOnCanvas, which makes the canvas and
 * calls RunJob; that has the report build its items and then prints the copies through PrintCopy.
 * A cursor into the item list carries the position from page to page, so drawing and skipping must
 * consume exactly the items that ItemsOnPage gives for a page. Cancel travels up as FALSE and ends
 * in m_bCancelled.
 */
#include "printing/PagedReport.h"

#include <algorithm>

#include <QWidget>

#include "common/LeftOutPictures.h"
#include "common/ui/AppWindow.h"
#include "common/ui/Messages.h"
#include "datastore/OptionsTable.h"
#include "printing/PrintJob.h"
#include "printing/PrintPage.h"
#include "printing/PrinterCE.h"

CPagedReport::CPagedReport(PrintOptions& options, HDC printerDC, bool statusNamesCopy)
    : CReportPrinter(options), m_printerDC(printerDC), m_bStatusNamesCopy(statusNamesCopy)
{
}

CPagedReport::~CPagedReport() = default;

// Outside a run there is no progress window and the answer is FALSE.
BOOL CPagedReport::CheckCancel()
{
    return m_pProgress && m_pProgress->CheckCancelButton();
}

void CPagedReport::ShowStatus(const CString& status)
{
    if (!m_pProgress)
        return;
    m_pProgress->SetStatus(status);
    m_pProgress->Redraw();
}

void CPagedReport::SetProgress(int position)
{
    if (!m_pProgress)
        return;
    m_pProgress->SetPos(position);
    m_pProgress->Redraw();
}

void CPagedReport::RunJob(const JobTexts& texts, CPrintPage& page, const std::function<BOOL(CPrintPage&)>& buildPages,
                          int fromPage, int toPage, int copies)
{
    m_bCancelled = false;
    m_pProgress = std::make_unique<CProgressDlg>();
    DOCINFO document{20, texts.document, nullptr};
    const CLeftOutPicturesRun leftOut;
    bool finished = false;
    bool failed = false;
    // When the document does not start, no page is built and no message is shown; the progress
    // object is just discarded below.
    if (StartPrintDoc(m_printerDC, &document) > 0) {
        if (QWidget* view = GetActiveView())
            view->repaint();
        m_pProgress->Create(GetAppMainWindow());
        m_pProgress->SetRange(0, 100);
        m_pProgress->SetStep(1);
        m_pProgress->SetWindowText(texts.caption);
        ShowStatus(texts.status);
        // buildPages sets m_nPageCount, so the range can be checked against it only after this
        // call.
        m_bCancelled = !buildPages(page);
        if (!m_bCancelled)
            SayWhenRangeIsEmpty(fromPage, toPage);
        for (int copy = 0; copy < copies && !m_bCancelled; ++copy)
            m_bCancelled = !PrintCopy(page, fromPage, toPage, copy, copies);
        // An aborted document must not be ended as well, so exactly one of the two calls closes
        // it.
        if (m_bCancelled)
            AbortPrintDoc(m_printerDC);
        else
            failed = EndPrintDoc(m_printerDC) == 0;
        finished = !m_bCancelled && !failed;
    }
    m_pProgress->DestroyWindow();
    m_pProgress.reset();
    // Messages wait until the progress window is gone. Left-out pictures are reported only for a
    // document that ended well, not after a cancel or a failure.
    if (failed)
        ShowPrintFailure(m_printerDC, L"The printer did not take the report; nothing was printed.");
    else if (finished && !leftOut.Pictures().IsEmpty())
        Alert(leftOut.Pictures().Message());
}

void CPagedReport::RunInspectionJob(CPrinterCEUnit& unit, int startPageNumber,
                                    const std::function<BOOL(CPrintPage&)>& buildPages, int fromPage, int toPage,
                                    int copies)
{
    if (!m_printerDC)
        return;
    uPPC_InitPrinterCE(unit);
    m_nStartPageNumber = startPageNumber;
    const int pageWidthPx = PDC_GetDeviceCaps(m_printerDC, HORZRES) - 36;
    RunOnCanvas({L"Print Inspection", L"Printing Inspection...", L"Building Pages..."}, {0, pageWidthPx}, buildPages,
                fromPage, toPage, copies);
}

void CPagedReport::RunOnCanvas(const JobTexts& texts, CanvasArea area,
                               const std::function<BOOL(CPrintPage&)>& buildPages, int fromPage, int toPage, int copies)
{
    m_nPageHeightPx = PDC_GetDeviceCaps(m_printerDC, VERTRES);
    CPrintPage page(area.leftPx, 0, area.widthPx, m_nPageHeightPx, m_printerDC);
    page.SetLineSpacing(1.2);
    // Styling comes after the spacing is set, so an override of StyleCanvas can still change it.
    StyleCanvas(page);
    RunJob(texts, page, buildPages, fromPage, toPage, copies);
}

void CPagedReport::StyleCanvas(CPrintPage& page)
{
    page.m_nReportFontSize = GetOptions()->ReportFontSize;
}

void CPagedReport::SayWhenRangeIsEmpty(int fromPage, int toPage) const
{
    // With 5 pages, a range of 7 to 9 compares 7 with min(9, 5) = 5 and is reported as empty; 0 to
    // 3 is read as 1 to 3 and passes.
    if (fromPage == ALL_PAGES || std::max(fromPage, 1) <= std::min(toPage, m_nPageCount))
        return;
    Alert(FormatString(L"Nothing was printed: the report has %d pages, and pages %d to %d hold none of them.",
                       m_nPageCount, fromPage, toPage));
}

CString CPagedReport::PageStatus(int n, bool inRange, int copy, int copies) const
{
    if (m_bStatusNamesCopy && copies != 1)
        return FormatString(L"Printing page: %d of %d for copy: %d\n", n, m_nPageCount, copy + 1);
    if (inRange)
        return FormatString(L"Printing page: %d\n", n);
    return FormatString(L"Printing page: %d of %d\n", n, m_nPageCount);
}

BOOL CPagedReport::PrintCopy(CPrintPage& page, int fromPage, int toPage, int copy, int copies)
{
    // Each copy starts again at the head of the list, so the same items are printed once per copy.
    m_pCursor = m_items.Head();
    const bool inRange = fromPage != ALL_PAGES;
    // A range names pages of the report: it is clipped to the pages there are.
    const int from = inRange ? std::max(fromPage, 1) : 1;
    const int to = inRange ? std::min(toPage, m_nPageCount) : m_nPageCount;
    // For an empty range this is 0 or less, but the page loop then never runs, so the progress
    // division by pages * copies is not reached. With 4 pages and 2 copies, page 2 of the second
    // copy gives 50 + 50 * 6 / 8 = 87.
    const int pages = to - from + 1;
    // Moves the cursor to the first item of the first wanted page: with 3 and 4 items on the first
    // two pages, a start at page 3 skips 7.
    for (int p = 0; p < from - 1; ++p)
        SkipItems(ItemsOnPage(p));
    for (int p = from - 1; p < to; ++p) {
        const int n = p + 1;
        if (!inRange)
            ShowStatus(PageStatus(n, inRange, copy, copies));
        if (StartPrintPage(m_printerDC) <= 0) {
            SkipItems(ItemsOnPage(p));
            continue;
        }
        if (inRange)
            ShowStatus(PageStatus(n, inRange, copy, copies));
        // A cancel leaves here without ending the page; RunJob then aborts the whole document.
        if (!DrawPage(page, p, inRange))
            return FALSE;
        EndPrintPage(m_printerDC);
        ShowStatus(FormatString(L"Page: %d printed.\n", n));
        // The second half of the bar moves with the pages printed.
        SetProgress(50 + 50 * (pages * copy + n - from + 1) / (pages * copies));
        // The pages of a range cannot be cancelled between them.
        if (!inRange && CheckCancel())
            return FALSE;
    }
    return TRUE;
}

BOOL CPagedReport::PrintPageItems(CPrintPage& page, int p, bool pollCancel)
{
    // The cursor check ends the loop early if the page table counts more items than the list
    // holds. m_y is not reset here, so DrawPage has to set it before the page's first item.
    for (int k = ItemsOnPage(p); k > 0 && m_pCursor; --k) {
        m_y = m_pCursor->Print(page, m_y);
        // The cursor moves on before Cancel is asked, so it already stands past the printed item
        // when FALSE is returned.
        m_pCursor = m_pCursor->next;
        if (pollCancel && CheckCancel())
            return FALSE;
    }
    return TRUE;
}

void CPagedReport::SkipItems(int count)
{
    for (; m_pCursor && count > 0; --count)
        m_pCursor = m_pCursor->next;
}
