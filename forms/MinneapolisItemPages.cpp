// The item pages B, C and D of the disclosure report: items 1 to 95 filled
// from category positions 1 to 12, their comments in the comment column, and
// on page D the licensed-contractor block from position 13.
#include "forms/MinneapolisItemRows.h"
#include "forms/MinneapolisLayout.h"
#include "forms/MinneapolisReport.h"
#include "forms/MinneapolisTexts.h"
#include "printing/PrintPage.h"

using namespace MinneapolisLayout;

namespace {

// Where the item texts begin, where the code column begins, and the space a
// value keeps from what follows it on its line.
constexpr double kItemX = 0.5;
// The right limit for a value whose blank has no further word after it on the line, so that the
// value stays out of the codes.
constexpr double kCodeColumnLeft = 3.25;
// Taken off the right edge of a blank before a value is printed: the "Other" blank, which ends
// where "Yes" starts at 5.6, gives its value room up to 5.55.
constexpr double kValueGap = 0.05;
// A value stands this much above its line, on the underscores of its blank,
// and still below the line above.
constexpr double kValueRaise = 0.012;

// The blanks before a sub-item's letter on page B and on pages C and D.
const wchar_t kPageBSubIndent[] = L"      ";
// One blank fewer than on page B. ItemRows gets it when a page builds its rows.
const wchar_t kPageCDSubIndent[] = L"     ";

// The label word before a values line's first or second blank ("Amps",
// "Volts"): what a message names.
CString BlankName(const CString& text, int blank)
{
    // Works on a copy in which the underscores are blanks. "      Amps:__________ Volts:_________"
    // is trimmed to "Amps:", a run of blanks and "Volts:".
    CString words = text;
    words.Replace(L'_', L' ');
    words.Trim();
    // The first blank ends the first label, so that label has to be a single word. With "Amps:"
    // the gap is 5: blank 0 takes the 5 characters to its left, blank 1 the rest, and trimming the
    // spaces and the colon leaves "Amps" and "Volts". If there is no gap, both blanks get the
    // whole text as their name.
    const int gap = words.Find(L' ');
    CString name = blank == 0 || gap < 0 ? words.Left(gap < 0 ? words.GetLength() : gap) : words.Mid(gap);
    name.Trim();
    name.TrimRight(L':');
    return name;
}

}  // namespace

// Prints the text of one line, then what its cell kind asks for. The steps are looked up by
// position alone, so OpenSection must already have chosen the category they belong to.
double CMinneapolisReport::PrintItemLine(CPrintPage& page, const ItemLine& line, double y, double valueRaise)
{
    // Both edges of the text are needed: codes and RR cells are placed from its bottom, the new y,
    // while values are placed from its top so that they sit on the printed underscores.
    const double top = y;
    y = PrintText(page, top, kItemX, line.flags, line.size, line.text);
    switch (line.cell) {
    case Cell::CodeAndRR:
        PrintItemCells(page, y, line.step, line.number);
        break;
    case Cell::Code:
        PrintItemCode(page, y, line.step, line.number);
        break;
    case Cell::Values:
        // Blank 0 takes its value from step and x, blank 1 from secondStep and secondX. On the
        // Amps and Volts line these x values are 1.35 and 2.3. The blanks are independent: an
        // empty first value leaves its underscores bare and the second still prints.
        for (int blank = 0; blank < 2; ++blank) {
            const CString value = StepValue(blank == 0 ? line.step : line.secondStep);
            if (value.IsEmpty())
                continue;
            // From its blank to the next word of the line, or to the code column.
            const double x = blank == 0 ? line.x : line.secondX;
            const BlankSpan span =
                LabelBlank(page, kItemX, line.flags, line.size, line.text, blank, x, kCodeColumnLeft);
            // The value is plain 9 point whatever the line's own style. It starts at the left edge
            // of the blank and ends kValueGap short of the right one; the name passed last
            // identifies the blank in a message.
            PrintValue(page, {top - valueRaise, span.left, span.right - kValueGap}, kPlain, 9, value,
                       BlankName(line.text, blank));
        }
        break;
    case Cell::None:
        break;
    }
    // Cells and values do not move y, so a line takes up the height of its text alone.
    return y;
}

