/*
 * Draws the cover and the page headers of the Texas forms from a layout's measures, and works out
 * the room they leave. On the cover, a y in inches passes from part to part, so a longer text
 * pushes down what follows; NextY falls back to the starting y where a text was refused. The two
 * Measure functions run the same printing code on a measuring page, so a change to the drawing
 * reaches the measured heights too. The cover's closing rules stand apart from that chain, in
 * pixels up from the page's bottom, so the caller has to keep the texts above them.
 */
#include "forms/TexasFormPage.h"

#include <algorithm>

#include "common/OwnerInfo.h"
#include "common/TexasFormTexts.h"
#include "datastore/InspectionTable.h"
#include "datastore/OptionsTable.h"
#include "forms/FormValue.h"
#include "printing/MeasuringPage.h"
#include "printing/PageMeasures.h"
#include "printing/PrintPage.h"

namespace {

constexpr double kRight = 8.0;
// Kept between a value and the text that follows it on its line.
constexpr double kBlank = 0.05;
constexpr int kRuleWidth3 = 3;
constexpr double kBoxSide = 0.2;
// The check boxes' left edges, and where each one's X goes, from the row's left.
constexpr double kBoxOffset[] = {0.0, 0.28, 0.56, 0.84};
constexpr double kMarkI = 0.06;
constexpr double kMarkNI = 0.35;
constexpr double kMarkNP = 0.63;
constexpr double kMarkR = 0.91;

bool StartsWith(const CString& text, const wchar_t* prefix)
{
    return text.Find(prefix) == 0;
}

}  // namespace

const wchar_t kTexasAdditionalInformation[] = L"ADDITIONAL INFORMATION PROVIDED BY INSPECTOR";

double PrintTexasCoverTop(CPrintPage& page, const TexasFormLayout& layout, const COwnerInfo& owner,
                          const CString& fileNumber, CValuePrinter& values)
{
    const double left = layout.left;
    double y = NextY(page.PrintString(0, left, PT_RIGHT | PT_ITALIC, layout.captionSize, L""), 0);
    const auto line = [&](const CString& text) {
        y = NextY(page.PrintString(y, left, PT_BOLD | PT_CENTER, layout.size, text), y);
    };
    if (GetOptions()->PrintCompanyInfo) {
        line(owner.m_Company);
        line(owner.m_Address1);
        // An empty or one-blank second address takes no line, so the block has four or five lines.
        if (owner.m_Address2 > CString(L" "))
            line(owner.m_Address2);
        line(owner.m_Address);
        line(owner.m_Phone);
    } else {
        // Four blank lines match the four company lines without a second address, so the title
        // starts at about the same height either way.
        for (int k = 0; k < 4; ++k)
            line(L" ");
    }
    const double title =
        page.PrintString(y, left, PT_BOLD | PT_CENTER, layout.titleSize, L"PROPERTY INSPECTION REPORT");
    const double label = page.PrintString(y, layout.fileLabelX, PT_PLAIN | PT_BOLD, layout.size, L"File #:");
    // The number keeps to its line, up to the edge of the printable area.
    const double number = values.Print(page, {y, layout.fileNumberX, page.GetPageWidthInches(), 0.0}, PT_RIGHT,
                                       layout.size, fileNumber, L"File #");
    // The rule stays below the title, the tallest of the three.
    y = std::max({NextY(title, y), NextY(label, y), NextY(number, y)}) + 0.1;
    page.PrintLine(y, left, y, kRight, kRuleWidth3, 0);
    return y;
}

double PrintTexasRowValues(CPrintPage& page, const TexasFormLayout& layout, double y, const CString& label,
                           const CString& value, double valueRight)
{
    const double labelBottom =
        NextY(page.PrintStringInRect(y, layout.left, 0, layout.labelRight, PT_PLAIN | PT_BOLD, layout.size, label), y);
    // The lower end counts: a value that wraps to two lines beside a one-line label moves the
    // row's rule down.
    return std::max(labelBottom,
                    NextY(page.PrintStringInRect(y, layout.valueX, 0, valueRight, PT_PLAIN, layout.size, value), y));
}

double PrintTexasRowCaption(CPrintPage& page, const TexasFormLayout& layout, double v, const CString& caption,
                            int captionFlags)
{
    page.PrintLine(v + 0.05, layout.valueX, v + 0.05, kRight, kRuleWidth3, 0);
    const double y = v + 0.05;
    return NextY(page.PrintString(y + 0.02, layout.valueX, captionFlags, layout.captionSize, caption), y);
}

