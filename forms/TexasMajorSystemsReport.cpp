#include "forms/TexasMajorSystemsReport.h"

#include <set>

#include "common/ChoiceList.h"
#include "datastore/InspectionTable.h"
#include "datastore/OptionsTable.h"
#include "datastore/RatingChoicesTable.h"
#include "forms/TexasCoverNotes.h"
#include "forms/TexasFormPage.h"
#include "forms/TexasItemTable.h"
#include "forms/TexasSystemItem.h"
#include "platform/printkit/PrintKit.h"
#include "printing/PageMeasures.h"
#include "printing/PrintJob.h"
#include "printing/PrintPage.h"
#include "printing/PrinterCE.h"

namespace {

constexpr int kTextSize = 10;
constexpr int kSmallSize = 9;
constexpr double kLeft = 0.5;
constexpr double kRight = 8.0;
constexpr int kRuleWidth3 = 3;
const wchar_t kOmit[] = L"Omit";
// The section current before the first step: no step's system begins so.
const wchar_t kNoSection[] = L"-------";

// The form's parts, 0.5 in. further left and smaller than in the property
// inspection report.
const TexasFormLayout kLayout{.left = kLeft,
                              .size = kTextSize,
                              .titleSize = 12,
                              .captionSize = kSmallSize,
                              .fileLabelX = 6.0,
                              .fileNumberX = 6.65,
                              .labelRight = 1.55,
                              .valueX = 1.65,
                              .dateX = 6.5,
                              .dateCaptionX = 0.0,
                              .headerTop = 0.5,
                              .addressX = 2.5,
                              .documentX = 5.75,
                              .pageNumberX = 6.5,
                              .columnBoxRight = 7.25,
                              .columnHeaderX = 0.6,
                              .headingX = 0.6,
                              .headingSize = kTextSize};

CString Materials(const CStepTable& step)
{
    return FormatChoiceList(step.Materials, GetOptions()->MaterialsDelimiter);
}

// The line a step adds to its item; empty when it has nothing to say.
CString StepLine(const CStepTable& step)
{
    if (step.Comments.IsEmpty() && step.Materials.IsEmpty())
        return CString();
    const CString materials = Materials(step);
    const CString text = step.InspectResult.IsEmpty() ? materials + step.Comments : materials + L" " + step.Comments;
    return step.StepTitle + L" - " + text + L"\r\n";
}

bool IsCoverStep(const CStepTable& step)
{
    return step.MajorSystem.Left(1) == L"0";
}

}  // namespace

CTexasMajorSystemsReport::CTexasMajorSystemsReport(PrintOptions& options)
    : CPagedReport(options, PDC_GetPrinterDC(), false), m_pInspection(options.inspection)
{
}

void CTexasMajorSystemsReport::Print()
{
    PrintPages(options.startPageNumber, options.fromPage, options.toPage);
}

BOOL CTexasMajorSystemsReport::IsBoldRating(const CString& ratingType, const CString& choice) const
{
    return HasRatingPair(m_boldPairs, ratingType, choice);
}

void CTexasMajorSystemsReport::PrintPages(int startPageNumber, int fromPage, int toPage)
{
    if (!m_pInspection || !m_printerDC)
        return;
    uPPC_InitPrinterCE(MajorSystemsReportUnit());
    m_nStartPageNumber = startPageNumber;
    m_values.Reset();
    const int perInch = PDC_GetDeviceCaps(m_printerDC, LOGPIXELSX);
    m_nPageWidthPx = PDC_GetDeviceCaps(m_printerDC, HORZRES) - 36;
    const auto build = [this](CPrintPage& canvas) {
        m_steps.SelectMajorSystems(m_pInspection->InspectionID);
        m_boldPairs = LoadRatingPairs(&CRatingChoicesTable::SelectBold);
        ShowStatus(L"Building Pages...");
        m_pages.Begin([this, &canvas](int index, const CString& heading) { return PageLimit(canvas, index, heading); });
        FitCoverNotes(canvas);
        if (StartPrintPage(m_printerDC) > 0) {
            PrintCover(canvas);
            EndPrintPage(m_printerDC);
        }
        return BuildPages(canvas);
    };
    // The canvas's origin does not move what it draws: the form's positions
    // are measured from the printable area's left edge, so the canvas spans
    // the area's width, the edge its values keep to.
    RunOnCanvas({L"Print Summary", L"Printing Texas Major Systems...", L"Finding Major Systems..."},
                {perInch, m_nPageWidthPx}, build, fromPage, toPage, 1);
}

