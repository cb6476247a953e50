/*
 * Supplies what sets the Saint Paul form apart from the shared disclosure report and prints its
 * first page. A constant shape with titles, measures and comment labels goes to the base class
 * through the constructor. On page 1 each block takes the position where it starts and most return
 * the one from which the next is placed, so a change of height high up moves what follows. Ratings
 * are read with StepAt from the section opened last, so OpenSection has to come first; names,
 * addresses and the date come from the inspection and the owner information.
 */
#include "forms/SaintPaulReport.h"

#include <iterator>

#include "datastore/InspectionTable.h"
#include "forms/FormCodes.h"
#include "forms/SaintPaulTexts.h"
#include "forms/TruthInSaleComments.h"
#include "printing/PrintPage.h"

namespace {

// The right end of the address rules, and the space a value keeps from what
// follows it on its line.
constexpr double kRuleRight = 7.5;
constexpr double kValueGap = 0.05;

// Adding 1 to a style makes it bold: 0x20 becomes 0x21 and 0x80 becomes 0x81.
constexpr int kPlain = 0x20;
constexpr int kBold = 0x21;
constexpr int kPlainJustified = 0x22;
constexpr int kCentred = 0x80;
constexpr int kBoldCentred = 0x81;
constexpr int kColumnHeading = 0x25;  // bold, underlined

// Sections 14 and 15 follow the items both forms number alike.
std::vector<CommentBinding> SaintPaulCommentBindings()
{
    // The shared bindings come first, so the two added below land at the end of the list; their
    // order decides which section each one belongs to.
    std::vector<CommentBinding> bindings =
        TruthInSaleCommentBindings({L"39 Properly located.", L"39 Hard-Wired.", 0, 0});
    // One label for each fireplace item, in the order of steps 0 to 2 on page 4.
    bindings.push_back({0, {L"82.", L"83.", L"84."}});
    // Three labels a row, in the order of the cells on page 4, so a label's index is three times
    // the row plus the cell: "87 Type." is row 2, cell 1, index 7.
    bindings.push_back({0,
                        {L"85 Y/N.", L"85 Type.", L"85 Inches/Depth.", L"86 Y/N.", L"86 Type.", L"86 Inches/Depth.",
                         L"87 Y/N.", L"87 Type.", L"87 Inches/Depth.", L"88 Y/N.", L"88 Type.", L"88 Inches/Depth."}});
    return bindings;
}

// The values are matched to the fields of DisclosureShape by position alone; two numbers swapped
// here would still compile and only show on paper.
const DisclosureShape kSaintPaul{
    {{kBoldCentred, 12, L"Disclosure Report"},
     {kBoldCentred, 9, L"Saint Paul Truth-in-Sale of Housing"},
     {kCentred, 8, L"(Carefully read this entire report)"}},
    {3.5, 4.1, 3.75, 0.13, 9, 4.35},
    {4.4, 7.6, 10},
    L"4",
    0.01,
    L"Rev 1/2006",
    {4, L"Print Saint Paul Truth Report", L"Printing Saint Paul Report...", true},
    SaintPaulCommentBindings(),
};

}  // namespace

// Adds no state of its own: the city's differences reach the base class through the shape.
CSaintPaulReport::CSaintPaulReport(PrintOptions& options) : CDisclosureReport(options, kSaintPaul)
{
}

// Extends the base heading with three texts on one line. It returns the position below the
// 10-point "Comment", not the one below the smaller rating key pointer; pages 2 to 4 begin their
// contents there.
double CSaintPaulReport::PrintAddressHeading(CPrintPage& page, double y, double x0)
{
    const double headings = CDisclosureReport::PrintAddressHeading(page, y, x0);
    page.PrintString(headings, 3.0, kPlain, 8, L"See page 1 for Rating Key");
    page.PrintString(headings, 4.4, kColumnHeading, 10, L"Item #");
    return page.PrintString(headings, 5.3, kColumnHeading, 10, L"Comment");
}