double PrintTexasCoverRow(CPrintPage& page, const TexasFormLayout& layout, double y, const CString& label,
                          const CString& value, const CString& caption, int captionFlags)
{
    return PrintTexasRowCaption(page, layout, PrintTexasRowValues(page, layout, y, label, value), caption,
                                captionFlags);
}

double PrintTexasCoverTexts(CPrintPage& page, const TexasFormLayout& layout, double y, const CString& legalText)
{
    const double left = layout.left;
    y += 0.05;
    page.PrintLine(y, left, y, kRight, kRuleWidth3, 0);
    // A text refused for want of room leaves the cover where it was.
    y = NextY(page.PrintString(y + 0.05, left, PT_PLAIN, layout.size, legalText), y);
    // For a legal text that ends at 8.00, the double rule stands at 8.05 and 8.07 and the title
    // starts at 8.12. The y returned below the title is where the notes begin.
    page.PrintLine(y + 0.05, left, y + 0.05, kRight, kRuleWidth3, 0);
    page.PrintLine(y + 0.07, left, y + 0.07, kRight, kRuleWidth3, 0);
    return NextY(page.PrintString(y + 0.12, left, PT_CENTER, layout.size, kTexasAdditionalInformation), y);
}

double PrintTexasCover(CPrintPage& page, const TexasFormLayout& layout, const CInspectionTable& inspection,
                       const COwnerInfo& owner, CValuePrinter& values)
{
    double y = PrintTexasCoverTop(page, layout, owner, inspection.InspectionNum, values);
    y = PrintTexasCoverRow(page, layout, y + 0.05, L"Prepared For:", inspection.ClientName, L"(Name of Client)",
                           PT_CENTER);
    y = PrintTexasCoverRow(page, layout, y, L"Concerning:", inspection.DwellingAddress + L", " + inspection.DwellingCSZ,
                           L"(Address or Other Identification of Inspected Property))", PT_CENTER);
    // The lower of the inspector's name and the date sets the rule.
    // The date may reach the rule's end, so that a long one stays on its line.
    const double date =
        NextY(page.PrintStringInRect(y, layout.dateX, 0, kRight, PT_PLAIN, layout.size, inspection.DateText), y);
    // A long name wraps before the date.
    const double v = std::max(PrintTexasRowValues(page, layout, y, L"By:", owner.m_Name, layout.dateX - kBlank), date);
    const CString inspector = L"(Name and License Number of Inspector)";
    // With dateCaptionX set, the date's caption has its own place and the lower of the two
    // captions ends the row. Without it, one string holds both captions 50 blanks apart, so the
    // date's place shifts with the type's width.
    if (layout.dateCaptionX > 0.0) {
        y = PrintTexasRowCaption(page, layout, v, inspector, PT_PLAIN);
        const double top = v + 0.05;
        const double caption = page.PrintString(top, layout.dateCaptionX, PT_PLAIN, layout.captionSize, L"(Date)");
        y = std::max(y, NextY(caption, top));
    } else {
        y = PrintTexasRowCaption(page, layout, v, inspector + CString(L' ', 50) + L"(Date)", PT_PLAIN);
    }
    y = PrintTexasCoverRow(page, layout, y, L"  ", L" ",
                           L"(Name, License Number and Signature of Sponsoring Inspector, if required)", PT_PLAIN);
    return PrintTexasCoverTexts(page, layout, y, GetOptions()->LegalText);
}

double MeasureTexasCover(CPrintPage& page, const TexasFormLayout& layout, const CInspectionTable& inspection,
                         const COwnerInfo& owner, CValuePrinter& values)
{
    CMeasuringPage measuring(page);
    return PrintTexasCover(measuring, layout, inspection, owner, values);
}

int TexasCoverRulesRow(const CPrintPage& page, int pageHeightPx)
{
    // At 300 pixels per inch on a page 3300 tall, the row is 3300 - 225 = 3075, or 10.25 in.;
    // int() drops a part of a pixel.
    return pageHeightPx - int(page.GetPixelsPerInchY() * 0.75);
}

int PrintTexasCoverRules(CPrintPage& page, int pageHeightPx, int leftPx)
{
    const int perInch = page.GetPixelsPerInchY();
    const int row = TexasCoverRulesRow(page, pageHeightPx);
    page.PrintLinePx(row, leftPx, row, 8 * perInch, kRuleWidth3, 0);
    // The distance is 5 pixels whatever the resolution: about 0.017 in. at 300 per inch, half that
    // at 600. The row returned is the upper one.
    page.PrintLinePx(row + 5, leftPx, row + 5, 8 * perInch, kRuleWidth3, 0);
    return row;
}

