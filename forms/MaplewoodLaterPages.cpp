// Pages 3 and 4 of the Maplewood disclosure report: the rooms and the attic;
// the exterior, the garage, the certification, the supplemental energy
// information and the important notices.
#include "datastore/InspectionTable.h"
#include "forms/FormCodes.h"
#include "forms/MaplewoodReport.h"
#include "forms/MaplewoodTexts.h"
#include "forms/TruthInSaleItems.h"
#include "printing/PrintPage.h"

namespace {

constexpr int kPlain = 0x20;
constexpr int kBold = 0x21;
constexpr int kColumnHeading = 0x25;  // bold, underlined
constexpr double kBoxRight = 7.8;     // the right edge of the boxes

// Each of these tables belongs to one section. The last number of a line is the position of its
// step there, so it has to follow the order of the steps in the inspection.
const DisclosureItems kKitchenItems = {
    {L"20. Walls and ceiling", 49, 0},
    {L"21. Floor condition and ceiling height", 22, 1},
    {L"22. Evidence of dampness or staining", 23, 2},
    {L"23. Electrical outlets and fixtures", 31, 3},
    {L"24. Plumbing fixtures", 50, 4},
    {L"25. Water flow", 61, 5},
    {L"26. Window size and openable area", 29, 6},
    {L"27. Window condition", 50, 7},
};
const DisclosureItems kLivingItems = {
    {L"28. Walls and ceiling", 50, 0},
    {L"29. Floor condition and ceiling height", 23, 1},
    {L"30. Evidence of dampness or staining", 23, 2},
    {L"31. Electrical outlets and fixtures", 30, 3},
    {L"32. Window size and openable area", 25, 4},
    {L"33. Window condition", 46, 5},
};
// The two indented lines belong to item 39 but have steps of their own, 6 and 7.
const DisclosureItems kHallwayItems = {
    {L"34. Walls, ceilings, floors", 43, 0},
    {L"35. Evidence of dampness or staining", 24, 1},
    {L"36. Stairs and handrails to upper floors", 21, 2},
    {L"37. Electrical outlets and fixtures", 31, 3},
    {L"38. Window condition", 47, 4},
    {L"39. Smoke detector(s)", 48, 5},
    {L"   Properly located", 54, 6},
    {L"   Hard-Wired", 62, 7},
};
// Starts at step 2, because steps 0 and 1 are the numbers of full and partial baths that
// PrintPage3 writes on the heading line.
const DisclosureItems kBathroomItems = {
    {L"40. Walls and ceilings", 48, 2},
    {L"41. Floor condition", 51, 3},
    {L"42. Evidence of dampness or staining", 22, 4},
    {L"43. Electrical outlets and fixtures", 30, 5},
    {L"44. Plumbing fixtures", 52, 6},
    {L"45. Water flow", 59, 7},
    {L"46. Window size & openable area/mechanical exhaust", 0, 8},
    {L"47. Condition of windows or mechanical exhaust", 4, 9},
};
// Starts at step 1; step 0 is the number of rooms, written beside the heading.
const DisclosureItems kSleepingItems = {
    {L"48. Walls and ceiling", 48, 1},
    {L"49. Floor condition, area and ceiling height", 18, 2},
    {L"50. Evidence of dampness or staining", 23, 3},
    {L"51. Electrical outlets and fixtures", 31, 4},
    {L"52. Window size and openable area", 25, 5},
    {L"53. Window condition", 42, 6},
};
const DisclosureItems kPorchItems = {
    {L"54. Walls and floor condition", 29, 0},
    {L"55. Evidence of dampness or staining", 24, 1},
    {L"56. Electrical outlets and fixtures", 30, 2},
    {L"57. Window condition", 42, 3},
};
const DisclosureItems kAtticItems = {
    {L"58. Roof boards and rafters", 40, 0},
    {L"59. Evidence of dampness or staining", 23, 1},
    {L"60. Electrical wiring/outlets/fixtures", 25, 2},
    {L"61. Ventilation", 60, 3},
};
// The shared builder is given this form's wording of item 71. It runs during static
// initialisation, so it cannot count on namespace-scope objects of other source files being ready.
const DisclosureItems kExteriorItems = ExteriorItemLines(L"71. Roof covering and flashing");
const DisclosureItems kWeatherstrippingItems = {
    {L"88. Doors", 65, 0},
    {L"89. Windows", 60, 1},
};
// Starts at step 1; PrintPage4 prints step 0, the count, on the heading line itself.
const DisclosureItems kFireplaceItems = {
    {L"90. Dampers installed in fireplaces", 30, 1},
    {L"91. Installation", 57, 2},
    {L"92. Condition", 58, 3},
};

// Four rows of four cells make 16 values, and the storm lines of PrintEnergyInformation begin at
// step 16. A row or cell added here would shift those positions too.
const std::vector<const wchar_t*> kInsulationRows = {
    L"82. Attic Insulation",
    L"83. Foundation Insulation",
    L"84. Kneewall Insulation",
    L"85. Rim Joist Insulation",
};

// The four cells of an insulation row: the first shows a form code, the
// others the rating as stored.
const std::vector<InsulationCell> kEnergyCells = {{2.3, 2.2, 2.6}, {3.0, 2.9, 4.1}, {4.5, 4.4, 4.8}, {5.3, 5.2, 5.6}};

// "INSULATION", "Type of Insulation", "Approx.Inches" and "NV/NA" over the
// cells of the insulation rows: 100 characters.
const wchar_t* const kInsulationHeading =
    L"      INSULATION                                     Type of Insulation       Approx.Inches    NV/NA";

}  // namespace

