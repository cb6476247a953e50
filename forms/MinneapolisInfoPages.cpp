// The information pages E and F of the disclosure report: the supplemental
// consumer information and the information sheet for sellers, both in the
// Minneapolis wording for either city.
#include "datastore/InspectionTable.h"
#include "forms/MinneapolisLayout.h"
#include "forms/MinneapolisReport.h"
#include "forms/MinneapolisTexts.h"
#include "printing/PrintPage.h"

using namespace MinneapolisLayout;

namespace {

// One run of text on a shared line. It carries no y, because PrintOnOneLine gives the same y to
// all the runs of a line; this is how a bold heading and plain text can stand side by side.
struct LineText {
    double x;
    int flags;
    int size;
    const wchar_t* text;
};

// Texts side by side on the line at y; the y below the rightmost, which the
// texts that follow go from.
double PrintOnOneLine(CPrintPage& page, double y, std::initializer_list<LineText> texts)
{
    // Overwritten by each run, so the result is the y below the last entry, not the lowest of
    // them. List the runs from left to right, with the one that sets the line spacing last: after
    // the 10 point "Sellers: " the page goes on from the 9 point text beside it. An empty list
    // gives y back unchanged.
    double next = y;
    for (const LineText& text : texts)
        next = PrintText(page, y, text.x, text.flags, text.size, text.text);
    return next;
}

double PrintEach(CPrintPage& page, double y, double x, int flags, int size, const TextLines& lines, size_t from = 0)
{
    for (size_t i = from; i < lines.size(); ++i)
        y = PrintText(page, y, x, flags, size, lines[i]);
    return y;
}

}  // namespace

