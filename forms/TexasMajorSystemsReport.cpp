#include "forms/TexasMajorSystemsReport.h"

#include <set>

#include "common/ChoiceList.h"
#include "datastore/InspectionTable.h"
#include "datastore/OptionsTable.h"
#include "datastore/RatingChoicesTable.h"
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

const wchar_t kNotice[] =
    L"NOTICE: Additional pages may be attached to this report and are to be read with it; the report may be "
    L"incomplete without them. An item that is present but was not inspected has the NI column marked and the "
    L"reason explained in its comments. Comments may be given on any item whether or not it is found to be in "
    L"need of repair.";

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
    const CString text = step.InspectResult.IsEmpty() ? materials + step.Comments
                                                      : materials + L" " + step.Comments;
    return step.StepTitle + L" - " + text + L"\r\n";
}

bool IsCoverStep(const CStepTable& step)
{
    return step.MajorSystem.Left(1) == L"0";
}

} // namespace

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
    const int perInch = PDC_GetDeviceCaps(m_printerDC, LOGPIXELSX);
    m_nPageWidthPx = PDC_GetDeviceCaps(m_printerDC, HORZRES) - 36;
    m_nPageHeightPx = PDC_GetDeviceCaps(m_printerDC, VERTRES);
    CPrintPage page(perInch, 0, m_nPageWidthPx - perInch, m_nPageHeightPx, m_printerDC);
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
    RunJob({L"Print Summary", L"Printing Texas Major Systems...", L"Finding Major Systems..."}, page, build,
           fromPage, toPage, 1);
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

double CTexasMajorSystemsReport::PrintCoverRow(CPrintPage& page, double y, const CString& label,
                                               const CString& value, const CString& caption, int captionFlags)
{
    y = std::max(NextY(page.PrintStringInRect(y, kLeft, 0, 1.55, PT_PLAIN | PT_BOLD, kTextSize, label), y),
                 NextY(page.PrintString(y, 1.65, PT_PLAIN, kTextSize, value), y));
    page.PrintLine(y + 0.05, 1.65, y + 0.05, kRight, kRuleWidth3, 0);
    y += 0.05;
    return NextY(page.PrintString(y + 0.02, 1.65, captionFlags, kSmallSize, caption), y);
}