// Takes a y for each line instead of spacing them itself, so that the legend on the right stays
// level with the section heading and the first item lines on the left.
void CMaplewoodReport::PrintShortLegend(CPrintPage& page, double mY, double bY, double cY, double headingY)
{
    page.PrintString(mY, 5.15, kPlain, 9, L"'M' = Meets minimum requirements");
    page.PrintString(bY, 5.15, kPlain, 9, L"'B' = Below minimum requirements");
    page.PrintString(cY, 4.85, kPlain, 9, L"'C' = Comments 'H' = Hazardous 'Y' = Yes 'N' = No");
    page.PrintString(headingY, 4.65, kColumnHeading, 10, L"Item #");
    page.PrintString(headingY, 5.65, kColumnHeading, 10, L"Comments");
}

// Runs down the left side with y as the foot of the last line printed, and fills the right side
// with the legend and then the comments. Each section is opened before its lines are printed,
// because steps are looked up by position in the open section.
void CMaplewoodReport::PrintPage3(CPrintPage& page)
{
    const MaplewoodTexts& texts = MaplewoodFormTexts();
    const double top = PrintAddressHeading(page, 0.25, 0.1);

    OpenSection(5);
    const double kitchen = page.PrintString(top + 0.05, 0.65, kBold, 10, L"KITCHEN");
    const std::vector<double> kitchenLines = PrintItemLines(page, kitchen, 0.6, kKitchenItems, 0.0);
    // The legend needs the feet of the first two kitchen lines, so it can only follow them.
    PrintShortLegend(page, top + 0.05, kitchen, kitchenLines[0], kitchenLines[1]);
    double y = kitchenLines.back();

    // Reads y by reference, so each call starts below the section printed last. It also opens the
    // section, and as an argument of PrintItemLines it is evaluated before that call looks up any
    // step.
    const auto heading = [&](int section, const wchar_t* text) {
        OpenSection(section);
        return page.PrintString(y + 0.05, 0.65, kBold, 10, text);
    };
    y = PrintItemLines(page, heading(6, L"LIVING AND DINING ROOM(S)"), 0.6, kLivingItems, 0.0).back();
    y = PrintItemLines(page, heading(7, L"HALLWAYS, STAIRS AND ENTRIES"), 0.6, kHallwayItems, 0.0).back();

    // Has to equal the y that heading uses, y + 0.05, so that the counts stand on the heading's
    // own line. It is taken before y changes.
    const double bathroomsY = y + 0.05;
    heading(8, L"BATHROOM(S)");
    const BlankLabel baths{L" # of Full ______ Partial ______", 1.75, kPlain, 10};
    const double fullAndPartial = page.PrintString(bathroomsY, baths.x, baths.flags, baths.size, baths.text);
    // The label is drawn first and its blanks are found again from the same BlankLabel, so text,
    // x, flags and size cannot drift apart. The values are raised by 0.02 to stand above the
    // underscores.
    PrintStoredRating(page, bathroomsY - 0.02, baths, 0, 2.5, 0, L"# of Full");
    PrintStoredRating(page, bathroomsY - 0.02, baths, 1, 3.5, 1, L"Partial");
    y = PrintItemLines(page, fullAndPartial + 0.05, 0.6, kBathroomItems, 0.0).back();

    // The same pairing as for the bathrooms: this y and the one inside heading must agree.
    const double sleepingY = y + 0.05;
    heading(9, L"SLEEPING ROOM(S)");
    const BlankLabel sleeping{L"# of ____", 2.25, kPlain, 10};
    const double rooms = page.PrintString(sleepingY, sleeping.x, sleeping.flags, sleeping.size, sleeping.text);
    PrintStoredRating(page, sleepingY - 0.02, sleeping, 0, 2.7, 0, L"SLEEPING ROOM(S)");
    y = PrintItemLines(page, rooms, 0.6, kSleepingItems, 0.0).back();

    const double porches = heading(10, L"ENCLOSED PORCHES AND OTHER ROOMS");
    y = PrintLines(page, porches, 0.65, kPlain, 8, texts.roomsInstruction);
    y = PrintItemLines(page, y, 0.6, kPorchItems, 0.0).back();

    y = PrintItemLines(page, heading(11, L"ATTIC SPACE (Visible Areas)"), 0.6, kAtticItems, 0.0).back();

    y = page.PrintString(y + 0.05, 0.6, kBold, 9, L"62. ADDTIONAL COMMENTS (20 through 61)");
    // Only the rule: this line has no step of its own and so no code.
    PrintCodeRule(page, y);

    // Covers sections 5 to 11, the ones opened above, and closes with the additional comments
    // under item 62. It starts 0.7 below the kitchen heading because the legend takes the top of
    // the right side.
    PrintCommentColumn(page, kitchen + 0.7, 5, 11, L"62.", kFooterLimit);
    PrintPageFooter(page, 3, 9.7);
}

