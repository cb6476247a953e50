/*
 * Builds the report's pages in memory first and draws them afterwards, page by page. PrintPages
 * hands RunOnCanvas a build step that fits the general comment on the cover, then turns each
 * category and its steps into measured items that m_pages distributes over the body pages.
 * DrawPage later takes page 0 as the cover and page p from 1 up as body page p, printed with
 * header, items and footer. The page limit used in building is measured with the same layout,
 * headings and footer row that drawing uses, so a change to one must be made to the other.
 */
#include "forms/TexasInspectionReport.h"

#include "common/ChoiceList.h"
#include "common/TakenTitles.h"
#include "common/TexasFormTexts.h"
#include "datastore/InspectionTable.h"
#include "datastore/OptionsTable.h"
#include "datastore/RatingChoicesTable.h"
#include "forms/TexasCommentItem.h"
#include "forms/TexasCoverNotes.h"
#include "forms/TexasFormPage.h"
#include "forms/TexasInspectionItems.h"
#include "platform/printkit/PrintKit.h"
#include "printing/PageMeasures.h"
#include "printing/PrintJob.h"
#include "printing/PrintPage.h"

namespace {

constexpr int kTextSize = 12;
constexpr int kSmallSize = 10;
const wchar_t kOmit[] = L"Omit";

const TexasFormLayout kLayout{.left = 1.0,
                              .size = kTextSize,
                              .titleSize = 14,
                              .captionSize = kSmallSize,
                              .fileLabelX = 6.5,
                              .fileNumberX = 7.15,
                              .labelRight = 2.05,
                              .valueX = 2.15,
                              .dateX = 7.0,
                              .dateCaptionX = 7.01,
                              .headerTop = 0.0,
                              .addressX = 3.0,
                              .documentX = 6.25,
                              .pageNumberX = 7.25,
                              .columnBoxRight = 7.75,
                              .columnHeaderX = 1.1,
                              .headingX = 1.0,
                              .headingSize = 14};

}  // namespace

CTexasInspectionReport::CTexasInspectionReport(PrintOptions& options)
    : CPagedReport(options, PDC_GetPrinterDC(), false), m_pInspection(options.inspection)
{
    // Without an inspection no categories are selected, and PrintPages returns before it uses the
    // pointer.
    if (m_pInspection)
        m_categories.SelectWithContent(m_pInspection->InspectionID);
}

void CTexasInspectionReport::Print()
{
    PrintPages(options.startPageNumber, options.fromPage, options.toPage, options.continuous);
}

BOOL CTexasInspectionReport::IsBoldRating(const CString& ratingType, const CString& choice) const
{
    return HasRatingPair(m_boldPairs, ratingType, choice);
}

void CTexasInspectionReport::PrintPages(int startPageNumber, int fromPage, int toPage, BOOL continuous)
{
    if (!m_pInspection || !m_printerDC)
        return;
    m_nStartPageNumber = startPageNumber;
    m_values.Reset();
    // The header of page 2 fills this in and later headers read it, so page 2 has to be drawn
    // before them; the reset keeps an earlier run's height out of this one.
    m_noticeHeight = 0.0;
    const auto build = [this, continuous](CPrintPage& canvas) {
        // The pairs must be loaded before the pages are built, since AddCategory asks IsBoldRating
        // about the steps and bold text is measured as bold.
        m_boldPairs = LoadRatingPairs(&CRatingChoicesTable::SelectBold);
        return BuildPages(canvas, continuous);
    };
    RunOnCanvas({L"Print Inspection", L"Printing Inspection...", L"Building Pages..."},
                {0, PDC_GetDeviceCaps(m_printerDC, HORZRES) - 36}, build, fromPage, toPage, 1);
}

// Page building.

int CTexasInspectionReport::FooterRow(const CPrintPage& page) const
{
    // Half an inch above the bottom: a page of 3300 pixels at 300 per inch gives 3300 - 150 =
    // 3150. PageLimit and PrintPageFooter both use this row, which keeps the items above the rule.
    return int(m_nPageHeightPx - page.GetPixelsPerInchY() * 0.5);
}