void CSaintPaulReport::PrintPage1(CPrintPage& page)
{
    PrintPageTitle(page, 0.3);
    // The smoke detector block and the office block stand side by side from 0.3 down. Only the
    // left one returns its end, and the rest of the page is placed from that.
    const double a4 = PrintSmokeDetectors(page);
    PrintOfficeUse(page);

    const SaintPaulTexts& texts = SaintPaulWording();
    const double d1 = page.PrintString(a4 + 0.01, 0.55, kPlain, 7, L"*if N or H see note on p.3, item 39");
    double y = PrintLines(page, d1 + 0.1, 0.55, kBold, 9, texts.disclaimer);
    const double d2 = PrintLines(page, y, 0.55, kPlain, 9, texts.displayNotice);

    const double f0 = PrintAddresses(page, d2 + 0.15);
    const double f1 = PrintDwellingType(page, f0);
    const double g5 = PrintRestrictions(page, f1 + 0.3);
    const double h1 = PrintRatingKey(page, g5 + 0.05);
    const double i1 = PrintStatements(page, h1 + 0.25);
    PrintEvaluatorLine(page, i1 + 0.15);
}

// Repeats item 39 from page 3. Section 7 is the hallways section, and steps 5 to 7 must stay the
// ones its item list gives to the three detector lines.
double CSaintPaulReport::PrintSmokeDetectors(CPrintPage& page)
{
    OpenSection(7);
    double y = page.PrintString(0.3, 0.5, kBold, 8, L"39.Smoke detector Information:");
    const struct {
        const wchar_t* label;
        int step;
    } lines[] = {{L"Smoke detectors(s)", 5}, {L"Properly located", 6}, {L"*Hard-Wired    *", 7}};
    for (const auto& line : lines) {
        const double below = page.PrintString(y, 0.5, kPlain, 8, line.label);
        // The stored rating is turned into the short form code, which has to fit between 1.8 and
        // 2.0.
        PrintValue(page, {y + 0.02, 1.8, 2.0}, kPlain, 8, RateToFormCode(StepAt(line.step).InspectResult), line.label);
        page.PrintLine(below, 1.7, below, 1.95, 1, 0);
        y = below;
    }
    return y;
}

void CSaintPaulReport::PrintOfficeUse(CPrintPage& page)
{
    const double c1 = page.PrintString(0.3, 5.5, kBold, 8, L"Office Use, ONLY:");
    const double c2 = page.PrintString(c1, 5.5, kPlain, 8, L"Date Received");
    page.PrintLine(c2, 6.2, c2, 6.65, 1, 0);
    const double c3 = page.PrintString(c2 + 0.1, 5.5, kPlain, 8, L"Payment Ref.");
    page.PrintLine(c3, 6.2, c3, 6.65, 1, 0);
}

// Each line works the same way: the value is printed at the label's own height, and the position
// returned for the label gives the height of the rule beneath. The inspection's client is printed
// as the owner.
double CSaintPaulReport::PrintAddresses(CPrintPage& page, double e0)
{
    const SaintPaulTexts& texts = SaintPaulWording();
    const CInspectionTable& inspection = *m_pInspection;
    const double e1 = page.PrintString(e0, 0.55, kBold, 9, L"Address of Evaluated Dwelling:");
    PrintValue(page, {e0, 2.9, kRuleRight}, kPlain, 9, AddressLine(inspection.DwellingAddress, inspection.DwellingCSZ),
               L"Address of Evaluated Dwelling");
    page.PrintLine(e1, 2.6, e1, 7.5, 1, 0);
    const double e2 = page.PrintString(e1 + 0.02, 3.0, kPlain, 7, texts.addressHint);

    const double e3 = page.PrintString(e2, 0.55, kBold, 9, L"Owner's Name:");
    PrintValue(page, {e2, 1.8, kRuleRight}, kPlain, 9, inspection.ClientName, L"Owner's Name");
    page.PrintLine(e3, 1.6, e3, 7.5, 1, 0);
    const double e4 = page.PrintString(e3 + 0.1, 0.55, kBold, 9, L"Owner's Address:");
    PrintValue(page, {e3 + 0.1, 2.0, kRuleRight}, kPlain, 9,
               AddressLine(inspection.ClientAddress, inspection.ClientCSZ), L"Owner's Address");
    page.PrintLine(e4, 1.8, e4, 7.5, 1, 0);
    return page.PrintString(e4 + 0.025, 3.3, kPlain, 7, texts.ownerAddressHint);
}