double PrintTexasPageHeader(CPrintPage& page, const TexasFormLayout& layout, const CInspectionTable& inspection, int n,
                            int printedNumber, const CString& heading, double& noticeRoom, CValuePrinter& values)
{
    const double top = layout.headerTop;
    const double left = layout.left;
    // The identification line's values keep to their places on the one line.
    const double line = page.PrintString(top, left, PT_PLAIN | PT_BOLD, layout.size, L"Report Identification");
    const double address =
        values.Print(page, {top, layout.addressX, layout.documentX - kBlank, 0.0}, 0, layout.size,
                     inspection.DwellingAddress + L", " + inspection.DwellingCSZ, L"Report Identification");
    const double document = values.Print(page, {top, layout.documentX, layout.pageNumberX - kBlank, 0.0}, 0,
                                         layout.size, L"Doc# " + inspection.InspectionNum, L"Doc#");
    const double number = values.Print(page, {top, layout.pageNumberX, page.GetPageWidthInches(), 0.0}, PT_BOLD,
                                       layout.size, FormatString(L"Page %d", printedNumber), L"Page");
    double y = std::max({NextY(line, top), address, document, number});
    // The header with n of 2 prints the notice and stores its height in noticeRoom; other pages
    // add that height as blank room, which keeps their column header level with page 2's. The
    // caller has to keep the variable between calls and print page 2 first, or the other headers
    // use whatever it held before.
    if (n == 2) {
        const double below = NextY(page.PrintString(y, left, PT_PLAIN, layout.size, kTexasItemsNotice), y);
        noticeRoom = below - y;
        y = below;
    } else {
        y += noticeRoom;
    }
    const double y1 = NextY(page.PrintString(y, left, PT_PLAIN | PT_BOLD, 11,
                                             L"I = Inspected  NI = Not Inspected  NP = Not Present  R = Not "
                                             L"Functioning or In Need of Repair"),
                            y);
    const double boxBottom = y1 + 0.25;
    page.PrintBox(y1, left, boxBottom, layout.columnBoxRight, 1, 0, 0);
    page.PrintLine(y1, left, boxBottom, left, 1, 0);
    y = NextY(page.PrintString(y1 + 0.05, layout.columnHeaderX, PT_PLAIN | PT_BOLD, layout.size,
                               L"I   NI  NP   R       Inspection Item        Comments"),
              y1 + 0.05);
    // What follows starts below the box, whose bottom a small header text ends above.
    y = std::max(y, boxBottom);
    // An empty heading takes no room; y stays at the box's bottom or the column header's end,
    // whichever is lower.
    if (!heading.IsEmpty())
        y = NextY(page.PrintString(y, layout.headingX, PT_BOLD | PT_CENTER, layout.headingSize, heading), y);
    return y;
}

double TexasBodyRoom(const CPrintPage& page, double fixedLimit, double headerBottom, int footerRow)
{
    constexpr double kFooterGap = 0.05;  // kept between a page's last item and its footer
    const double footer = double(footerRow) / page.GetPixelsPerInchY();
    // With the footer at row 3075 of 300 per inch, 10.25 in., and a header ending at 2.50, 10.25 -
    // 0.05 - 2.50 leaves 7.70; a fixed limit of 7.50 would win, one of 8.00 would not. A header
    // that reaches the footer gives a negative room.
    return std::min(fixedLimit, footer - kFooterGap - headerBottom);
}

double MeasureTexasPageHeader(CPrintPage& page, const TexasFormLayout& layout, const CInspectionTable& inspection,
                              int n, const CString& heading, CValuePrinter& values)
{
    CMeasuringPage measuring(page);
    // Starts at 0, so for n other than 2 the result leaves out the notice's room; for 2 the notice
    // itself is measured.
    double noticeRoom = 0.0;
    return PrintTexasPageHeader(measuring, layout, inspection, n, n, heading, noticeRoom, values);
}

void PrintTexasCheckBoxes(CPrintPage& page, double y, double left, int markSize, const CString& rating)
{
    for (double offset : kBoxOffset) {
        const double x = left + offset;
        page.PrintBox(y, x, y + kBoxSide, x + kBoxSide, 1, 0, 0);
        page.PrintLine(y, x, y + kBoxSide, x, 1, 0);
    }
    const auto mark = [&](double x) { page.PrintString(y + 0.01, left + x, PT_PLAIN, markSize, L"X"); };
    if (StartsWith(rating, L"I ") || StartsWith(rating, L"R ") || StartsWith(rating, L"C "))
        mark(kMarkI);
    else if (StartsWith(rating, L"NI"))
        mark(kMarkNI);
    else if (StartsWith(rating, L"NP"))
        mark(kMarkNP);
    if (StartsWith(rating, L"R"))
        mark(kMarkR);
}
