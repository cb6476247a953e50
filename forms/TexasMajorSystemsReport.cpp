#include "forms/TexasMajorSystemsReport.h"

#include <set>

#include "common/ChoiceList.h"
#include "datastore/InspectionTable.h"
#include "datastore/OptionsTable.h"
#include "datastore/RatingChoicesTable.h"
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
    m_nPageHeightPx = PDC_GetDeviceCaps(m_printerDC, VERTRES);
    // The canvas's origin does not move what it draws: the form's positions
    // are measured from the printable area's left edge, so the canvas spans
    // the area's width, the edge its values keep to.
    CPrintPage page(perInch, 0, m_nPageWidthPx, m_nPageHeightPx, m_printerDC);
    page.SetLineSpacing(1.2);
    const auto build = [this](CPrintPage& canvas) {
        m_steps.SelectMajorSystems(m_pInspection->InspectionID);
        m_boldPairs = LoadRatingPairs(&CRatingChoicesTable::SelectBold);
        ShowStatus(L"Building Pages...");
        if (StartPrintPage(m_printerDC) > 0) {
            PrintCover(canvas);
            EndPrintPage(m_printerDC);
        }
        return BuildPages(canvas);
    };
    RunJob({L"Print Summary", L"Printing Texas Major Systems...", L"Finding Major Systems..."}, page, build, fromPage,
           toPage, 1);
}

// Page building.

void CTexasMajorSystemsReport::NewPage(double room, const CString& heading)
{
    m_pageItemCounts.push_back(0);
    m_pageHeadings.push_back(heading);
    m_pageRoom = room;
}

void CTexasMajorSystemsReport::EmitItem(CPrintPage& page, const Group& group, const CString& sectionHeading)
{
    auto item = std::make_unique<CTexasSystemItem>(L"ERROR", group.lastTitle, group.text, group.rating,
                                                   IsBoldRating(group.ratingType, group.rating), group.code);
    const double room = item->CalcHeight(page, 0);
    m_items.Append(std::move(item));
    // An item taller than a whole page stays on an empty one.
    if (m_pageRoom + room >= kTexasPageLimit && m_pageItemCounts.back() > 0)
        NewPage(0.0, sectionHeading);
    m_pageRoom += room;
    ++m_pageItemCounts.back();
}

BOOL CTexasMajorSystemsReport::BuildPages(CPrintPage& page)
{
    m_items.Clear();
    m_pageItemCounts.clear();
    m_pageHeadings.clear();
    NewPage(kTexasFirstPageRoom, CString());
    std::set<int> collected;
    CString section = kNoSection;
    bool firstSection = true;
    bool headingRecorded = false;
    // The body page the current section begins on; -1 until its break is made.
    int sectionPage = 0;
    CString heading;
    Group group;
    bool anyRow = false;

    const int rows = m_steps.GetRecordCount();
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
            sectionPage = firstSection ? 0 : -1;
            firstSection = false;
        }
        if (m_steps.InspectResult != kOmit && !headingRecorded) {
            heading = TrecSectionHeading(section);
            headingRecorded = true;
            if (sectionPage >= 0)
                m_pageHeadings[size_t(sectionPage)] = heading;
        }
        if (collected.insert(m_steps.StepID).second) {
            const int pagesBefore = int(m_pageItemCounts.size());
            if (code != group.code) {
                EmitItem(page, group, sectionBreak ? heading : CString());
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
            if (sectionBreak && int(m_pageItemCounts.size()) > pagesBefore) {
                sectionBreak = false;
                sectionPage = int(m_pageItemCounts.size()) - 1;
            }
        }
        if (sectionBreak) {
            NewPage(kTexasFirstPageRoom, heading);
            sectionPage = int(m_pageItemCounts.size()) - 1;
        }
        SetProgress(i * 50 / rows);
    }
    if (anyRow)
        EmitItem(page, group, CString());
    m_nPageCount = int(m_pageItemCounts.size());
    return TRUE;
}

int CTexasMajorSystemsReport::ItemsOnPage(int p) const
{
    return p >= 0 && p < int(m_pageItemCounts.size()) ? m_pageItemCounts[size_t(p)] : 0;
}

BOOL CTexasMajorSystemsReport::DrawPage(CPrintPage& page, int p, bool inRange)
{
    if (inRange && ItemsOnPage(p) == 0)
        return TRUE;
    PrintPageHeader(page, p + 1, m_pageHeadings[size_t(p)]);
    PrintPageItems(page, p, false);
    PrintPageFooter(page);
    return TRUE;
}

// The cover.

void CTexasMajorSystemsReport::PrintCover(CPrintPage& page)
{
    double y = PrintTexasCover(page, kLayout, *m_pInspection, m_owner, m_values);
    const int rules = PrintTexasCoverRules(page, m_nPageHeightPx, 0);

    int row = 0;
    const int rows = m_steps.GetRecordCount();
    for (; row < rows; ++row) {
        m_steps.GetRow(row);
        if (!IsCoverStep(m_steps))
            break;
        y += 0.05;
        y = NextY(page.PrintString(y, kLeft, PT_PLAIN, kTextSize,
                                   m_steps.StepTitle + L" - " + Materials(m_steps) + m_steps.Comments),
                  y);
    }
    m_nFirstBodyStep = row;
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

void CTexasMajorSystemsReport::PrintPageFooter(CPrintPage& page)
{
    const int row = m_nPageHeightPx - int(page.GetPixelsPerInchY() * 0.8);
    page.PrintLinePx(row, 0, row, m_nPageWidthPx, 2, PT_KEEP);
    PrintFooterText(page, row + 5);
}

void CTexasMajorSystemsReport::PrintFooterText(CPrintPage& page, int row)
{
    page.PrintfAtRowPx(row, 0, PT_CENTER, kSmallSize, L"%s", GetOptions()->FooterText);
}
