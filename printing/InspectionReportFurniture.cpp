// The fixed parts of the general report's pages: the cover, the logo header
// of page 2, the header of later pages and every page's footer.
#include <QDate>
#include <algorithm>

#include "common/EditionFolders.h"
#include "common/ReportCaptions.h"
#include "datastore/InspectionTable.h"
#include "datastore/OptionsTable.h"
#include "printing/InspectionReport.h"
#include "printing/PageMeasures.h"
#include "printing/PictureFile.h"
#include "printing/PrintPage.h"

namespace {

// Tried first, at its own size; then the logo of each edition folder, at
// double size. The first that opens is printed.
const wchar_t kImagesLogo[] = L"C:\\images\\logos\\logo1.jpg";
constexpr double kLogoTop = 0.1;
// The rule below a page header's title.
constexpr double kBelowHeaderTitle = 0.132;
// What the logo leaves free above the rule below it.
constexpr double kLogoGap = 0.05;
constexpr int kHeaderSize = 10;
// The most lines the dwelling address takes in a page header, and what it
// leaves free beside it.
constexpr int kHeaderAddressLines = 3;
// The page number of a page header, and the most pages whose number it
// leaves room for (a report of a thousand pages is not printed).
const wchar_t kPageNumberFormat[] = L"Page: %d of %d ";
constexpr int kMostPages = 999;
constexpr double kHeaderAddressGap = 0.1;
// Where the body of a later page begins, and how far at least below the
// header's last rule.
constexpr double kBodyTop = 1.15;
constexpr double kBelowHeaderRule = 0.09;
// The body of the first body page begins this far below the page number's
// line, or this far below the report's title when the address above it grew.
constexpr double kLogoHeaderBody = 0.55;
constexpr double kBelowLogoHeaderTitle = 0.27;

// The captions' places in ReportCaptions, from 0.
enum Label { DWELLING, CLIENT_ADDRESS, AGENT, DOC_TYPE, REAL_ESTATE, DOC_NUMBER, CLIENT_NAME, DATE };

bool AboveBlank(const CString& text)
{
    return text.Compare(L" ") > 0;
}

CString PrintDate()
{
    const QDate today = QDate::currentDate();
    return FormatString(L"%d/%d/%d", today.month(), today.day(), today.year());
}

// The bottom of a page header's first line, where the date stands.
double DateLineBottom(CPrintPage& page)
{
    return NextY(page.PrintString(0, kTextLeft, PT_ITALIC | PT_MEASURE, kHeaderSize, PrintDate()), 0);
}

// Rows of the cover stand this far apart while their values take one line.
constexpr double kCoverRowStep = 0.5;
// The city line of an address stands this far below the address's top, and
// takes at most two lines.
constexpr double kCoverCityOffset = 0.25;
constexpr int kCoverCityLines = 2;
constexpr int kCoverSize = 12;

}  // namespace

CString CInspectionReport::FindLogo(int& scaling)
{
    if (PictureFileOpens(kImagesLogo)) {
        scaling = 100;
        return kImagesLogo;
    }
    for (size_t folder = 0; folder < kEditionFolders.size(); ++folder) {
        const CString path = EditionFile(folder, L"Logos\\logo1.jpg");
        if (PictureFileOpens(path)) {
            scaling = 200;
            return path;
        }
    }
    return CString();
}

CString CInspectionReport::ReportTitle() const
{
    return options.reportName.IsEmpty() ? m_pInspection->DocType : options.reportName;
}

CString CInspectionReport::PageNumberText(int shownNumber) const
{
    return FormatString(kPageNumberFormat, shownNumber, TotalPages());
}

