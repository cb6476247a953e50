// The item pages B, C and D of the disclosure report: items 1 to 95 filled
// from category positions 1 to 12, their comments in the comment column, and
// on page D the licensed-contractor block from position 13.
#include "forms/MinneapolisLayout.h"
#include "forms/MinneapolisReport.h"
#include "forms/MinneapolisTexts.h"
#include "printing/PrintPage.h"

using namespace MinneapolisLayout;

namespace {

constexpr double kPageBValueRaise = 0.03;
constexpr double kPageDValueRaise = 0.012;

}  // namespace

double CMinneapolisReport::PrintItemLine(CPrintPage& page, const ItemLine& line, double y, double valueRaise)
{
    const double top = y;
    y = PrintText(page, top, 0.5, line.flags, line.size, line.text);
    switch (line.cell) {
    case Cell::CodeAndRR: PrintItemCells(page, y, line.step, line.number); break;
    case Cell::Code: PrintItemCode(page, y, line.step, line.number); break;
    case Cell::Values:
        for (const auto& [k, x] : {std::pair{line.step, line.x}, std::pair{line.secondStep, line.secondX}}) {
            const CString value = StepValue(k);
            if (!value.IsEmpty()) PrintText(page, top - valueRaise, x, kPlain, 9, value);
        }
        break;
    case Cell::None: break;
    }
    return y;
}

// The headings above the items from y1; returns H, the y below the first
// heading line.
double CMinneapolisReport::PrintColumnHeadings(CPrintPage& page, double y1, double requiredX,
                                               const wchar_t* firstHeading, int size, int flags)
{
    const double required = PrintText(page, y1 + 0.05, requiredX, kBoldUnderlined, size, L"Required");
    const double h = PrintText(page, required, 0.5, flags, size, firstHeading);
    PrintText(page, required, 4.25, kBoldUnderlined, size, L"RR");
    PrintText(page, required, 5.25, kBoldUnderlined, size, L"Item number / Code / Comments");
    return h;
}

double CMinneapolisReport::PrintSection(CPrintPage& page, const Section& section, double y, bool first)
{
    OpenSection(section.category);
    if (!first) {
        const double top = y;
        y = PrintText(page, top, 0.5, kBold, 10, section.heading);
        if (section.note) y = PrintText(page, top, section.noteX, kPlain, 8, section.note);
    }
    for (const ItemLine& line : section.lines) y = PrintItemLine(page, line, y, kPageDValueRaise);
    return y;
}

// The Required box from H to the last item line l, the evaluator line at
// evaluatorY, the permit note and the comments of categories first to last.
double CMinneapolisReport::PrintItemPageEnd(CPrintPage& page, double h, double l, double evaluatorY,
                                            double firstItemY, int first, int last)
{
    PrintBoxWithEdge(page, h + 0.05, kRRColumnX, l + 0.1, kRRColumnRightX);
    const double y2 = PrintEvaluatorLine(page, evaluatorY);
    PrintPermitNote(page, y2 + 0.05, 0);
    return PrintCategoryComments(page, firstItemY, first, last, l + 0.1, kComments);
}

