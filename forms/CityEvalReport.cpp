/*
 * Prints a two-page housing evaluation form, in one version for Bloomington and one for South St.
 * Paul. Layout runs downwards: a print call returns the y below its text, and boxes and following
 * lines are placed from these values, so a change high on a page moves what is below it.
 * OpenSection selects the section that later StepAt and PrintItemCode calls refer to, so it has to
 * come before them. The step numbers of CodeSteps serve both the search for hazards and the
 * numbering of comments, and they must agree with the steps the page code prints. PreparePages has
 * to run before page 2, which prints the hazard answer it finds.
 */
#include "forms/CityEvalReport.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "common/ChoiceList.h"
#include "datastore/InspectionTable.h"
#include "datastore/OptionsTable.h"
#include "forms/CityEvalTexts.h"
#include "forms/FormCodes.h"
#include "printing/PrintPage.h"

namespace {

constexpr int kPlain = 0x20;
constexpr int kBold = 0x21;
constexpr int kBoldRight = 0x41;
constexpr int kBoldCentred = 0x81;

// A code ends before the second column's rule, the second column's before the box edge.
constexpr CodeColumn kColumn1{3.6, 3.9, 3.76, 0.12, 9, 4.0};
constexpr CodeColumn kColumn2{4.0, 4.3, 4.12, 0.12, 9, 4.3};
constexpr CommentColumn kComments{4.4, 7.6, 9};
// The space a value keeps from what follows it on its line, and the right
// edge of page 2's item boxes.
constexpr double kValueGap = 0.05;
constexpr double kSectionBoxRight = 4.35;

// These items read the same for both cities; items 14 to 18 come from the city's own texts.
const wchar_t* const kItems1to13[] = {
    L" 1.  Stairs - railings, landings, steps",
    L" 2.  Floor",
    L" 3.  Foundation walls",
    L" 4.  Columns and beams",
    L" 5.  First floor structural systems",
    L" 6.  Floor drain and its cleanout",
    L" 7.  Water supply piping",
    L" 8.  Plumbing fixtures",
    L" 9.  Drain, waste and vent piping",
    L" 10. Heating system installation and operation",
    L" 11. Water heater installation and operation",
    L" 12. Venting system of the heating plant and water heater",
    L" 13. Gas lines and valves",
};

// The index is also the step number in sections 2 and 3: item 19 is step 0 and item 30 is step 11.
const wchar_t* const kItems19to30[] = {
    L"19. Plumbing fixtures",
    L"20. Gas lines and valves",
    L"21. Electrical outlets/fixtures/wiring",
    L"22. Auxiliary heaters - installation and wiring",
    L"23. Wood burning appliances",
    L"24. Fireplaces",
    L"25. Floors and rooms - construction and dimensions",
    L"26. Light and ventilation windows",
    L"27. Sleeping rooms",
    L"28. Smoke detectors (presence, locations, operation)",
    L"29. Walls an ceiling components",
    L"30. Stairs and railings (upper floors)",
};

// Indexed by section number. The first four entries are null because the headings of sections 1 to
// 3 are printed directly by the page methods and section 0 has none.
const wchar_t* const kSectionHeadings[] = {
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    L"INTERIOR: Attic Space",
    L"EXTERIOR",
    L"GARAGE",
    L"MISCELLANEOUS",
    L"CERTIFICATION BY LICENSED CONTRACTOR",
};

// Labels in the order of the sections' items, not of the step numbers. Items 19 to 30 occur twice,
// with -1 for section 2 (level 1) and -2 for section 3 (level 2).
const wchar_t* const kItemLabels[] = {
    L" 1.",   L" 2.",   L" 3.",   L" 4.",   L" 5.",   L" 6.",   L" 7.",   L" 8.",   L" 9.",   L"10.",
    L"11.",   L"12.",   L"13.",   L"14.",   L"15.",   L"16.",   L"17.",   L"18.",   L"19-1.", L"20-1.",
    L"21-1.", L"22-1.", L"23-1.", L"24-1.", L"25-1.", L"26-1.", L"27-1.", L"28-1.", L"29-1.", L"30-1.",
    L"19-2.", L"20-2.", L"21-2.", L"22-2.", L"23-2.", L"24-2.", L"25-2.", L"26-2.", L"27-2.", L"28-2.",
    L"29-2.", L"30-2.", L"31.",   L"32.",   L"33.",   L"34.",   L"35.",   L"36.",   L"37.",   L"38.",
    L"39.",   L"40.",   L"41.",   L"42.",   L"43.",   L"44.",   L"45.",   L"46.",   L"47.",   L"48.",
    L"49.",   L"50.",   L"51.",   L"52.",   L"53.",   L"54.",   L"55.",   L"56.",   L"57.",
};

// Where each section's labels begin in kItemLabels.
constexpr int kFirstLabel[] = {0, 0, 18, 30, 42, 45, 54, 61, 63};
// The entries of kFirstLabel are running sums of these counts: section 5 begins at 18 + 12 + 12 +
// 3 = 45, which is label 34. The assertion checks the total alone, so a label moved from one
// section to another also needs kFirstLabel changed.
static_assert(std::size(kItemLabels) == 69, "18 + 12 + 12 + 3 + 9 + 7 + 2 + 6 labels");

// Both ends are included: Range(0, 2) gives 0, 1, 2. A last below first gives an empty list.
std::vector<int> Range(int first, int last)
{
    std::vector<int> steps;
    for (int k = first; k <= last; ++k)
        steps.push_back(k);
    return steps;
}

}  // namespace

