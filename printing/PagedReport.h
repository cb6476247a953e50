// The print driver of the paged reports and forms. One run starts the
// document, shows the progress window, lets the report build its pages, then
// prints them, all or a range clipped to the pages there are, in as many
// copies as asked, and ends the document; after a Cancel, while the pages
// are built or printed, it throws the document away. A range that holds
// none of the report's pages prints nothing, and the user is told. The report draws each page
// in DrawPage and says through ItemsOnPage which of its items a page holds,
// so that a page that cannot be started passes over them.
#pragma once

#include <functional>
#include <memory>

#include "common/ui/ProgressDlg.h"
#include "platform/printkit/GdiTypes.h"
#include "printing/ReportItemList.h"
#include "printing/ReportPrinter.h"

class CPrintPage;
struct CPrinterCEUnit;

class CPagedReport : public CReportPrinter {
public:
    ~CPagedReport() override;

    // The pages of the last build, the first page counted as 1.
    int GetPageCount() const { return m_nPageCount; }
    const CReportItemList& Items() const { return m_items; }

protected:
    // What a run shows: the document's name, the progress window's caption
    // and its status while the pages are built.
    struct JobTexts {
        const wchar_t* document;
        const wchar_t* caption;
        const wchar_t* status;
    };
    // With statusNamesCopy the page status names the copy when more than one prints.
    CPagedReport(PrintOptions& options, HDC printerDC, bool statusNamesCopy);

    // The whole job on the canvas. buildPages makes the items, the page table
    // and m_nPageCount; it returns FALSE when the user cancelled. fromPage
    // ALL_PAGES prints every page; copies below 1 print none.
    void RunJob(const JobTexts& texts, CPrintPage& page, const std::function<BOOL(CPrintPage&)>& buildPages,
                int fromPage, int toPage, int copies);
    // Where a run's canvas stands, in the printer's pixels.
    struct CanvasArea {
        int leftPx;
        int widthPx;
    };
    // The job on a canvas at the area, the page's height tall, lines 1.2
    // apart, styled by StyleCanvas.
    void RunOnCanvas(const JobTexts& texts, CanvasArea area, const std::function<BOOL(CPrintPage&)>& buildPages,
                     int fromPage, int toPage, int copies);
    // The inspection job of a report drawn across the printable area less 36
    // pixels at its right: the unit's kit object made first, the pages
    // numbered from startPageNumber. Nothing runs without a printer.
    void RunInspectionJob(CPrinterCEUnit& unit, int startPageNumber, const std::function<BOOL(CPrintPage&)>& buildPages,
                          int fromPage, int toPage, int copies);
    // The canvas's text: in the options' report font size.
    virtual void StyleCanvas(CPrintPage& page);

    // Draws page index p (0 the first page) of an all-pages run or of a
    // range; FALSE when the user cancelled while it drew.
    virtual BOOL DrawPage(CPrintPage& page, int p, bool inRange) = 0;
    // How many items of the list page index p prints.
    virtual int ItemsOnPage(int p) const = 0;

    // Prints the page's items from the cursor at m_y, each moving m_y;
    // with pollCancel Cancel is asked after each item. FALSE when cancelled.
    BOOL PrintPageItems(CPrintPage& page, int p, bool pollCancel);

    // Polls the progress window's Cancel button.
    virtual BOOL CheckCancel();
    // Each repaints the progress window.
    void ShowStatus(const CString& status);
    void SetProgress(int position);

    HDC m_printerDC;
    int m_nPageCount = 1;
    int m_nStartPageNumber = 1;
    // In the printer's pixels: the width the summary and major-systems runs
    // draw across (set by those runs) and the canvas's height in every run.
    int m_nPageWidthPx = 0;
    int m_nPageHeightPx = 0;
    // Where the next item of the page being printed begins.
    double m_y = 0.0;
    CReportItemList m_items;

private:
    // The pages of one copy; FALSE when the user cancelled.
    BOOL PrintCopy(CPrintPage& page, int fromPage, int toPage, int copy, int copies);
    // Says so when the range names none of the report's pages.
    void SayWhenRangeIsEmpty(int fromPage, int toPage) const;
    CString PageStatus(int n, bool inRange, int copy, int copies) const;
    void SkipItems(int count);

    bool m_bStatusNamesCopy;
    bool m_bCancelled = false;
    CReportItem* m_pCursor = nullptr;
    std::unique_ptr<CProgressDlg> m_pProgress;
};
