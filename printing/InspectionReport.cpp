// The general report's object and its print driver.
#include "printing/InspectionReport.h"

#include <algorithm>

#include "datastore/InspectionTable.h"
#include "datastore/OptionsTable.h"
#include "datastore/RatingChoicesTable.h"
#include "datastore/RatingTypeTable.h"
#include "common/ui/AppWindow.h"
#include "printing/PrintJob.h"
#include "printing/PrintPage.h"

#include <QWidget>

CInspectionReport::CInspectionReport(PrintOptions& options)
    : CReportPrinter(options), m_printerDC(PDC_GetPrinterDC()), m_pInspection(options.inspection)
{
    if (m_pInspection) {
        m_inspectionType.SelectByID(m_pInspection->DocTypeID);
        if (m_inspectionType.GetRecordCount() > 0)
            m_inspectionType.GetRow(0);
        m_categories.SelectWithContent(m_pInspection->InspectionID);
    }
    m_selectedCategories.Copy(options.selectedCategories);
}

CInspectionReport::~CInspectionReport() = default;

void CInspectionReport::Print()
{
    PrintPages(options.startPageNumber, options.fromPage, options.toPage, options.continuous, options.copies);
}

void CInspectionReport::LoadRatingPairs()
{
    CRatingTypeTable types;
    types.OpenAll();
    const auto fill = [&types](std::vector<RatingPair>& pairs, BOOL (CRatingChoicesTable::*select)()) {
        pairs.clear();
        CRatingChoicesTable choices;
        (choices.*select)();
        for (int i = 0, n = choices.GetRecordCount(); i < n; ++i) {
            choices.GetRow(i);
            pairs.push_back({types.GetNameByID(choices.RatingTypeID), choices.ChoiceName});
        }
    };
    fill(m_boldPairs, &CRatingChoicesTable::SelectBold);
    fill(m_redPairs, &CRatingChoicesTable::SelectRedFlag);
}

namespace {

template <typename Pairs>
bool HasPair(const Pairs& pairs, const CString& type, const CString& choice)
{
    return std::any_of(pairs.begin(), pairs.end(),
                       [&](const auto& pair) { return pair.type == type && pair.choice == choice; });
}

} // namespace

BOOL CInspectionReport::IsBoldRating(const CString& ratingType, const CString& choice) const
{
    return HasPair(m_boldPairs, ratingType, choice);
}

BOOL CInspectionReport::IsRedRating(const CString& ratingType, const CString& choice) const
{
    return HasPair(m_redPairs, ratingType, choice);
}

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

BOOL CInspectionReport::CheckCancel()
{
    return m_pProgress && m_pProgress->CheckCancelButton();
}

void CInspectionReport::ShowStatus(const CString& status)
{
    if (!m_pProgress)
        return;
    m_pProgress->SetStatus(status);
    m_pProgress->repaint();
}

void CInspectionReport::SetProgress(int position)
{
    if (!m_pProgress)
        return;
    m_pProgress->SetPos(position);
    m_pProgress->repaint();
}

void CInspectionReport::PrintPages(int startPageNumber, int fromPage, int toPage, bool continuous, int copies)
{
    if (!m_pInspection || !m_printerDC)
        return;
    uPPC_InitPrinterCE(InspectionReportUnit());
    m_nStartPageNumber = startPageNumber;
    m_bCancelled = false;
    m_pProgress = std::make_unique<CProgressDlg>();
    m_nPageWidthPx = PDC_GetDeviceCaps(m_printerDC, HORZRES) - 36;
    m_nPageHeightPx = PDC_GetDeviceCaps(m_printerDC, VERTRES);

    auto page = std::make_unique<CPrintPage>(0, 0, m_nPageWidthPx, m_nPageHeightPx, m_printerDC);
    page->SetLineSpacing(1.2);
    page->m_nReportFontSize = GetOptions()->ReportFontSize;

    DOCINFO document{20, L"Print Inspection", nullptr};
    const bool started = StartPrintDoc(m_printerDC, &document) > 0;
    if (started) {
        LoadRatingPairs();
        if (QWidget* view = GetActiveView())
            view->repaint();
        m_pProgress->Create(GetAppMainWindow());
        m_pProgress->SetRange(0, 100);
        m_pProgress->SetStep(1);
        m_pProgress->SetWindowText(L"Printing Inspection...");
        ShowStatus(L"Building Pages...");
        if (BuildPages(*page, continuous)) {
            for (int copy = 0; copy < copies && !m_bCancelled; ++copy)
                PrintCopy(*page, fromPage, toPage, copy, copies);
        }
    }
    page.reset();
    if (started) {
        if (m_bCancelled)
            AbortPrintDoc(m_printerDC);
        else
            EndPrintDoc(m_printerDC);
    }
    m_pProgress->DestroyWindow();
    m_pProgress.reset();
}