double CMinneapolisReport::PrintPageB(CPrintPage& page, int pageNumber)
{
    const double y0 = PrintPageHeader(page, 0.25, pageNumber, L"B");
    const double y1 = PrintCodeKey(page, y0, 0.1, pageNumber);
    const double h = PrintColumnHeadings(page, y1, 4.08, L"Item List", 9, kBoldUnderlined);
    PrintBoxWithEdge(page, y1, kRRColumnX, h + 0.05, kRRColumnRightX);

    constexpr int kNote7 = 7;
    constexpr int kNote8 = 8;
    std::vector<ItemLine> lines = {
        {L"1", L"1.   Basement stairs", Cell::CodeAndRR, 0},
        {L"2", L"2.   Basement floor", Cell::CodeAndRR, 1},
        {L"3", L"3.   Foundation walls", Cell::CodeAndRR, 2},
        {L"", L"4.   Evidence of Dampness or staining"},
        {L"4a", L"      a) on basement walls                  (Y* or N)", Cell::Code, 3},
        {L"4b", L"      b) on basement floors                (Y* or N)", Cell::Code, 4},
        {L"", L"      c) See owner's statement on Page A", Cell::None, -1, kNote7},
        {L"", L"5.   Basement sleeping rooms          (Y* or N)"},
        {L"5", L"      If Yes, see page C", Cell::Code, 5, kNote7},
        {L"6", L"6.   First floor, floor system", Cell::CodeAndRR, 6},
        {L"7", L"7.   Columns & beams", Cell::CodeAndRR, 7},
        {L"8", L"8.   Floor drains", Cell::CodeAndRR, 8},
        {L"9", L"9.   Waste & vent piping", Cell::CodeAndRR, 9},
        {L"10", L"10. Water piping", Cell::CodeAndRR, 10},
        {L"11", L"11. Gas piping", Cell::CodeAndRR, 11},
        {L"12", L"12. Water heater", Cell::CodeAndRR, 12},
        {L"13", L"13. Water heater venting", Cell::CodeAndRR, 13},
        {L"14", L"14. Basement plumbing fixtures", Cell::CodeAndRR, 14},
        {L"", L"15. Copper water line visible on the street side of "},
        {L"15", L"      water meter                                (Y or N*)", Cell::Code, 15},
        {L"", L"      Evaluator assumes no responsibility for copper water", Cell::None, -1, kNote8, kItalic},
        {L"", L"      line being continuous to street.", Cell::None, -1, kNote8, kItalic},
        {L"16", L"16. Electrical service installation/ size at panel", Cell::CodeAndRR, 16},
        {L"", L"      Amps:__________ Volts:_________", Cell::Values, 17, 9, kPlain, 18, 1.35, 2.3},
        {L"", L"      60 Amp suitable for one major 220 volt appliance."},
        {L"", L"      Evaluator is not required to disassemble items or", Cell::None, -1, kNote8, kItalic},
        {L"", L"      evaluate inaccessible areas.", Cell::None, -1, kNote8, kItalic},
        {L"17", L"17. Smoke detectors properly located", Cell::CodeAndRR, 19},
        {L"17a", L"      a) Operable", Cell::CodeAndRR, 20},
        {L"", L"18. Separate 20-amp kitchen circuit indexed at"},
        {L"18", L"      service panel:                            (Y or N*)", Cell::Code, 21},
        {L"19", L"19. Basement electrical outlets/fixtures", Cell::CodeAndRR, 22},
        {L"", L"20. Electrical outlet for laundry indexed at"},
        {L"20", L"      service panel:                            (Y or N*)", Cell::Code, 23},
        {L"21", L"21. Heating plant installation", Cell::CodeAndRR, 24},
        {L"", L"      Type:__________ Fuel:_________", Cell::Values, 25, 9, kPlain, 26, 1.2, 2.2},
        {L"", L"      Heat exchanger evaluated only if readily visible.", Cell::None, -1, kNote7, kItalic},
        {L"", L"      Evaluator is not required to ignite the pilot.", Cell::None, -1, kNote7, kItalic},
        {L"22", L"22. Heating plant viewed in operation   (Y or N*)", Cell::CodeAndRR, 27},
        {L"23", L"23. Heating plant combustion venting", Cell::CodeAndRR, 28},
        {L"24", L"24. Auxiliary/additional heating units    (Y or N)", Cell::Code, 29},
        {L"24a", L"      a) Installation", Cell::CodeAndRR, 30},
        {L"24b", L"      b) Viewed in operation                  (Y or N*)", Cell::CodeAndRR, 31},
        {L"24c", L"      c) Combustion venting", Cell::CodeAndRR, 32},
        {L"24d", L"      d) Locations(s) (include attic or garage heater)", Cell::CodeAndRR, 33},
    };
    if (IsMinneapolis()) lines.push_back({L"24e", L"      e) Incinerator (if existing)", Cell::CodeAndRR, 34});

    OpenSection(1);
    const double firstItemY = h + 0.05 + 0.05;
    double y = firstItemY;
    for (const ItemLine& line : lines) y = PrintItemLine(page, line, y, kPageBValueRaise);
    return PrintItemPageEnd(page, h, y, y + 0.1 + 0.1, firstItemY, 1, 1);
}