// Page building.

double CTexasMajorSystemsReport::PageLimit(CPrintPage& page, int index, const CString& heading)
{
    // A section's heading, of one line, may be recorded after its page begins.
    const CString measured = heading.IsEmpty() ? TrecSectionHeading(L"1") : heading;
    const double header = MeasureTexasPageHeader(page, kLayout, *m_pInspection, index + 1, measured, m_values);
    return TexasBodyRoom(page, kTexasPageLimit, header, FooterRow(page));
}

void CTexasMajorSystemsReport::FitCoverNotes(CPrintPage& page)
{
    std::vector<CString> texts{m_pInspection->GeneralComment};
    int row = 0;
    for (const int rows = m_steps.GetRecordCount(); row < rows; ++row) {
        m_steps.GetRow(row);
        if (!IsCoverStep(m_steps))
            break;
        texts.push_back(m_steps.StepTitle + L" - " + Materials(m_steps) + m_steps.Comments);
    }
    m_nFirstBodyStep = row;
    TexasCoverNotes notes =
        FitTexasCoverNotes(page, kLayout, *m_pInspection, m_owner, m_values, m_nPageHeightPx, texts);
    m_coverNotes = std::move(notes.onCover);
    CarryTexasCoverNotes(page, m_pages, std::move(notes.carried), kTexasFirstPageRoom);
}

bool CTexasMajorSystemsReport::EmitItem(CPrintPage& page, const Group& group, const CString& sectionHeading)
{
    auto item = std::make_unique<CTexasSystemItem>(L"ERROR", group.lastTitle, group.text, group.rating,
                                                   IsBoldRating(group.ratingType, group.rating), group.code);
    item->CalcHeight(page, 0);
    const int pagesBefore = m_pages.Count();
    // The pages that hold the rest of a cut item follow a full one: no heading.
    if (m_pages.PlaceOrCut(page, std::move(item), CString()) || m_pages.Count() == pagesBefore)
        return false;
    m_pages.SetHeading(m_pages.Count() - 1, sectionHeading);
    return true;
}

