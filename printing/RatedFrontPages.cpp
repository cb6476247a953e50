// The three pages that open the rated report: the cover, the introduction
// with the property and inspection details and the report terminology, and
// the general inspection limitations.
#include <algorithm>

#include "common/ReportText.h"
#include "datastore/InspectionTable.h"
#include "datastore/OptionsTable.h"
#include "datastore/StepTable.h"
#include "printing/PageMeasures.h"
#include "printing/PictureFile.h"
#include "printing/PrintPage.h"
#include "printing/RatedFrontTexts.h"
#include "printing/PrintJob.h"
#include "printing/RatedInspectionReport.h"
#include "printing/SheetFlow.h"

namespace {

constexpr double kFrontLeft = 0.375;
constexpr double kFrontRight = 7.375;
constexpr double kBoxLeft = 0.325;
// The two columns of the detail sections and of the text sections.
constexpr double kDetailsMiddle = 3.875;
constexpr double kDetailsRightColumn = 4.125;
constexpr double kTextMiddleLeft = 3.775;
constexpr double kTextMiddleRight = 3.975;
constexpr int kLineSize = 9;
constexpr int kDetailSize = 10;
constexpr int kTextSize = 7;
constexpr int kHeadingSize = 12;
constexpr double kHousePictureLeft = 2.0;
// The lines of its section a heading keeps below it on its sheet.
constexpr int kLinesBelowHeading = 3;
// The lines the cover prints below the house picture.
constexpr int kLinesBelowPicture = 16;
// The most lines the dwelling address (stored on up to three) and the other
// values of the inspection take in the introduction's details.
constexpr int kAddressLines = 3;
constexpr int kValueLines = 2;

// A line of the introduction's details; an inspection's value, named by
// field, takes at most maxLines lines (0: as many as it needs).
struct DetailLine {
    CString text;
    CString field{};
    int maxLines = 0;
};

const CString kThirteenBlanks = L"             ";
const CString kFifteenBlanks = L"               ";

bool AboveBlank(const CString& text)
{
    return text.Compare(L" ") > 0;
}

// A line in a column from y; the y below it.
double PrintColumnLine(CPrintPage& page, double y, double left, double right, int flags, int size, const CString& text)
{
    return NextY(page.PrintStringInRect(y, left, 0, right, flags, size, text), y);
}

FlowColumn TextColumn(double left, double right, std::span<const FrontLine> lines)
{
    FlowColumn column{left, right, {}};
    for (const FrontLine& line : lines)
        column.lines.push_back({line.flags, kTextSize, line.text});
    return column;
}

// A text section in two columns from y; the y below the longer one.
double PrintTextColumns(CSheetFlow& flow, double y, std::span<const FrontLine> left, std::span<const FrontLine> right)
{
    return flow.PrintColumns(
        y, {TextColumn(kFrontLeft, kTextMiddleLeft, left), TextColumn(kTextMiddleRight, kFrontRight, right)});
}

}  // namespace

GeneralConditions CRatedInspectionReport::ReadGeneralConditions()
{
    GeneralConditions values;
    int categoryID = -1;
    for (int r = 0, n = m_categories.GetRecordCount(); r < n && categoryID < 0; ++r) {
        m_categories.GetRow(r);
        if (m_categories.CategoryTitle == L"GENERAL CONDITIONS")
            categoryID = m_categories.CategoryID;
    }
    if (categoryID < 0)
        return values;
    const struct {
        const wchar_t* title;
        CString GeneralConditions::*value;
    } kSteps[] = {
        {L"Description", &GeneralConditions::description},
        {L"Reported/ Estimated Age", &GeneralConditions::age},
        {L"People Present", &GeneralConditions::peoplePresent},
        {L"Status", &GeneralConditions::status},
        {L"Approx. Temperature", &GeneralConditions::temperature},
        {L"Weather/ Conditions", &GeneralConditions::weather},
    };
    CStepTable steps;
    steps.SelectWithContent(categoryID);
    for (int s = 0, n = steps.GetRecordCount(); s < n; ++s) {
        steps.GetRow(s);
        for (const auto& step : kSteps)
            if (steps.StepTitle == step.title)
                values.*step.value = steps.Materials + steps.Comments;
    }
    return values;
}

