// Pages 2 and 3 of the Saint Paul disclosure report: the basement, the
// electrical service, the plumbing and the heating systems (items 1 to 19);
// the rooms and the attic (items 20 to 62).
#include "forms/FormCodes.h"
#include "forms/SaintPaulReport.h"
#include "forms/SaintPaulTexts.h"
#include "forms/TruthInSaleItems.h"
#include "printing/PrintPage.h"

namespace {

// Style codes for PrintString; bold is the plain code with the lowest bit set.
constexpr int kPlain = 0x20;
constexpr int kBold = 0x21;

// The last number is the item's step within the section that is open when the list is printed, not
// its printed number: item 10 is step 0 of section 3. A line moved within the list must keep its
// step, or it would stand for another item's rating.
const DisclosureItems kPlumbingItems = {
    {L"10. Floor drain(s) (basement)", 37, 0},     {L"11. Waste and vent piping (all floors)", 23, 1},
    {L"12. Water piping (all floors)", 39, 2},     {L"13. Gas piping (all floors)", 42, 3},
    {L"14. Water heater(s), installation", 34, 4}, {L"15. Water heater(s), venting", 39, 5},
    {L"16. Plumbing fixtures (basement)", 29, 6},
};
// The steps begin at 3 because PrintHeatingSystems gives step 0 to the number of systems and
// starts the plant's own line at 1.
const DisclosureItems kHeatingPlantItems = {
    {L"   a. Installation and visible condition", 25, 3},
    {L"   b. Viewed in operation (required in heating season)", 0, 4},
    {L"   c. Combustion venting", 44, 5},
};

const ServiceSizeLayout kServiceSize{
    3.7, 0.15, {L"30", L"60", L"100", L"150"}, L"Volts: 115 _______ 115/220 ________", {L"115", L"115/220"},
};

// The rooms of page 3, one section each, in the form's order.
struct RoomSection {
    // The number handed to OpenSection. PrintPage3 also tests it to recognise the first room and
    // the hallways.
    int position;
    const wchar_t* heading;
    int headingSize;
    DisclosureItems items;
};

// The positions run from 5 to 11 without a gap, and PrintPage3 names the same two ends for its
// comment column, so a section added at either end must change that call too. Steps 5 to 7 of the
// hallways are also read by PrintSmokeDetectors, which repeats item 39 on page 1.
const RoomSection kRooms[] = {
    {5,
     L"KITCHEN",
     10,
     {{L"20. Walls and ceiling", 49, 0},
      {L"21. Floor condition and ceiling height", 22, 1},
      {L"22. Evidence of dampness or staining", 22, 2},
      {L"23. Electrical outlets and fixtures", 31, 3},
      {L"24. Plumbing fixtures", 50, 4},
      {L"25. Water flow", 61, 5},
      {L"26. Window size/openable area/mechanical exhaust", 0, 6},
      {L"27. Condition of windows/doors/mech. exhaust", 4, 7}}},
    {6,
     L"LIVING AND DINING ROOM(S)",
     10,
     {{L"28. Walls and ceiling", 50, 0},
      {L"29. Floor condition and ceiling height", 22, 1},
      {L"30. Evidence of dampness or staining", 21, 2},
      {L"31. Electrical outlets and fixtures", 30, 3},
      {L"32. Window size and openable area", 24, 4},
      {L"33. Window and door condition", 31, 5}}},
    {7,
     L"HALLWAYS, STAIRS AND ENTRIES",
     10,
     {{L"34. Walls, ceilings, floors", 43, 0},
      {L"35. Evidence of dampness or staining", 22, 1},
      {L"36. Stairs and handrails to upper floors", 21, 2},
      {L"37. Electrical outlets and fixtures", 31, 3},
      {L"38. Window and door condition", 32, 4},
      {L"39. Smoke detector(s)", 48, 5},
      {L"   Properly located", 54, 6},
      {L"   * Hard-Wired (HWSD)", 42, 7}}},
    {8,
     L"BATHROOM(S)",
     10,
     {{L"40. Walls and ceilings", 48, 0},
      {L"41. Floor condition and ceiling height", 21, 1},
      {L"42. Evidence of dampness or staining", 20, 2},
      {L"43. Electrical outlets and fixtures", 30, 3},
      {L"44. Plumbing", 62, 4},
      {L"45. Water flow", 59, 5},
      {L"46. Window size/openable area/mechanical exhaust", 0, 6},
      {L"47. Condition of windows/doors/mech. exhaust", 4, 7}}},
    {9,
     L"SLEEPING ROOM(S)",
     10,
     {{L"48. Walls and ceilings", 48, 0},
      {L"49. Floor condition and ceiling height", 22, 1},
      {L"50. Evidence of dampness or staining", 22, 2},
      {L"51. Electrical outlets and fixtures", 31, 3},
      {L"52. Window size and openable area", 25, 4},
      {L"53. Window and door condition", 31, 5}}},
    {10,
     L"ENCLOSED PORCHES AND OTHER ROOMS",
     10,
     {{L"54. Walls, ceiling, and floor condition", 22, 0},
      {L"55. Evidence of dampness or staining", 21, 1},
      {L"56. Electrical outlets and fixtures", 30, 2},
      {L"57. Window and door condition", 32, 3}}},
    {11,
     L"ATTIC SPACE (Visible Areas)",
     11,
     {{L"58. Roof boards and rafters", 40, 0},
      {L"59. Evidence of dampness or staining", 22, 1},
      {L"60. Electrical wiring/outlets/fixtures", 25, 2},
      {L"61. Ventilation", 60, 3}}},
};

}  // namespace

