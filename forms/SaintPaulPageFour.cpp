// Page 4 of the Saint Paul disclosure report: the exterior, the garage and
// the fireplaces (items 63 to 84), the supplemental insulation rows (85 to
// 88), the certification with the signature block and the boxed notices.
#include "datastore/InspectionTable.h"
#include "forms/FormCodes.h"
#include "forms/SaintPaulReport.h"
#include "forms/SaintPaulTexts.h"
#include "forms/TruthInSaleItems.h"
#include "printing/PrintPage.h"

namespace {

// "Page 4 of ___" starts right of the signature rule's end at 6.8.
constexpr double kPageLabelX = 6.9;

constexpr int kPlain = 0x20;
constexpr int kBold = 0x21;

const DisclosureItems kExteriorItems = ExteriorItemLines(L"71. Roof structure and covering");
const DisclosureItems kFireplaceItems = {
    {L"82. Dampers installed in fireplaces", 28, 0},
    {L"83. Installation", 60, 1},
    {L"84. Condition", 62, 2},
};

const std::vector<const wchar_t*> kInsulationRows = {
    L"85. Attic Insulation",
    L"86. Foundation Insulation",
    L"87. Knee Wall Insulation",
    L"88. Rim Joist Insulation",
};
// Y/N as a form code, then the type and the inches or depth as stored.
const std::vector<InsulationCell> kInsulationCells = {{2.3, 2.2, 2.6}, {3.0, 2.9, 4.1}, {4.5, 4.4, 4.8}};

// "INSULATION", "Y/N", "Type" and "Inches/Depth" over the cells: 80 characters.
const wchar_t* const kInsulationHeading =
    L"INSULATION                  Y/N               Type                  Inches/Depth";

// 33 stars with a blank between each two.
const wchar_t* const kSeparator = L"* * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * *";

}  // namespace

void CSaintPaulReport::PrintPage4(CPrintPage& page)
{
    const SaintPaulTexts& texts = SaintPaulWording();
    const double top = PrintAddressHeading(page, 0.25, 0.1);

    OpenSection(12);
    const double exterior = page.PrintString(top, 0.65, kBold, 10, L"EXTERIOR (Visible Areas)");
    double y = PrintItemLines(page, exterior + 0.075, 0.6, kExteriorItems, 0.0).back();

    OpenSection(13);
    y = page.PrintString(y + 0.075, 0.65, kBold, 10, L"GARAGE(S)/ACCESSORY STRUCTURE(S)");
    y = PrintItemLines(page, y + 0.075, 0.6, SharedItemLines().garage, 0.0).back();
    y = page.PrintString(y + 0.075, 0.6, kBold, 9, L"81. ADDTIONAL COMMENTS (63 through 80)");
    PrintCodeRule(page, y);

    OpenSection(14);
    y = page.PrintString(y + 0.075, 0.65, kBold, 10, L"FIREPLACE/WOODSTOVES");
    y = PrintItemLines(page, y + 0.075, 0.6, kFireplaceItems, 0.0).back();

    const double supplemental = y + 0.15;
    y = page.PrintString(supplemental, 0.6, kBold, 9, kSeparator);
    y = PrintLines(page, y, 0.6, kBold, 9, texts.supplementalNote);
    OpenSection(15);
    y = PrintInsulation(page, y + 0.05);

    y = page.PrintString(y + 0.05, 0.6, kBold, 9, L"89. ADDTIONAL COMMENTS (82 through 88)");
    PrintCodeRule(page, y);
    PrintCertification(page, y + 0.075);

    // The supplemental information and the insulation cells reach into the
    // comment column: the comments stop above them.
    PrintCommentColumn(page, exterior, {{12, 13, L"81."}, {14, 15, L"89."}}, supplemental);
}

double CSaintPaulReport::PrintInsulation(CPrintPage& page, double y)
{
    const double heading = page.PrintString(y, 0.65, kBold, 9, kInsulationHeading);
    return PrintInsulationRows(page, heading + 0.05, kInsulationRows, kInsulationCells);
}

void CSaintPaulReport::PrintCertification(CPrintPage& page, double y)
{
    const SaintPaulTexts& texts = SaintPaulWording();
    const double signature = PrintLines(page, y, 0.65, kBold, 8, texts.certification) + 0.2;
    const double signatureLabels = PrintSignatureLine(page, signature);
    const double labels = signature + 0.03;
    // Clear of the signature rule's end, the count on the blank after "of".
    const wchar_t pageLabel[] = L"Page 4 of ___";
    page.PrintString(labels - 0.1, kPageLabelX, kBold, 8, pageLabel);
    const BlankSpan count = LabelBlank(page, kPageLabelX, kBold, 8, pageLabel, 0, 0.0, page.GetPageWidthInches());
    page.PrintString(labels - 0.11, count.start, kBold, 8, L"4");
    page.PrintString(labels + 0.1, 7.0, kPlain, 7, L"Rev 1/2006");

    const double printedName = signatureLabels + 0.05;
    const double nameRule = page.PrintString(printedName, 0.6, kPlain, 8, L"Printed Name:");
    PrintValue(page, {printedName, 1.4, 4.0}, kPlain, 8, m_ownerInfo.m_Name, L"Printed Name");
    page.PrintLine(nameRule, 1.4, nameRule, 4.0, 1, 0);

    PrintImportantNotices(page, nameRule + 0.1, texts.notices, {0.05, 8, 7.6});
}
