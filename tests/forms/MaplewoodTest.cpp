// The Maplewood disclosure report on the recording printer: the starter type
// it reads, the binding of its items to steps, the marked choices and
// counts, the comment column with its limits, pages printed alone and the
// wording's line lengths.
#include <gtest/gtest.h>

#include <cwchar>

#include "forms/FormCodes.h"
#include "forms/MaplewoodReport.h"
#include "forms/MaplewoodTexts.h"
#include "tests/forms/FormPlaces.h"
#include "tests/forms/TruthInSaleFixture.h"

namespace {

// The index is a category's position and the value its number of steps: 17 positions, 119 steps in
// all. The starter type is checked against these counts, and the default inspection and the marker
// loop are built from them.
const std::vector<int> kMaplewoodSteps = {1, 6, 5, 7, 11, 8, 6, 8, 10, 7, 4, 4, 12, 6, 18, 2, 4};
constexpr int kMaplewoodType = 50;

// Hands the form's type and counts to the base fixture and overrides PrintForm, through which
// shared checks that are given only a case or a range of positions can print this form.
class MaplewoodTest : public TruthInSaleTest {
protected:
    MaplewoodTest() : TruthInSaleTest(L"Maplewood", kMaplewoodType, kMaplewoodSteps) {}
    // Shorter counts give an inspection that lacks steps or whole categories the form looks for.
    int AddMaplewood(const std::vector<int>& steps = kMaplewoodSteps) { return AddForm(steps); }
    // Default arguments follow the static type of the call: these serve calls made through
    // MaplewoodTest, while a call through the base class takes whatever defaults are declared
    // there.
    void PrintForm(int inspectionID, int from = ALL_PAGES, int to = ALL_PAGES) override
    {
        PrintFormPages<CMaplewoodReport>(inspectionID, from, to);
    }
};

// Where the form prints the rating of step k at position c, and on which
// page; a page of 0 for the ratings it only compares with its choices.
struct RatingPlace {
    int page;
    // Left edge of the drawn text, in inches.
    double x;
};

// The cases are tried in order and the last line takes what is left, so a special place must
// return before it. Step 3 of position 2 matches none of them and gets page 2 at 3.72 in.
RatingPlace PlaceOf(int c, int k)
{
    if (c == 0 || (c == 2 && k == 2))
        return {0, 0.0};  // the type of dwelling and the voltage: marks only
    if (c == 2 && k <= 1)
        return {2, 3.75};  // the service count, an amperage no choice holds
    // Where the form's x falls on the label's text with the recording printer's
    // 18-pixel letters, the value starts at its blank instead.
    if (c == 4 && (k == 1 || k == 2))
        return {2, k == 1 ? 2.22 : 3.2};
    if (c == 4 && (k == 6 || k == 7))
        return {2, k == 6 ? 2.82 : 3.84};
    if (c == 8 && k <= 1)
        return {3, k == 0 ? 2.5 : 3.5};
    if (c == 9 && k == 0)
        return {3, 2.7};
    // Steps 0 to 15 fill rows of four cells, so step 5 falls in cell 5 % 4 = 1, at 3.0 in. Steps
    // 16 and 17 stand in the first column; without the test on k, step 17 would be expected at 3.0
    // in. as well.
    if (c == 14) {
        const double cells[] = {2.3, 3.0, 4.5, 5.3};
        return {4, k < 16 ? cells[k % 4] : 2.3};
    }
    // Positions up to 4 print on page 2, 5 to 11 on page 3 and later ones on page 4, the same
    // split by which the comment columns are filled.
    return {c <= 4 ? 2 : c <= 11 ? 3 : 4, 3.72};
}

// Whether the step's comment has an entry in the comment column.
bool HasCommentEntry(int c, int k)
{
    // Position 0 and positions 14 to 16 belong to no page's comment column.
    if (c < 1 || c > 13)
        return false;
    if ((c == 2 || c == 4 || c == 9) && k == 0)
        return false;  // the counts
    // Steps 0 and 1 of position 8 are printed as values only, so the first entry of that position
    // is step 2, under item 40.
    return !(c == 8 && k <= 1);
}

// The other tests build their inspections from the counts above, not from the starter templates.
// This one ties the two together: a changed count or a respelled choice in the starter type would
// otherwise go unnoticed here.
TEST_F(MaplewoodTest, TheStarterTypeHasTheCategoriesStepsAndChoicesTheFormReads)
{
    EXPECT_EQ(StarterStepCounts(kMaplewoodType), kMaplewoodSteps);
    // The choices the form marks, spelled as it compares them.
    const struct {
        int step;  // StepTemplate identifier
        const wchar_t* choices;
    } marked[] = {{36100, L"Single Family,Duplex,Townhouse,Condo,Other"},
                  {36301, L"30,60,100,150,200,400"},
                  {36302, L"115,115/230"}};
    // The choices are compared as one comma-joined string, so an added, respelled or reordered
    // choice fails.
    for (const auto& m : marked)
        EXPECT_EQ(StarterChoices(m.step), m.choices);
}

// Each marker names its own position and step, so an item bound to the wrong step shows as a
// marker in the wrong place. Step 10 of position 4 is rated "^4a" and commented "<C4.10>".
TEST_F(MaplewoodTest, EveryStepPrintsOnceInItsPlaceAndEveryCommentUnderItsItem)
{
    PrintForm(AddMaplewood());
    ASSERT_EQ(recorder->SheetCount(), 4);
    const auto starts = recorder->CallsOf(KitCallKind::StartDoc);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].text, L"Print Maplewood Truth Report");
    // Each text drawn, with its sheet, read once for the hundred markers.
    const std::vector<KitCall> drawn = recorder->DrawnTexts();
    for (size_t c = 0; c < kMaplewoodSteps.size(); ++c) {
        for (int k = 0; k < kMaplewoodSteps[c]; ++k) {
            const std::wstring rating = Mark(L"R", int(c), k);
            const RatingPlace place = PlaceOf(int(c), k);
            const std::string name = CString(rating.c_str()).ToUtf8();
            const std::vector<KitCall> ratings = Holding(drawn, rating);
            // Fatal, because the checks below read the first match. A rating that is only
            // compared, such as "^00" of the type of dwelling, must not be drawn.
            ASSERT_EQ(ratings.size(), place.page ? 1u : 0u) << name;
            if (place.page) {
                EXPECT_EQ(ratings[0].sheet, place.page) << name;
                // The tolerance is one and a half pixels at 300 an inch: 3.72 in. is pixel 1116,
                // and 1115 to 1117 pass.
                EXPECT_NEAR(Inches(ratings[0].rect.left), place.x, 0.005) << name;
            }
            // Page 4's column holds fewer entries than its two sections have items.
            ExpectCommentEntry(drawn, int(c), k, HasCommentEntry(int(c), k), c >= 12 && c <= 13);
        }
    }
    // The labels the entries take, and where the column runs.
    ExpectInTheCommentColumn({L"1. <C1.0>", L"7 Amps. <C2.1>", L"7 Volts. <C2.2>", L"17 Type. <C4.1>",
                              L"17 Fuel. <C4.2>", L"18 c. <C4.10>", L"39.(Properly located). <C7.6>",
                              L"39.(Hard-Wired). <C7.7>", L"40. <C8.2>", L"48. <C9.1>", L"61. <C11.3>",
                              L"63. <C12.0>"});
    // Only the last message is compared, since entries left out of page 4's column may be reported
    // before it.
    EXPECT_EQ(MessageTexts().back(), L"Finished Printing");
}