// Needs the energy section to be open already, since HasStep and StepAt look only at the open
// section. Returns the foot of the last storm line.
double CMaplewoodReport::PrintEnergyInformation(CPrintPage& page, double y)
{
    double below = PrintInsulationRows(page, y, kInsulationRows, kEnergyCells);
    const struct {
        const wchar_t* label;
        int step;
        const wchar_t* key;
    } storms[] = {{L"86. Storm Doors", 16, L"NV = Not Visible"}, {L"87. Storm Windows", 17, L"NA = Not Applicable"}};
    for (const auto& storm : storms) {
        const double top = below + 0.025;
        below = page.PrintString(top, 0.6, kPlain, 9, storm.label);
        const InsulationCell& place = kEnergyCells[0];
        // The room runs from 2.3 to 2.85, just short of the second cell's rule at 2.9. Its bottom
        // is left out and so is 0, which makes it a one-line room. A missing step leaves the cell
        // blank, but the rule below is still drawn.
        if (HasStep(storm.step))
            PrintValue(page, {top, place.textX, kEnergyCells[1].ruleLeft - 0.05}, kPlain, 9,
                       RateToFormCode(StepAt(storm.step).InspectResult), storm.label);
        page.PrintLine(below, place.ruleLeft, below, place.ruleRight, 1, 0);
        // The key stands one line lower than its label, at x 5.1. The y returned does not include
        // the last key, so text that follows must stay to the left of it.
        page.PrintString(below, 5.1, kPlain, 9, storm.key);
    }
    return below;
}