CCityEvalReport::CCityEvalReport(PrintOptions& options, CString city) : CFormReport(options), m_strCity(std::move(city))
{
}

bool CCityEvalReport::IsBloomington() const
{
    // A match anywhere in the name counts, so a longer text containing the word still selects
    // Bloomington. Any other name, an empty one included, gets the South St. Paul form.
    return m_strCity.Find(L"Bloomington") >= 0;
}

const CityEvalTexts& CCityEvalReport::Texts() const
{
    return IsBloomington() ? BloomingtonTexts() : SouthStPaulTexts();
}

CFormReport::FormJob CCityEvalReport::Job() const
{
    if (IsBloomington())
        return {2, L"Print Bloomington Report", L"Printing Bloomington Report...", true};
    return {2, L"Print South St. Paul Report", L"Printing South St. Paul Report...", true};
}

void CCityEvalReport::PrintFormPage(CPrintPage& page, int pageNumber)
{
    if (pageNumber == 1)
        PrintPage1(page);
    if (pageNumber == 2)
        PrintPage2(page);
}

// Lists the steps that carry an evaluation code, in the order their items are printed.
// CommentTable pairs the list with the labels by position, so a step added, dropped or moved here
// shifts the item numbers of the comments. Steps that hold other answers are left out.
std::vector<int> CCityEvalReport::CodeSteps(int section) const
{
    switch (section) {
    case 1: {
        // Step 14 is skipped because it holds a size and not a code. Positions 0 to 13 are items 1
        // to 14, and position 14 is step 15 for item 15, which makes 18 entries for 18 labels.
        std::vector<int> steps = Range(0, 13);
        for (int k : {15, 16, 17, 18})
            steps.push_back(k);
        return steps;
    }
    case 2:
    case 3:
        return Range(0, 11);
    case 4:
        return Range(0, 2);
    case 5:
        return Range(0, 8);
    case 6:
        // South St. Paul's step 2 is the answer about the door opener, so its codes jump from 1 to
        // 3. Both lists have seven entries, for items 43 to 49.
        return IsBloomington() ? Range(0, 6) : std::vector<int>{0, 1, 3, 4, 5, 6, 7};
    case 7:
        return Range(0, 1);
    case 8:
        return Range(0, 4);
    // Section 0 ends up here too: its steps hold header values such as the unit number, which have
    // no code.
    default:
        return {};
    }
}

// Gives the steps of a section that can have comments, each with its printed item number. For a
// section outside 1 to 8 it returns false and leaves items as it was.
bool CCityEvalReport::CommentTable(int section, std::vector<CommentItem>& items) const
{
    if (section < 1 || section > 8)
        return false;
    std::vector<int> steps = CodeSteps(section);
    if (section == 8)
        steps.push_back(5);  // item 57 has a comment but no code
    items.clear();
    // The label follows from the position, not from the step number. In South St. Paul's section 6
    // the third entry is step 3, and it gets kItemLabels[54 + 2], which is "45.".
    for (size_t i = 0; i < steps.size(); ++i)
        items.push_back({steps[i], kItemLabels[kFirstLabel[section] + static_cast<int>(i)]});
    return true;
}