// The headings above the items from y1; returns H, the y below the first
// heading line.
double CMinneapolisReport::PrintColumnHeadings(CPrintPage& page, double y1, double requiredX,
                                               const wchar_t* firstHeading, int size, int flags)
{
    // Despite its name this is a y, the one below the word "Required". The three headings that
    // follow share it and form a single line.
    const double required = PrintText(page, y1 + 0.05, requiredX, kBoldUnderlined, size, L"Required");
    // The page's first heading sets H, from which the Required box and the first item are
    // measured. On pages C and D it is the title of the first section, "KITCHEN" for instance,
    // which is why PrintSection leaves that title out.
    const double h = PrintText(page, required, 0.5, flags, size, firstHeading);
    PrintText(page, required, 4.25, kBoldUnderlined, size, L"RR");
    PrintText(page, required, 5.25, kBoldUnderlined, size, L"Item number / Code / Comments");
    return h;
}

double CMinneapolisReport::PrintSection(CPrintPage& page, const Section& section, double y, bool first)
{
    // Must come before any line is printed, because PrintItemLine reads its steps from the section
    // opened here.
    OpenSection(section.category);
    // The first section of a page has a null heading, since PrintColumnHeadings has already
    // printed its title; passing first as false for it would hand that null pointer to PrintText.
    if (!first) {
        // Heading and note share this top. When there is a note, its bottom replaces that of the
        // heading, so the items of "EXTERIOR" start below the 8 point note and not below the 10
        // point title.
        const double top = y;
        y = PrintText(page, top, 0.5, kBold, 10, section.heading);
        if (section.note)
            y = PrintText(page, top, section.noteX, kPlain, 8, section.note);
    }
    for (const ItemLine& line : section.lines)
        y = PrintItemLine(page, line, y, kValueRaise);
    return y;
}

// The Required box from H to the last item line l, the evaluator line at
// evaluatorY, the permit note and the comments of categories first to last.
double CMinneapolisReport::PrintItemPageEnd(CPrintPage& page, double h, double l, double evaluatorY, double firstItemY,
                                            int first, int last)
{
    // The box depends on the item lines alone: it ends 0.1 below the last one, even on page D,
    // where the contractor block pushes the evaluator line further down.
    PrintBoxWithEdge(page, h + 0.05, kRRColumnX, l + 0.1, kRRColumnRightX);
    const double y2 = PrintEvaluatorLine(page, evaluatorY);
    PrintPermitNote(page, y2 + 0.05, 0);
    // The comments start level with the first item and are given the bottom of the Required box, l
    // + 0.1, as their limit. The result is passed straight on as the result of pages B, C and D.
    return PrintCategoryComments(page, firstItemY, first, last, l + 0.1, kComments);
}