double CTexasInspectionReport::PageLimit(CPrintPage& page, const CString& heading)
{
    // Every body page of a run leaves the room of page 2's notice above its legend.
    const double header = MeasureTexasPageHeader(page, kLayout, *m_pInspection, 2, heading, m_values);
    return TexasBodyRoom(page, kTexasInspectionPageLimit, header, FooterRow(page));
}

CString CTexasInspectionReport::StepText() const
{
    // Without this case a step that has no materials would begin with a line break.
    if (m_steps.Materials.IsEmpty())
        return m_steps.Comments;
    return FormatChoiceList(m_steps.Materials, GetOptions()->MaterialsDelimiter) + L"\n" + m_steps.Comments;
}

bool CTexasInspectionReport::FitCoverNotes(CPrintPage& page)
{
    TexasCoverNotes notes = FitTexasCoverNotes(page, kLayout, *m_pInspection, m_owner, m_values, m_nPageHeightPx,
                                               {m_pInspection->GeneralComment});
    m_coverNotes = std::move(notes.onCover);
    // The carried notes go into m_pages, so BuildPages must have called Begin on it before.
    return CarryTexasCoverNotes(page, m_pages, std::move(notes.carried));
}

// FitCoverNotes comes first in the condition for atTop, so it runs whatever "Continuous" says. The
// first category goes on below the carried notes only when there are some and "Continuous" is set;
// with nothing carried there is no body page yet, and the category has to open one.
BOOL CTexasInspectionReport::BuildPages(CPrintPage& page, BOOL continuous)
{
    m_pages.Begin([this, &page](int, const CString& heading) { return PageLimit(page, heading); });
    CTakenTitles titles;
    if (CheckCancel())
        return FALSE;
    // Whether the next category begins at the top of a page: what the cover
    // could not hold opens the body.
    bool atTop = !FitCoverNotes(page) || !continuous;
    const int rows = m_categories.GetRecordCount();
    for (int c = 0; c < rows; ++c) {
        if (CheckCancel())
            return FALSE;
        m_categories.GetRow(c);
        // The content query gives a category once per step with content.
        if (!titles.TakeFirst(m_categories.CategoryTitle, true))
            continue;
        if (!AddCategory(page, atTop))
            return FALSE;
        // Without "Continuous" the next category begins a page of its own.
        atTop = !continuous;
        // Building reports the lower half of the progress: the fourth of six rows (c = 3) gives 50
        // * 3 / 6 = 25.
        SetProgress(50 * c / rows);
        if (CheckCancel())
            return FALSE;
    }
    // The cover is not in m_pages, hence the 1; a report with no body pages still counts one page.
    m_nPageCount = 1 + m_pages.Count();
    return TRUE;
}

BOOL CTexasInspectionReport::AddCategory(CPrintPage& page, bool atTop)
{
    const CString title = m_categories.CategoryTitle;
    const CString continued = title + L" (Continued)";
    std::unique_ptr<CReportItem> titleItem;
    // At the top of a page the title is the page's heading; elsewhere it is an item of its own
    // among the others. It is never both.
    if (atTop) {
        m_pages.NewPage(title);
    } else {
        titleItem = std::make_unique<CTexasTitleItem>(title);
        titleItem->CalcHeight(page, 0);
    }
    std::unique_ptr<CReportItem> commentItem;
    // A comment of a single character counts as none.
    if (m_categories.CategoryComments.GetLength() > 1) {
        commentItem = std::make_unique<CTexasCommentItem>(m_categories.CategoryComments);
        commentItem->CalcHeight(page, 0);
    }
    // The title line and the comment wait for the category's first step:
    // when they do not fit with it, the category begins the next page
    // under its title, so no title stands at the foot of a page alone.
    bool opened = false;
    // Takes the height of what follows the title and comment. With a title of 0.3 in., a comment
    // of 0.9 and a first step of 2.0, it asks whether 3.2 in. would overfill the page. If so, the
    // title item is dropped, because the new page carries the title as its heading. At the top of
    // a page there is no title item and nothing to move.
    const auto open = [&](double following) {
        opened = true;
        const double opening = (titleItem ? titleItem->height : 0.0) + (commentItem ? commentItem->height : 0.0);
        if (titleItem && m_pages.Overfills(opening + following)) {
            titleItem.reset();
            m_pages.NewPage(title);
        }
        if (titleItem)
            m_pages.Place(std::move(titleItem));
        if (commentItem)
            m_pages.PlaceOrCut(page, std::move(commentItem), continued);
    };

    m_steps.SelectWithContent(m_categories.CategoryID);
    const int steps = m_steps.GetRecordCount();
    for (int s = 0; s < steps; ++s) {
        m_steps.GetRow(s);
        // Omitted steps are passed over before open is called, so the title waits for the first
        // step that really prints.
        if (m_steps.InspectResult == kOmit)
            continue;
        auto item = std::make_unique<CTexasStepItem>(m_steps.StepNumber + L".", m_steps.StepTitle, StepText(),
                                                     m_steps.InspectResult,
                                                     IsBoldRating(m_steps.ResultType, m_steps.InspectResult));
        // The height must be known before open and PlaceOrCut, which decide by it.
        item->CalcHeight(page, 0);
        if (!opened)
            open(item->height);
        m_pages.PlaceOrCut(page, std::move(item), continued);
        if (CheckCancel())
            return FALSE;
    }
    // A category whose steps are all omitted, or that has none, still prints its title and
    // comment.
    if (!opened)
        open(0.0);
    return TRUE;
}

