/*
 * Holds the layout data of the Maplewood form and draws its first two pages: the notices, the
 * dwelling and the seller's statement, then the legend and the basement to heating sections. The
 * constructor hands the layout to CDisclosureReport, whose helpers the pages call. Positions are
 * in inches, and a print call returns the y below what it drew, from which the next block starts.
 * Sections are opened before their lines, because steps are read by position in the open section.
 */
#include "forms/MaplewoodReport.h"

#include "datastore/InspectionTable.h"
#include "forms/FormCodes.h"
#include "forms/MaplewoodTexts.h"
#include "forms/TruthInSaleComments.h"
#include "forms/TruthInSaleItems.h"
#include "printing/PrintPage.h"

namespace {

constexpr int kPlain = 0x20;
constexpr int kBold = 0x21;
constexpr int kCentred = 0x80;
constexpr int kCentredBold = 0x81;
constexpr int kColumnHeading = 0x25;  // bold, underlined

// The row with the window captions describes the print job: 4 pages and a message at the end. The
// job settings left out keep their defaults, so the chosen page range is followed, one copy is
// printed and Cancel stops the run.
const DisclosureShape kMaplewood{
    {{kCentredBold, 12, L"DISCLOSURE REPORT"},
     {kCentredBold, 14, L"MAPLEWOOD TRUTH-IN-SALE OF HOUSING"},
     {kCentred, 10, L"(Carefully read this entire report)"}},
    {3.5, 3.9, 3.72, 0.13, 9, 4.35},
    {4.4, 7.6, 10},
    L"4",
    0.02,
    nullptr,
    {4, L"Print Maplewood Truth Report", L"Printing Maplewood Report...", true},
    // The count lines have no comment entries.
    TruthInSaleCommentBindings({L"39.(Properly located).", L"39.(Hard-Wired).", 2, 1}),
};

const DisclosureItems kPlumbingItems = {
    {L"10. Floor drain(s)", 53, 0},
    {L"11. Waste and vent piping", 41, 1},
    {L"12. Water piping", 55, 2},
    {L"13. Gas piping (all floors)", 42, 3},
    {L"14. Water heater(s), installation", 34, 4},
    {L"15. Water heater(s), venting", 39, 5},
    {L"16. Plumbing fixtures", 49, 6},
};
// Starts at step 3: step 0 is the number of systems, and steps 1 and 2 fill the Fuel and Type
// blanks of the line above these.
const DisclosureItems kHeatingPlantItems = {
    {L"   a. Installation and visible condition", 25, 3},
    {L"   b. Viewed in operation", 43, 4},
    {L"   c. Combustion venting", 44, 5},
};

// The two blanks of the volts line and the two values after it are in the same order and have to
// change together.
const ServiceSizeLayout kServiceSize{
    3.75, 0.075, {L"30", L"60", L"100", L"150"}, L"Volts: 115 _______ 115/230 ________", {L"115", L"115/230"},
};

}  // namespace

CMaplewoodReport::CMaplewoodReport(PrintOptions& options) : CDisclosureReport(options, kMaplewood)
{
}

// Prints each label, its value and a rule at the line's foot, and returns the foot of the last
// line. The values end at 7.5, as the rules do.
double CMaplewoodReport::PrintDwellingLines(CPrintPage& page, double y)
{
    const CInspectionTable& inspection = *m_pInspection;
    CString agent = inspection.ClientsAgent;
    if (!inspection.RealEstateCompany.IsEmpty())
        agent += L", " + inspection.RealEstateCompany;
    const struct {
        const wchar_t* label;
        double valueX;
        CString value;
        double ruleX;
    } lines[] = {
        {L"Address of Evaluated Dwelling:", 2.9, AddressLine(inspection.DwellingAddress, inspection.DwellingCSZ), 2.8},
        {L"Owner's Name:", 1.8, inspection.ClientName, 1.7},
        {L"Owner's Address:", 2.0, AddressLine(inspection.ClientAddress, inspection.ClientCSZ), 1.9},
        {L"Listing Agent and Agency:", 2.6, agent, 2.5},
    };
    double below = y;
    for (const auto& line : lines) {
        // The first line starts at y itself, later ones 0.1 below the line before. The test
        // compares addresses, so line has to stay a reference.
        const double top = &line == &lines[0] ? y : below + 0.1;
        below = page.PrintString(top, 0.7, kBold, 9, line.label);
        // No bottom is given, so a long address is set smaller on its line before anything else is
        // tried. The label without its colon names the value in the message about a cut.
        PrintValue(page, {top, line.valueX, 7.5}, kPlain, 9, line.value, CString(line.label).TrimRight(L':'));
        page.PrintLine(below, line.ruleX, below, 7.5, 1, 0);
    }
    return below;
}