// Draws all the boxes first, then marks at most one. The position returned is that below the usage
// remark, the lowest line on the left.
double CSaintPaulReport::PrintDwellingType(CPrintPage& page, double f0)
{
    struct Box {
        double top;
        double left;
        const wchar_t* label;
        double labelX;
        const wchar_t* rating;
        double markY;
    };
    // Label and rating are kept apart because they can differ: the form prints "Condo*" with its
    // asterisk, while the stored rating compared below is "Condo".
    const Box boxes[] = {
        {f0, 1.9, L"Single Family", 2.1, L"Single Family", f0 + 0.007},
        {f0, 3.1, L"Townhouse", 3.3, L"Townhouse", f0 + 0.007},
        {f0, 4.25, L"Condo*", 4.45, L"Condo", f0 + 0.007},
        {f0 + 0.2, 1.9, L"Duplex", 2.1, L"Duplex", f0 + 0.21},
    };
    page.PrintString(f0, 0.55, kBold, 9, L"Type of Dwelling and/");
    for (const Box& box : boxes) {
        // Both sides come to 0.158, which makes the box square.
        PrintPlainBox(page, box.top, box.left, box.top + 0.188 - 0.03, box.left + 0.158);
        page.PrintString(box.top, box.labelX, kBold, 9, box.label);
    }
    const double f1 = page.PrintString(f0 + 0.2, 2.6, kPlain, 9, L"Usage may not be legal. See below.");
    page.PrintStringInRect(f1 - 0.3, 5.388, 0, 7.688, kPlain, 7, SaintPaulWording().condoNote);

    OpenSection(0);
    const CString& dwelling = StepAt(0).InspectResult;
    for (const Box& box : boxes) {
        // The comparison is exact, including case, so an empty or unlisted rating leaves every box
        // unmarked.
        if (dwelling != box.rating)
            continue;
        page.PrintString(box.markY, box.left + 0.02, kPlain, 8, L"X");
        break;
    }
    return f1;
}

// Prints the four restriction rows inside one frame and returns the end of the last text.
// PrintPage1 adds 0.05 to that, which is the frame's lower edge, so the rating key's box starts
// exactly on it.
double CSaintPaulReport::PrintRestrictions(CPrintPage& page, double g0)
{
    const SaintPaulTexts& texts = SaintPaulWording();
    const double g1 =
        page.PrintString(g0, 0.7, kBold, 10, L"PROPERTY LOCATION AND POSSIBLE USE RESTRICTION INFORMATION");
    const double g2 = page.PrintString(g1, 0.7, kPlainJustified, 9, texts.restrictionIntro[0]);
    // This line is made of three pieces at the same height, and the web address, printed last,
    // gives the position for the next line.
    page.PrintString(g2, 0.7, kPlainJustified, 9, texts.restrictionIntro[1]);
    page.PrintString(g2, 2.85, kPlain, 8, texts.printoutPointer);
    const double g3 = page.PrintString(g2, 6.8, kBold, 8, texts.webAddress);
    const double g4 = page.PrintString(g3 + 0.1, 0.7, kPlain, 9, texts.sourceLine);

    struct Row {
        int step;
        const wchar_t* rating;
        const wchar_t* word;
        double left;
        double right;
    };
    // The order must match texts.restrictions, which is read with the same index. The "HAS" row
    // has both its edges 0.1 further right, to clear the wider word while keeping the text width
    // of 6.2.
    const Row rows[] = {
        {1, L"Is", L"IS", 1.288, 7.488},
        {2, L"Is", L"IS", 1.288, 7.488},
        {3, L"Has", L"HAS", 1.388, 7.588},
        {4, L"Is", L"IS", 1.288, 7.488},
    };
    // Step 0 of this section is the dwelling type; the restrictions are steps 1 to 4.
    OpenSection(0);
    double r = g4 + 0.1;
    double g5 = r;
    for (size_t i = 0; i < std::size(rows); ++i) {
        const Row& row = rows[i];
        PrintBoxWithEdge(page, r, 0.7, r + 0.188, 0.888);
        if (StepAt(row.step).InspectResult == row.rating)
            page.PrintString(r + 0.01, 0.75, kPlain, 8, L"X");
        page.PrintString(r, 0.988, kBold, 9, row.word);
        // The text may wrap, so the next row is placed from the returned end instead of a fixed
        // height.
        g5 = page.PrintStringInRect(r, row.left, 0, row.right, kPlain, 9, texts.restrictions[i]);
        r = g5 + 0.05;
    }
    // Drawn last because its lower edge is known only after the rows have been set.
    PrintBoxWithEdge(page, g0, 0.5, g5 + 0.05, 7.8);
    return g5;
}