// Works down the page with y as a running cursor: a print call returns the y below its text and
// the next call starts there, plus 0.1 where a new topic begins. A passage that gains a line
// therefore pushes down everything below it, and no check here stops the text at the foot of the
// page.
void CMinneapolisReport::PrintPageE(CPrintPage& page, int pageNumber)
{
    const ConsumerInfoTexts& texts = ConsumerInformation();
    const double y0 = PrintPageHeader(page, 0.25, pageNumber, L"E");
    double y =
        PrintText(page, y0 + 0.05, 0.6, kPlain, 9,
                  L"SUPPLEMENTAL CONSUMER INFORMATION                      (To be included with every disclosure "
                  L"report)");
    // Kept apart from y because the label and the value both start here. The rule is drawn at a1,
    // the bottom of the label, between 1.6 and 5.9, the same edges that bound the value.
    const double addressY = y + 0.1;
    const double a1 = PrintText(page, addressY, 0.5, kPlain, 9, L"Property Address:");
    PrintValue(page, {addressY, 1.6, 5.9}, kPlain, 9, DwellingLine(), L"Property Address");
    page.PrintLine(a1, 1.6, a1, 5.9, 1, 0);
    y = PrintText(page, a1 + 0.1, 0.6, kPlain, 9, texts.introduction);
    y = PrintText(page, y, 0.6, kBold, 9, L"Please read carefully.");

    y = PrintOnOneLine(page, y + 0.1,
                       {{0.6, kBold, 9, L"LEAD-BASED PAINT DISCLOSURE:"}, {3.1, kPlain, 9, texts.leadPaint[0]}});
    y = PrintEach(page, y, 0.6, kPlain, 9, texts.leadPaint, 1);
    for (const TextLines& point : texts.leadPoints)
        y = PrintEach(page, y + 0.1, 0.6, kPlain, 9, point);

    // Rental licensing, boxed.
    y = PrintText(page, y + 0.1, 0.6, kBold, 9, L"RENTAL PROPERTY REQUIREMENTS:");
    // The top of the box is also the y of its first line. The box itself is drawn after the text,
    // because its bottom is known only once the last unlicensed line has been placed.
    const double boxTop = y + 0.1;
    y = PrintOnOneLine(
        page, boxTop,
        {{0.6, kBold, 9, L"Notice - Rental Dwelling License Required:"}, {3.3, kPlain, 9, texts.rentalNotice[0]}});
    y = PrintEach(page, y, 0.6, kPlain, 9, TextLines(texts.rentalNotice.begin() + 1, texts.rentalNotice.end() - 1));
    // The weight changes in mid-line, so sentences run on across calls: "A change" is continued by
    // rentalChange, and "Operation of an unlicensed" by the unlicensed lines. The x values 6.65
    // and 5.8 are fixed to where the text before them ends, so rewording that text means moving
    // them.
    y = PrintOnOneLine(page, y, {{0.6, kPlain, 9, texts.rentalNotice.back()}, {6.65, kBold, 9, L"A change"}});
    y = PrintOnOneLine(page, y, {{0.6, kBold, 9, texts.rentalChange}, {5.8, kPlain, 9, L"Operation of an unlicensed"}});
    const double boxBottom = PrintEach(page, y, 0.6, kPlain, 9, texts.unlicensed);
    PrintBoxWithEdge(page, boxTop, 0.6, boxBottom, 7.7);

    y = PrintOnOneLine(
        page, boxBottom + 0.1,
        {{0.6, kBold, 9, L"OUTSTANDING WATER, SEWER & SANITATION CHARGES:"}, {4.8, kPlain, 9, texts.utilities[0]}});
    y = PrintEach(page, y, 0.6, kPlain, 9, texts.utilities, 1);
    y = PrintOnOneLine(page, y + 0.1, {{0.6, kBold, 9, L"DELINQUENT TAXES:"}, {2.1, kPlain, 9, texts.taxes}});
    y = PrintText(page, y + 0.1, 0.6, kBold, 9, L"SPECIAL TAX ASSESSMENTS:");
    y = PrintText(page, y, 0.6, kPlain, 9, texts.assessments);
    y = PrintEach(page, y, 0.6, kPlain, 9, texts.assessmentOffices);
    y = PrintOnOneLine(page, y + 0.1,
                       {{0.6, kBold, 9, L"HOMESTEAD INFORMATION:"}, {2.7, kPlain, 9, texts.homesteadPhone}});
    y = PrintOnOneLine(page, y + 0.1,
                       {{0.6, kBold, 9, L"HOUSING ORDERS PENDING/CONDEMNED:"}, {3.7, kPlain, 9, texts.housingPhone}});
    y = PrintOnOneLine(page, y + 0.1, {{0.6, kBold, 9, L"FAIR HOUSING:"}, {1.7, kPlain, 9, texts.fairHousing[0]}});
    y = PrintEach(page, y, 0.6, kPlain, 9, texts.fairHousing, 1);
    y = PrintEach(page, y + 0.1, 0.6, kBold, 9, texts.closing);
    PrintText(page, y + 0.1, 1.6, kPlain, 7,
              L"Minneapolis Truth-In-Sale of Housing page E rev 9/04                          TIHpageE 2004.doc");
}