// Draws the choices with their blanks, then puts an X on the one stored as step 0 of section 0.
// The mark has its own value because the label can differ from it: "Condo*" is printed, "Condo" is
// compared.
double CMaplewoodReport::PrintDwellingType(CPrintPage& page, double y)
{
    const struct {
        const wchar_t* label;
        double labelX;
        double blankLeft;
        double blankRight;
        DisclosureChoice mark;
    } choices[] = {
        {L"Single Family", 1.9, 2.8, 3.3, {L"Single Family", 3.0}},
        {L"Duplex", 3.5, 3.9, 4.3, {L"Duplex", 4.1}},
        {L"Townhouse", 4.55, 5.3, 5.6, {L"Townhouse", 5.5}},
        {L"Condo*", 5.8, 6.3, 6.6, {L"Condo", 6.5}},
        {L"Other", 6.8, 7.3, 7.6, {L"Other", 7.5}},
    };
    page.PrintString(y, 0.7, kBold, 10, L"Type of Dwelling:");
    double below = y;
    for (const auto& choice : choices)
        below = page.PrintString(y + 0.01, choice.labelX, kBold, 10, choice.label);
    for (const auto& choice : choices)
        page.PrintLine(below, choice.blankLeft, below, choice.blankRight, 1, 0);
    OpenSection(0);
    // When the inspection has no such step this is an empty record, which matches no choice.
    const CString& type = StepAt(0).InspectResult;
    for (const auto& choice : choices) {
        // The whole text must match, case included; any other answer leaves all the blanks
        // unmarked.
        if (type.str() != choice.mark.value)
            continue;
        page.PrintString(y + 0.01 + 0.005, choice.mark.markX, kPlain, 8, L"X");
        break;
    }
    return below;
}

// Each box is drawn after its contents, since its bottom is known only once the texts have been
// set; its top is fixed beforehand.
void CMaplewoodReport::PrintPage1(CPrintPage& page)
{
    const MaplewoodTexts& texts = MaplewoodFormTexts();
    PrintPageTitle(page, 0.3);
    double y = PrintLines(page, 1.4, 0.55, kBold, 10, texts.disclaimer);
    y = PrintLines(page, y + 0.1, 0.55, kPlain, 10, texts.displayNotice);

    // Box 1: the dwelling, its owner, the agent and the type of dwelling.
    const double boxTop = y + 0.1;
    y = PrintDwellingLines(page, boxTop + 0.05);
    y = PrintDwellingType(page, y + 0.1 + 0.05);
    y = PrintLines(page, y + 0.05, 0.7, kPlain, 9, texts.condominiumNote);
    // Leaves 0.45 of empty space below the label for the comments.
    const double boxBottom = page.PrintString(y, 0.7, kBold, 9, L"Comments:") + 0.45;
    PrintBoxWithEdge(page, boxTop, 0.5, boxBottom, 7.8);

    // Box 2: the seller's disclosure statement.
    const double statementY = boxBottom + 0.15;
    page.PrintString(statementY, 0.7, kBold, 10, L"SELLER'S DISCLOSURE STATEMENT:");
    // The box begins 0.35 below the instruction line, whose foot is the y returned here.
    const double secondTop =
        page.PrintString(statementY, 3.9, kPlain, 10, L"To be completed by the Seller or their representative.") +
        0.25 + 0.1;
    y = page.PrintString(secondTop + 0.1, 0.7, kBold, 9, L"This Report:");
    for (const auto& statement : texts.statements)
        y = PrintLines(page, y + 0.1, 0.7, kPlain, 9, statement);
    y = page.PrintString(y + 0.2, 0.7, kBold, 9, texts.questions);
    y = PrintLines(page, y + 0.2, 0.7, kBold, 9, texts.complaints);
    PrintBoxWithEdge(page, secondTop, 0.5, y + 0.2, 7.8);

    PrintPageFooter(page, 1, 9.7);
}