// Prints headings, items and page end in that order, because each part is placed from the y of the
// one before. The single category has no title of its own, so the lines are printed here directly
// and not through PrintSection.
double CMinneapolisReport::PrintPageB(CPrintPage& page, int pageNumber)
{
    const double y0 = PrintPageHeader(page, 0.25, pageNumber, L"B");
    const double y1 = PrintCodeKey(page, y0, 0.1, pageNumber);
    const double h = PrintColumnHeadings(page, y1, 4.08, L"Item List", 9, kBoldUnderlined);
    // Boxes the headings down to h + 0.05, exactly where PrintItemPageEnd starts the box of the
    // items, so the two meet with no gap.
    PrintBoxWithEdge(page, y1, kRRColumnX, h + 0.05, kRRColumnRightX);

    // Type sizes for the small print between the items; a note given no size takes the default of
    // ItemRows.
    constexpr int kNote7 = 7;
    constexpr int kNote8 = 8;
    // Numbering starts at 1 and ends at 24, and page C carries on with a fixed 25, so adding or
    // removing a numbered item here means changing the start of the later sections too. Subs,
    // notes, values and continued lines take no number of their own. Where an item needs two
    // lines, Heading holds the number and Continued the cell, so the code stands beside the second
    // line.
    ItemRows rows(1, kPageBSubIndent);
    rows.Item(L"Basement stairs", Cell::CodeAndRR)
        .Item(L"Basement floor", Cell::CodeAndRR)
        .Item(L"Foundation walls", Cell::CodeAndRR)
        .Heading(L"Evidence of Dampness or staining")
        .Sub(L"on basement walls                  (Y* or N)", Cell::Code)
        .Sub(L"on basement floors                (Y* or N)", Cell::Code)
        .Note(L"      c) See owner's statement on Page A", kNote7)
        .Heading(L"Basement sleeping rooms          (Y* or N)")
        .Continued(L"      If Yes, see page C", Cell::Code, kNote7)
        .Item(L"First floor, floor system", Cell::CodeAndRR)
        .Item(L"Columns & beams", Cell::CodeAndRR)
        .Item(L"Floor drains", Cell::CodeAndRR)
        .Item(L"Waste & vent piping", Cell::CodeAndRR)
        .Item(L"Water piping", Cell::CodeAndRR)
        .Item(L"Gas piping", Cell::CodeAndRR)
        .Item(L"Water heater", Cell::CodeAndRR)
        .Item(L"Water heater venting", Cell::CodeAndRR)
        .Item(L"Basement plumbing fixtures", Cell::CodeAndRR)
        .Heading(L"Copper water line visible on the street side of ")
        .Continued(L"      water meter                                (Y or N*)", Cell::Code)
        .Note(L"      Evaluator assumes no responsibility for copper water", kNote8, kItalic)
        .Note(L"      line being continuous to street.", kNote8, kItalic)
        .Item(L"Electrical service installation/ size at panel", Cell::CodeAndRR)
        .Values(L"      Amps:__________ Volts:_________", 1.35, 2.3)
        .Note(L"      60 Amp suitable for one major 220 volt appliance.")
        .Note(L"      Evaluator is not required to disassemble items or", kNote8, kItalic)
        .Note(L"      evaluate inaccessible areas.", kNote8, kItalic)
        .Item(L"Smoke detectors properly located", Cell::CodeAndRR)
        .Sub(L"Operable", Cell::CodeAndRR)
        .Heading(L"Separate 20-amp kitchen circuit indexed at")
        .Continued(L"      service panel:                            (Y or N*)", Cell::Code)
        .Item(L"Basement electrical outlets/fixtures", Cell::CodeAndRR)
        .Heading(L"Electrical outlet for laundry indexed at")
        .Continued(L"      service panel:                            (Y or N*)", Cell::Code)
        .Item(L"Heating plant installation", Cell::CodeAndRR)
        .Values(L"      Type:__________ Fuel:_________", 1.2, 2.2)
        .Note(L"      Heat exchanger evaluated only if readily visible.", kNote7, kItalic)
        .Note(L"      Evaluator is not required to ignite the pilot.", kNote7, kItalic)
        .Item(L"Heating plant viewed in operation   (Y or N*)", Cell::CodeAndRR)
        .Item(L"Heating plant combustion venting", Cell::CodeAndRR)
        .Item(L"Auxiliary/additional heating units    (Y or N)", Cell::Code)
        .Sub(L"Installation", Cell::CodeAndRR)
        .Sub(L"Viewed in operation                  (Y or N*)", Cell::CodeAndRR)
        .Sub(L"Combustion venting", Cell::CodeAndRR)
        .Sub(L"Locations(s) (include attic or garage heater)", Cell::CodeAndRR);
    // The incinerator is the last row, so leaving it out for the other city shifts no number and
    // no step of the rows above.
    if (IsMinneapolis())
        rows.Sub(L"Incinerator (if existing)", Cell::CodeAndRR);

    // Page B does not go through PrintSection, so it opens its category itself before the first
    // line reads a step.
    OpenSection(1);
    // The first 0.05 reaches the top of the items' box, the second is the space inside it. The
    // comments start at this same y.
    const double firstItemY = h + 0.05 + 0.05;
    double y = firstItemY;
    for (const ItemLine& line : rows.Lines())
        y = PrintItemLine(page, line, y, kValueRaise);
    // The last line ends at y, the box 0.1 below it and the evaluator line another 0.1 further.
    // First and last are both 1, as the page covers one category.
    return PrintItemPageEnd(page, h, y, y + 0.1 + 0.1, firstItemY, 1, 1);
}