void CRatedInspectionReport::PrintCentredLine(CSheetFlow& flow, int flags, const CString& text)
{
    m_y = flow.PrintLine(m_y, kFrontLeft, kFrontRight, flags, kLineSize, text);
}

void CRatedInspectionReport::PrintSectionHeading(CPrintPage& page, CSheetFlow& flow, const CString& text, bool boxed)
{
    // A heading never stands at a sheet's foot with less than a few lines of its section.
    const double top = flow.KeepRoom(m_y, flow.LineHeight(PT_BOLD, kHeadingSize) +
                                              kLinesBelowHeading * flow.LineHeight(PT_PLAIN, kTextSize));
    m_y = PrintColumnLine(page, top, kFrontLeft, kFrontRight, PT_PLAIN | PT_BOLD, kHeadingSize, text);
    if (boxed)
        uPPC_PrintBox(InspectionReportUnit(), page, top, kBoxLeft, m_y, kFrontRight);
}

void CRatedInspectionReport::PrintFrontFooter(CPrintPage& page, int flags)
{
    const double y = FooterTop(page);
    page.PrintStringInRect(y, kFrontLeft, 0, 1.375, PT_PLAIN, kTextSize, L"    ");
    page.PrintStringInRect(y, 2.375, 0, 5.875, flags, kTextSize, GetOptions()->FooterText + kFifteenBlanks);
}

void CRatedInspectionReport::PrintHousePicture(CPrintPage& page)
{
    double scaling = 100.0;
    const CString photo = FirstTagPicture(m_pInspection->GeneralComment, scaling, L"Unknown embedded tag found.");
    if (photo.IsEmpty() || !PictureOpensOrNoted(photo))
        return;
    // The photo keeps to the room the lines below it leave above the footer.
    const double line = MeasuredHeight(
        page.PrintStringInRect(0, kFrontLeft, 0, kFrontRight, PT_MEASURE | PT_CENTER, kLineSize, L" "), 0);
    const double room = FooterTop(page) - m_y - kLinesBelowPicture * line;
    const PicturePlace place{kTextRight - kHousePictureLeft, std::max(room, 0.5)};
    m_y = PrintPictureFile(InspectionReportUnit(), page, photo, kHousePictureLeft, m_y, L"UpperLeft",
                           int(scaling) + 100, L"Print", place);
}