// Goes through the coded steps of sections 1 to 8 and stops at the first one rated H; the break
// leaves the steps and the outer condition then ends the sections. The section opened last stays
// open, so the page methods open their own before reading steps.
void CCityEvalReport::PreparePages()
{
    // The answer of page 2 covers every code of the form, whatever range prints.
    m_bHazardSeen = false;
    for (int section = 1; section <= 8 && !m_bHazardSeen; ++section) {
        OpenSection(section);
        for (int k : CodeSteps(section)) {
            // The step's presence is tested before StepAt reads it, so a section with missing
            // steps is simply passed over.
            if (HasStep(k) && RateToFormCode(StepAt(k).InspectResult) == L"H") {
                m_bHazardSeen = true;
                break;
            }
        }
    }
}

// Returns the y below the last line, or y itself for an empty list, so calls can be chained
// without a special case.
double CCityEvalReport::PrintLines(CPrintPage& page, double y, double x, const std::vector<const wchar_t*>& lines)
{
    for (const wchar_t* line : lines)
        y = page.PrintString(y, x, kPlain, 9, line);
    return y;
}

void CCityEvalReport::PrintPage1(CPrintPage& page)
{
    const CityEvalTexts& texts = Texts();
    const CInspectionTable& inspection = *m_pInspection;

    double y = 0.3;
    for (const wchar_t* line : texts.heading)
        y = page.PrintString(y, 0.5, kBold, 12, line);
    // The right-hand titles start again at 0.3, level with the heading on the left. From here y
    // follows the titles, so they, and not the heading, decide where the office lines begin.
    y = page.PrintString(0.3, 0.5, kBoldRight, 14, L"TIME-OF-SALE HOUSING");
    y = page.PrintString(y, 0.5, kBoldRight, 14, L"EVALUATION REPORT");
    y = PrintLines(page, y, 0.5, texts.officeLines);

    const double n0 = y + 0.05;
    const double n1 = page.PrintString(n0, 0.5, kBoldCentred, 9, L"NOTICE - READ ENTIRE REPORT CAREFULLY");
    // The box is drawn after its text because its lower edge is known only from the y that the
    // text returned.
    PrintBoxWithEdge(page, n0, 0.5, n1, 7.8);

    // Dwelling, unit number and number of units.
    const double a1 = page.PrintString(n1 + 0.02, 0.55, kBold, 9, L"Address of Evaluated Dwelling");
    PrintValue(page, {a1, 0.55, 5.55 - kValueGap}, kPlain, 9,
               inspection.DwellingAddress + L" " + inspection.DwellingCSZ, L"Address of Evaluated Dwelling");
    // Section 0 holds the header answers: step 0 the unit number, step 1 the number of units, and
    // for South St. Paul step 2 the bedrooms and step 3 the baths.
    OpenSection(0);
    const double unitLine = page.PrintString(n1 + 0.02, 5.65, kPlain, 9, L"Unit");
    page.PrintString(unitLine, 5.65, kPlain, 9, L"No.");
    PrintValue(page, {unitLine, 5.95, 6.55 - kValueGap}, kPlain, 9, StepAt(0).InspectResult, L"Unit No.");
    const double unitsLine = page.PrintString(n1 + 0.02, 6.65, kPlain, 9, L"No. of");
    page.PrintString(unitsLine, 6.65, kPlain, 9, L"Units");
    PrintValue(page, {unitsLine, 7.05, 7.8 - kValueGap}, kPlain, 9, StepAt(1).InspectResult, L"No. of Units");
    // The three boxes of this row take the same bottom, a1 + 0.2, which leaves room for the values
    // below the address label and keeps the row's lower edge in one line.
    PrintBoxWithEdge(page, n1, 0.5, a1 + 0.2, 5.55);
    PrintPlainBox(page, n1, 5.55, a1 + 0.2, 6.55);
    PrintPlainBox(page, n1, 6.55, a1 + 0.2, 7.8);

    // Owner, and in South St. Paul bedrooms and baths.
    const double r2 = a1 + 0.2;
    const double o1 = page.PrintString(r2 + 0.02, 0.55, kBold, 9, L"Owner Name");
    // The owner's name may use the full width in Bloomington. In South St. Paul it has to end
    // before 5.55, where the bedrooms box begins.
    PrintValue(page, {o1, 0.55, (IsBloomington() ? 7.8 : 5.55) - kValueGap}, kPlain, 9, inspection.ClientName,
               L"Owner Name");
    if (IsBloomington()) {
        PrintBoxWithEdge(page, r2, 0.5, o1 + 0.2, 7.8);
    } else {
        const double bedrooms = page.PrintString(r2 + 0.02, 5.65, kPlain, 9, L"Nbr. Bedrooms");
        PrintValue(page, {bedrooms, 5.95, 6.55 - kValueGap}, kPlain, 9, StepAt(2).InspectResult, L"Nbr. Bedrooms");
        const double baths = page.PrintString(r2 + 0.02, 6.65, kPlain, 9, L"Nbr. Baths");
        PrintValue(page, {baths, 7.05, 7.8 - kValueGap}, kPlain, 9, StepAt(3).InspectResult, L"Nbr. Baths");
        PrintBoxWithEdge(page, r2, 0.5, o1 + 0.2, 5.55);
        PrintPlainBox(page, r2, 5.55, o1 + 0.2, 6.55);
        PrintPlainBox(page, r2, 6.55, o1 + 0.2, 7.8);
    }

    const double r3 = o1 + 0.2;
    const double oa = page.PrintString(r3 + 0.02, 0.55, kBold, 9, texts.ownerAddressLabel);
    PrintValue(page, {oa, 0.55, 7.8 - kValueGap}, kPlain, 9, inspection.ClientAddress + L", " + inspection.ClientCSZ,
               texts.ownerAddressLabel);
    PrintBoxWithEdge(page, r3, 0.5, oa + 0.2, 7.8);

    // The numbered notices in two columns.
    const double r4 = oa + 0.2;
    // Each column starts at r4 + 0.1 whatever the other one holds, and a gap of 0.05 goes between
    // notices but not before the first.
    const auto printNotices = [&](double x, const std::vector<std::vector<const wchar_t*>>& notices) {
        double bottom = r4 + 0.1;
        for (size_t i = 0; i < notices.size(); ++i)
            bottom = PrintLines(page, i == 0 ? bottom : bottom + 0.05, x, notices[i]);
        return bottom;
    };
    const double leftEnd = printNotices(0.55, texts.leftNotices);
    const double rightEnd = printNotices(4.3, texts.rightNotices);
    // The longer column sets the bottom, so the box holds both.
    const double nb = std::max(leftEnd, rightEnd) + 0.1;
    PrintBoxWithEdge(page, r4, 0.5, nb, 7.8);

    // Evaluation codes and their legend.
    const double e1 = page.PrintString(nb + 0.1, 0.55, kBold, 9, L"EVALUATION CODES:");
    const double codesLeftEnd = PrintLines(page, e1 + 0.05, 0.55, texts.codesLeft);
    // The inner call prints the right-hand codes and its returned y is where the permits begin, so
    // the two texts form one column.
    const double codesRightEnd =
        PrintLines(page, PrintLines(page, e1 + 0.05, 4.4, texts.codesRight), 4.4, texts.permits);
    const double legend = std::max(codesLeftEnd, codesRightEnd) + 0.2;
    struct Legend {
        double codeX;
        const wchar_t* code;
        double wordsX;
        const wchar_t* upper;
        const wchar_t* lower;  // nullptr: a single word
    };
    const Legend legends[] = {
        {0.55, L"None -", 1.05, L"Non-", L"Existent"},
        {1.85, L"M -", 2.15, L"Meets", L"Requirements"},
        {3.15, L"B -", 3.35, L"Below Minimum", L"Requirements"},
        {4.35, L"C -", 4.55, L"Comment", nullptr},
        {5.35, L"H -", 5.55, L"Hazardous", nullptr},
        {6.35, L"NA -", 6.65, L"Not Applicable", nullptr},
    };
    double lb = legend;  // below "None -"
    for (const Legend& entry : legends) {
        const double below = page.PrintString(legend, entry.codeX, kBold, 10, entry.code);
        if (&entry == &legends[0])
            lb = below;
        // Words in two lines stand 0.09 above and 0.09 below the code's own y, which centres the
        // pair on it; a single word shares the code's y.
        if (entry.lower) {
            page.PrintString(legend - 0.09, entry.wordsX, kPlain, 9, entry.upper);
            page.PrintString(legend + 0.09, entry.wordsX, kPlain, 9, entry.lower);
        } else {
            page.PrintString(legend, entry.wordsX, kPlain, 9, entry.upper);
        }
    }
    // This box starts at r4 like the one around the notices, so it surrounds notices, codes and
    // legend together, and the lower edge of the earlier box becomes the line between them.
    PrintBoxWithEdge(page, r4, 0.5, lb + 0.1, 7.8);

    // Section 1: the basement, items 1 to 18.
    const double s0 = lb + 0.1;
    OpenSection(1);
    const double s1 = page.PrintString(s0 + 0.05, 1.75, kBold, 10, L"INTERIOR: Basement");
    page.PrintString(s0 + 0.05, 4.7, kBold, 10, L"Item Number/Comments and Remarks");
    PrintBoxWithEdge(page, s0, 0.5, s1, 4.3);
    PrintPlainBox(page, s0, 4.3, s1, 7.8);

    y = s1;
    for (int item = 1; item <= 18; ++item) {
        // Item 14 is step 13, but item 15 is step 15 and item 18 is step 18. This has to match the
        // gap in CodeSteps for section 1.
        const int step = item <= 14 ? item - 1 : item;  // step 14 is item 15's service size
        const wchar_t* label = item <= 13 ? kItems1to13[item - 1] : texts.items14to18[item - 14];
        if (item == 15) {
            // The service size belongs in a blank inside the label of item 15, so it is printed
            // while y is still the top of that line.
            const BlankSpan blank = LabelBlank(page, 0.55, kPlain, 9, label, 0, texts.serviceSizeX, kColumn1.ruleLeft);
            PrintValue(page, {y - 0.01, blank.left, blank.right - kValueGap}, kPlain, 9, StepAt(14).InspectResult,
                       L"15.");
        }
        y = page.PrintString(y, 0.55, kPlain, 9, label);
        // The code is given the y below the label, as on page 2, so this call has to follow the
        // one that moves y.
        PrintItemCode(page, y, step, kColumn1);
    }
    const double y18 = y;
    PrintBoxWithEdge(page, s1, 0.5, y18 + 0.05, 4.3);
    PrintPlainBox(page, s1, 4.3, y18 + 0.05, 7.8);

    const double d1 = page.PrintString(y18 + 0.05, 0.7, kBold, 9, texts.displayNotice);
    PrintBoxWithEdge(page, y18 + 0.05, 0.5, d1, 7.8);
    const double f1 = page.PrintString(d1 + 0.02, 0.5, texts.footerFlags, 9, texts.footerLine);

    // The comments column can be filled only now, since its lower limit is the bottom of the item
    // box beside it.
    PrintCategoryComments(page, s1 + 0.1, 1, 1, y18 + 0.05, kComments);

    // An empty text means the city's form has no such number. The text is dereferenced here, so it
    // may be empty but not null.
    if (*texts.formNumber)
        page.PrintString(f1, 0.5, kPlain, 6, texts.formNumber);
    page.PrintString(f1, 0.5, texts.pageNumberFlags, 9, L"Page 1 of 2");
}

