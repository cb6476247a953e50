/*
 * Builds and prints a report of the inspection steps whose rating counts as a summary rating,
 * grouped under headings by major system. Print passes the page range to PrintPages, which hands a
 * build callback to RunOnSummaryCanvas. That callback selects the steps and loads the rating pairs
 * before BuildPages filters the rows against them. The header, client block and footer methods
 * supply the fixed parts of a page.
 */
#include "printing/MajorSystemsReport.h"

#include <set>

#include "common/ChoiceList.h"
#include "datastore/InspectionTable.h"
#include "datastore/OptionsTable.h"
#include "datastore/RatingChoicesTable.h"
#include "platform/printkit/PrintKit.h"
#include "printing/PageMeasures.h"
#include "printing/PrintPage.h"
#include "printing/PrinterCE.h"

namespace {

// The major system current before the first step: a first step of exactly
// this system gets no heading.
const wchar_t kNoMajorSystem[] = L"***";

// A rating with neither comments nor materials stands alone without a period: "Fair" stays "Fair",
// while "Fair" with the comment "Worn" starts "Fair. ".
CString RowText(const CStepTable& step)
{
    const CString& rating = step.InspectResult;
    const CString materials = FormatChoiceList(step.Materials, GetOptions()->MaterialsDelimiter);
    if (rating.IsEmpty())
        return materials + step.Comments;
    if (step.Comments.IsEmpty() && materials.IsEmpty())
        return rating;
    return rating + L". " + materials + L" " + step.Comments;
}

}  // namespace

CMajorSystemsReport::CMajorSystemsReport(PrintOptions& options) : CSummaryReportBase(options, PDC_GetPrinterDC())
{
}

void CMajorSystemsReport::Print()
{
    PrintPages(options.startPageNumber, options.fromPage, options.toPage);
}

void CMajorSystemsReport::PrintPages(int startPageNumber, int fromPage, int toPage)
{
    // The build callback and the client block dereference m_pInspection unchecked, so this test
    // must stay ahead of them.
    if (!m_pInspection || !m_printerDC)
        return;
    uPPC_InitPrinterCE(MajorSystemsReportUnit());
    m_nStartPageNumber = startPageNumber;
    const auto build = [this](CPrintPage& page) {
        m_steps.SelectMajorSystems(m_pInspection->InspectionID);
        LoadBoldAndRedPairs();
        // IsSummaryPair reads this list, so it must be loaded before BuildPages runs.
        m_summaryPairs = LoadRatingPairs(&CRatingChoicesTable::SelectSummary);
        ShowStatus(L"Building Pages...");
        return BuildPages(page);
    };
    m_headerValues.Reset();
    RunOnSummaryCanvas({L"Print Summary", L"Printing Major Systems...", L"Finding Major Systems..."},
                       PDC_GetDeviceCaps(m_printerDC, HORZRES) - 36, build, fromPage, toPage, 1);
    m_headerValues.SayCuts();
}

BOOL CMajorSystemsReport::IsSummaryPair(const CString& ratingType, const CString& choice) const
{
    return HasRatingPair(m_summaryPairs, ratingType, choice);
}

BOOL CMajorSystemsReport::BuildPages(CPrintPage& page)
{
    StartPages(page);
    std::set<int> taken;
    CString current = kNoMajorSystem;
    const int rows = m_steps.GetRecordCount();
    for (int s = 0; s < rows; ++s) {
        if (CheckCancel())
            return FALSE;
        m_steps.GetRow(s);
        // The ID is recorded before the rating is tested, so the first row of a step decides:
        // later rows with that ID are skipped even when the first did not qualify.
        if (taken.insert(m_steps.StepID).second && IsSummaryPair(m_steps.ResultType, m_steps.InspectResult)) {
            // Only a change from the last printed row's system opens a heading, so a system whose
            // rows are not adjacent gets one again.
            if (m_steps.MajorSystem != current) {
                current = m_steps.MajorSystem;
                AddHeading(page, current);
            }
            AddStepRow(page, m_steps, m_steps.StepNumber + L". " + m_steps.StepTitle, RowText(m_steps),
                       m_steps.MajorSystem);
            if (CheckCancel())
                return FALSE;
        }
        // Building stays below 50: the last of 8 rows gives 50 * 7 / 8 = 43.
        SetProgress(50 * s / rows);
    }
    EndPages();
    return TRUE;
}

double CMajorSystemsReport::PrintHeaderTexts(CPrintPage& page, int pageNumber, int measure)
{
    page.PrintString(0, kTextLeft, PT_BOLD | PT_RIGHT | measure, kHeaderSize, PageNumberText(pageNumber));
    // Only the title's result positions the company lines; the page number's is dropped.
    const double y = page.PrintString(0, kTextLeft, PT_BOLD | PT_CENTER | measure, kTitleSize, L"MAJOR SYSTEMS REPORT");
    return PrintCompanyLines(page, y, 0, measure);
}

void CMajorSystemsReport::PrintClientBlock(CPrintPage& page, int measure)
{
    PrintClientLines(page, L"Inspector: ", measure);
    PrintClientCity(page, kTextLeft, CString(L' ', 16) + m_pInspection->DwellingCSZ, measure);
}

double CMajorSystemsReport::FooterTop(const CPrintPage& page) const
{
    return FooterRuleY(page);
}