TEST_F(MaplewoodTest, EveryValueStandsAtItsPlace)
{
    // The owner must be stored before printing, as the table of places holds the owner's name,
    // company, address and telephone.
    StoreTablesOwner();
    PrintForm(AddMaplewood());
    ExpectValuePlaces(*recorder, kMaplewoodPlaces);
}

class MaplewoodValueTest : public MaplewoodTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(MaplewoodValueTest, MarksAChoiceOrPrintsTheValueInItsBlank)
{
    ExpectValueCase(GetParam());
}

// Each case gives the position, step and stored value, then the page, the text expected there and
// its left edge; a null text means nothing is marked. Choices match exactly, so "condo" and "100 "
// are no choices, and an amperage without a mark of its own goes to the other blank. The X for 30
// amps stands 11 letters after 0.6 in.: 0.6 + 11 * 18 / 300 = 1.26.
INSTANTIATE_TEST_SUITE_P(
    Cases, MaplewoodValueTest,
    ::testing::Values(
        ValueCase{"SingleFamily", 0, 0, L"Single Family", 1, L"X", 3.0},
        ValueCase{"Duplex", 0, 0, L"Duplex", 1, L"X", 4.1}, ValueCase{"Townhouse", 0, 0, L"Townhouse", 1, L"X", 5.5},
        ValueCase{"Condo", 0, 0, L"Condo", 1, L"X", 6.5}, ValueCase{"OtherDwelling", 0, 0, L"Other", 1, L"X", 7.5},
        ValueCase{"CondoAsPrintedMarksNothing", 0, 0, L"Condo*", 1, nullptr, 0},
        ValueCase{"LowerCaseMarksNothing", 0, 0, L"condo", 1, nullptr, 0},
        ValueCase{"NoDwellingTypeMarksNothing", 0, 0, L"", 1, nullptr, 0},
        // An X in the middle of its value's blank (18-pixel letters from 0.6 in.).
        ValueCase{"Amps30", 2, 1, L"30", 2, L"X", 1.26}, ValueCase{"Amps60", 2, 1, L"60", 2, L"X", 1.8},
        ValueCase{"Amps100", 2, 1, L"100", 2, L"X", 2.4}, ValueCase{"Amps150", 2, 1, L"150", 2, L"X", 2.97},
        ValueCase{"Amps200InTheOtherBlank", 2, 1, L"200", 2, L"200", 3.75},
        ValueCase{"AmpsWithATrailingBlankInTheOtherBlank", 2, 1, L"100 ", 2, L"100 ", 3.75},
        ValueCase{"Volts115", 2, 2, L"115", 2, L"X", 1.44},
        ValueCase{"Volts115And230", 2, 2, L"115/230", 2, L"X", 2.43},
        ValueCase{"Volts230MarksNothing", 2, 2, L"230", 2, nullptr, 0},
        ValueCase{"ElectricalCountAsStored", 2, 0, L"Yes", 2, L"Yes", 3.75},
        ValueCase{"HeatingCountAsACode", 4, 0, L"Yes", 2, L"Y", 3.72},
        ValueCase{"HeatingCountNumber", 4, 0, L"2", 2, L"2", 3.72},
        ValueCase{"FullBathroomsAsStored", 8, 0, L"Yes", 3, L"Yes", 2.5},
        ValueCase{"SleepingRoomsAsStored", 9, 0, L"3", 3, L"3", 2.7},
        ValueCase{"FireplaceCountAsACode", 16, 0, L"Yes", 4, L"Y", 3.72},
        ValueCase{"InsulationFirstCellAsACode", 14, 4, L"NV - Not Visible/Viewed", 4, L"NV", 2.3},
        ValueCase{"InsulationTypeAsStored", 14, 5, L"Yes", 4, L"Yes", 3.0},
        ValueCase{"StormWindowsAsACode", 14, 17, L"No", 4, L"N", 2.3}),
    [](const ::testing::TestParamInfo<ValueCase>& info) { return std::string(info.param.name); });