// Body pages count from 1 and the vector from 0: page 1 reads entry 0. The cover and numbers past
// the end give 0.
int CTexasInspectionReport::ItemsOnPage(int p) const
{
    return p >= 1 && p <= m_pages.Count() ? m_pages.ItemCounts()[size_t(p - 1)] : 0;
}

BOOL CTexasInspectionReport::DrawPage(CPrintPage& page, int p, bool inRange)
{
    if (p == 0) {
        PrintCover(page);
        return TRUE;
    }
    // An empty body page inside the range is left out whole, without header or footer.
    if (inRange && ItemsOnPage(p) == 0)
        return TRUE;
    PrintPageHeader(page, p + 1);
    if (!PrintPageItems(page, p, true))
        return FALSE;
    PrintPageFooter(page);
    return TRUE;
}

// The cover.

void CTexasInspectionReport::PrintCover(CPrintPage& page)
{
    double y = PrintTexasCover(page, kLayout, *m_pInspection, m_owner, m_values);
    // Each note starts at the y the one before returned, the first right below the title of the
    // additional information.
    for (const std::unique_ptr<CReportItem>& note : m_coverNotes)
        y = note->Print(page, y);
    const int row = PrintTexasCoverRules(page, m_nPageHeightPx, 1);
    // The closing lines are placed from the rules at the foot of the page, not from the notes, so
    // they stay put however short the notes are.
    int next = page.PrintfAtRowPx(row + 10, 1, PT_PLAIN, kSmallSize, L"%s", kTexasPromulgation);
    next = page.PrintfAtRowPx(next, 1, PT_PLAIN, kSmallSize, L"%s", kTexasFormLine);
    page.PrintfAtRowPx(next, 1, PT_BOLD | PT_CENTER, kSmallSize, L"%s", L"Page 1 of ___");
}

// The furniture of the body pages.

void CTexasInspectionReport::PrintPageHeader(CPrintPage& page, int n)
{
    // The first body page is n = 2 and takes heading 0. The printed number counts from the start
    // number: with a start of 5, page 2 is printed as 6.
    const size_t k = size_t(n - 2);
    const CString heading = k < m_pages.Headings().size() ? m_pages.Headings()[k] : CString();
    m_y = PrintTexasPageHeader(page, kLayout, *m_pInspection, n, m_nStartPageNumber + n - 1, heading, m_noticeHeight,
                               m_values);
}

void CTexasInspectionReport::PrintPageFooter(CPrintPage& page)
{
    const int row = FooterRow(page);
    // The rule runs from 1 in. to 8 in., with the text centred 5 pixels below it.
    page.PrintLinePx(row, page.GetPixelsPerInchX(), row, 8 * page.GetPixelsPerInchX(), 3, 0);
    page.PrintfAtRowPx(row + 5, 1, PT_CENTER, kSmallSize, L"%s", GetOptions()->FooterText);
}