// Returns the top of the last row, not the end of the box, which lies 0.15 lower. PrintPage1 adds
// 0.25, so the statements start 0.1 below the box.
double CSaintPaulReport::PrintRatingKey(CPrintPage& page, double h0)
{
    const SaintPaulTexts& texts = SaintPaulWording();
    const double below = page.PrintString(h0 + 0.4, 1.1, kBold, 12, L"RATING");
    page.PrintString(below, 1.4, kBold, 12, L"KEY:");

    // The C entry runs on to a second line, indented.
    double y = h0 + 0.1;
    // Index 3 is the second line of the C entry: it gets no gap and starts at 2.6 instead of 2.3.
    // A line inserted before it in keyLines would shift that treatment to the wrong text.
    for (size_t i = 0; i < texts.keyLines.size(); ++i) {
        const bool continuation = i == 3;
        const double gap = (i == 0 || continuation) ? 0.0 : 0.03;
        y = page.PrintString(y + gap, continuation ? 2.6 : 2.3, kPlain, 8, texts.keyLines[i]);
    }
    y = page.PrintString(y + 0.03, 2.3, kPlain, 8, texts.commentRule[0]);
    y = page.PrintString(y, 2.3, kPlain, 8, texts.commentRule[1]);
    const double h1 = y + 0.03;
    page.PrintString(h1, 2.3, kPlain, 8, L"\"Y\" = Yes");
    page.PrintString(h1, 3.1, kPlain, 8, L"\"N\" = No");
    page.PrintString(h1, 3.7, kPlain, 8, L"\"NV\" = Not Visible/Viewed");
    page.PrintString(h1, 5.3, kPlain, 8, L"\"NA\" = Not Applicable");

    page.PrintBox(h0, 0.5, h1 + 0.15, 7.8, 3, 0, 0);
    page.PrintLine(h0, 0.5, h1 + 0.15, 0.5, 1, 0);
    return h1;
}

double CSaintPaulReport::PrintStatements(CPrintPage& page, double y)
{
    const SaintPaulTexts& texts = SaintPaulWording();
    y = page.PrintString(y, 0.7, kBold, 8, L"This Report:");
    y = PrintLines(page, y, 0.7, kPlain, 8, texts.statement1);
    y = page.PrintString(y + 0.05, 0.7, kPlain, 8, texts.statement2);
    y = page.PrintString(y + 0.05, 0.7, kPlain, 8, texts.statement3);

    // The first line of statement 4 is put together from three pieces, so its height is kept while
    // y moves on. The later pieces have fixed left edges and depend on the length of
    // statement4Start.
    const double s4 = y + 0.05;
    y = page.PrintString(s4, 0.7, kPlain, 8, texts.statement4Start);
    page.PrintString(s4 + 0.01, 3.9, 0x27, 8, L"visible at the time of the evaluation.");
    page.PrintString(s4 + 0.01, 5.95, kPlain, 8, L"The Evaluator is not required to");
    y = PrintLines(page, y, 0.7, kPlain, 8, texts.statement4End);

    y = page.PrintString(y + 0.05, 0.7, kPlain, 8, texts.statement5);
    y = page.PrintString(y + 0.05, 0.7, kPlain, 8, texts.statement6);
    y = page.PrintString(y + 0.05, 0.7, kBold, 8, texts.questions);
    return PrintLines(page, y + 0.05, 0.7, kBold, 8, texts.complaints);
}

// The evaluator's name and phone come from m_ownerInfo, which is not the owner of the dwelling;
// that one is the inspection's client.
void CSaintPaulReport::PrintEvaluatorLine(CPrintPage& page, double j0)
{
    const double j1 = page.PrintString(j0, 0.7, kPlain, 8, L"EVALUATOR:");
    // The value must end 0.05 before the next label: "PHONE:" starts at 3.9, so the name has room
    // up to 3.85.
    PrintValue(page, {j0, 1.5, 3.9 - kValueGap}, kPlain, 9, m_ownerInfo.m_Name, L"EVALUATOR");
    page.PrintString(j0, 3.9, kPlain, 8, L"PHONE:");
    // A phone entry of three characters or fewer, such as a bare area code, leaves the blank
    // empty.
    if (m_ownerInfo.m_Phone.GetLength() > 3)
        PrintValue(page, {j0, 4.4, 5.8 - kValueGap}, kPlain, 9, m_ownerInfo.m_Phone, L"PHONE");
    page.PrintString(j0, 5.8, kPlain, 8, L"DATE:");
    PrintValue(page, {j0, 6.2, 7.2 - kValueGap}, kPlain, 9, m_pInspection->DateText, L"DATE");
    page.PrintString(j0, 7.2, kPlain, 7, L"Rev 1/2004");
    page.PrintLine(j1, 1.4, j1, 3.88, 1, 0);
    page.PrintLine(j1, 4.3, j1, 5.78, 1, 0);
    page.PrintLine(j1, 6.1, j1, 7.0, 1, 0);
}