TEST_F(MaplewoodTest, APagePrintedAloneIsThatPageOfAFullRun)
{
    const int id = AddMaplewood();
    // Positions 3 and 12 feed the columns of pages 2 and 4, so both pages must also build their
    // category comments when no earlier page has been printed.
    SetCategoryComments(id, 3, L"Plumbing notes.");
    SetCategoryComments(id, 12, L"Exterior notes.");
    ExpectEachPageAloneAsInAFullRun([&](int from, int to) { PrintForm(id, from, to); }, 4);
}

TEST_F(MaplewoodTest, NoRuleOfPageFourRunsPastItsBoxes)
{
    PrintForm(AddMaplewood(), 4, 4);
    int rules = 0;
    for (const KitCall& call : recorder->CallsOf(KitCallKind::Polyline)) {
        // Only two-point polylines count as rules; other outlines are passed over.
        if (call.points.size() != 2)
            continue;
        ++rules;
        for (const POINT& point : call.points)
            EXPECT_LE(Inches(point.x), 7.8 + 0.005);
    }
    // Without a minimum the test would pass on a page that drew no rules at all.
    EXPECT_GT(rules, 20);
}

TEST_F(MaplewoodTest, TheFooterStandsAtFixedHeightsOnPagesOneToThree)
{
    PrintForm(AddMaplewood());
    for (int sheet = 1; sheet <= 3; ++sheet) {
        const std::wstring number = L"Page " + std::to_wstring(sheet) + L" of ___";
        const auto pageText = DrawnAt(sheet, number);
        ASSERT_EQ(pageText.size(), 1u) << sheet;
        EXPECT_NEAR(Inches(pageText[0].rect.top), 9.6, 0.005);
        EXPECT_NEAR(Inches(pageText[0].rect.left), 7.0, 0.005);
        // The page count is a text of its own, drawn over the blank of "Page 1 of ___", so it is
        // looked up by the whole text "4".
        const auto count = DrawnAt(sheet, L"4");
        ASSERT_EQ(count.size(), 1u) << sheet;
        EXPECT_NEAR(Inches(count[0].rect.top), 9.59, 0.005);
        // On the blank after "of": ten 14-pixel letters after 7.0 in.
        EXPECT_NEAR(Inches(count[0].rect.left), 7.0 + 10 * 14 / 300.0, 0.005);
        for (const wchar_t* label : {L"EVALUATOR:", L"DATE:"}) {
            const auto calls = DrawnAt(sheet, label);
            ASSERT_EQ(calls.size(), 1u) << sheet;
            EXPECT_NEAR(Inches(calls[0].rect.top), 9.7, 0.005);
        }
    }
    // Page 4 has its page number above the notices and no footer.
    EXPECT_TRUE(DrawnAt(4, L"EVALUATOR:").empty());
    const auto page4 = DrawnAt(4, L"Page 4 of ___");
    ASSERT_EQ(page4.size(), 1u);
    EXPECT_NEAR(Inches(page4[0].rect.left), 6.8, 0.005);
    // Measured from the heading and not from the top of the sheet: the page number stands 0.42
    // in., or 126 pixels, above it.
    EXPECT_NEAR(Inches(Drawn(L"IMPORTANT NOTICES").rect.top - page4[0].rect.top), 0.42, 0.005);
}

