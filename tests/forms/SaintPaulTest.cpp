// The Saint Paul truth-in-sale disclosure report on the recording printer:
// the starter type it reads, the first page's reads of categories 7 and 0
// and its marks, the binding of the item pages to steps, their marked
// choices and values, the comment column with its limits, pages printed
// alone and the wording's line lengths.
#include <gtest/gtest.h>

#include <cwchar>

#include "datastore/Connections.h"
#include "datastore/InspectionTable.h"
#include "forms/FormCodes.h"
#include "forms/SaintPaulReport.h"
#include "forms/SaintPaulTexts.h"
#include "tests/forms/FormPlaces.h"
#include "tests/forms/TruthInSaleFixture.h"
#include "tests/support/OwnerRecord.h"

namespace {

// Positions 0 to 15 with the step counts the form reads.
const std::vector<int> kSaintPaulSteps = {5, 6, 5, 7, 11, 8, 6, 8, 8, 6, 4, 4, 12, 6, 3, 12};
// Serves both as the type of the inspections the fixture adds and as the key for looking up the
// starter step counts, so the two must name the same form.
constexpr int kSaintPaulType = 60;

// Hands the base fixture the template name, type and step counts, and overrides PrintForm so that
// tests print CSaintPaulReport without naming it. The parameterized suites below derive from this
// class to share that setup.
class SaintPaulTest : public TruthInSaleTest {
protected:
    SaintPaulTest() : TruthInSaleTest(L"St Paul - Truth in Sale", kSaintPaulType, kSaintPaulSteps) {}
    // The default gives the complete set of categories. Tests pass a shorter list to leave out
    // trailing categories, or smaller counts to shorten the comments on a page.
    int AddSaintPaul(const std::vector<int>& steps = kSaintPaulSteps) { return AddForm(steps); }
    // Default arguments are chosen by the static type of the call, not by the override that runs,
    // so they have to stay equal to those a caller sees through the base class.
    void PrintForm(int inspectionID, int from = ALL_PAGES, int to = ALL_PAGES) override
    {
        PrintFormPages<CSaintPaulReport>(inspectionID, from, to);
    }
};

// Where the form prints the rating of step k at position c: the pages and
// the x; none for the ratings it only compares with its choices.
struct RatingPlace {
    // Sheet numbers in drawing order, one for each time the rating is drawn. The test compares
    // both the count and the order, so an empty list means the rating must not appear at all.
    std::vector<int> pages;
    // Left edge in inches on the item pages. It is not read when pages is empty, and the copy on
    // page 1 is checked against 1.8 instead.
    double x;
};

// The special cases come first and return early, and whatever they don't catch falls through to
// the last line. Step 0 of category 4, for example, passes every test and lands on page 2 at 3.75.
// A new exception has to go above that fallback.
RatingPlace PlaceOf(int c, int k)
{
    if (c == 0 || (c == 2 && k == 2))
        return {{}, 0.0};  // the dwelling, the restrictions, the voltage: marks only
    if (c == 2 && k == 0)
        return {{2}, 3.7};  // the number of services
    // The generated rating matches none of the listed amperages, so it goes to the blank for other
    // values. A stored "100" would be marked with an X instead, as the value cases show.
    if (c == 2 && k == 1)
        return {{2}, 3.75};  // an amperage no choice holds
    // Where the form's x falls on the label's text with the recording printer's
    // 18-pixel letters, the value starts at its blank instead.
    if (c == 4 && (k == 1 || k == 2))
        return {{2}, k == 1 ? 2.22 : 3.3};
    if (c == 4 && (k == 6 || k == 7))
        return {{2}, k == 6 ? 2.82 : 3.84};
    if (c == 7 && k >= 5)
        return {{1, 3}, 3.75};  // the smoke detectors: page 1 too, at 1.8
    // The twelve insulation steps fill four rows of three cells, and k % 3 picks the cell. Step 3
    // gives 0 and starts a row at 2.3, step 4 gives 1 and stands at 3.0, and step 11 gives 2 and
    // stands at 4.5.
    if (c == 15) {
        const double cells[] = {2.3, 3.0, 4.5};
        return {{4}, cells[k % 3]};
    }
    // Categories 1 to 4 are on page 2, 5 to 11 on page 3 and 12 to 14 on page 4. Category 15 has
    // already returned above. The limit cases further down use the same split and must change with
    // it.
    return {{c <= 4 ? 2 : c <= 11 ? 3 : 4}, 3.75};
}

// Whether the step's comment has an entry in the comment column.
bool HasCommentEntry(int c, int k)
{
    // Category 0 never reaches the comment column, and neither do the two count steps, step 0 of
    // categories 2 and 4. These steps still count in the loop, which then expects no entry for
    // them.
    return c >= 1 && !((c == 2 || c == 4) && k == 0);
}

// Two steps get ratings with a code and a description, and step 7 keeps its generated rating. This
// shows that "M - Meets reqs" is cut down to "M", while a text without such a description is drawn
// whole.
TEST_F(SaintPaulTest, PageOneShowsTheSmokeDetectorCodesOfCategorySevenStepsFiveToSeven)
{
    const int id = AddSaintPaul();
    SetStep(id, 7, 5, L"M - Meets reqs", L"");
    SetStep(id, 7, 6, L"H - Hazardous", L"");
    PrintForm(id, 1, 1);

    const KitCall first = Drawn(L"M");
    const KitCall second = Drawn(L"H");
    const KitCall third = Drawn(Mark(L"R", 7, 7));
    for (const KitCall& code : {first, second, third})
        EXPECT_NEAR(Inches(code.rect.left), 1.8, 0.005);
    EXPECT_LT(first.rect.top, second.rect.top);
    EXPECT_LT(second.rect.top, third.rect.top);
    EXPECT_NEAR(Inches(Drawn(L"Properly located").rect.top) + 0.02, Inches(second.rect.top), 0.005);
    // Only step 7 still holds a generated rating among the three steps shown, so a second hit
    // would mean that page 1 had also drawn one of steps 0 to 4 of category 7.
    EXPECT_EQ(TimesDrawnWithin(L"^7"), 1);
    EXPECT_EQ(TimesDrawn(L"Rev 1/2004"), 1);
}

// One stored rating for one step of category 0 and the mark it should cause. The label and markX
// are read only when marked is true, and the label only for step 0, so the other cases leave them
// null or zero.
struct MarkCase {
    const char* name;
    int step;  // of category 0: 0 the type of dwelling, 1 to 4 the restriction rows
    const wchar_t* rating;
    bool marked;
    const wchar_t* label;  // the type of dwelling box the mark belongs to
    double markX;
};

class SaintPaulMarkTest : public SaintPaulTest, public ::testing::WithParamInterface<MarkCase> {
protected:
    // The top of the word of restriction row 1 to 4 ("IS" or "HAS").
    int RowTop(int row) const
    {
        // Relies on the form drawing the restriction rows from top to bottom, since row n is
        // simply the nth "IS" or "HAS" recorded.
        std::vector<int> tops;
        for (const KitCall& call : recorder->DrawnTexts())
            if (call.text == L"IS" || call.text == L"HAS")
                tops.push_back(call.rect.top);
        // An ASSERT macro can't be used in a function that returns a value. The failure is
        // recorded here, and the range check below keeps a wrong count from indexing past the
        // vector.
        EXPECT_EQ(tops.size(), 4u);
        return row >= 1 && row <= static_cast<int>(tops.size()) ? tops[row - 1] : 0;
    }
};

TEST_P(SaintPaulMarkTest, OnlyTheExactChoiceTextMarksItsBox)
{
    const MarkCase& c = GetParam();
    const int id = AddSaintPaul();
    // Blanks the other four steps as well, so that an X on the page can only come from the step
    // under test.
    for (int k = 0; k <= 4; ++k)
        SetStep(id, 0, k, k == c.step ? c.rating : L"", L"");
    PrintForm(id, 1, 1);

    if (!c.marked) {
        EXPECT_EQ(TimesDrawn(L"X"), 0);
        return;
    }
    // Stops the test unless there is exactly one mark, because the position checks below would
    // mean nothing with none or several.
    ASSERT_EQ(TimesDrawn(L"X"), 1);
    const KitCall mark = Drawn(L"X");
    EXPECT_NEAR(Inches(mark.rect.left), c.markX, 0.005);
    if (c.step == 0) {
        // The label is wrapped in a std::wstring so that the texts are compared, not the pointers.
        // The mark's top lies just below the label's top, by a slightly different amount in the
        // Duplex row.
        const double boxRaise = c.label == std::wstring(L"Duplex") ? 0.01 : 0.007;
        EXPECT_NEAR(Inches(mark.rect.top - Drawn(c.label).rect.top), boxRaise, 0.005);
    } else {
        EXPECT_NEAR(Inches(mark.rect.top - RowTop(c.step)), 0.01, 0.005);
    }
}

// Single Family and Duplex share x 1.92, and the restriction rows all share 0.75, so only the
// vertical check tells those boxes apart. The unmarked cases pin an exact, case-sensitive match,
// and that the third row answers to "Has" but not to "Is". Case names must be unique and made of
// letters, digits or underscores for googletest to accept them.
INSTANTIATE_TEST_SUITE_P(Cases, SaintPaulMarkTest,
                         ::testing::Values(MarkCase{"SingleFamily", 0, L"Single Family", true, L"Single Family", 1.92},
                                           MarkCase{"Townhouse", 0, L"Townhouse", true, L"Townhouse", 3.12},
                                           MarkCase{"Condo", 0, L"Condo", true, L"Condo*", 4.27},
                                           MarkCase{"Duplex", 0, L"Duplex", true, L"Duplex", 1.92},
                                           MarkCase{"CondoLabelIsNoChoice", 0, L"Condo*", false, nullptr, 0},
                                           MarkCase{"LowerCaseCondo", 0, L"condo", false, nullptr, 0},
                                           MarkCase{"HeritageIs", 1, L"Is", true, nullptr, 0.75},
                                           MarkCase{"VacantIs", 2, L"Is", true, nullptr, 0.75},
                                           MarkCase{"PermitsHas", 3, L"Has", true, nullptr, 0.75},
                                           MarkCase{"PermitsIsIsNoChoice", 3, L"Is", false, nullptr, 0},
                                           MarkCase{"DuplexRowIs", 4, L"Is", true, nullptr, 0.75},
                                           MarkCase{"UpperCaseIs", 1, L"IS", false, nullptr, 0},
                                           MarkCase{"LowerCaseIs", 2, L"is", false, nullptr, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaintPaulTest, AnInspectionWithTooFewCategoriesShowsNoOtherCategorysValues)
{
    // Category 0 has one step and there is no category 7: the smoke detector
    // codes and the restriction marks stay empty.
    const int id = AddSaintPaul({1, 6, 5});
    SetStep(id, 0, 0, L"Duplex", L"");
    PrintForm(id, 1, 1);

    EXPECT_EQ(TimesDrawn(L"X"), 1);
    // Generated ratings carry a caret, so a single hit would reveal a value taken from another
    // category in place of the missing one.
    EXPECT_EQ(TimesDrawnWithin(L"^"), 0);
    EXPECT_EQ(TimesDrawn(L"*Hard-Wired    *"), 1);
    EXPECT_EQ(recorder->DocumentsPrinted(), 1);
}

// Covers both ways of joining an address: with an empty city line the street is drawn with nothing
// added, and with a city line the two are joined by one blank. The owner's three-digit phone is
// dropped while its label stays.
TEST_F(SaintPaulTest, AnEmptyCityLineLeavesTheAddressAloneAndAShortPhoneIsNotPrinted)
{
    const int id = AddSaintPaul();
    RunSql(INSPECTION_DATABASE,
           L"UPDATE Inspection SET DwellingAddress = '12 Elm St', DwellingCSZ = '', ClientAddress = '4 Oak Ave', "
           L"ClientCSZ = 'Saint Paul MN 55101' WHERE InspectionID = ?",
           {id});
    StoreOwnerRecord(L"Pat Evaluator", L"", L"", L"555");
    PrintForm(id, 1, 1);

    EXPECT_NEAR(Inches(Drawn(L"12 Elm St").rect.left), 2.9, 0.005);
    EXPECT_NEAR(Inches(Drawn(L"4 Oak Ave Saint Paul MN 55101").rect.left), 2.0, 0.005);
    EXPECT_EQ(TimesDrawn(L"PHONE:"), 1);
    EXPECT_EQ(TimesDrawn(L"555"), 0);
    EXPECT_NEAR(Inches(Drawn(L"Pat Evaluator").rect.left), 1.5, 0.005);
}

// Ties the step counts used throughout these tests to the starter tables. If the tables change,
// this test fails even though the others, which build their inspections from the constant, still
// pass. The amperage list also holds 200, which the form writes out as a value and does not mark.
TEST_F(SaintPaulTest, TheStarterTypeHasTheCategoriesStepsAndChoicesTheFormReads)
{
    EXPECT_EQ(StarterStepCounts(kSaintPaulType), kSaintPaulSteps);
    // The choices the form marks, spelled as it compares them.
    const struct {
        int step;  // StepTemplate identifier
        const wchar_t* choices;
    } marked[] = {{40100, L"Single Family,Townhouse,Condo,Duplex"},
                  {40101, L"Is,Has"},
                  {40103, L"Is,Has"},
                  {40301, L"30,60,100,150,200,400"},
                  {40302, L"115,115/220"}};
    for (const auto& m : marked)
        EXPECT_EQ(StarterChoices(m.step), m.choices);
}

// Every step has its own generated rating and comment, so a value printed in the wrong place,
// twice or not at all can be traced to its category and step. The expected places come from
// PlaceOf and HasCommentEntry.
TEST_F(SaintPaulTest, EveryStepPrintsInItsPlaceAndEveryCommentOnceUnderItsItem)
{
    PrintForm(AddSaintPaul());
    ASSERT_EQ(recorder->SheetCount(), 4);
    const std::vector<KitCall> drawn = recorder->DrawnTexts();
    for (size_t c = 0; c < kSaintPaulSteps.size(); ++c) {
        for (int k = 0; k < kSaintPaulSteps[c]; ++k) {
            const std::wstring rating = Mark(L"R", int(c), k);
            const std::string name = CString(rating.c_str()).ToUtf8();
            const RatingPlace place = PlaceOf(int(c), k);
            const std::vector<KitCall> ratings = Holding(drawn, rating);
            // Must be fatal, since the loop below uses the same index for both ratings and
            // place.pages.
            ASSERT_EQ(ratings.size(), place.pages.size()) << name;
            for (size_t i = 0; i < ratings.size(); ++i) {
                EXPECT_EQ(ratings[i].sheet, place.pages[i]) << name;
                const double x = ratings[i].sheet == 1 ? 1.8 : place.x;
                EXPECT_NEAR(Inches(ratings[i].rect.left), x, 0.005) << name;
            }
            // Page 4's column holds fewer entries than its sections have items.
            ExpectCommentEntry(drawn, int(c), k, HasCommentEntry(int(c), k), c >= 12);
        }
    }
    // Item numbers don't follow from category and step by a formula: step 1 of category 2 belongs
    // to item 7, and step 10 of category 4 to item 18 c. These samples pin the numbering,
    // including the part name added where several steps share an item.
    ExpectInTheCommentColumn({L"1. <C1.0>", L"7 Amps. <C2.1>", L"7 Volts. <C2.2>", L"17 Type. <C4.1>", L"18 c. <C4.10>",
                              L"39 Properly located. <C7.6>", L"39 Hard-Wired. <C7.7>", L"61. <C11.3>", L"63. <C12.0>",
                              L"80. <C13.5>"});
    // Only page 4's column is full.
    const std::vector<std::wstring> messages = MessageTexts();
    // The overflow message comes before the closing one. Calling rfind with position 0 tests only
    // the beginning of the text, so the rest of the message may change without breaking this.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].rfind(L"The comments from item 8", 0), 0u) << CString(messages[0].c_str()).ToUtf8();
    EXPECT_EQ(messages[1], L"Finished Printing");
}

class SaintPaulValueTest : public SaintPaulTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(SaintPaulValueTest, MarksAChoiceOrPrintsTheValueInItsBlank)
{
    // A null drawn text stands for a value that prints nothing, "X" for a marked choice, and
    // anything else for the text expected at that x on that page.
    const ValueCase& c = GetParam();
    ExpectValueCase(c);
    // Neither a choice left unmarked nor one marked prints as stored.
    if (!c.drawn || std::wstring(c.drawn) == L"X") {
        EXPECT_EQ(TimesDrawn(c.rating), 0);
    }
}

// The X positions depend on the recording printer's fixed letter width and on the wording before
// each blank, so editing that line of the form moves them. The pairs of "Yes" cases show that the
// electrical count prints as stored while the heating count is shortened to "Y". "100 " with its
// trailing blank is not the choice "100" and is written out.
INSTANTIATE_TEST_SUITE_P(Cases, SaintPaulValueTest,
                         ::testing::Values(  // An X in the middle of its value's blank (18-pixel letters from 0.6 in.).
                             ValueCase{"Amps30", 2, 1, L"30", 2, L"X", 1.26},
                             ValueCase{"Amps60", 2, 1, L"60", 2, L"X", 1.8},
                             ValueCase{"Amps100", 2, 1, L"100", 2, L"X", 2.4},
                             ValueCase{"Amps150", 2, 1, L"150", 2, L"X", 2.97},
                             ValueCase{"Amps200InTheOtherBlank", 2, 1, L"200", 2, L"200", 3.75},
                             ValueCase{"AmpsWithATrailingBlankInTheOtherBlank", 2, 1, L"100 ", 2, L"100 ", 3.75},
                             ValueCase{"Volts115", 2, 2, L"115", 2, L"X", 1.44},
                             ValueCase{"Volts115And220", 2, 2, L"115/220", 2, L"X", 2.43},
                             ValueCase{"Volts120MarksNothing", 2, 2, L"120", 2, nullptr, 0},
                             ValueCase{"Volts115And230MarksNothing", 2, 2, L"115/230", 2, nullptr, 0},
                             ValueCase{"ElectricalCountAsStored", 2, 0, L"Yes", 2, L"Yes", 3.7},
                             ValueCase{"HeatingCountAsACode", 4, 0, L"Yes", 2, L"Y", 3.75},
                             ValueCase{"HeatingCountNumber", 4, 0, L"2", 2, L"2", 3.75},
                             ValueCase{"HeatingPlantTypeAsStored", 4, 1, L"Gas", 2, L"Gas", 2.22},
                             ValueCase{"AdditionalUnitFuelAsStored", 4, 7, L"Gas", 2, L"Gas", 3.84},
                             ValueCase{"InsulationYesNoAsACode", 15, 3, L"NV - Not Visible/Viewed", 4, L"NV", 2.3},
                             ValueCase{"InsulationTypeAsStored", 15, 4, L"Yes", 4, L"Yes", 3.0},
                             ValueCase{"InsulationDepthAsStored", 15, 11, L"No", 4, L"No", 4.5}),
                         [](const ::testing::TestParamInfo<ValueCase>& info) { return std::string(info.param.name); });

TEST_F(SaintPaulTest, EveryValueStandsAtItsPlace)
{
    // The owner has to be stored before printing, so that the owner's values are among those
    // compared with the table of places.
    StoreTablesOwner();
    PrintForm(AddSaintPaul());
    ExpectValuePlaces(*recorder, kSaintPaulPlaces);
}

// Category comments are added to categories 3 and 14 so that pages 2 and 4 have more than step
// comments to compare. A page that relied on something left behind by an earlier page would differ
// when printed alone.
TEST_F(SaintPaulTest, APagePrintedAloneIsThatPageOfAFullRun)
{
    const int id = AddSaintPaul();
    SetCategoryComments(id, 3, L"Plumbing notes.");
    SetCategoryComments(id, 14, L"Fireplace notes.");
    ExpectEachPageAloneAsInAFullRun([&](int from, int to) { PrintForm(id, from, to); }, 4);
}

TEST_F(SaintPaulTest, TheItemPagesCarryTheAddressHeadingPageNumbersAndRevision)
{
    const int id = AddSaintPaul();
    RunSql(INSPECTION_DATABASE,
           L"UPDATE Inspection SET DwellingAddress = '12 Elm St', DwellingCSZ = 'Saint Paul MN' WHERE InspectionID = ?",
           {id});
    PrintForm(id);
    for (int sheet = 2; sheet <= 4; ++sheet) {
        const auto address = DrawnAt(sheet, L"12 Elm St Saint Paul MN");
        ASSERT_EQ(address.size(), 1u) << sheet;
        EXPECT_NEAR(Inches(address[0].rect.left), 1.7, 0.005);
        const auto key = DrawnAt(sheet, L"See page 1 for Rating Key");
        const auto comment = DrawnAt(sheet, L"Comment");
        ASSERT_EQ(key.size(), 1u) << sheet;
        ASSERT_EQ(comment.size(), 1u) << sheet;
        EXPECT_EQ(key[0].rect.top, comment[0].rect.top);
        EXPECT_NEAR(Inches(comment[0].rect.left), 5.3, 0.005);
        EXPECT_EQ(DrawnAt(sheet, L"Rev 1/2006").size(), 1u) << sheet;
        // The total number of pages is a text of its own, separate from the "Page 2 of ___" line,
        // so it is looked up by itself.
        EXPECT_EQ(DrawnAt(sheet, L"4").size(), 1u) << sheet;
    }
    for (int sheet = 2; sheet <= 3; ++sheet) {
        const std::wstring number = L"Page " + std::to_wstring(sheet) + L" of ___";
        const auto pageText = DrawnAt(sheet, number);
        ASSERT_EQ(pageText.size(), 1u) << sheet;
        EXPECT_NEAR(Inches(pageText[0].rect.top), 9.6, 0.005);
        const auto revision = DrawnAt(sheet, L"Rev 1/2006");
        EXPECT_NEAR(Inches(revision[0].rect.top), 9.8, 0.005);
        EXPECT_NEAR(Inches(revision[0].rect.left), 7.1, 0.005);
        EXPECT_EQ(DrawnAt(sheet, L"EVALUATOR:").size(), 1u) << sheet;
    }
    // Page 4 has its number and revision in the signature block, no footer.
    EXPECT_TRUE(DrawnAt(4, L"EVALUATOR:").empty());
    const auto page4 = DrawnAt(4, L"Page 4 of ___");
    ASSERT_EQ(page4.size(), 1u);
    const KitCall labels = Drawn(L"Evaluator Signature");
    // The page number stands 0.1 in. above the signature labels and the revision 0.1 in. below
    // them. Both are measured from the labels, so the check holds if the whole block moves.
    EXPECT_NEAR(Inches(labels.rect.top - page4[0].rect.top), 0.1, 0.005);
    EXPECT_NEAR(Inches(DrawnAt(4, L"Rev 1/2006")[0].rect.top - labels.rect.top), 0.1, 0.005);
    EXPECT_EQ(TimesDrawn(L"Rev 1/2004"), 1);  // page 1's
}

// Categories 1 to 4 close with item 19, 12 and 13 with item 81, and 14 and 15 with item 89.
// Comments of one group are joined by a blank in category order, and a category without one leaves
// no gap.
TEST_F(SaintPaulTest, CategoryCommentsCloseEachGroupUnderItsItem)
{
    // Few steps on page 4, so that both of its groups fit.
    std::vector<int> steps = kSaintPaulSteps;
    steps[12] = steps[13] = steps[15] = 2;
    const int id = AddSaintPaul(steps);
    SetCategoryComments(id, 1, L"Basement notes.");
    SetCategoryComments(id, 3, L"Plumbing notes.");
    SetCategoryComments(id, 13, L"Garage notes.");
    SetCategoryComments(id, 15, L"Insulation notes.");
    SetCategoryComments(id, 0, L"Never printed.");
    PrintForm(id);
    const KitCall item19 = Drawn(L"19. Basement notes. Plumbing notes.");
    // Entries are stacked without space between them: each starts where the text of the one before
    // ended. The checks below follow the same chain, and also show that item 82 starts right after
    // the closing entry of the group before it.
    EXPECT_EQ(item19.rect.top, Drawn(L"18 c. <C4.10>").resultRect.bottom);
    const KitCall item81 = Drawn(L"81. Garage notes.");
    EXPECT_EQ(item81.rect.top, Drawn(L"76. <C13.1>").resultRect.bottom);
    EXPECT_EQ(Drawn(L"82. <C14.0>").rect.top, item81.resultRect.bottom);
    EXPECT_EQ(Drawn(L"89. Insulation notes.").rect.top, Drawn(L"85 Type. <C15.1>").resultRect.bottom);
    EXPECT_EQ(TimesDrawnWithin(L"Never printed."), 0);
    // Categories 5 to 11 have no category comments: item 62's own line only.
    EXPECT_EQ(TimesDrawnWithin(L"62."), 1);
}

// A page and the range of categories, first to last inclusive, whose comments share its column.
struct LimitCase {
    const char* name;
    int page;
    int first;
    int last;
};

class SaintPaulLimitTest : public SaintPaulTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(SaintPaulLimitTest, CommentsStopAtTheirPageLimitAndNameTheFirstItemLeftOut)
{
    const LimitCase& p = GetParam();
    PrintCommentsPastTheColumn(p.page, p.first, p.last);
    // Above the footer on pages 2 and 3, above the supplemental information
    // on page 4.
    const std::wstring separator(L"* * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * *");
    // On pages 2 and 3 the limit is 9.55, just above the page number at 9.6. Page 4 has no such
    // footer, so its limit is read from where the separator was drawn.
    const double limit = p.page == 4 ? Inches(Drawn(separator).rect.top) : 9.55;
    EXPECT_EQ(TimesDrawnWithin(L"Closing notes."), 0);
    ExpectCommentsStopAbove(limit);
}

INSTANTIATE_TEST_SUITE_P(Pages, SaintPaulLimitTest,
                         ::testing::Values(LimitCase{"PageTwo", 2, 1, 4}, LimitCase{"PageThree", 3, 5, 11},
                                           LimitCase{"PageFour", 4, 12, 15}),
                         [](const ::testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

TEST_F(SaintPaulTest, TheItemPagesOfAnInspectionWithTooFewCategoriesShowTheirRulesWithoutValues)
{
    // Category 1 keeps steps 0 and 1 and category 2 only step 0, which accounts for the three
    // ratings expected below. Category 0 has all five steps, but its ratings are only compared
    // with choices and never written out.
    PrintForm(AddSaintPaul({5, 2, 1}));
    ASSERT_EQ(recorder->SheetCount(), 4);
    EXPECT_EQ(TimesDrawnWithin(Mark(L"R", 1, 1)), 1);
    EXPECT_EQ(TimesDrawnWithin(Mark(L"R", 2, 0)), 1);  // the number of services
    EXPECT_EQ(TimesDrawnWithin(L"<C1.1>"), 1);
    EXPECT_EQ(TimesDrawn(L"X"), 0);
    EXPECT_EQ(TimesDrawnWithin(L"^"), 3);  // nothing else, nor from category 0 on the item pages
    // Every line of the missing steps and categories is still there, with
    // the twelve rules of the insulation rows.
    for (const wchar_t* label : {L"88. Rim Joist Insulation", L"89. ADDTIONAL COMMENTS (82 through 88)",
                                 L"62. ADDTIONAL COMMENTS (20 through 61)", L"19. ADDITIONAL COMMENTS (1 through 18)"})
        EXPECT_EQ(TimesDrawn(label), 1) << CString(label).ToUtf8();
    EXPECT_EQ(TimesDrawn(PadWithDots(L"84. Condition", 62).str()), 1);
    // The rim joist row is the last of the four insulation rows, so it serves as the anchor for
    // finding their rules.
    const KitCall rimJoist = Drawn(L"88. Rim Joist Insulation");
    int insulationRules = 0;
    for (const KitCall& call : recorder->CallsOf(KitCallKind::Polyline)) {
        if (call.sheet != 4 || call.points.size() != 2)
            continue;
        const double y = Inches(call.points[0].y);
        const double x = Inches(call.points[0].x);
        // The rules start 0.1 in. left of the value cells at 2.3, 3.0 and 4.5. The vertical window
        // runs from 0.8 in. above the rim joist label to its bottom edge, which takes in four rows
        // of three rules, twelve in all.
        const bool cellRule = std::abs(x - 2.2) < 0.01 || std::abs(x - 2.9) < 0.01 || std::abs(x - 4.4) < 0.01;
        if (cellRule && y <= Inches(rimJoist.resultRect.bottom) + 0.005 && y > Inches(rimJoist.rect.top) - 0.8)
            ++insulationRules;
    }
    EXPECT_EQ(insulationRules, 12);
    // With so few comments no column overflows, so the closing message must be the only one.
    EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{L"Finished Printing"});
}

// Repeats page 1's short phone check for the signature block, which prints the owner on its own.
// Only page 4 is printed, so the name is found once.
TEST_F(SaintPaulTest, AShortOwnerPhoneIsLeftOffTheSignatureBlockButItsLabelAndRuleRemain)
{
    StoreOwnerRecord(L"Pat Evaluator", L"", L"", L"555");
    PrintForm(AddSaintPaul(), 4, 4);
    EXPECT_EQ(TimesDrawn(L"555"), 0);
    EXPECT_EQ(TimesDrawn(L"Phone Number"), 1);
    const KitCall name = Drawn(L"Pat Evaluator");
    const KitCall printedName = Drawn(L"Printed Name:");
    EXPECT_EQ(name.rect.top, printedName.rect.top);
    EXPECT_NEAR(Inches(name.rect.left), 1.4, 0.005);
    EXPECT_NEAR(Inches(printedName.rect.top - Drawn(L"Evaluator Signature").resultRect.bottom), 0.05, 0.005);
}

// Checks the wording without printing anything. Each list holds one length per line: {81, 74}
// means two lines of 81 and 74 characters. An edit that adds or drops a single letter fails here
// and needs its number changed too.
TEST(SaintPaulTextsTest, TheWordingKeepsTheFormsLineCountsAndLengths)
{
    const SaintPaulTexts& texts = SaintPaulWording();
    // Fatal because notices[0] to notices[5] are indexed right below.
    ASSERT_EQ(texts.notices.size(), 6u);
    ExpectPassageLengths({{"disclaimer", texts.disclaimer, {81, 74}, L""},
                          {"display notice", texts.displayNotice, {125, 100}, L""},
                          {"restriction intro", texts.restrictionIntro, {118, 40}, L""},
                          {"rating key", texts.keyLines, {85, 67, 102, 56, 103}, L""},
                          {"comment rule", texts.commentRule, {87, 41}, L""},
                          {"statement 1", texts.statement1, {143, 143, 86}, L""},
                          {"statement 4", texts.statement4End, {140, 32}, L""},
                          {"complaints", texts.complaints, {117, 98}, L""},
                          {"heating notice", texts.heatingNotice, {68, 55}, L""},
                          {"supplemental note", texts.supplementalNote, {59, 48}, L""},
                          {"certification", texts.certification, {127, 130, 67}, L" "},
                          {"notice 1", texts.notices[0], {145, 142}, L"    "},
                          {"notice 2", texts.notices[1], {130, 19}, L"    "},
                          {"notice 3", texts.notices[2], {144, 41}, L"    "},
                          {"notice 4", texts.notices[3], {144, 134}, L"    "},
                          {"notice 5", texts.notices[4], {146, 77}, L"    "},
                          {"notice 6", texts.notices[5], {140, 25}, L"    "}});
    const struct {
        const wchar_t* text;
        size_t length;
    } single[] = {{texts.addressHint, 100},      {texts.ownerAddressHint, 73}, {texts.condoNote, 188},
                  {texts.printoutPointer, 82},   {texts.sourceLine, 113},      {texts.restrictions[0], 444},
                  {texts.restrictions[1], 350},  {texts.restrictions[2], 134}, {texts.restrictions[3], 213},
                  {texts.statement2, 73},        {texts.statement3, 149},      {texts.statement4Start, 65},
                  {texts.statement5, 127},       {texts.statement6, 92},       {texts.questions, 70},
                  {texts.roomsInstruction, 112}, {texts.smokeDetectorNote, 76}};
    for (const auto& passage : single)
        EXPECT_EQ(std::wcslen(passage.text), passage.length) << CString(passage.text).Left(30).ToUtf8();
    // The key's entries begin with their codes; the fourth line goes on with C.
    const std::pair<size_t, const wchar_t*> codes[] = {
        {0, L"\"M\" = "}, {1, L"\"B\" = "}, {2, L"\"C\" = "}, {4, L"\"H\" = "}};
    // Line index 3 is missing from the list because it continues the entry for C and so begins
    // with no code.
    for (const auto& [line, code] : codes)
        EXPECT_EQ(std::wstring(texts.keyLines[line]).rfind(code, 0), 0u) << line;
}

}  // namespace