// Describes the page as data: category position, title, note, x of the note and rows. The order of
// the entries is the order of printing, and the entry with a null title has to stay first.
std::vector<CMinneapolisReport::Section> CMinneapolisReport::PageCSections() const
{
    // Gives each section its own row builder, so steps are counted within one category while the
    // item numbers go on. The start numbers follow from the rows: 25 plus nine kitchen items gives
    // 34, plus seven gives 41, plus eight gives 49. A sub-item does not count, so the hallways'
    // seven items lead to 56 although they have eight rows.
    const auto rows = [](int firstNumber) { return ItemRows(firstNumber, kPageCDSubIndent); };
    return {
        {2, nullptr, nullptr, 0,
         rows(25)
             .Item(L"Walls & ceiling components", Cell::CodeAndRR)
             .Item(L"Evidence of dampness/staining  (Y* or N)", Cell::Code)
             .Item(L"Floor condition", Cell::CodeAndRR)
             .Item(L"Window size & openable area", Cell::Code)
             .Item(L"Window & door condition/Mech.Vent.", Cell::CodeAndRR)
             .Item(L"Electrical outlets & fixtures", Cell::CodeAndRR)
             .Item(L"Plumbing fixtures", Cell::CodeAndRR)
             .Item(L"Water flow", Cell::CodeAndRR)
             .Item(L"Gas piping", Cell::CodeAndRR)
             .Lines()},
        {3, L"DINING/LIVING ROOM", nullptr, 0,
         rows(34)
             .Item(L"Walls & ceiling components", Cell::CodeAndRR)
             .Item(L"Evidence of dampness/staining  (Y* or N)", Cell::Code)
             .Item(L"Floor area & ceiling height", Cell::Code)
             .Item(L"Floor condition", Cell::CodeAndRR)
             .Item(L"Window size & openable area", Cell::CodeAndRR)
             .Item(L"Window & door condition", Cell::CodeAndRR)
             .Item(L"Electrical outlets & fixtures", Cell::CodeAndRR)
             .Lines()},
        {4, L"BATHROOM", nullptr, 0,
         rows(41)
             .Item(L"Walls & Ceiling components", Cell::CodeAndRR)
             .Item(L"Evidence of dampness/staining  (Y* or N)", Cell::Code)
             .Item(L"Floor condition", Cell::CodeAndRR)
             .Item(L"Window size & openable area/Mech.Vent.", Cell::Code)
             .Item(L"Window & door condition", Cell::CodeAndRR)
             .Item(L"Electrical outlets & fixtures", Cell::CodeAndRR)
             .Item(L"Plumbing fixtures", Cell::CodeAndRR)
             .Item(L"Water flow", Cell::CodeAndRR)
             .Lines()},
        {5, L"HALLWAYS/STAIRWELLS", nullptr, 0,
         rows(49)
             .Item(L"Walls & ceiling components", Cell::CodeAndRR)
             .Item(L"Evidence of dampness/staining  (Y* or N)", Cell::Code)
             .Item(L"Floor condition", Cell::CodeAndRR)
             .Item(L"Window & door condition", Cell::CodeAndRR)
             .Item(L"Electrical outlets & fixtures", Cell::CodeAndRR)
             .Item(L"Stairs (upper floors)", Cell::CodeAndRR)
             .Item(L"Smoke detectors properly located", Cell::CodeAndRR)
             .Sub(L"Operable", Cell::CodeAndRR)
             .Lines()},
        {6, L"SLEEPING ROOMS", nullptr, 0,
         rows(56)
             .Item(L"Number of sleeping rooms (include basement)", Cell::Code)
             .Item(L"Walls & ceiling components", Cell::CodeAndRR)
             .Item(L"Evidence of dampness/staining  (Y* or N)", Cell::Code)
             .Item(L"Floor area & ceiling height", Cell::Code)
             .Item(L"Floor condition", Cell::CodeAndRR)
             .Item(L"Window size & openable area", Cell::Code)
             .Item(L"Window & door condition", Cell::CodeAndRR)
             .Item(L"Electrical outlets & fixtures", Cell::CodeAndRR)
             .Lines()},
    };
}

