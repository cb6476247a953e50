/*
 * Picks what the summary of one inspection holds and leaves the page layout to the base class.
 * Print passes its options to PrintPages, which runs a build step on the canvas: the bold, red and
 * summary rating pairs are loaded first, then BuildPages walks the categories and AddCategory
 * turns each matching step into a row. The pairs must be loaded before BuildPages, since they
 * decide which steps appear and how they look.
 */
#include "printing/SummaryReport.h"

#include <algorithm>

#include "common/ui/RatingFilterCombo.h"
#include "datastore/InspectionTable.h"
#include "datastore/OptionsTable.h"
#include "datastore/RatingChoicesTable.h"
#include "datastore/StepTable.h"
#include "platform/printkit/PrintKit.h"
#include "printing/PageMeasures.h"
#include "printing/PrintPage.h"

namespace {

CString RowTitle(const CStepTable& step)
{
    // The number joins the title only while the first column has a width: step 12 "Gutters"
    // becomes "12. Gutters".
    if (GetOptions()->ColumnWidth1 > 0)
        return step.StepNumber + L". " + step.StepTitle;
    return step.StepTitle;
}

CString RowText(const CStepTable& step)
{
    const CString& rating = step.InspectResult;
    // The ratings "Comments" and "Data" are left out of the text, as an empty one is; a rating
    // "Poor" with the comment "Leaks" gives "Poor. Leaks".
    if (rating.IsEmpty() || rating == L"Comments" || rating == L"Data")
        return step.Comments;
    if (step.Comments.IsEmpty())
        return rating;
    return rating + L". " + step.Comments;
}

}  // namespace

CSummaryReport::CSummaryReport(PrintOptions& options) : CSummaryReportBase(options, options.printerDC)
{
    if (m_pInspection)
        m_categories.SelectWithContent(m_pInspection->InspectionID);
}

void CSummaryReport::Print()
{
    PrintPages(options.startPageNumber, options.fromPage, options.toPage, options.ratingFilter, options.copies);
}

void CSummaryReport::PrintPages(int startPageNumber, int fromPage, int toPage, const CString& ratingFilter, int copies)
{
    if (!m_pInspection || !m_printerDC)
        return;
    // Set before the run, because building the pages already measures a header that holds the page
    // number.
    m_nStartPageNumber = startPageNumber;
    // Half an inch is taken off the printable width: 5100 pixels at 600 per inch leave 4800.
    const int width = PDC_GetDeviceCaps(m_printerDC, HORZRES) - PDC_GetDeviceCaps(m_printerDC, LOGPIXELSX) / 2;
    const auto build = [this, ratingFilter](CPrintPage& page) {
        LoadBoldAndRedPairs();
        LoadSummaryPairs(ratingFilter);
        return BuildPages(page);
    };
    m_headerValues.Reset();
    RunOnSummaryCanvas({L"Print Summary", L"Printing Summary...", L"Building Pages..."}, width, build, fromPage, toPage,
                       copies);
    m_headerValues.SayCuts();
}

void CSummaryReport::LoadSummaryPairs(const CString& ratingFilter)
{
    // A filter replaces the stored summary pairs by a single one whose type matches every rating
    // type, so only the choice decides.
    if (ratingFilter == kAllRatings)
        m_summaryPairs = LoadRatingPairs(&CRatingChoicesTable::SelectSummary);
    else
        m_summaryPairs = {{kAllRatings, ratingFilter}};
}

BOOL CSummaryReport::IsSummaryPair(const CString& ratingType, const CString& choice) const
{
    return std::any_of(m_summaryPairs.begin(), m_summaryPairs.end(), [&](const RatingPair& pair) {
        return pair.choice == choice && (pair.type == ratingType || pair.type == kAllRatings);
    });
}

BOOL CSummaryReport::BuildPages(CPrintPage& page)
{
    StartPages(page);
    // A category has a row per step with content; a later category of the
    // same title prints nothing either.
    CStringArray taken;
    const int rows = m_categories.GetRecordCount();
    for (int r = 0; r < rows; ++r) {
        if (CheckCancel())
            return FALSE;
        m_categories.GetRow(r);
        const CString title = m_categories.CategoryTitle;
        if (std::find(taken.begin(), taken.end(), title) == taken.end()) {
            // The title is taken before its steps are looked at, so it counts as used even when
            // none of them qualifies.
            taken.Add(title);
            if (!AddCategory(page, title))
                return FALSE;
        }
        // Building fills at most the first half of the progress: with 4 categories it shows 0, 12,
        // 25 and 37.
        SetProgress(50 * r / rows);
    }
    if (OnlyDisclaimer())
        AddNotice(L"NO SUMMARY ITEMS WERE FOUND");
    EndPages();
    return TRUE;
}

BOOL CSummaryReport::AddCategory(CPrintPage& page, const CString& title)
{
    CStepTable steps;
    // Reads the current row of m_categories, so the caller must have fetched the category's row
    // first.
    steps.SelectWithContent(m_categories.CategoryID);
    bool headed = false;
    for (int j = 0, n = steps.GetRecordCount(); j < n; ++j) {
        steps.GetRow(j);
        if (!IsSummaryPair(steps.ResultType, steps.InspectResult))
            continue;
        // The heading waits for the first step that qualifies, so a category without one leaves
        // neither a heading nor a gap.
        if (!headed) {
            AddHeading(page, title);
            headed = true;
        }
        AddStepRow(page, steps, RowTitle(steps), RowText(steps), title);
        if (CheckCancel())
            return FALSE;
    }
    if (headed)
        AddGap();
    return TRUE;
}

double CSummaryReport::PrintHeaderTexts(CPrintPage& page, int pageNumber, int measure)
{
    // Each text starts at the y the one before it returned; measure is 0 to draw or PT_MEASURE,
    // which goes into the flags of each call.
    double y = page.PrintString(0, kTextLeft, PT_BOLD | PT_RIGHT | measure, kHeaderSize, PageNumberText(pageNumber));
    y = page.PrintString(y, kTextLeft, PT_BOLD | PT_CENTER | measure, kTitleSize, L"SUMMARY REPORT");
    return PrintCompanyLines(page, y, 4, measure);
}

void CSummaryReport::PrintClientBlock(CPrintPage& page, int measure)
{
    const bool french = m_inspectionType.ReportStyle.CompareNoCase(L"2 Column French") == 0;
    PrintClientLines(page, french ? L"Inspecteur: " : L"Inspector: ", measure);
    PrintClientCity(page, 1.9, m_pInspection->DwellingCSZ, measure);
}

double CSummaryReport::FooterTop(const CPrintPage& page) const
{
    // On a page 11 in. high this is 9.85 in.; with items starting at 1.45 in. that leaves 8.4 in.,
    // the same as kSummaryPageLimit.
    return FooterRuleY(page) + 0.1;
}