// Pairs the printed lines of sections 4 to 8 with their steps; other sections give an empty list.
// A step of -1 marks a line without a code. The coded lines must keep the order of CodeSteps, or
// the comments would carry the wrong item numbers.
std::vector<CCityEvalReport::ItemLine> CCityEvalReport::Page2Items(int section) const
{
    switch (section) {
    case 4:
        return {{L"31. Rafters, sheathing, ventilation", 0},
                {L"32. Evidence of staining or seepage", 1},
                {L"33. Electrical outlets/fixtures/wiring", 2}};
    case 5:
        return {{L"34. Electrical outlets/fixtures/overhead service", 0},
                {L"35. Stairs, decks, balconies, porches, railings", 1},
                {L"36. Walls - Siding, trim, etc.", 2},
                {L"37. Windows (Frames/Screens/Glass)", 3},
                {L"38. Doors", 4},
                {L"39. Roof covering and flashing", 5},
                {L"40. Chimneys and vents", 6},
                {L"41. Drainage", 7},
                {L"42. Plumbing - Backflow", 8}};
    case 6: {
        const int shift = IsBloomington() ? 0 : 1;  // South St. Paul's step 2 answers the opener
        // With the shift, item 47 reads step 4 in Bloomington and step 5 in South St. Paul.
        return {{L"43. Roof structure and covering", 0},
                {L"44. Wall structure and covering", 1},
                {IsBloomington() ? L"45. Overhead garage door" : L"45. Overhead garage door - opener ___ YES  ___ NO",
                 2 + shift},
                {L"46. Electrical outlets/fixtures/wiring", 3 + shift},
                {L"47. Gas lines and valves", 4 + shift},
                {L"48. Fire separation", 5 + shift},
                {L"49. Heaters", 6 + shift}};
    }
    case 7:
        return {{L"50. Miscellaneous, including abandoned fuel tanks", 0}, {L"51. Sanitation", 1}};
    case 8:
        return {{L"52. Certification of the Heating System required?  Y/N", 0},
                {L"53. Certification of the Water Heater required?      Y/N", 1},
                {L"54. Certification of the Plumbing System required?Y/N", 2},
                {L"55. Certification of the Electrical System required?Y/N", 3},
                {L"56. Certification of the Structural System required?Y/N", 4},
                {L"57. List other certifications required:", -1}};
    default:
        return {};
    }
}