// Positions 1 and 4 both belong to page 2, so their comments are joined by a blank in one entry
// under item 19. Position 14 lies outside every comment section, so its text must not appear.
TEST_F(MaplewoodTest, CategoryCommentsFollowTheStepCommentsUnderTheClosingItem)
{
    const int id = AddMaplewood();
    SetCategoryComments(id, 1, L"Basement notes.");
    SetCategoryComments(id, 4, L"Heating notes.");
    SetCategoryComments(id, 14, L"Never printed.");
    PrintForm(id);
    const KitCall joined = Drawn(L"19. Basement notes. Heating notes.");
    // Step 10 is the last of position 4, so the closing entry must start exactly where that step's
    // entry ends, with no gap or overlap.
    EXPECT_EQ(joined.rect.top, Drawn(L"18 c. <C4.10>").resultRect.bottom);
    EXPECT_EQ(TimesDrawnWithin(L"Never printed."), 0);
    // Sections 5 to 11 have no category comments: no "62." entry.
    EXPECT_EQ(TimesDrawnWithin(L"62."), 1);  // the item's own line
}

// One page's comment column: the positions from first to last feed it, and closing is the item
// number under which their category comments come last.
struct LimitCase {
    const char* name;
    int page;
    int first;
    int last;
    const wchar_t* closing;
};