void CRatedInspectionReport::PrintCoverPage(CPrintPage& page)
{
    const CInspectionTable& inspection = *m_pInspection;
    const CString& ownerName = m_owner.m_Name;
    // The cover has no footer line: a cover that runs over goes on below the header of the next sheet.
    CSheetFlow flow(page, FooterTop(page), [&] {
        EndPrintPage(m_printerDC);
        PrintPageHeader(page, 1);
        return m_y;
    });
    PrintPageHeader(page, 1);
    m_y = NextY(page.PrintString(m_y, kTextLeft, PT_ITALIC | PT_RIGHT, 10, L""), m_y);
    PrintCentredLine(flow, PT_CENTER, L"Prepared For:");
    PrintCentredLine(flow, PT_CENTER | PT_BOLD, inspection.ClientName);
    PrintCentredLine(flow, PT_CENTER, L"");
    PrintCentredLine(flow, PT_CENTER, L"Property Address:");
    PrintCentredLine(flow, PT_CENTER | PT_BOLD, inspection.DwellingAddress);
    PrintCentredLine(flow, PT_CENTER | PT_BOLD, inspection.DwellingCSZ);
    for (int i = 0; i < 4; ++i)
        PrintCentredLine(flow, PT_CENTER, L"");
    PrintHousePicture(page);
    for (int i = 0; i < 4; ++i)
        PrintCentredLine(flow, PT_CENTER, L"");
    PrintCentredLine(flow, PT_CENTER | PT_BOLD, m_owner.m_Company);
    PrintCentredLine(flow, PT_CENTER, L"");
    PrintCentredLine(flow, PT_CENTER,
                     L"Inspector: " + GetNameLicensePart(L"Inspector", ownerName) +
                         GetNameLicensePart(L"License", ownerName));
    PrintCentredLine(flow, PT_CENTER, L"");
    PrintCentredLine(flow, PT_CENTER, m_owner.m_Address1);
    if (AboveBlank(m_owner.m_Address2))
        PrintCentredLine(flow, PT_CENTER, m_owner.m_Address2);
    PrintCentredLine(flow, PT_CENTER, m_owner.m_Address);
    PrintCentredLine(flow, PT_CENTER, L"Phone: " + m_owner.m_Phone);
    PrintCentredLine(flow, PT_CENTER, L"Inspection Date: " + inspection.DateText);
    PrintCentredLine(flow, PT_CENTER | PT_BOLD, GetOptions()->FooterText + kFifteenBlanks);
}

void CRatedInspectionReport::PrintIntroductionDetails(CPrintPage& page, CSheetFlow& flow)
{
    const CInspectionTable& inspection = *m_pInspection;
    const GeneralConditions values = ReadGeneralConditions();
    const CString& ownerName = m_owner.m_Name;
    // The inspection's own values keep to a few lines; the general
    // conditions run on as far as they need.
    const double line = flow.LineHeight(PT_PLAIN, kDetailSize);
    const auto column = [&](bool right, std::initializer_list<DetailLine> lines) {
        const double left = right ? kDetailsRightColumn : kFrontLeft;
        const double end = right ? kFrontRight : kDetailsMiddle;
        FlowColumn shown{left, end, {}};
        for (const DetailLine& l : lines)
            shown.lines.push_back({PT_PLAIN, kDetailSize,
                                   l.maxLines > 0 ? m_headerValues.Fit(page, {0, left, end, l.maxLines * line},
                                                                       PT_PLAIN, kDetailSize, l.text, l.field)
                                                  : l.text});
        return shown;
    };
    // A heading on each side of one line, boxed across the page; the y below it.
    const auto headings = [&](const CString& left, int leftFlags, int leftSize, const CString& right) {
        const double top = flow.KeepRoom(m_y, flow.LineHeight(leftFlags, leftSize) + kLinesBelowHeading * line);
        const double l = PrintColumnLine(page, top, kFrontLeft, kDetailsMiddle, leftFlags, leftSize, left);
        const double r = PrintColumnLine(page, top, kDetailsRightColumn, kFrontRight, PT_PLAIN | PT_BOLD | PT_ITALIC,
                                         kDetailSize, right);
        const double bottom = std::max(l, r);
        uPPC_PrintBox(InspectionReportUnit(), page, top, kBoxLeft, bottom, kFrontRight);
        return bottom + 0.1;
    };

    m_y += 0.1;
    double top = headings(L"PROPERTY INFORMATION", PT_PLAIN | PT_BOLD | PT_ITALIC, kDetailSize, L"INSPECTION COMPANY");
    // A long description or age can make the left column the longer one: the
    // next section starts below both.
    m_y = flow.PrintColumns(
        top,
        {column(false, {{L"Address: " + inspection.DwellingAddress, L"Dwelling Address", kAddressLines},
                        {kThirteenBlanks + inspection.DwellingCSZ, L"Dwelling Address", kValueLines},
                        {L"Owner(s): " + inspection.ClientAddress, L"Client Address", kValueLines},
                        {L"Description: " + values.description},
                        {L"Reported/Estimated Age: " + values.age}}),
         column(true, {{L"Office: " + m_owner.m_Company},
                       {kThirteenBlanks + m_owner.m_Address1},
                       {kThirteenBlanks + m_owner.m_Address},
                       {L"Inspector: " + GetNameLicensePart(L"Inspector", ownerName)},
                       {L"Tel.: " + m_owner.m_Phone + L"   Lic. No.: " + GetNameLicensePart(L"License", ownerName)},
                       {L""}})});

    top = headings(L"INSPECTION DETAILS", PT_PLAIN | PT_BOLD, kHeadingSize, L" ");
    m_y = flow.PrintColumns(top,
                            {column(false, {{L"Client: " + inspection.ClientName, L"Client Name", kValueLines},
                                            {L"InspectionType: " + inspection.DocType},
                                            {L"Date: " + inspection.DateText + L"       Time: " + inspection.TimeText},
                                            {L"People Present: " + values.peoplePresent}}),
                             column(true, {{L"Status: " + values.status},
                                           {L"Approx. Temperature: " + values.temperature},
                                           {L"Weather/Conditions.: " + values.weather},
                                           {L""},
                                           {L""}})});
}