void CTexasMajorSystemsReport::PrintCover(CPrintPage& page)
{
    const CInspectionTable& inspection = *m_pInspection;
    const COptionsTable& settings = *GetOptions();
    double y = NextY(page.PrintString(0, kLeft, PT_RIGHT | PT_ITALIC, kSmallSize, L""), 0);
    const auto line = [&](const CString& text) {
        y = NextY(page.PrintString(y, kLeft, PT_BOLD | PT_CENTER, kTextSize, text), y);
    };
    if (settings.PrintCompanyInfo) {
        line(m_owner.m_Company);
        line(m_owner.m_Address1);
        if (m_owner.m_Address2 > CString(L" "))
            line(m_owner.m_Address2);
        line(m_owner.m_Address);
        line(m_owner.m_Phone);
    } else {
        for (int k = 0; k < 4; ++k)
            line(L" ");
    }
    const double title = page.PrintString(y, kLeft, PT_BOLD | PT_CENTER, 12, L"PROPERTY INSPECTION REPORT");
    const double label = page.PrintString(y, 6.0, PT_PLAIN | PT_BOLD, kTextSize, L"File #:");
    const double number = page.PrintString(y, 6.65, PT_RIGHT, kTextSize, inspection.InspectionNum);
    y = std::max({NextY(title, y), NextY(label, y), NextY(number, y)});
    page.PrintLine(y + 0.1, kLeft, y + 0.1, kRight, kRuleWidth3, 0);
    y += 0.1;

    y = PrintCoverRow(page, y + 0.05, L"Prepared For:", inspection.ClientName, L"(Name of Client)", PT_CENTER);
    y = PrintCoverRow(page, y, L"Concerning:", inspection.DwellingAddress + L", " + inspection.DwellingCSZ,
                      L"(Address or Other Identification of Inspected Property))", PT_CENTER);
    const double date = page.PrintString(y, 6.5, PT_PLAIN, kTextSize, inspection.DateText);
    y = std::max(PrintCoverRow(page, y, L"By:", m_owner.m_Name,
                               L"(Name and License Number of Inspector)" + CString(L' ', 50) + L"(Date)", PT_PLAIN),
                 NextY(date, y));
    y = PrintCoverRow(page, y, L"  ", L" ",
                      L"(Name, License Number and Signature of Sponsoring Inspector, if required)", PT_PLAIN);
    y += 0.05;
    page.PrintLine(y, kLeft, y, kRight, kRuleWidth3, 0);
    // A text refused for want of room leaves the cover where it was.
    y = NextY(page.PrintString(y + 0.05, kLeft, PT_PLAIN, kTextSize, settings.LegalText), y);
    page.PrintLine(y + 0.05, kLeft, y + 0.05, kRight, kRuleWidth3, 0);
    page.PrintLine(y + 0.07, kLeft, y + 0.07, kRight, kRuleWidth3, 0);
    y = NextY(page.PrintString(y + 0.12, kLeft, PT_CENTER, kTextSize, L"ADDITIONAL INFORMATION PROVIDED BY INSPECTOR"),
              y);
    y = NextY(page.PrintString(y + 0.05, kLeft, PT_PLAIN, kTextSize, inspection.GeneralComment), y);

    const int perInch = page.GetPixelsPerInchY();
    const int bottom = m_nPageHeightPx - int(perInch * 0.75);
    page.PrintLinePx(bottom, 0, bottom, 8 * perInch, kRuleWidth3, 0);
    page.PrintLinePx(bottom + 5, 0, bottom + 5, 8 * perInch, kRuleWidth3, 0);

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
    PrintPageFooter(page);
}

// The furniture of the body pages.

void CTexasMajorSystemsReport::PrintPageHeader(CPrintPage& page, int n, const CString& heading)
{
    const CInspectionTable& inspection = *m_pInspection;
    page.PrintString(0.5, kLeft, PT_PLAIN | PT_BOLD, kTextSize, L"Report Identification");
    page.PrintString(0.5, 2.5, 0, kTextSize, inspection.DwellingAddress + L", " + inspection.DwellingCSZ);
    page.PrintString(0.5, 5.75, 0, kTextSize, L"Doc# " + inspection.InspectionNum);
    double y = NextY(page.PrintString(0.5, 6.5, PT_BOLD, kTextSize,
                                      FormatString(L"Page %d", m_nStartPageNumber + n - 1)),
                     0.5);
    if (n == 2)
        y = NextY(page.PrintString(y, kLeft, PT_PLAIN, kTextSize, kNotice), y);
    const double y1 = NextY(page.PrintString(y, kLeft, PT_PLAIN | PT_BOLD, 11,
                                             L"I = Inspected  NI = Not Inspected  NP = Not Present  R = Not "
                                             L"Functioning or In Need of Repair"),
                            y);
    page.PrintBox(y1, kLeft, y1 + 0.25, 7.25, 1, 0, 0);
    page.PrintLine(y1, kLeft, y1 + 0.25, kLeft, 1, 0);
    y = NextY(page.PrintString(y1 + 0.05, 0.6, PT_PLAIN | PT_BOLD, kTextSize,
                               L"I   NI  NP   R       Inspection Item        Comments"),
              y1 + 0.05);
    if (!heading.IsEmpty())
        y = NextY(page.PrintString(y, 0.6, PT_BOLD | PT_CENTER, kTextSize, heading), y);
    m_y = y;
}

void CTexasMajorSystemsReport::PrintPageFooter(CPrintPage& page)
{
    const int row = m_nPageHeightPx - int(page.GetPixelsPerInchY() * 0.8);
    page.PrintLinePx(row, 0, row, m_nPageWidthPx, 2, PT_KEEP);
    page.PrintfAtRowPx(row + 5, 0, PT_CENTER, kSmallSize, L"%s", GetOptions()->FooterText);
}