BOOL CTexasMajorSystemsReport::BuildPages(CPrintPage& page)
{
    const int rows = m_steps.GetRecordCount();
    // The first section begins a page after the additional information the cover could not hold.
    if (m_pages.Count() == 0 || m_nFirstBodyStep < rows)
        m_pages.NewPage(CString(), kTexasFirstPageRoom);
    std::set<int> collected;
    CString section = kNoSection;
    bool firstSection = true;
    bool headingRecorded = false;
    // The body page the current section begins on; -1 until its break is made.
    int sectionPage = m_pages.Count() - 1;
    CString heading;
    Group group;
    bool anyRow = false;

    for (int i = m_nFirstBodyStep; i < rows; ++i) {
        if (CheckCancel())
            return FALSE;
        m_steps.GetRow(i);
        const CString code = m_steps.MajorSystem.Left(2);
        if (!anyRow) {
            group.code = code;
            group.lastTitle = m_steps.StepTitle;
            anyRow = true;
        }
        bool sectionBreak = false;
        const CString character = m_steps.MajorSystem.Left(1);
        if (character != section) {
            section = character;
            headingRecorded = false;
            heading.Empty();
            sectionBreak = !firstSection;
            if (!firstSection)
                sectionPage = -1;
            firstSection = false;
        }
        if (m_steps.InspectResult != kOmit && !headingRecorded) {
            heading = TrecSectionHeading(section);
            headingRecorded = true;
            if (sectionPage >= 0)
                m_pages.SetHeading(sectionPage, heading);
        }
        if (collected.insert(m_steps.StepID).second) {
            bool movedToNewPage = false;
            if (code != group.code) {
                movedToNewPage = EmitItem(page, group, sectionBreak ? heading : CString());
                group = Group();
                group.code = code;
            }
            group.text += StepLine(m_steps);
            group.lastTitle = m_steps.StepTitle;
            if (group.rating.IsEmpty() && !m_steps.InspectResult.IsEmpty() && m_steps.InspectResult != kOmit) {
                group.rating = m_steps.InspectResult;
                group.ratingType = m_steps.ResultType;
            }
            if (CheckCancel())
                return FALSE;
            // A full page made by this step is the new section's page already.
            if (sectionBreak && movedToNewPage) {
                sectionBreak = false;
                sectionPage = m_pages.Count() - 1;
            }
        }
        if (sectionBreak) {
            m_pages.NewPage(heading, kTexasFirstPageRoom);
            sectionPage = m_pages.Count() - 1;
        }
        SetProgress(i * 50 / rows);
    }
    if (anyRow)
        EmitItem(page, group, CString());
    m_nPageCount = m_pages.Count();
    return TRUE;
}

int CTexasMajorSystemsReport::ItemsOnPage(int p) const
{
    return p >= 0 && p < m_pages.Count() ? m_pages.ItemCounts()[size_t(p)] : 0;
}

BOOL CTexasMajorSystemsReport::DrawPage(CPrintPage& page, int p, bool inRange)
{
    if (inRange && ItemsOnPage(p) == 0)
        return TRUE;
    PrintPageHeader(page, p + 1, m_pages.Headings()[size_t(p)]);
    PrintPageItems(page, p, false);
    PrintPageFooter(page);
    return TRUE;
}

// The cover.

void CTexasMajorSystemsReport::PrintCover(CPrintPage& page)
{
    double y = PrintTexasCover(page, kLayout, *m_pInspection, m_owner, m_values);
    // The general comment, the cover's rules, then the steps that add to it.
    auto note = m_coverNotes.begin();
    if (note != m_coverNotes.end())
        y = (*note++)->Print(page, y);
    const int rules = PrintTexasCoverRules(page, m_nPageHeightPx, 0);
    for (; note != m_coverNotes.end(); ++note)
        y = (*note)->Print(page, y);
    // The footer's text stands below the cover's double rule, which would
    // cross it at the body pages' place.
    PrintFooterText(page, rules + 10);
}

// The furniture of the body pages.

void CTexasMajorSystemsReport::PrintPageHeader(CPrintPage& page, int n, const CString& heading)
{
    // Only page 2 holds the notice; the later pages leave no room for it.
    double noticeRoom = 0.0;
    m_y = PrintTexasPageHeader(page, kLayout, *m_pInspection, n, m_nStartPageNumber + n - 1, heading, noticeRoom,
                               m_values);
}

int CTexasMajorSystemsReport::FooterRow(const CPrintPage& page) const
{
    return m_nPageHeightPx - int(page.GetPixelsPerInchY() * 0.8);
}

void CTexasMajorSystemsReport::PrintPageFooter(CPrintPage& page)
{
    const int row = FooterRow(page);
    page.PrintLinePx(row, 0, row, m_nPageWidthPx, 2, PT_KEEP);
    PrintFooterText(page, row + 5);
}

void CTexasMajorSystemsReport::PrintFooterText(CPrintPage& page, int row)
{
    page.PrintfAtRowPx(row, 0, PT_CENTER, kSmallSize, L"%s", GetOptions()->FooterText);
}
