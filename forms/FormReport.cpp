/*
 * Runs a form's print job and gives forms the pieces they share: codes over rules, boxes and
 * blocks of comments. Printing settles the page range and copies first, then opens the document,
 * lets the form prepare once and has it draw each page of each copy while a progress window
 * watches for a cancel. Step data comes through one category table and one step table that act as
 * cursors: a section has to be opened before its steps are read, and opening another replaces
 * them.
 */
#include "forms/FormReport.h"

#include <algorithm>

#include "common/ui/AppWindow.h"
#include "common/ui/Messages.h"
#include "common/ui/ProgressDlg.h"
#include "datastore/InspectionTable.h"
#include "forms/FormCodes.h"
#include "forms/FormValue.h"
#include "platform/printkit/PrintKit.h"
#include "printing/PrintJob.h"
#include "printing/PrintPage.h"

namespace {

// The space a code keeps from what follows it on its line.
constexpr double kCodeGap = 0.02;

}  // namespace

// Without an inspection the tables are left unselected; the printer context is fetched either way
// and is tested when printing starts.
CFormReport::CFormReport(PrintOptions& options)
    : CReportPrinter(options), m_printerDC(PDC_GetPrinterDC()), m_pInspection(options.inspection)
{
    if (m_pInspection) {
        m_inspectionType.SelectByID(m_pInspection->DocTypeID);
        m_inspectionType.GetRow(0);
        m_categories.SelectByInspection(m_pInspection->InspectionID);
    }
}

CFormReport::~CFormReport() = default;

void CFormReport::Print()
{
    PrintPages(options.fromPage, options.toPage, options.copies);
}

void CFormReport::PrintPages(int fromPage, int toPage, int copies)
{
    if (!m_printerDC)
        return;
    const FormJob job = Job();
    int first = fromPage;
    int last = toPage;
    // A whole form, or ALL_PAGES at either end, replaces the requested range altogether.
    if (job.wholeForm || first == ALL_PAGES || last == ALL_PAGES) {
        first = 1;
        last = job.pages;
    }
    first = std::max(first, 1);
    // For a form of 3 pages a request for 2 to 9 prints 2 and 3, while 5 to 9 becomes 5 to 3, an
    // empty range that ends the call below.
    last = std::min(last, job.pages);
    // A form that does not honour copies prints once whatever number was asked for, even zero.
    const int copiesToPrint = job.copiesHonoured ? copies : 1;
    // No page of the form in the range, or no copy: no job, no sheet.
    if (first > last || copiesToPrint < 1)
        return;
    if (!CanPrint())
        return;

    m_nPageWidth = PDC_GetDeviceCaps(m_printerDC, HORZRES) - 36;
    m_nPageHeight = PDC_GetDeviceCaps(m_printerDC, VERTRES);
    auto page = std::make_unique<CPrintPage>(0, 0, m_nPageWidth, m_nPageHeight, m_printerDC);

    CProgressDlg progress;
    if (QWidget* view = GetActiveView())
        view->update();
    progress.Create(GetAppMainWindow());
    progress.SetWindowText(job.caption);
    progress.SetRange(first, last);
    progress.SetStep(1);
    progress.SetStatus(L"Printing...");

    DOCINFO document{20, job.document, nullptr};
    bool cancelled = false;
    bool failed = false;
    bool anyPagePrinted = false;
    if (StartPrintDoc(m_printerDC, &document) > 0) {
        // Done once for the document and not per copy, so whatever is prepared here has to serve
        // all pages and copies.
        m_values.Reset();
        PreparePages();
        for (int copy = 1; copy <= copiesToPrint && !cancelled; ++copy) {
            for (int number = first; number <= last && !cancelled; ++number) {
                CString status;
                status.Format(L"Printing page: %i of %i\n", number, last);
                if (copiesToPrint != 1)
                    status.AppendFormat(L" for copy: %i\n", copy);
                progress.SetStatus(status);
                // A page that cannot be started is skipped without ending the job; it counts as
                // printed only if it was started.
                if (StartPrintPage(m_printerDC) != 0) {
                    PrintFormPage(*page, number);
                    EndPrintPage(m_printerDC);
                    anyPagePrinted = true;
                }
                progress.SetPos(number);
                // The button is checked first, so that the check runs after every page even when
                // the job may not be cancelled and the answer is dropped.
                cancelled = CheckCancel(progress) && job.cancellable;
            }
        }
        // A started document is closed exactly once, by aborting or by ending it; only the ending
        // can report a failure.
        if (cancelled)
            AbortPrintDoc(m_printerDC);
        else
            failed = EndPrintDoc(m_printerDC) == 0;
    }
    page.reset();
    progress.DestroyWindow();
    if (cancelled)
        return;
    const wchar_t* const notTaken = L"The printer did not take the form; nothing was printed.";
    if (failed)
        ShowPrintFailure(m_printerDC, notTaken);
    else if (!anyPagePrinted)
        Alert(notTaken);
    else if (job.finishedMessage)
        Alert(L"Finished Printing");
}

bool CFormReport::CheckCancel(CProgressDlg& progress)
{
    return progress.CheckCancelButton();
}