int CInspectionReport::ItemsOnBodyPage(int bodyIndex) const
{
    return bodyIndex >= 0 && bodyIndex < int(m_pageItemCounts.size()) ? m_pageItemCounts[size_t(bodyIndex)] : 0;
}

CReportItem* CInspectionReport::SkipItems(CReportItem* cursor, int count)
{
    for (; cursor && count > 0; --count)
        cursor = cursor->next;
    return cursor;
}

BOOL CInspectionReport::DrawPage(CPrintPage& page, int p, CReportItem*& cursor)
{
    const int n = p + 1;
    if (p == 0) {
        PrintCoverPage(page);
        return TRUE;
    }
    if (p == 1)
        PrintLogoHeader(page);
    else
        PrintPageHeader(page, n);
    for (int k = ItemsOnBodyPage(p - 1); k > 0 && cursor; --k) {
        m_y = cursor->Print(page, m_y);
        cursor = cursor->next;
        if (p >= 2 && CheckCancel()) {
            m_bCancelled = true;
            return FALSE;
        }
    }
    PrintPageFooter(page, n);
    return TRUE;
}

BOOL CInspectionReport::PrintCopy(CPrintPage& page, int fromPage, int toPage, int copy, int copies)
{
    CReportItem* cursor = m_items.Head();
    CString status;
    if (fromPage == ALL_PAGES) {
        const int pages = m_nPageCount;
        for (int p = 0; p < pages; ++p) {
            const int n = p + 1;
            if (copies != 1)
                status.Format(L"Printing page: %d of %d for copy: %d\n", n, pages, copy + 1);
            else
                status.Format(L"Printing page: %d of %d\n", n, pages);
            ShowStatus(status);
            if (StartPrintPage(m_printerDC) <= 0) {
                cursor = SkipItems(cursor, p == 0 ? 0 : ItemsOnBodyPage(p - 1));
                continue;
            }
            if (!DrawPage(page, p, cursor))
                return FALSE;
            EndPrintPage(m_printerDC);
            status.Format(L"Page: %d printed.\n", n);
            ShowStatus(status);
            SetProgress(50 + (50 / (pages * copies)) * (pages * copy + n));
            if (CheckCancel()) {
                m_bCancelled = true;
                return FALSE;
            }
        }
        return TRUE;
    }

    // A range names pages of the report: it is clipped to the pages there are.
    const int from = std::max(fromPage, 1);
    const int to = std::min(toPage, m_nPageCount);
    if (from > to)
        return TRUE;
    for (int body = 0; body < from - 2; ++body)
        cursor = SkipItems(cursor, ItemsOnBodyPage(body));
    const int m = to - from + 1;
    for (int p = from - 1; p < to; ++p) {
        const int n = p + 1;
        if (StartPrintPage(m_printerDC) <= 0) {
            cursor = SkipItems(cursor, p == 0 ? 0 : ItemsOnBodyPage(p - 1));
            continue;
        }
        if (copies != 1)
            status.Format(L"Printing page: %d of %d for copy: %d\n", n, m_nPageCount, copy + 1);
        else
            status.Format(L"Printing page: %d\n", n);
        ShowStatus(status);
        if (!DrawPage(page, p, cursor))
            return FALSE;
        EndPrintPage(m_printerDC);
        status.Format(L"Page: %d printed.\n", n);
        ShowStatus(status);
        SetProgress(50 + (50 / (m * copies)) * (m * copy + p - from + 2));
    }
    return TRUE;
}
