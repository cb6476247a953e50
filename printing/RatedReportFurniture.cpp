// The rated report's page header (the two logos, the report number and the
// page's title) and its footer line.
#include "common/EditionFolders.h"
#include "datastore/InspectionTable.h"
#include "datastore/OptionsTable.h"
#include "printing/HeaderValues.h"
#include "printing/PageMeasures.h"
#include "printing/PictureFile.h"
#include "printing/PrintPage.h"
#include "printing/PrinterCE.h"
#include "printing/RatedInspectionReport.h"

namespace {

constexpr double kLogoTop = 0.25;
// Each logo keeps to its half of the header, however large its file.
constexpr double kLogoHeight = 1.25;
struct Logo {
    const wchar_t* file;
    double left;
    double right;
    int scaling;
};
const Logo kLeftLogo{L"Logos\\Logo1.jpg", 0.5, 3.9, 400};
const Logo kRightLogo{L"Logos\\Logo2.jpg", 4.0, 7.75, 200};
// The report's number below the right logo: at most two lines.
constexpr double kNumberLeft = 5.25;
constexpr int kNumberSize = 9;
constexpr int kNumberLines = 2;
// The footer's category label, right of the footer text.
constexpr double kLabelLeft = 5.875;
constexpr double kLabelRight = 7.375;
constexpr int kFooterSize = 7;

// The logo's bottom; kLogoTop when its file is missing.
double PrintLogo(CPrintPage& page, const Logo& logo)
{
    const CString path = FirstEditionFile(logo.file);
    if (path.IsEmpty())
        return kLogoTop;
    const PicturePlace place{logo.right - logo.left, kLogoHeight};
    return PrintPictureFile(InspectionReportUnit(), page, path, logo.left, kLogoTop, L"UpperLeft", logo.scaling,
                            L"Print", place);
}

}  // namespace

void CRatedInspectionReport::PrintPageHeader(CPrintPage& page, int pageNumber)
{
    uPPC_InitPrinterCE(InspectionReportUnit());
    m_y = PrintLogo(page, kLeftLogo);
    const double right = PrintLogo(page, kRightLogo);
    m_y = std::max(m_y, right);
    m_y = std::max(m_y, PrintReportNumber(page, right, 0));
    const int entry = pageNumber - 2;
    if (entry >= 0 && entry < m_pageTitles.GetSize())
        m_y =
            NextY(page.PrintString(m_y, kTextLeft, PT_PLAIN | PT_BOLD, kPageTitleSize, m_pageTitles.GetAt(entry)), m_y);
}

double CRatedInspectionReport::PrintReportNumber(CPrintPage& page, double top, int measure)
{
    const double line = OneLineHeight(page, kNumberLeft, PT_PLAIN, kNumberSize);
    const HeaderColumn column{top, kNumberLeft, kTextRight, kNumberLines * line};
    return m_headerValues.Print(page, column, PT_PLAIN | PT_BOLD | measure, kNumberSize,
                                L"Report ID# " + m_pInspection->InspectionNum, L"Doc #");
}

double CRatedInspectionReport::HeaderGrowth(CPrintPage& page)
{
    const double line = OneLineHeight(page, kNumberLeft, PT_PLAIN, kNumberSize);
    return std::max(0.0, PrintReportNumber(page, 0, PT_MEASURE) - line);
}

double CRatedInspectionReport::FooterTop(const CPrintPage& page) const
{
    const int r = page.GetPixelsPerInchY();
    return double(m_nPageHeightPx + 5 - int(0.75 * r)) / r;
}

void CRatedInspectionReport::PrintPageFooter(CPrintPage& page, const CString& title, const CString& pageText)
{
    const double y = FooterTop(page);
    page.PrintStringInRect(y, 0.375, 0, 1.375, PT_PLAIN, 7, L"    ");
    page.PrintStringInRect(y, 2.375, 0, 5.875, PT_CENTER | PT_ITALIC, 7, GetOptions()->FooterText);
    // The category's label keeps to one line below the footer's top: a long
    // title is cut at a word, its page number always shown.
    const double line = OneLineHeight(page, kLabelLeft, PT_PLAIN, kFooterSize);
    m_y = m_headerValues.Print(page, {y, kLabelLeft, kLabelRight, line}, PT_RIGHT, kFooterSize, title,
                               L"Category title", L": " + pageText + L".1");
}