class MaplewoodLimitTest : public MaplewoodTest, public ::testing::WithParamInterface<LimitCase> {};

// The column is given more comments than it holds, and its entries must end above what stands
// below it. On page 4 that edge is read from the drawn certification, so it moves with the layout;
// on pages 2 and 3 it is 9.55 in., just above the page number at 9.6.
TEST_P(MaplewoodLimitTest, CommentsStopAtTheirPageLimitAndNameTheFirstItemLeftOut)
{
    const LimitCase& p = GetParam();
    PrintCommentsPastTheColumn(p.page, p.first, p.last);
    // Above the footer on pages 2 and 3, above the certification on page 4.
    const double limit = p.page == 4 ? Inches(Drawn(MaplewoodFormTexts().certification[0]).rect.top) : 9.55;
    // The closing entry comes after every step's, so once the column is full it must be left out
    // too.
    EXPECT_EQ(TimesDrawnWithin(std::wstring(p.closing) + L" Closing notes."), 0);
    ExpectCommentsStopAbove(limit);
}

INSTANTIATE_TEST_SUITE_P(Pages, MaplewoodLimitTest,
                         ::testing::Values(LimitCase{"PageTwo", 2, 1, 4, L"19."},
                                           LimitCase{"PageThree", 3, 5, 11, L"62."},
                                           LimitCase{"PageFour", 4, 12, 13, L"81."}),
                         [](const ::testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

// Positions 0 to 2 exist with 1, 2 and 1 steps, and positions 3 to 16 are missing altogether. The
// form must still print four pages, treating an absent step as an empty value.
TEST_F(MaplewoodTest, AnInspectionWithTooFewCategoriesAndStepsLeavesTheirCellsEmpty)
{
    PrintForm(AddMaplewood({1, 2, 1}));
    ASSERT_EQ(recorder->SheetCount(), 4);
    EXPECT_EQ(TimesDrawnWithin(Mark(L"R", 1, 0)), 1);
    EXPECT_EQ(TimesDrawnWithin(Mark(L"R", 1, 1)), 1);
    EXPECT_EQ(TimesDrawnWithin(Mark(L"R", 2, 0)), 1);  // the service count
    EXPECT_EQ(TimesDrawnWithin(L"<C1.1>"), 1);
    // No mark is due: the dwelling type holds the marker "^00", which is none of the choices, and
    // the amperage and voltage steps do not exist.
    EXPECT_EQ(TimesDrawn(L"X"), 0);
    // The cells of the missing steps still have their rules: items 1 to 6,
    // 8 and 9 on page 2 as in a complete inspection.
    EXPECT_EQ(TimesDrawn(PadWithDots(L"6. Beams and columns", 46).str()), 1);
    // The whole list is compared here, because so few comments fit and no message about missing
    // room may appear.
    EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{L"Finished Printing"});
}

// Reads the wording alone, so it needs neither a printer nor an inspection.
TEST(MaplewoodTextsTest, TheWordingKeepsTheFormsLineCountsAndLengths)
{
    const MaplewoodTexts& texts = MaplewoodFormTexts();
    // These three sizes are fatal checks because the table and the loops below index up to
    // statements[4], notices[3] and codes[5].
    ASSERT_EQ(texts.statements.size(), 5u);
    ASSERT_EQ(texts.notices.size(), 4u);
    ASSERT_EQ(texts.codes.size(), 6u);
    // Each row names a passage and gives the length of each of its lines in characters: the
    // disclaimer has three lines of 75, 69 and 11. Rewording a line or moving a line break
    // therefore means changing its row.
    ExpectPassageLengths({{"disclaimer", texts.disclaimer, {75, 69, 11}, L""},
                          {"display notice", texts.displayNotice, {111, 113, 31}, L""},
                          {"condominium note", texts.condominiumNote, {127, 61}, L""},
                          {"statement 1", texts.statements[0], {126, 55}, L"   "},
                          {"statement 2", texts.statements[1], {125, 19}, L"   "},
                          {"statement 3", texts.statements[2], {126, 125, 22}, L"   "},
                          {"statement 4", texts.statements[3], {121, 6}, L"   "},
                          {"statement 5", texts.statements[4], {92}, L""},
                          {"complaints", texts.complaints, {93, 90}, L"  "},
                          {"code M", texts.codes[0].definition, {92}, L""},
                          {"code B", texts.codes[1].definition, {83}, L""},
                          {"code C", texts.codes[2].definition, {101, 60}, L"   "},
                          {"code H", texts.codes[3].definition, {99}, L""},
                          {"rooms instruction", texts.roomsInstruction, {57, 27}, L""},
                          {"certification", texts.certification, {124, 122, 122, 81}, L""},
                          {"supplemental note", texts.supplementalNote, {91, 89, 26}, L""},
                          {"notice 1", texts.notices[0], {75}, L""},
                          {"notice 2", texts.notices[1], {119, 70}, L"   "},
                          {"notice 3", texts.notices[2], {126, 125, 23}, L"   "},
                          {"notice 4", texts.notices[3], {126, 39}, L"   "}});
    // The questions, the comment rule and the heating notice are single strings and not lists of
    // lines, so their lengths are checked apart from the table.
    EXPECT_EQ(std::wcslen(texts.questions), 96u);
    // A reverse search that may only match at index 0 tests for a prefix; here the line must start
    // with two blanks.
    EXPECT_EQ(std::wstring(texts.questions).rfind(L"  ", 0), 0u);
    EXPECT_EQ(std::wstring(texts.complaints[0]).rfind(L"  ", 0), 0u);
    EXPECT_EQ(std::wcslen(texts.commentRule), 74u);
    EXPECT_EQ(std::wcslen(texts.heatingNotice), 61u);
    EXPECT_EQ(std::wstring(texts.displayNotice[0]).rfind(L"Notice:", 0), 0u);
    EXPECT_EQ(texts.condominiumNote[0][0], L'*');
    for (const char* code : {"M", "B", "C", "H"}) {
        // The letter's index in "MBCH" is also its index among the codes: "C" is found at 2, so
        // codes[2] must have the code 'C' with its quotation marks.
        const auto& definition = texts.codes[std::string("MBCH").find(code)];
        EXPECT_EQ(CString(definition.code), CString(L"'") + CString(code) + L"'");
    }
    EXPECT_EQ(std::wstring(texts.codes[0].definition[0]).rfind(L"= Meets minimum requirements - ", 0), 0u);
    EXPECT_EQ(std::wstring(texts.codes[1].definition[0]).rfind(L"= Below minimum requirements - ", 0), 0u);
    EXPECT_EQ(std::wstring(texts.codes[2].definition[0]).rfind(L"= Comments - ", 0), 0u);
    EXPECT_EQ(std::wstring(texts.codes[3].definition[0]).rfind(L"= Hazardous - ", 0), 0u);
    // The last two codes have one short line each, compared whole and not by prefix: index 4 is "=
    // Yes" and index 5 "= No".
    for (size_t i : {4u, 5u}) {
        ASSERT_EQ(texts.codes[i].definition.size(), 1u);
        EXPECT_EQ(std::wstring(texts.codes[i].definition[0]), i == 4 ? L"= Yes" : L"= No");
    }
}

}  // namespace