std::vector<CMinneapolisReport::Section> CMinneapolisReport::PageCSections() const
{
    return {
        {2, nullptr, nullptr, 0,
         {{L"25", L"25. Walls & ceiling components", Cell::CodeAndRR, 0},
          {L"26", L"26. Evidence of dampness/staining  (Y* or N)", Cell::Code, 1},
          {L"27", L"27. Floor condition", Cell::CodeAndRR, 2},
          {L"28", L"28. Window size & openable area", Cell::Code, 3},
          {L"29", L"29. Window & door condition/Mech.Vent.", Cell::CodeAndRR, 4},
          {L"30", L"30. Electrical outlets & fixtures", Cell::CodeAndRR, 5},
          {L"31", L"31. Plumbing fixtures", Cell::CodeAndRR, 6},
          {L"32", L"32. Water flow", Cell::CodeAndRR, 7},
          {L"33", L"33. Gas piping", Cell::CodeAndRR, 8}}},
        {3, L"DINING/LIVING ROOM", nullptr, 0,
         {{L"34", L"34. Walls & ceiling components", Cell::CodeAndRR, 0},
          {L"35", L"35. Evidence of dampness/staining  (Y* or N)", Cell::Code, 1},
          {L"36", L"36. Floor area & ceiling height", Cell::Code, 2},
          {L"37", L"37. Floor condition", Cell::CodeAndRR, 3},
          {L"38", L"38. Window size & openable area", Cell::CodeAndRR, 4},
          {L"39", L"39. Window & door condition", Cell::CodeAndRR, 5},
          {L"40", L"40. Electrical outlets & fixtures", Cell::CodeAndRR, 6}}},
        {4, L"BATHROOM", nullptr, 0,
         {{L"41", L"41. Walls & Ceiling components", Cell::CodeAndRR, 0},
          {L"42", L"42. Evidence of dampness/staining  (Y* or N)", Cell::Code, 1},
          {L"43", L"43. Floor condition", Cell::CodeAndRR, 2},
          {L"44", L"44. Window size & openable area/Mech.Vent.", Cell::Code, 3},
          {L"45", L"45. Window & door condition", Cell::CodeAndRR, 4},
          {L"46", L"46. Electrical outlets & fixtures", Cell::CodeAndRR, 5},
          {L"47", L"47. Plumbing fixtures", Cell::CodeAndRR, 6},
          {L"48", L"48. Water flow", Cell::CodeAndRR, 7}}},
        {5, L"HALLWAYS/STAIRWELLS", nullptr, 0,
         {{L"49", L"49. Walls & ceiling components", Cell::CodeAndRR, 0},
          {L"50", L"50. Evidence of dampness/staining  (Y* or N)", Cell::Code, 1},
          {L"51", L"51. Floor condition", Cell::CodeAndRR, 2},
          {L"52", L"52. Window & door condition", Cell::CodeAndRR, 3},
          {L"53", L"53. Electrical outlets & fixtures", Cell::CodeAndRR, 4},
          {L"54", L"54. Stairs (upper floors)", Cell::CodeAndRR, 5},
          {L"55", L"55. Smoke detectors properly located", Cell::CodeAndRR, 6},
          {L"55a", L"     a) Operable", Cell::CodeAndRR, 7}}},
        {6, L"SLEEPING ROOMS", nullptr, 0,
         {{L"56", L"56. Number of sleeping rooms (include basement)", Cell::Code, 0},
          {L"57", L"57. Walls & ceiling components", Cell::CodeAndRR, 1},
          {L"58", L"58. Evidence of dampness/staining  (Y* or N)", Cell::Code, 2},
          {L"59", L"59. Floor area & ceiling height", Cell::Code, 3},
          {L"60", L"60. Floor condition", Cell::CodeAndRR, 4},
          {L"61", L"61. Window size & openable area", Cell::Code, 5},
          {L"62", L"62. Window & door condition", Cell::CodeAndRR, 6},
          {L"63", L"63. Electrical outlets & fixtures", Cell::CodeAndRR, 7}}},
    };
}