double CMinneapolisReport::PrintPageC(CPrintPage& page, int pageNumber)
{
    const double y0 = PrintPageHeader(page, 0.25, pageNumber, L"C");
    const double y1 = PrintCodeKey(page, y0, 0.1, pageNumber);
    const double h = PrintColumnHeadings(page, y1, 4.1, L"KITCHEN", 10, kBold);
    // The first item starts 0.15 below the heading line here, against 0.1 on page B and 0.05 on
    // page D.
    const double firstItemY = h + 0.05 + 0.1;
    double y = firstItemY;
    bool first = true;
    for (const Section& section : PageCSections()) {
        // The first section starts at y itself, as its title is already printed; later ones are
        // set 0.1 below the section before. Each result feeds the next call, so y ends as the
        // bottom of the last item.
        y = PrintSection(page, section, first ? y : y + 0.1, first);
        first = false;
    }
    return PrintItemPageEnd(page, h, y, y + 0.1 + 0.1, firstItemY, 2, 6);
}

// Continues from item 64 to 95 under the same rule: a section starts where the numbered rows
// before it stop, as 72 plus the twelve exterior items gives 84.
std::vector<CMinneapolisReport::Section> CMinneapolisReport::PageDSections() const
{
    const auto rows = [](int firstNumber) { return ItemRows(firstNumber, kPageCDSubIndent); };
    const TextLines& garageNote = SharedDisclosureTexts().garageDoorNote;
    // The city changes only the wording of item 66, not its cell or place, so numbers and steps
    // are the same for both. In the attic section SkipStep passes over a step without printing a
    // line, which keeps the values and items after it on their own steps.
    return {
        {7, nullptr, nullptr, 0,
         rows(64)
             .Item(L"Walls & ceiling components", Cell::CodeAndRR)
             .Item(L"Evidence of dampness/staining      (Y* or N)", Cell::Code)
             .Item(IsMinneapolis() ? L"Floor condition/area/ceiling height" : L"Floor condition", Cell::CodeAndRR)
             .Item(L"Window & door condition", Cell::CodeAndRR)
             .Item(L"Electrical outlets & fixtures", Cell::CodeAndRR)
             .Lines()},
        {8, L"ATTIC SPACE", L" (if visible)", 1.5,
         rows(69)
             .Item(L"Roof boards & rafters/Mech. Vent.", Cell::CodeAndRR)
             .SkipStep()  // its "69 a)" comment
             .Values(L"TYPE(s)____________DEPTH___________", 1.1, 2.3)
             .Item(L"Evidence of dampness/staining     (Y* or N)", Cell::Code)
             .Item(L"Electrical outlets & fixtures", Cell::CodeAndRR)
             .Lines()},
        {9, L"EXTERIOR", L"(Items visible at time of evaluation only)", 1.4,
         rows(72)
             .Item(L"Foundation", Cell::CodeAndRR)
             .Item(L"Basement windows", Cell::CodeAndRR)
             .Item(L"Drainage (grade)", Cell::Code)
             .Item(L"Exterior walls", Cell::CodeAndRR)
             .Item(L"Doors (frames/storms/screens/deadbolt locks)", Cell::CodeAndRR)
             .Item(L"Windows (frames/storms/screens)", Cell::CodeAndRR)
             .Item(L"Stoops", Cell::CodeAndRR)
             .Item(L"Cornice & trim", Cell::Code)
             .Item(L"Roof covering & flashing", Cell::Code)
             .Item(L"Chimney", Cell::CodeAndRR)
             .Item(L"Electrical outlets/fixtures", Cell::CodeAndRR)
             .Item(L"Two-family dwelling egress", Cell::Code)
             .Lines()},
        {10, L"OPEN/UNHEATED TYPE PORCHES", nullptr, 0,
         rows(84)
             .Item(L"Floor", Cell::CodeAndRR)
             .Item(L"Walls", Cell::CodeAndRR)
             .Item(L"Roof/ceiling", Cell::CodeAndRR)
             .Item(L"Doors/screens/windows", Cell::CodeAndRR)
             .Item(L"Electrical outlets/fixtures", Cell::CodeAndRR)
             .Lines()},
        {11, L"GARAGE/Accessory building", nullptr, 0,
         rows(89)
             .Note(garageNote[0], 8)
             .Note(garageNote[1], 8)
             .Item(L"Roof structure & covering", Cell::CodeAndRR)
             .Item(L"Wall structure & covering", Cell::CodeAndRR)
             .Item(L"Garage door(s)", Cell::CodeAndRR)
             .Sub(L"Automatic garage door opener", Cell::Code)
             .Item(L"Electrical outlets & fixtures", Cell::CodeAndRR)
             .Lines()},
        {12, L"MISCELLANEOUS", nullptr, 0,
         rows(93)
             .Item(L"Clutter", Cell::CodeAndRR)
             .Item(L"Sanitation", Cell::CodeAndRR)
             .Item(L"Vermin", Cell::CodeAndRR)
             .Lines()},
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
        // Runs in section order, since each call opens its own category and leaves it open;
        // category 12 is the last one opened before the contractor block changes to 13.
        y = PrintSection(page, section, y + gap, first);
        first = false;
    }
    // Printed before the page end because the evaluator line goes below this block. The page end
    // still gets y, the bottom of item 95, so the Required box stops above the block. Category 13
    // is outside the range 7 to 12, as its one comment is printed inline in the block.
    const double evaluatorY = PrintContractorBlock(page, y) + 0.05;
    return PrintItemPageEnd(page, h, y, evaluatorY, firstItemY, 7, 12);
}