// The items of sections 4 to 8 from their heading at y; the y below the last.
double CCityEvalReport::PrintPage2Section(CPrintPage& page, int section, double y)
{
    // Relies on the caller having opened this same section, since the codes and answers below are
    // read from the open one.
    for (const ItemLine& line : Page2Items(section)) {
        const double top = y;
        y = page.PrintString(top, 0.6, kPlain, 9, line.label);
        // Step 3 is item 45 only under South St. Paul's shift (2 + 1); in Bloomington step 3 is
        // item 46, which has no opener question, hence the test of the city.
        if (section == 6 && line.step == 3 && !IsBloomington()) {
            // The X on the blank before YES or before NO.
            const bool opener = StepAt(2).InspectResult.str() == L"Yes";
            // Blanks are counted from 0 within the label: 0 is the one before YES, 1 the one
            // before NO. Any answer other than exactly "Yes", an empty one included, puts the X
            // before NO.
            const BlankSpan blank = LabelBlank(page, 0.6, kPlain, 9, line.label, opener ? 0 : 1, 0.0, 0.0);
            page.PrintString(top + 0.005, blank.left, kPlain, 9, L"X");
        }
        if (line.step >= 0) {
            PrintItemCode(page, y, line.step, kColumn1);
            continue;
        }
        // Item 57: the other certifications as text inside the line.
        const CStepTable& other = StepAt(5);
        // With all three fields empty nothing is printed, and the section ends right below the
        // label.
        if (!other.InspectResult.IsEmpty() || !other.Materials.IsEmpty() || !other.Comments.IsEmpty()) {
            const CString text = other.InspectResult +
                                 FormatChoiceList(other.Materials, GetOptions()->MaterialsDelimiter) + other.Comments;
            // The value starts at the label's own top, so whichever of the two reaches lower
            // decides where the section's box ends.
            y = std::max(y, PrintValue(page, {top, 3.1, kSectionBoxRight - kValueGap}, kPlain, 9, text, L"57."));
        }
    }
    return y;
}