void CInspectionReport::PrintCoverPage(CPrintPage& page)
{
    const COptionsTable* settings = GetOptions();
    const CInspectionTable& inspection = *m_pInspection;
    const ReportCaptions captions = ReportCaptionsOf(*settings);

    double y = page.PrintString(0, kTextLeft, PT_ITALIC | PT_RIGHT, 10, PageNumberText(m_nStartPageNumber));

    if (settings->PrintCompanyInfo) {
        int scaling = 100;
        const CString logo = FindLogo(scaling);
        if (!logo.IsEmpty())
            y = PrintPictureFile(InspectionReportUnit(), page, logo, 0, kLogoTop, L"UpperLeft", scaling, L"Print");
        const auto line = [&](int size, const CString& text) {
            y = NextY(page.PrintString(y, kTextLeft, PT_BOLD | PT_CENTER, size, text), y);
        };
        line(14, m_owner.m_Company);
        line(12, m_owner.m_Address1);
        if (AboveBlank(m_owner.m_Address2))
            line(12, m_owner.m_Address2);
        line(12, m_owner.m_Address);
        line(12, m_owner.m_Phone);
    } else {
        for (int size : {14, 12, 12, 12})
            y = NextY(page.PrintString(y, kTextLeft, PT_BOLD | PT_CENTER, size, L" "), y);
    }

    y += 0.5;
    PrintReportRule(page, y - 0.22);

    const SYSTEMTIME& date = inspection.InspectionDate;
    const CString dateText = FormatString(L"%d/%d/%d", date.wMonth, date.wDay, date.wYear);
    const auto label = [&](int i) { return captions.text[static_cast<size_t>(i)] + L":"; };
    const auto field = [&](double left, double right, int i, std::vector<HeaderLine> lines, bool shown = true) {
        return HeaderField{left, left + 1.25, right, label(i), std::move(lines), shown};
    };
    const auto row = [&](std::initializer_list<HeaderField> fields) {
        y = m_headerValues.PrintRow(page, y, kCoverRowStep, kCoverSize, fields);
    };
    row({field(0.5, 4.0, DOC_NUMBER, {{inspection.InspectionNum}}),
         HeaderField{4.0, 5.25, 7.5, L"Inspector:", {{m_owner.m_Name}}}});
    row({field(0.5, 4.0, DATE, {{dateText}}),
         field(4.0, 7.5, CLIENT_ADDRESS,
               {{inspection.ClientAddress}, {inspection.ClientCSZ, kCoverCityOffset, kCoverCityLines}},
               AboveBlank(inspection.ClientAddress))});
    row({field(0.5, 4.0, CLIENT_NAME, {{inspection.ClientName}}),
         field(4.0, 7.5, AGENT, {{inspection.ClientsAgent}}, AboveBlank(inspection.ClientsAgent))});
    row({field(0.5, 7.0, DWELLING,
               {{inspection.DwellingAddress}, {inspection.DwellingCSZ, kCoverCityOffset, kCoverCityLines}})});
    row({field(0.5, 7.0, REAL_ESTATE, {{inspection.RealEstateCompany}}, AboveBlank(inspection.RealEstateCompany))});
    y += 0.25;

    double scaling = 100.0;
    const CString photo = FirstTagPicture(inspection.GeneralComment, scaling, L"Unknown embedded tag found.");
    if (!photo.IsEmpty() && PictureOpensOrNoted(photo)) {
        // The photo keeps to the room above the footer that the legal text
        // below it leaves.
        const double legalHeight =
            MeasuredHeight(page.PrintString(y, kTextLeft, PT_PLAIN | PT_MEASURE, 10, settings->LegalText), y);
        const double room = double(FooterBase(page)) / page.GetPixelsPerInchY() - y - legalHeight;
        const PicturePlace place{kPictureRight - kTextLeft, room > 0.5 ? room : 0.5};
        y = PrintPictureFile(InspectionReportUnit(), page, photo, kTextLeft, y, L"UpperLeft", int(scaling), L"Print",
                             place);
    }
    page.PrintString(y, kTextLeft, PT_PLAIN, 10, settings->LegalText);
    PrintPageFooter(page, 1);
}

// The date at the left and the page number at the right of a page header's
// first line, and the dwelling address centred between them: it wraps in
// the room they leave it on both sides alike (the widest page number's room
// on every page), so that an address of one line stands where it always
// stood. The y below the address.
double CInspectionReport::PrintHeaderAddress(CPrintPage& page, int shownNumber, int flags)
{
    const CString date = PrintDate();
    const CString number = PageNumberText(shownNumber);
    const double dateEnd = TextWidth(page, PT_ITALIC, kHeaderSize, date) + kTextLeft;
    const CString widest = FormatString(kPageNumberFormat, kMostPages, kMostPages);
    const double numberStart = kTextRight - TextWidth(page, PT_ITALIC, kHeaderSize, widest);
    page.PrintString(0, kTextLeft, PT_ITALIC | flags, kHeaderSize, date);
    page.PrintString(0, kTextLeft, PT_ITALIC | PT_RIGHT | flags, kHeaderSize, number);
    const double middle = (kTextLeft + kTextRight) / 2;
    const double half = std::min(middle - dateEnd, numberStart - middle) - kHeaderAddressGap;
    const double line = MeasuredHeight(page.PrintString(0, 0, PT_MEASURE, kHeaderSize, L"X"), 0);
    const HeaderColumn column{0, middle - half, middle + half, kHeaderAddressLines * line};
    return m_headerValues.Print(page, column, PT_ITALIC | PT_CENTER | flags, kHeaderSize,
                                m_pInspection->DwellingAddress, DwellingLabel());
}

double CInspectionReport::TextWidth(CPrintPage& page, int flags, int size, const CString& text)
{
    page.PrintStringInRect(0, kTextLeft, 0, kTextRight, flags | PT_MEASURE | PT_SINGLELINE, size, text);
    return page.GetTextEnd(true, false) - kTextLeft;
}