// Uses no page header and no page number; the title at 0.25 opens the sheet. The entries of one
// text array often go to different x positions or weights, so their order in SellerInfoTexts
// matters as much as their wording.
void CMinneapolisReport::PrintPageF(CPrintPage& page, int /*pageNumber*/)
{
    const SellerInfoTexts& texts = SellerInformation();
    double y =
        PrintText(page, 0.25, 0.5, kBoldCentred, 14, L"Truth-In-Sale of Housing Program Information for Sellers");
    y = PrintText(page, y + 0.05, 0.5, kBold, 10, texts.opening);
    y = PrintOnOneLine(page, y, {{0.5, kBoldUnderlined, 10, L"Sellers: "}, {1.1, kBold, 9, texts.sellersLine}});
    y = PrintText(page, y + 0.05, 0.5, kPlain, 9, texts.showing[0]);
    y = PrintOnOneLine(page, y, {{0.5, kPlain, 9, texts.showing[1]}, {2.6, kUnderlined, 9, texts.keepCopy}});
    y = PrintText(page, y + 0.1, 1.1, kUnderlined, 9, texts.topPortion[0]);
    y = PrintText(page, y, 1.1, kPlain, 9, texts.topPortion[1]);

    y = PrintText(page, y + 0.1, 0.5, kBoldUnderlined, 10, L"Repair/Replace items:");
    y = PrintOnOneLine(page, y + 0.1,
                       {{0.6, kBold, 9, texts.noRepairs[0]},
                        {4.0, kUnderlined, 9, texts.noRepairs[1]},
                        {5.5, kPlain, 9, texts.noRepairs[2]}});
    y = PrintOnOneLine(page, y + 0.1, {{0.6, kBold, 9, texts.packet[0]}, {2.1, kPlain, 9, texts.packet[1]}});
    // The lead-in stands at 0.6 and the lines after it are set in to 1.1.
    y = PrintText(page, y, 0.6, kPlain, 9, texts.packetLeadIn[0]);
    y = PrintEach(page, y, 1.1, kPlain, 9, texts.packetLeadIn, 1);
    y = PrintOnOneLine(page, y + 0.1,
                       {{0.6, kBold, 9, texts.repaired[0]},
                        {4.0, kUnderlined, 9, texts.repaired[1]},
                        {5.45, kPlain, 9, texts.repaired[2]}});
    y = PrintText(page, y + 0.1, 0.6, kBold, 9, texts.buyerTakesOver[0]);
    y = PrintOnOneLine(page, y,
                       {{0.8, kUnderlined, 9, texts.buyerTakesOver[1]}, {2.65, kPlain, 9, texts.buyerTakesOver[2]}});

    y = PrintText(page, y + 0.1, 0.5, kBoldUnderlined, 10, L"What's needed at Closing ?");
    y = PrintOnOneLine(page, y + 0.1, {{0.6, kBold, 9, texts.closing[0]}, {1.5, kBoldUnderlined, 9, texts.closing[1]}});
    y = PrintText(page, y, 0.6, kBold, 9, texts.closing[2]);
    y = PrintText(page, y + 0.1, 1.1, kBold, 9, texts.certificateIssued);
    y = PrintText(page, y + 0.1, 1.6, kUnderlined, 9, texts.keepCertificate[0]);
    y = PrintText(page, y, 1.6, kPlain, 9, texts.keepCertificate[1]);
    y = PrintText(page, y + 0.1, 1.1, kBold, 9, texts.acknowledgement[0]);
    y = PrintText(page, y, 1.1, kPlain, 9, texts.acknowledgement[1]);
    y = PrintOnOneLine(page, y + 0.1, {{1.1, kBold, 9, texts.filing[0]}, {4.4, kPlain, 9, texts.filing[1]}});
    y = PrintText(page, y, 1.1, kPlain, 9, texts.filing[2]);

    y = PrintText(page, y + 0.1, 0.5, kBoldUnderlined, 10, L"When the buyer completes the repairs:");
    y = PrintText(page, y + 0.1, 0.6, kPlain, 9, texts.completion);
    y = PrintOnOneLine(page, y + 0.05, {{0.6, kBold, 9, texts.resale[0]}, {3.9, kBoldUnderlined, 9, texts.resale[1]}});
    y = PrintText(page, y, 0.6, kPlain, 9, texts.resale[2]);

    // The two 10 point headings come before the 9 point instruction, so the instructions below are
    // spaced from the 9 point text.
    y = PrintOnOneLine(page, y + 0.1,
                       {{0.5, kBoldUnderlined, 10, L"Scheduling the Reinspection:"},
                        {2.6, kUnderlined, 10, L"(for either the seller or buyer)"},
                        {4.6, kPlain, 9, texts.schedulingInstruction}});
    for (const TextLines& instruction : texts.instructions)
        y = PrintEach(page, y + 0.1, 0.5, kPlain, 9, instruction);
    y = PrintEach(page, y + 0.1, 0.5, kItalic, 8, texts.pendingOrders);
    // No gap is added here or before the file name below, so both stay tight under the pending
    // orders as one small closing block.
    y = PrintText(page, y, 0.5, kBold, 8, texts.pointer);
    PrintText(page, y, 0.5, kPlain, 8, L"TinHSellers2003REVnew ord.doc");
}
