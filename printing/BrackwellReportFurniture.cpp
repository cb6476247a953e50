// The fixed parts of the franchise report's pages: the cover, the header of
// the second page, the header of later pages and every page's footer.
#include "common/ReportCaptions.h"
#include "datastore/InspectionTable.h"
#include "datastore/OptionsTable.h"
#include "platform/printkit/GdiTypes.h"
#include "printing/BrackwellItems.h"
#include "printing/BrackwellReport.h"
#include "printing/PageMeasures.h"
#include "printing/PrintPage.h"
#include "printing/ReportLogo.h"

namespace {

const wchar_t kFranchiseName[] = L"Brackwell";
constexpr int kRuleWidthPx = 3;
// Where the items of pages after the second begin.
constexpr double kLaterItemsTop = 1.75;

bool AboveBlank(const CString& text)
{
    return text.Compare(L" ") > 0;
}

constexpr int kCoverSize = 12;
// An address's next lines stand at least this far apart, the city taking at
// most two lines; the narrow column of the real estate company holds more.
constexpr double kCityOffset = 0.25;
constexpr int kCityLines = 2;
constexpr int kNarrowValueLines = 5;

}  // namespace

void CBrackwellReport::PrintPageNumber(CPrintPage& page, int p)
{
    page.PrintString(0, kBrackwellLeft, PT_BOLD | PT_RIGHT, 10,
                     FormatString(L"Page: %d of %d", m_nStartPageNumber + p, m_nStartPageNumber + m_nPageCount - 1));
}

// "Brackwell", then the owner's first address line, the rest of the address
// and the telephone; the y below the last.
double CBrackwellReport::PrintFranchiseLines(CPrintPage& page, int nameSize, int size)
{
    double y = NextY(page.PrintString(0.25, kBrackwellLeft, PT_BOLD | PT_CENTER, nameSize, kFranchiseName), 0.25);
    for (const CString* line : {&m_owner.m_Address1, &m_owner.m_Address, &m_owner.m_Phone})
        y = NextY(page.PrintString(y, kBrackwellLeft, PT_BOLD | PT_CENTER, size, *line), y);
    return y;
}

// Rules run from 0.25 in. for 7.5 in., 3 pixels wide.
void CBrackwellReport::PrintRuleAtPx(CPrintPage& page, int y)
{
    const int left = int(0.25 * page.GetPixelsPerInchX());
    page.PrintLinePx(y, left, y, left + int(7.5 * page.GetPixelsPerInchX()), kRuleWidthPx, PS_SOLID);
}

void CBrackwellReport::PrintHeaderRule(CPrintPage& page, double y)
{
    const int perInch = page.GetPixelsPerInchY();
    const int rule = int(y * perInch + 5);
    PrintRuleAtPx(page, rule);
    m_y = double(rule) / perInch;
}

void CBrackwellReport::PrintCompanyBlock(CPrintPage& page)
{
    const auto line = [&](int size, const CString& text) {
        m_y = NextY(page.PrintString(m_y, kBrackwellLeft, PT_BOLD | PT_CENTER, size, text), m_y);
    };
    if (!GetOptions()->PrintCompanyInfo) {
        for (int size : {14, 12, 12, 12})
            line(size, L" ");
        return;
    }
    PrintReportLogo(page);
    line(14, m_owner.m_Company);
    line(12, m_owner.m_Address1);
    if (AboveBlank(m_owner.m_Address2))
        line(12, m_owner.m_Address2);
    line(12, m_owner.m_Address);
    if (m_owner.m_Phone.GetLength() > 3)
        line(12, m_owner.m_Phone);
}

void CBrackwellReport::PrintCoverFields(CPrintPage& page)
{
    const ReportCaptions captions = ReportCaptionsOf(*GetOptions());
    const auto label = [&captions](int number) { return captions[number] + L":"; };
    const CInspectionTable& inspection = *m_pInspection;
    const bool address = AboveBlank(inspection.ClientAddress);
    const bool agent = AboveBlank(inspection.ClientsAgent);
    const bool company = AboveBlank(inspection.RealEstateCompany);
    const auto row = [&](double step, std::initializer_list<HeaderField> fields) {
        return m_headerValues.PrintRow(page, m_y, step, kCoverSize, fields);
    };
    m_y += 0.5;
    m_y = row(0.5, {{1.0, 2.25, 4.5, label(6), {{inspection.InspectionNum}}},
                    {4.5, 5.75, 8.0, L"Inspector:", {{m_owner.m_Name}}}});
    m_y = row(0.5, {{1.0, 2.25, 4.5, label(8), {{inspection.DateText}}}});
    m_y = row(0.75, {{1.0,
                      2.25,
                      7.0,
                      label(1),
                      {{inspection.DwellingAddress}, {inspection.DwellingCSZ, kCityOffset, kCityLines}}}});
    // The client's address and city stand below the name, in its column.
    CString addressName = label(2);
    addressName.TrimRight(L':');
    std::vector<HeaderLine> client{{inspection.ClientName}};
    if (address) {
        client.push_back({inspection.ClientAddress, kCityOffset, 3, addressName});
        client.push_back({inspection.ClientCSZ, 2 * kCityOffset, kCityLines, addressName});
    }
    m_y = row(address ? 1.0 : 0.5, {{1.0, 2.25, 4.5, label(7), client}});
    m_y = row(agent || company ? 0.75 : 0.0,
              {{1.0, 2.25, 4.5, label(3), {{inspection.ClientsAgent}}, agent},
               {4.5, 5.75, 7.0, label(5), {{inspection.RealEstateCompany, 0.0, kNarrowValueLines}}, company}});
}

void CBrackwellReport::PrintCoverPage(CPrintPage& page)
{
    PrintPageNumber(page, 0);
    PrintHeaderRule(page, PrintFranchiseLines(page, 13, 10));
    PrintCompanyBlock(page);
    PrintCoverFields(page);
    page.PrintString(m_y, kBrackwellLeft, PT_PLAIN, 10, GetOptions()->LegalText);
    PrintPageFooter(page);
}

void CBrackwellReport::PrintSecondPageHeader(CPrintPage& page)
{
    PrintReportLogo(page);
    PrintPageNumber(page, 1);
    PrintHeaderRule(page, PrintFranchiseLines(page, 13, 10));
    m_y = NextY(page.PrintString(m_y, kBrackwellLeft, PT_BOLD | PT_CENTER, 12, L" "), m_y) + 0.15;
}

void CBrackwellReport::PrintPageHeader(CPrintPage& page, int pageNumber)
{
    PrintPageNumber(page, pageNumber - 1);
    PrintFranchiseLines(page, 14, 14);
    m_y = kLaterItemsTop;
}

// The rule 1 in. above the bottom of the sheet and the options' footer text
// below it, printed as it is: it is no format.
void CBrackwellReport::PrintPageFooter(CPrintPage& page)
{
    const int rule = m_nPageHeightPx - page.GetPixelsPerInchY();
    PrintRuleAtPx(page, rule);
    page.PrintfAtRowPx(rule + 15, 1, PT_CENTER, 8, L"%s", GetOptions()->FooterText);
}