CString CInspectionReport::DwellingLabel() const
{
    return ReportCaptionsOf(*GetOptions()).text[DWELLING];
}

double CInspectionReport::LogoHeaderBodyTop(CPrintPage& page, int flags)
{
    const double dateBottom = DateLineBottom(page);
    const double y = PrintHeaderAddress(page, m_nStartPageNumber + 1, flags);
    const double titleBottom = NextY(page.PrintString(y, kTextLeft, PT_BOLD | PT_CENTER | flags, 14, ReportTitle()), y);
    // Below the page number's line, or below the title when the address grew.
    return std::max(dateBottom + kLogoHeaderBody, titleBottom + kBelowLogoHeaderTitle);
}

void CInspectionReport::PrintLogoHeader(CPrintPage& page)
{
    const double dateBottom = DateLineBottom(page);
    m_y = LogoHeaderBodyTop(page, 0);
    int scaling = 100;
    const CString logo = FindLogo(scaling);
    if (!logo.IsEmpty()) {
        // The logo keeps below the date line and above the rule the page's
        // first item draws at its top.
        const double top = std::max(kLogoTop, dateBottom);
        const PicturePlace place{kTextRight, std::max(m_y - top - kLogoGap, 0.01)};
        PrintPictureFile(InspectionReportUnit(), page, logo, 0, top, L"UpperLeft", scaling, L"Print", place);
    }
}

double CInspectionReport::PageHeaderBodyTop(CPrintPage& page, int pageNumber, const CString* title, int flags)
{
    double y = PrintHeaderAddress(page, m_nStartPageNumber + pageNumber - 1, flags);
    y = NextY(page.PrintString(y, kTextLeft, PT_BOLD | PT_CENTER | flags, 14, ReportTitle()), y);
    const bool measure = (flags & PT_MEASURE) != 0;
    if (title) {
        y += 0.1;
        const double ruleAbove = y;
        if (!measure)
            PrintReportRule(page, y);
        y += 0.1;
        y = NextY(page.PrintString(y, kTextLeft, PT_BOLD | PT_CENTER | flags, 14, *title), y);
        // Between the rules above and below the title.
        const int entry = pageNumber - 2;
        if (!measure)
            PrintPicturesBesideTitle(InspectionReportUnit(), page, m_pagePictures.GetAt(entry),
                                     int(m_pageScalings[size_t(entry)]), ruleAbove, y + kBelowHeaderTitle);
    }
    y += kBelowHeaderTitle;
    if (!measure)
        PrintReportRule(page, y);
    return std::max(kBodyTop, y + kBelowHeaderRule);
}

void CInspectionReport::PrintPageHeader(CPrintPage& page, int pageNumber)
{
    const int entry = pageNumber - 2;
    const bool titled = entry >= 0 && entry < m_pageTitles.GetSize();
    const CString title = titled ? m_pageTitles.GetAt(entry) : CString();
    m_y = PageHeaderBodyTop(page, pageNumber, titled ? &title : nullptr, 0);
}

double CInspectionReport::HeaderGrowth(CPrintPage& page, const CStringArray& titles)
{
    const double dateBottom = DateLineBottom(page);
    double growth = LogoHeaderBodyTop(page, PT_MEASURE) - (dateBottom + kLogoHeaderBody);
    for (int i = 0; i < titles.GetSize(); ++i)
        for (const CString& title : {titles.GetAt(i), titles.GetAt(i) + L" (Continued)"})
            growth = std::max(growth, PageHeaderBodyTop(page, 2, &title, PT_MEASURE) - kBodyTop);
    return std::max(growth, 0.0);
}

int CInspectionReport::FooterBase(const CPrintPage& page) const
{
    return m_nPageHeightPx - int(page.GetPixelsPerInchY() * 1.25);
}

void CInspectionReport::PrintPageFooter(CPrintPage& page, int pageNumber)
{
    const int r = page.GetPixelsPerInchY();
    const int b = FooterBase(page);
    const double footerLine = double(b) / r;
    PrintReportRule(page, footerLine);
    if (options.printBorders) {
        const double top = pageNumber == 1 ? 1.55 : pageNumber == 2 ? 0.75 : 0.55;
        uPPC_PrintRule(InspectionReportUnit(), page, kRuleLeft, top, kRuleLeft, footerLine, kRuleWidth);
        uPPC_PrintRule(InspectionReportUnit(), page, kRuleRight, top, kRuleRight, footerLine, kRuleWidth);
    }
    page.PrintString(double(b + 15) / r, kTextLeft, PT_CENTER, 10, GetOptions()->FooterText);
}