// The licensed-contractor and return block of category position 13 below
// the last item line l; returns the y below "(The evaluator will charge.)".
double CMinneapolisReport::PrintContractorBlock(CPrintPage& page, double l)
{
    const double r1 = PrintText(page, l + 0.1 + 0.05, 0.5, kBold, 10,
                                L"LICENSED CONTRACTOR REQUIRED TO REPAIR OR EVALUATE (safety check or certify):");
    // The numbers passed to PrintYesNoBoxes and StepAt below are step positions in this category,
    // 0 to 6, so it has to be open first.
    OpenSection(13);
    // Row r1 holds three systems side by side, steps 0 to 2. Its first label gives r2, the y of
    // the next row with steps 3 to 5.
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
    // A missing step or any other result, "yes" in small letters included, leaves the box
    // unmarked.
    const bool otherYes = HasStep(5) && other.InspectResult.str() == L"Yes";
    // Raised by 0.02 to stand on the underscores of "Other:" and kept between 4.9 and 5.55, clear
    // of the "Yes" that follows.
    PrintValue(page, {r2 - 0.02, 4.9, 5.6 - kValueGap}, kPlain, 9, otherComment, L"Other");
    PrintText(page, r2, 5.6, kPlain, 9, L"Yes");
    PrintCheckBox(page, r2, 5.85);
    // The box is drawn in either case and the mark only for a Yes, 0.03 to the right of the box's
    // own x so that it falls inside.
    if (otherYes)
        PrintMark(page, r2, 5.88, 9);

    const double r3 =
        PrintText(page, electricalBottom + 0.02, 0.5, kBold, 9,
                  L"EVALUATOR TO RETURN TO COMPLETE THE EVALUATION DUE TO: utility shut-off, heating plant "
                  L"not on,");
    PrintText(page, r3, 0.5, kBold, 9, L"locked areas, etc.");
    const double charge = PrintText(page, r3, 4.0, kPlain, 9, L"(The evaluator will charge.)");
    PrintYesNoBoxes(page, r3, 2.3, 6);
    return charge;
}