double CMinneapolisReport::PrintPageC(CPrintPage& page, int pageNumber)
{
    const double y0 = PrintPageHeader(page, 0.25, pageNumber, L"C");
    const double y1 = PrintCodeKey(page, y0, 0.1, pageNumber);
    const double h = PrintColumnHeadings(page, y1, 4.1, L"KITCHEN", 10, kBold);
    const double firstItemY = h + 0.05 + 0.1;
    double y = firstItemY;
    bool first = true;
    for (const Section& section : PageCSections()) {
        y = PrintSection(page, section, first ? y : y + 0.1, first);
        first = false;
    }
    return PrintItemPageEnd(page, h, y, y + 0.1 + 0.1, firstItemY, 2, 6);
}

std::vector<CMinneapolisReport::Section> CMinneapolisReport::PageDSections() const
{
    const TextLines& garageNote = SharedDisclosureTexts().garageDoorNote;
    return {
        {7, nullptr, nullptr, 0,
         {{L"64", L"64. Walls & ceiling components", Cell::CodeAndRR, 0},
          {L"65", L"65. Evidence of dampness/staining      (Y* or N)", Cell::Code, 1},
          {L"66", IsMinneapolis() ? L"66. Floor condition/area/ceiling height" : L"66. Floor condition",
           Cell::CodeAndRR, 2},
          {L"67", L"67. Window & door condition", Cell::CodeAndRR, 3},
          {L"68", L"68. Electrical outlets & fixtures", Cell::CodeAndRR, 4}}},
        {8, L"ATTIC SPACE", L" (if visible)", 1.5,
         {{L"69", L"69. Roof boards & rafters/Mech. Vent.", Cell::CodeAndRR, 0},
          {L"", L"TYPE(s)____________DEPTH___________", Cell::Values, 2, 9, kPlain, 3, 1.1, 2.3},
          {L"70", L"70. Evidence of dampness/staining     (Y* or N)", Cell::Code, 4},
          {L"71", L"71. Electrical outlets & fixtures", Cell::CodeAndRR, 5}}},
        {9, L"EXTERIOR", L"(Items visible at time of evaluation only)", 1.4,
         {{L"72", L"72. Foundation", Cell::CodeAndRR, 0},
          {L"73", L"73. Basement windows", Cell::CodeAndRR, 1},
          {L"74", L"74. Drainage (grade)", Cell::Code, 2},
          {L"75", L"75. Exterior walls", Cell::CodeAndRR, 3},
          {L"76", L"76. Doors (frames/storms/screens/deadbolt locks)", Cell::CodeAndRR, 4},
          {L"77", L"77. Windows (frames/storms/screens)", Cell::CodeAndRR, 5},
          {L"78", L"78. Stoops", Cell::CodeAndRR, 6},
          {L"79", L"79. Cornice & trim", Cell::Code, 7},
          {L"80", L"80. Roof covering & flashing", Cell::Code, 8},
          {L"81", L"81. Chimney", Cell::CodeAndRR, 9},
          {L"82", L"82. Electrical outlets/fixtures", Cell::CodeAndRR, 10},
          {L"83", L"83. Two-family dwelling egress", Cell::Code, 11}}},
        {10, L"OPEN/UNHEATED TYPE PORCHES", nullptr, 0,
         {{L"84", L"84. Floor", Cell::CodeAndRR, 0},
          {L"85", L"85. Walls", Cell::CodeAndRR, 1},
          {L"86", L"86. Roof/ceiling", Cell::CodeAndRR, 2},
          {L"87", L"87. Doors/screens/windows", Cell::CodeAndRR, 3},
          {L"88", L"88. Electrical outlets/fixtures", Cell::CodeAndRR, 4}}},
        {11, L"GARAGE/Accessory building", nullptr, 0,
         {{L"", garageNote[0], Cell::None, -1, 8},
          {L"", garageNote[1], Cell::None, -1, 8},
          {L"89", L"89. Roof structure & covering", Cell::CodeAndRR, 0},
          {L"90", L"90. Wall structure & covering", Cell::CodeAndRR, 1},
          {L"91", L"91. Garage door(s)", Cell::CodeAndRR, 2},
          {L"91a", L"     a) Automatic garage door opener", Cell::Code, 3},
          {L"92", L"92. Electrical outlets & fixtures", Cell::CodeAndRR, 4}}},
        {12, L"MISCELLANEOUS", nullptr, 0,
         {{L"93", L"93. Clutter", Cell::CodeAndRR, 0},
          {L"94", L"94. Sanitation", Cell::CodeAndRR, 1},
          {L"95", L"95. Vermin", Cell::CodeAndRR, 2}}},
    };
}