// The count is cleared before the index is tested, so a section that does not exist leaves no
// steps counted from the one opened before.
bool CFormReport::OpenSection(int c)
{
    m_nSectionSteps = 0;
    if (c < 0 || c >= m_categories.GetRecordCount())
        return false;
    m_categories.GetRow(c);
    m_steps.SelectByCategory(m_categories.CategoryID);
    m_nSectionSteps = m_steps.GetRecordCount();
    return true;
}

// The reference is to the shared table, not to a copy: the next call with another step moves the
// row under it. Copy what is needed before reading a second step. A step that does not exist gives
// the separate m_noStep.
const CStepTable& CFormReport::StepAt(int k)
{
    if (!HasStep(k))
        return m_noStep;
    m_steps.GetRow(k);
    return m_steps;
}

void CFormReport::PrintItemCode(CPrintPage& page, double y, int k, const CodeColumn& column)
{
    if (HasStep(k))
        PrintCodeText(page, y, StepAt(k).InspectResult, column, StepAt(k).StepTitle);
    // Outside the test, so the form shows its empty rule where the inspection has no such step.
    PrintCodeRule(page, y, column);
}

void CFormReport::PrintCodeText(CPrintPage& page, double y, const CString& rating, const CodeColumn& column,
                                const CString& item)
{
    // The text is raised above the rule's y by textRaise and ends kCodeGap short of its column: a
    // right side at 5.00 gives 4.98.
    PrintValue(page, {y - column.textRaise, column.textX, column.textRight - kCodeGap}, PT_PLAIN, column.size,
               RateToFormCode(rating), item);
}

void CFormReport::PrintCodeRule(CPrintPage& page, double y, const CodeColumn& column)
{
    page.PrintLine(y, column.ruleLeft, y, column.ruleRight, 1, 0);
}

void CFormReport::PrintBoxWithEdge(CPrintPage& page, double top, double left, double bottom, double right)
{
    PrintPlainBox(page, top, left, bottom, right);
    page.PrintLine(top, left, bottom, left, 1, 0);
}

void CFormReport::PrintPlainBox(CPrintPage& page, double top, double left, double bottom, double right)
{
    page.PrintBox(top, left, bottom, right, 1, 0, 0);
}

double CFormReport::PrintItemComment(CPrintPage& page, double y, const CString& text, const CommentColumn& column)
{
    return page.PrintStringInRect(y, column.left, 0, column.right, PT_PLAIN, column.size, text);
}

// Collects the comments of sections first to last, both included, in the order of each section's
// comment table. A section without a table is reported and passed over; missing steps and empty
// comments are left out silently.
std::vector<CommentEntry> CFormReport::StepComments(int first, int last)
{
    std::vector<CommentEntry> entries;
    for (int section = first; section <= last; ++section) {
        std::vector<CommentItem> items;
        if (!CommentTable(section, items)) {
            CString message;
            message.Format(L"No comments to access for this category = %i", section);
            Alert(message);
            continue;
        }
        OpenSection(section);
        for (const CommentItem& item : items) {
            if (!HasStep(item.step))
                continue;
            const CString& comments = StepAt(item.step).Comments;
            if (!comments.IsEmpty())
                entries.push_back({item.label, CString(item.label) + L" " + comments});
        }
    }
    return entries;
}

double CFormReport::PrintCategoryComments(CPrintPage& page, double y, int first, int last, double bottomLimit,
                                          const CommentColumn& column, const CommentEntry& closing)
{
    std::vector<CommentEntry> entries = StepComments(first, last);
    // Added last, so the closing text is the first to be lost when the block runs out of room.
    if (!closing.text.IsEmpty())
        entries.push_back(closing);
    return PrintCommentEntries(page, y, entries, bottomLimit, column);
}

// Draws the longest run of entries from the start that ends within bottomLimit, and returns the y
// below the last one drawn, or y itself if none was. From 6.0 with a limit of 7.0 and bottoms of
// 6.4, 6.9 and 7.3, two are drawn and 6.9 is returned. Entries after the first that does not fit
// are dropped too, even short ones, so the order is kept without gaps.
double CFormReport::PrintCommentEntries(CPrintPage& page, double y, const std::vector<CommentEntry>& entries,
                                        double bottomLimit, const CommentColumn& column)
{
    // Measured first, so a comment that would run over what follows the
    // block is never drawn in part.
    size_t fitting = 0;
    for (double measuredY = y; fitting < entries.size(); ++fitting) {
        const double bottom = page.PrintStringInRect(measuredY, column.left, 0, column.right, PT_PLAIN | PT_MEASURE,
                                                     column.size, entries[fitting].text);
        if (bottom <= 0.0 || bottom > bottomLimit)
            break;
        measuredY = bottom;
    }
    for (size_t i = 0; i < fitting; ++i) {
        const double bottom = PrintItemComment(page, y, entries[i].text, column);
        if (bottom <= 0.0)
            break;  // the page is full
        y = bottom;
    }
    // Here fitting is the index of the first entry without room, and the message names that one
    // alone.
    if (fitting < entries.size()) {
        Alert(NoRoomMessage(entries[fitting].label));
    }
    return y;
}