// Works down the page with y: each print call returns the position below what it printed, and the
// next call starts there plus a gap. OpenSection has to come before the lines of its section,
// because the item lists name their steps only by index.
void CSaintPaulReport::PrintPage2(CPrintPage& page)
{
    const double top = PrintAddressHeading(page, 0.25, 0.1);
    OpenSection(1);
    const double location = page.PrintString(top, 5.3, kPlain, 8, L"Specify location(s), where necessary");
    // This position is kept to the end of the method: the comment column starts here, beside the
    // first items, long after y has moved on.
    const double basement = page.PrintString(location, 0.65, kBold, 10, L"BASEMENT/CELLAR");
    // PrintItemLines returns a list of positions; the last one is where the page continues.
    double y = PrintItemLines(page, basement + 0.15, 0.6, SharedItemLines().basement, 0.05).back();

    OpenSection(2);
    y = PrintServiceSize(page, y + 0.05 + 0.15, kServiceSize);
    y = page.PrintString(y + 0.05, 0.6, kBold, 10, L"BASMENT ONLY:");
    y = PrintItemLines(page, y + 0.05 + 0.05, 0.6, SharedItemLines().electrical, 0.05).back();

    OpenSection(3);
    y = page.PrintString(y + 0.05 + 0.15, 0.65, kBold, 10, L"PLUMBING SYSTEM");
    y = PrintItemLines(page, y + 0.15, 0.6, kPlumbingItems, 0.05).back();

    OpenSection(4);
    y = PrintHeatingSystems(page, y + 0.05 + 0.15);

    y = page.PrintString(y + 0.3, 0.5, kBold, 9, L"19. ADDITIONAL COMMENTS (1 through 18)");
    PrintCodeRule(page, y);

    // Covers the sections opened above. "19." is the number of the additional comments line just
    // printed, so the two have to change together.
    PrintCommentColumn(page, basement, 1, 4, L"19.", kFooterLimit);
    PrintPageFooter(page, 2, 9.7);
}

// Relies on PrintPage2 having opened section 4. The steps are divided by hand: 0 is the number of
// systems, the plant starts at 1 and its items end at 5, so the additional units start at 6. A
// step added to the plant shifts the start of the units.
double CSaintPaulReport::PrintHeatingSystems(CPrintPage& page, double y)
{
    const double count = page.PrintString(y, 0.65, kBold, 10, PadWithDots(L"HEATING SYSTEM(S) # of", 18));
    PrintItemCode(page, count, 0);
    y = PrintHeatingPlant(page, count + 0.15, L"17. Heating plant(s): Type:__________ Fuel:___________", 2.1, 3.3, 1,
                          kHeatingPlantItems);
    // Item 18 starts where the notice ends, so a longer wording pushes it down.
    y = PrintLines(page, y + 0.05 + 0.15, 0.6, kBold, 9, SaintPaulWording().heatingNotice);
    return PrintHeatingPlant(page, y + 0.15, L"18. Additional heading unit(s) Type: __________ Fuel: __________", 2.6,
                             3.8, 6, SharedItemLines().additionalUnits);
}

void CSaintPaulReport::PrintPage3(CPrintPage& page)
{
    const SaintPaulTexts& texts = SaintPaulWording();
    const double top = PrintAddressHeading(page, 0.25, 0.1);
    double y = page.PrintString(top + 0.03, 1.8, kPlain, 9, texts.roomsInstruction);

    // The lines follow one another without space; each further section
    // heading stands a little below the section before it.
    double kitchen = 0.0;
    // Each pass leaves y below its section, and the next heading is placed from there.
    for (const RoomSection& room : kRooms) {
        OpenSection(room.position);
        const double headingY = room.position == kRooms[0].position ? y : y + 0.03;
        const double heading = page.PrintString(headingY, 0.65, kBold, room.headingSize, room.heading);
        if (room.position == kRooms[0].position)
            kitchen = heading;
        y = PrintItemLines(page, heading, 0.6, room.items, 0.0).back();
        // Page 1 sends the reader to this note under item 39, which belongs to section 7. Taking
        // over y keeps the bathroom heading, next in kRooms, below the note.
        if (room.position == 7)
            y = page.PrintString(y + 0.01, 0.6, kPlain, 7, texts.smokeDetectorNote);
    }

    y = page.PrintString(y + 0.03, 0.6, kBold, 9, L"62. ADDTIONAL COMMENTS (20 through 61)");
    PrintCodeRule(page, y);

    // The column starts below the kitchen heading, saved on the first pass of the loop, and covers
    // the sections of kRooms.
    PrintCommentColumn(page, kitchen, 5, 11, L"62.", kFooterLimit);
    PrintPageFooter(page, 3, 9.7);
}