double CMinneapolisReport::PrintPageD(CPrintPage& page, int pageNumber)
{
    const double y0 = PrintPageHeader(page, 0.25, pageNumber, L"D");
    const double y1 = PrintCodeKey(page, y0, 0.1, pageNumber);
    const double h = PrintColumnHeadings(page, y1, 4.1, L"PORCH/SUNROOM/OTHER ROOM", 10, kBold);
    const double firstItemY = h + 0.05;
    double y = firstItemY;
    bool first = true;
    for (const Section& section : PageDSections()) {
        // The miscellaneous heading follows item 92 with no gap.
        const double gap = first || section.category == 12 ? 0.0 : 0.1;
        y = PrintSection(page, section, y + gap, first);
        first = false;
    }
    const double evaluatorY = PrintContractorBlock(page, y) + 0.05;
    return PrintItemPageEnd(page, h, y, evaluatorY, firstItemY, 7, 12);
}

// The licensed-contractor and return block of category position 13 below
// the last item line l; returns the y below "(The evaluator will charge.)".
double CMinneapolisReport::PrintContractorBlock(CPrintPage& page, double l)
{
    const double r1 = PrintText(page, l + 0.1 + 0.05, 0.5, kBold, 10,
                            L"LICENSED CONTRACTOR REQUIRED TO REPAIR OR EVALUATE (safety check or certify):");
    OpenSection(13);
    const double r2 = PrintText(page, r1, 0.5, kPlain, 9, L"Heating system:");
    PrintYesNoBoxes(page, r1, 1.6, 0);
    PrintText(page, r1, 2.5, kPlain, 9, L"Water Heater:");
    PrintYesNoBoxes(page, r1, 3.6, 1);
    PrintText(page, r1, 4.5, kPlain, 9, L"Plumbing System:");
    PrintYesNoBoxes(page, r1, 5.6, 2);

    const double electricalBottom = PrintText(page, r2, 0.5, kPlain, 9, L"Electrical system:");
    PrintYesNoBoxes(page, r2, 1.6, 3);
    PrintText(page, r2, 2.5, kPlain, 9, L"Structural System:");
    PrintYesNoBoxes(page, r2, 3.7, 4);

    // The other contractor: its comment inline and a Yes box for an exact "Yes".
    PrintText(page, r2, 4.5, kPlain, 9, L"Other:___________");
    const CStepTable& other = StepAt(5);
    const CString otherComment = other.Comments;
    const bool otherYes = HasStep(5) && other.InspectResult.str() == L"Yes";
    PrintText(page, r2 - 0.02, 4.9, kPlain, 9, otherComment);
    PrintText(page, r2, 5.6, kPlain, 9, L"Yes");
    PrintCheckBox(page, r2, 5.85);
    if (otherYes) PrintMark(page, r2 + 0.03, 5.88, 9);

    const double r3 = PrintText(page, electricalBottom + 0.02, 0.5, kBold, 9,
                            L"EVALUATOR TO RETURN TO COMPLETE THE EVALUATION DUE TO: utility shut-off, heating plant "
                            L"not on,");
    PrintText(page, r3, 0.5, kBold, 9, L"locked areas, etc.");
    const double charge = PrintText(page, r3, 4.0, kPlain, 9, L"(The evaluator will charge.)");
    PrintYesNoBoxes(page, r3, 2.3, 6);
    return charge;
}