// Items run down the left side under the legend, section by section, and the comments of the same
// sections go down the right side at the end.
void CMaplewoodReport::PrintPage2(CPrintPage& page)
{
    const MaplewoodTexts& texts = MaplewoodFormTexts();
    double y = PrintAddressHeading(page, 0.25, 0.1);

    // The code legend.
    for (const MaplewoodTexts::CodeDefinition& code : texts.codes) {
        // Code and definition share one y. The next pair starts below the definition, which may
        // take several lines.
        page.PrintString(y, 0.65, kBold, 10, code.code);
        y = PrintLines(page, y, 1.05, kPlain, 10, code.definition);
    }
    y = page.PrintString(y, 3.05, kPlain, 10, texts.commentRule);
    y = page.PrintString(y, 3.05, kPlain, 10, L"Additional comment sheets may be attached if needed.");

    OpenSection(1);
    const double basement = page.PrintString(y + 0.1, 0.65, kBold, 10, L"BASEMENT/CELLAR");
    page.PrintString(basement, 4.45, kColumnHeading, 10, L"Item #");
    // Both column headings stand on one line; its foot is where the items start and, 0.1 lower,
    // the comments.
    const double commentsTop = page.PrintString(basement, 5.15, kColumnHeading, 10, L"Comments");
    y = PrintItemLines(page, commentsTop, 0.6, SharedItemLines().basement, 0.05).back();

    OpenSection(2);
    y = PrintServiceSize(page, y + 0.05 + 0.15, kServiceSize);
    y = PrintItemLines(page, y + 0.05, 0.6, SharedItemLines().electrical, 0.05).back();

    OpenSection(3);
    y = page.PrintString(y + 0.05 + 0.15, 0.65, kBold, 10, L"PLUMBING SYSTEM");
    y = PrintItemLines(page, y + 0.075, 0.6, kPlumbingItems, 0.05).back();

    OpenSection(4);
    const double count = page.PrintString(y + 0.05 + 0.15, 0.65, kBold, 10, PadWithDots(L"HEATING SYSTEM(S) # of", 18));
    // Step 0 is the number of heating systems, printed as a code at the foot of the heading line.
    PrintItemCode(page, count, 0);
    // The 1 is the first step of this unit, which takes steps 1 to 5: fuel, type and the three
    // lines of kHeatingPlantItems. The additional unit below therefore starts at 6.
    y = PrintHeatingPlant(page, count + 0.075, L"17. Heating plant(s): Fuel:__________ Type:___________", 2.2, 3.2, 1,
                          kHeatingPlantItems);
    y = page.PrintString(y + 0.05 + 0.075, 0.6, kBold, 9, texts.heatingNotice);
    y = PrintHeatingPlant(page, y + 0.075, L"18. Additional heading unit(s) Fuel: __________ Type: __________", 2.6,
                          3.8, 6, SharedItemLines().additionalUnits);

    y = page.PrintString(y + 0.15, 0.5, kBold, 9, PadWithDots(L"19. ADDITIONAL COMMENTS (1 through 18)", 0));
    // The line for additional comments has no step, so only its rule is drawn.
    PrintCodeRule(page, y);

    // Sections 1 to 4 are the ones printed on this page. The additional comments close the column
    // under the label of item 19, and nothing is printed past the footer limit.
    PrintCommentColumn(page, commentsTop + 0.1, 1, 4, L"19.", kFooterLimit);
    PrintPageFooter(page, 2, 9.7);
}