// No height is fixed in advance: every block starts from the foot of the one before, so a longer
// text near the top moves the rest of the page down.
void CMaplewoodReport::PrintPage4(CPrintPage& page)
{
    const MaplewoodTexts& texts = MaplewoodFormTexts();
    const double top = PrintAddressHeading(page, 0.25, 0.1);

    OpenSection(12);
    const double exterior = page.PrintString(top, 0.65, kBold, 10, L"EXTERIOR (Visible Areas)");
    const std::vector<double> exteriorLines = PrintItemLines(page, exterior + 0.075, 0.6, kExteriorItems, 0.0);
    // The second y repeats the start of the item lines, exterior + 0.075, to keep the legend level
    // with the first item.
    PrintShortLegend(page, top, exterior + 0.075, exteriorLines[0], exteriorLines[1]);

    OpenSection(13);
    const double garage = page.PrintString(exteriorLines.back() + 0.075, 0.65, kBold, 10, L"GARAGE");
    double y = PrintItemLines(page, garage + 0.0375, 0.6, SharedItemLines().garage, 0.0).back();
    const double item81 = page.PrintString(y + 0.075, 0.6, kBold, 9, L"81. ADDTIONAL COMMENTS (63 through 80)");
    PrintCodeRule(page, item81);

    // The certification and the evaluator's signature block.
    const double certificationTop = item81 + 0.075;
    // The extra 0.4 leaves space to sign above the line.
    const double signature = PrintLines(page, certificationTop, 0.65, kBold, 8, texts.certification) + 0.4;
    PrintSignatureLine(page, signature);
    const double labels = signature + 0.03;
    // The rules around the supplemental note end with the boxes of the
    // page, inside the paper.
    page.PrintLine(labels + 0.2, 0.5, labels + 0.2, kBoxRight, 1, 0);

    // The note stands 0.05 below the upper rule and the lower rule 0.05 below the note, so the
    // rules follow the length of the text.
    const double noteEnd = PrintLines(page, labels + 0.2 + 0.05, 0.65, kBold, 8, texts.supplementalNote) + 0.05;
    page.PrintLine(noteEnd, 0.5, noteEnd, kBoxRight, 1, 0);

    // Must come before PrintEnergyInformation, which reads its steps from this section.
    OpenSection(14);
    y = page.PrintString(noteEnd + 0.05, 0.65, kBold, 10, L"   ENERGY INFORMATION");
    y = page.PrintString(y + 0.05, 0.65, kBold, 9, kInsulationHeading);
    y = PrintEnergyInformation(page, y + 0.05);

    OpenSection(15);
    y = page.PrintString(y + 0.05, 0.65, kBold, 9, L"WEATHERSTRIPPING");
    y = PrintItemLines(page, y + 0.0375, 0.6, kWeatherstrippingItems, 0.0).back();

    OpenSection(16);
    const double count = page.PrintString(y, 0.65, kBold, 9, PadWithDots(L"FIREPLACE/WOODSTOVES # of", 18));
    // The count is step 0 of the section. It takes the foot of the heading line, because
    // PrintItemCode expects the y on which the line ends.
    PrintItemCode(page, count, 0);
    y = PrintItemLines(page, count + 0.075, 0.6, kFireplaceItems, 0.0).back();

    const double notices = y + 0.05;
    // Placed upwards from the notices, not at the fixed 9.7 of the other pages' footers, so the
    // page number moves with the blocks above it.
    page.PrintString(notices - 0.4, 6.8, kBold, 8, L"Page 4 of ___");
    page.PrintString(notices - 0.41, 7.4, kBold, 8, L"4");
    PrintImportantNotices(page, notices, texts.notices, {0.02, 9, kBoxRight});

    // Only sections 12 and 13 have comments here, the exterior and the garage. They must end above
    // the certification, which runs across the page, so its top is the limit and not the footer.
    PrintCommentColumn(page, exterior + 0.7, 12, 13, L"81.", certificationTop);
}