void CCityEvalReport::PrintPage2(CPrintPage& page)
{
    const CityEvalTexts& texts = Texts();
    const CInspectionTable& inspection = *m_pInspection;

    const double p1 = page.PrintString(0.25, 0.6, kPlain, 9, L"Address of Evaluated Dwelling");
    // Unlike on page 1, the address stands on the same line as its label, so it begins at 2.6, to
    // the right of the words.
    PrintValue(page, {0.25, 2.6, 7.8 - kValueGap}, kPlain, 9,
               inspection.DwellingAddress + L" " + inspection.DwellingCSZ, L"Address of Evaluated Dwelling");
    PrintBoxWithEdge(page, 0.25, 0.5, p1, 7.8);

    // Section 2 (level 1) with section 3 (level 2) in the second code column.
    OpenSection(2);
    const double s2 = page.PrintString(p1 + 0.05, 1.8, kBold, 10, L"INTERIOR, Rooms on Level 1 | 2");
    page.PrintString(p1 + 0.05, 4.75, kBold, 10, L"Item Number/Comments and Remarks");
    PrintBoxWithEdge(page, p1, 0.5, s2, 4.35);
    PrintPlainBox(page, p1, 4.35, s2, 7.8);
    // The level 2 codes stand on their items' lines too, whatever the line
    // height of the font.
    std::array<double, 12> lineBottoms{};
    double y = s2;
    for (int k = 0; k < 12; ++k) {
        // The bottom of each line is kept for the second pass. The level 2 codes need section 3
        // opened, so they cannot be printed in this loop while section 2 is being read.
        y = lineBottoms[size_t(k)] = page.PrintString(y, 0.6, kPlain, 9, kItems19to30[k]);
        PrintItemCode(page, y, k, kColumn1);
    }
    const double y30 = y;
    OpenSection(3);
    for (int k = 0; k < 12; ++k)
        PrintItemCode(page, lineBottoms[size_t(k)], k, kColumn2);
    PrintBoxWithEdge(page, s2, 0.5, y30 + 0.1, 4.35);

    // Sections 4 to 8, each heading 0.01 below the section before it.
    double headingBottom = s2;
    double end = y30 + 0.1;
    // For section 4 headingBottom is still s2, so the first box in the loop runs from the top of
    // the room items to the bottom of the heading of section 4. After that it is the bottom of the
    // previous heading.
    for (int section = 4; section <= 8; ++section) {
        OpenSection(section);
        const double bottom =
            page.PrintString(end + 0.01, section == 8 ? 0.7 : 1.8, kBold, 10, kSectionHeadings[section]);
        PrintBoxWithEdge(page, headingBottom, 0.5, bottom, 4.35);  // the section before, to this heading
        headingBottom = bottom;
        end = PrintPage2Section(page, section, bottom);
        // Closes the section's own box. For section 8 this is the only one around its items, as no
        // further heading follows to draw it.
        PrintBoxWithEdge(page, headingBottom, 0.5, end, 4.35);
    }
    const double y8 = end;

    // The hazard question.
    const double h0 = y8 + 0.1;
    const double statementEnd = PrintLines(page, h0, 0.6, texts.hazard);
    // The answer was settled in PreparePages before any page was printed, so it also counts
    // hazards found on page 1.
    const double circleEnd = page.PrintString(h0 + 0.2, 5.55, kPlain, 9,
                                              m_bHazardSeen ? L"      Circle one.      (YES)      NO"
                                                            : L"      Circle one.       YES      (NO)");
    const double hb = std::max(statementEnd, circleEnd) + 0.1;
    // Both boxes share their top, left and bottom edges, so the right edge of the narrower one
    // divides the statement from the answer.
    PrintBoxWithEdge(page, y8, 0.5, hb, 5.55);
    PrintBoxWithEdge(page, y8, 0.5, hb, 7.8);

    // The evaluator's certification and signature line.
    const double c2 = PrintLines(page, hb + 0.1, 0.6, texts.certification);
    const double evaluatorY = c2 + 0.1;
    const wchar_t* const signature = L"EVALUATOR'S Signature __________________________ Phone No.________________ "
                                     L"Issue Date: ___________";
    const double e2 = page.PrintString(evaluatorY, 0.6, kPlain, 9, signature);
    // Blank 0 of the line is the signature, blank 1 the phone number and blank 2 the date. A
    // change to the wording that adds or removes a blank needs these numbers changed as well.
    const BlankSpan phone = LabelBlank(page, 0.6, kPlain, 9, signature, 1, 4.15, 5.8);
    // A text of three characters or fewer does not count as a phone number, and the blank stays
    // free to be filled in by hand.
    if (m_ownerInfo.m_Phone.GetLength() > 3)
        PrintValue(page, {evaluatorY, phone.left, phone.right - kValueGap}, kPlain, 9, m_ownerInfo.m_Phone,
                   L"Phone No.");
    const BlankSpan date = LabelBlank(page, 0.6, kPlain, 9, signature, 2, 5.8, 7.8);
    // The date may run past its blank up to the box edge, 7.8 - 0.05 = 7.75, because nothing
    // follows it on the line.
    PrintValue(page, {evaluatorY, date.left, 7.8 - kValueGap}, kPlain, 9, inspection.DateText, L"Issue Date");
    PrintBoxWithEdge(page, hb, 0.5, e2 + 0.1, 7.8);

    // The comments of sections 2 to 8 share one column beside all the item boxes, so this waits
    // until y8, the bottom of the last one, is known.
    PrintCategoryComments(page, s2 + 0.1, 2, 8, y8, kComments);

    if (*texts.formNumber)
        page.PrintString(e2 + 0.2, 0.55, kPlain, 6, texts.formNumber);
    page.PrintString(e2 + 0.2, 0.5, texts.pageNumberFlags, 9, L"Page 2 of 2");
}