void CRatedInspectionReport::PrintIntroductionTop(CPrintPage& page)
{
    PrintPageHeader(page, 1);
    m_y = NextY(page.PrintString(m_y, kTextLeft, PT_ITALIC | PT_RIGHT, 10, L""), m_y);
}

void CRatedInspectionReport::PrintIntroductionPage(CPrintPage& page)
{
    const int footerFlags = PT_CENTER | PT_BOLD;
    // Each further sheet has the header and the footer of the first.
    CSheetFlow flow(page, FooterTop(page), [&] {
        PrintFrontFooter(page, footerFlags);
        EndPrintPage(m_printerDC);
        PrintIntroductionTop(page);
        return m_y;
    });
    PrintIntroductionTop(page);
    PrintIntroductionDetails(page, flow);
    PrintSectionHeading(page, flow, L"INTRODUCTION", true);
    m_y = PrintTextColumns(flow, m_y, rated_texts::IntroductionLeft(), rated_texts::IntroductionRight());
    PrintSectionHeading(page, flow, L"REPORT TERMINOLOGY", true);
    m_y = PrintTextColumns(flow, m_y, rated_texts::TerminologyLeft(), rated_texts::TerminologyRight());
    PrintSectionHeading(page, flow, L"NATURE OF THE FRANCHISE RELATIONSHIP", true);
    m_y = flow.PrintLine(m_y, kFrontLeft, kFrontRight, PT_PLAIN, kTextSize, rated_texts::kFranchiseRelationship);
    PrintFrontFooter(page, footerFlags);
}

void CRatedInspectionReport::PrintLimitationsPage(CPrintPage& page)
{
    constexpr double kTop = 0.1;
    const int footerFlags = PT_CENTER;
    // Without a header on its further sheets either.
    CSheetFlow flow(page, FooterTop(page), [&] {
        PrintFrontFooter(page, footerFlags);
        EndPrintPage(m_printerDC);
        return kTop;
    });
    m_y = kTop;
    PrintSectionHeading(page, flow, L"GENERAL INSPECTION LIMITATIONS", false);
    m_y = PrintTextColumns(flow, m_y, rated_texts::LimitationsLeft(), rated_texts::LimitationsRight());
    PrintSectionHeading(page, flow, L"MOLD AND MICROBIAL ELEMENTS / EXCLUSIONS", false);
    m_y = flow.PrintColumns(m_y, {TextColumn(kFrontLeft, kFrontRight, rated_texts::MoldExclusions())});
    m_y = flow.PrintLine(m_y, kFrontLeft, kFrontRight, PT_PLAIN | PT_BOLD, kDetailSize, L"ADDITIONAL COMMENTS");
    PrintFrontFooter(page, footerFlags);
}
