// The Minneapolis and Hopkins disclosure report on the recording printer:
// the starter types it reads, the code and RR cells, the yes/no boxes, the
// values inside lines, the comment entries, page A's answers and the pages
// each city prints.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cwchar>

#include "common/ChoiceList.h"
#include "datastore/Connections.h"
#include "datastore/OptionsTable.h"
#include "datastore/TableRecordset.h"
#include "forms/MinneapolisReport.h"
#include "forms/FormValue.h"
#include "forms/MinneapolisTexts.h"
#include "printing/PrintPage.h"
#include "platform/printkit/QtFontMeasure.h"
#include "platform/database/DbConnection.h"
#include "tests/forms/DrawnLayout.h"
#include "tests/forms/FormFixture.h"
#include "tests/forms/FormPlaces.h"
#include "tests/printing/RecordedPrinter.h"

namespace {

using City = FormCity;

// The step counts stand at their category positions, 0 to 13. Position 1 has 35 steps here and 34
// for Hopkins, so step 34, the incinerator, exists in the starter type of Minneapolis alone.
// Position 0, page A's values, differs too: 11 against 7.
const City kMinneapolis{
    "Minneapolis", L"Minneapolis - Truth in Sale", 70, L"Minneapolis", {11, 35, 9, 7, 8, 8, 8, 5, 6, 12, 5, 5, 3, 7}};
const City kHopkins{"Hopkins", L"Hopkins Truth in Sale", 71, L"Hopkins", {7, 34, 9, 7, 8, 8, 8, 5, 6, 12, 5, 5, 3, 7}};

// In inches. At the recorder's 300 units to the inch this is 1.5 units, so a place rounded to a
// whole unit still passes while one two units off fails.
constexpr double kTolerance = 0.005;

// Shared base of the suites below: a test adds an inspection, overwrites a few steps, prints
// through PrintForm and then searches the texts the recorder kept. Places are compared in inches,
// the recorder's own units being 1/300 inch.
class MinneapolisTest : public FormTest {
protected:
    // Tests of one page pass its number as both from and to, which keeps equal texts of other
    // pages, such as an "X" or an item number, out of their searches.
    void PrintForm(const City& city, int inspectionID, int from = ALL_PAGES, int to = ALL_PAGES)
    {
        PrintFormPages<CMinneapolisReport>(inspectionID, from, to, city.cityText);
    }
    // Fourteen categories, empty but for the one at position c, which holds
    // steps 0 to k: a small inspection for a test of one step.
    static std::vector<int> OnlyStep(int c, int k)
    {
        // Steps count from 0, so reaching step k takes k + 1 of them: OnlyStep(13, 5) leaves
        // thirteen categories empty and gives the last one steps 0 to 5. The position c is not
        // checked and must lie in 0 to 13.
        std::vector<int> steps(14, 0);
        steps[size_t(c)] = k + 1;
        return steps;
    }
    using FormTest::Mark;
    // The drawn texts that are that text, in drawing order.
    std::vector<KitCall> AllDrawn(const std::wstring& text) const
    {
        // The whole text has to be equal, so a search for "25" does not pick up a longer text that
        // contains it. An empty result means the text was not drawn; callers that index the result
        // assert its size first.
        std::vector<KitCall> calls;
        for (const KitCall& call : recorder->DrawnTexts())
            if (call.text == text)
                calls.push_back(call);
        return calls;
    }
    // For values drawn together with other text, such as a comment behind its item label. The
    // first match in drawing order wins. A miss fails the test without ending it, and the default
    // call returned then makes the place checks that follow meaningless.
    KitCall DrawnWithin(const std::wstring& part) const
    {
        for (const KitCall& call : recorder->DrawnTexts())
            if (call.text.find(part) != std::wstring::npos)
                return call;
        ADD_FAILURE() << "not drawn: " << CString(part.c_str()).ToUtf8();
        return KitCall();
    }
};

// Runs each of its tests once for Minneapolis and once for Hopkins; where the forms differ, the
// tests branch on docTypeID 70.
class MinneapolisCityTest : public MinneapolisTest, public ::testing::WithParamInterface<City> {};

TEST_P(MinneapolisCityTest, TheStarterTypeHasTheCategoriesAndStepsTheFormReads)
{
    ExpectStarterType(GetParam());
    auto connection = GetConnection(TEMPLATE_DATABASE);
    // The starter codes are short enough for the code cell.
    CDbValue longest;
    // The marker is removed before measuring, so "B:Repair/Replace" counts as one character. Both
    // type IDs are in the query, so each city's run covers the codes of both.
    ASSERT_EQ(connection->QueryValue(L"SELECT max(length(replace(ChoiceName, ':Repair/Replace', ''))) FROM "
                                     L"RatingChoices WHERE RatingTypeID IN (70, 71)",
                                     {}, longest),
              S_OK);
    EXPECT_LE(std::stoi(longest.AsText().str()), 3);
}

TEST_P(MinneapolisCityTest, EveryListedStepShowsItsCodeAndCommentOnceAndNoMarkerTwice)
{
    const City& city = GetParam();
    const int id = AddCity(city);
    // The steps filling blanks inside lines hold their comment marker only, which fits the blank.
    for (const auto& [c, k] : {std::pair{0, 1}, {0, 5}, {1, 17}, {1, 18}, {1, 25}, {1, 26}, {8, 2}, {8, 3}})
        SetStep(id, c, k, L"", Mark(L"C", c, k));
    // This report is never printed. It is asked for its listed steps, so the expectation follows
    // the form's own list, while PrintForm builds a second report for the drawing.
    const CMinneapolisReport probe(Options(id), city.cityText);
    PrintForm(city, id);
    ASSERT_EQ(recorder->SheetCount(), city.docTypeID == 70 ? 6 : 4);
    // Categories 0 and 13 are left out because page A and the contractor block show their steps in
    // other ways than a code line with a comment entry. The sweep further down still checks them
    // for doubles.
    for (int c = 1; c <= 12; ++c) {
        const std::vector<int> listed = probe.GetStepsArray(c);
        for (int k = 0; k < city.steps[size_t(c)]; ++k) {
            const bool hasEntry = std::find(listed.begin(), listed.end(), k) != listed.end();
            // These six steps fill blanks inside printed lines. Their comment is drawn although
            // they are not among the listed steps, and their rating gets no code cell.
            const bool value = (c == 1 && (k == 17 || k == 18 || k == 25 || k == 26)) || (c == 8 && (k == 2 || k == 3));
            // Step 1 of category 8 has a comment entry but no line with a code cell, so its rating
            // must not appear while its comment appears once.
            const bool noLine = c == 8 && k == 1;
            // A rating is compared as a whole text because it stands alone in its cell. The
            // comment on the next line is searched inside longer texts, since its entry starts
            // with the item's label.
            EXPECT_EQ(TimesDrawn(Mark(L"R", c, k)), hasEntry && !noLine ? 1 : 0) << c << "." << k;
            EXPECT_EQ(TimesDrawnWithin(Mark(L"C", c, k)), hasEntry || value ? 1 : 0) << c << "." << k;
        }
    }
    // Covers all fourteen categories, listed or not. A marker drawn twice would mean that two
    // places of the form read the same step.
    for (size_t c = 0; c < city.steps.size(); ++c)
        for (int k = 0; k < city.steps[c]; ++k) {
            EXPECT_LE(TimesDrawnWithin(Mark(L"R", int(c), k)), 1);
            EXPECT_LE(TimesDrawnWithin(Mark(L"C", int(c), k)), 1);
        }
    EXPECT_THAT(MessageTexts(), ::testing::IsEmpty());  // no closing message, every comment fitted
}

TEST_P(MinneapolisCityTest, TheWholeFormPrintsTheCitysPagesWithItsJobNameAndPageCount)
{
    const City& city = GetParam();
    const bool minneapolis = city.docTypeID == 70;
    PrintForm(city, AddCity(city));
    EXPECT_EQ(recorder->SheetCount(), minneapolis ? 6 : 4);
    const auto starts = recorder->CallsOf(KitCallKind::StartDoc);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].text, minneapolis ? L"Print Mpls Truth Report" : L"Print Hopkins Report");
    // The page total printed on the form is not the sheet count for Minneapolis: it says 5 while
    // six sheets come out. For Hopkins both are 4.
    const std::wstring count = minneapolis ? L"5" : L"4";
    for (int sheet = 1; sheet <= 4; ++sheet)
        EXPECT_TRUE(SheetHasText(sheet, count)) << sheet;
    EXPECT_TRUE(SheetHasText(1, minneapolis ? L"MINNEAPOLIS TRUTH-IN-SALE OF HOUSING DISCLOSURE REPORT"
                                            : L"HOPKINS TRUTH-IN-SALE OF HOUSING DISCLOSURE REPORT"));
    // The next three checks pin wording that differs between the cities: the incinerator line is
    // absent from Hopkins, and item 66 has a longer title for Minneapolis. Whole texts are
    // compared, so the short title does not match inside the long one.
    EXPECT_EQ(TimesDrawn(L"      e) Incinerator (if existing)"), minneapolis ? 1 : 0);
    EXPECT_EQ(TimesDrawn(L"66. Floor condition/area/ceiling height"), minneapolis ? 1 : 0);
    EXPECT_EQ(TimesDrawn(L"66. Floor condition"), minneapolis ? 0 : 1);
    EXPECT_EQ(TimesDrawn(minneapolis ? L"(Minneapolis TIH-BC&D.doc Rev.3/03)" : L"(Hopkins TIHpagesBCD.form.0203)"), 3);
    // The reference to the key is first drawn on sheet 3 and appears twice in the whole form.
    EXPECT_EQ(SheetOf(L"SEE COMPLETE KEY PAGE \"B\""), 3);
    EXPECT_EQ(TimesDrawn(L"SEE COMPLETE KEY PAGE \"B\""), 2);
}

TEST_P(MinneapolisCityTest, PageAsReadNoticeEndsBeforeThePageNumberBesideIt)
{
    const City& city = GetParam();
    PrintForm(city, AddCity(city), 1, 1);
    const KitCall notice = Drawn(SharedDisclosureTexts().readNotice);
    // Measured with a real font of the notice's face and size: the fixed
    // widths of the recording device are narrower than bold capitals.
    const int right = notice.rect.left + QtFontMeasure(notice.font).TextWidth(notice.text);
    // Both sides are device units. The comparison is strict, so a notice that just touches the
    // page number's blank fails as well.
    EXPECT_LT(right, Drawn(L"Page _____ of _____").rect.left);
}

TEST_P(MinneapolisCityTest, ItemTwentyFourEAndItsCommentBelongToMinneapolisOnly)
{
    const City& city = GetParam();
    const bool minneapolis = city.docTypeID == 70;
    // With 35 steps in both inspections, a missing 24e on the Hopkins form comes from the form's
    // own list and not from missing data.
    PrintForm(city, AddCity(city, {11, 35, 9}), 2, 2);  // Hopkins with a 35th step all the same
    EXPECT_EQ(TimesDrawn(Mark(L"R", 1, 34)), minneapolis ? 1 : 0);
    EXPECT_EQ(TimesDrawn(L"24e. " + Mark(L"C", 1, 34)), minneapolis ? 1 : 0);
    // The Required box ends 0.1 below the last item line, 24e or 24d.
    const KitCall last = Drawn(minneapolis ? L"      e) Incinerator (if existing)"
                                           : L"      d) Locations(s) (include attic or garage heater)");
    const auto evaluator = Drawn(L"Evaluator :(print)");
    // The evaluator line starts 0.2 inch, or 60 units, under the last item line. If Hopkins kept
    // room for the absent 24e, its gap would be one line larger and this would fail.
    EXPECT_NEAR(Inches(evaluator.rect.top - last.resultRect.bottom), 0.2, kTolerance);
}

TEST_P(MinneapolisCityTest, AnInspectionWithTooFewCategoriesAndStepsPrintsEmptyCells)
{
    const City& city = GetParam();
    // Two categories with two and three steps. The form still asks for fourteen categories, so
    // everything past step 2 of category 1 has to come out as an empty cell and not as an error.
    const int id = AddCity(city, {2, 3});
    SetStep(id, 0, 1, L"", Mark(L"C", 0, 1));  // a roof age that fits its blank
    PrintForm(city, id);
    EXPECT_EQ(recorder->SheetCount(), city.docTypeID == 70 ? 6 : 4);
    // The three steps that do exist keep their ratings, which shows that the missing ones do not
    // shift or suppress them.
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(TimesDrawn(Mark(L"R", 1, k)), 1);
    EXPECT_EQ(TimesDrawnWithin(L"^1"), 3);
    EXPECT_EQ(TimesDrawnWithin(L"<C0.1>"), city.docTypeID == 70 ? 1 : 0);  // the roof's age, or Hopkins' units
    EXPECT_EQ(TimesDrawn(L"16"), 2);                                       // both rules keep their item numbers
    EXPECT_TRUE(MessageTexts().empty());
}

TEST_P(MinneapolisCityTest, EveryValueStandsAtItsPlace)
{
    const City& city = GetParam();
    // Called before printing, so that what it stores is in place when the form reads its values.
    StoreTablesOwner();
    PrintForm(city, AddCity(city));
    // Each city has its own table of places, since the same value can stand elsewhere on the other
    // form.
    ExpectValuePlaces(*recorder, city.docTypeID == 70 ? kMinneapolisPlaces : kHopkinsPlaces);
}

// The name becomes the last part of the test's name, so it must be unique in the suite and made of
// letters and digits; blanks or dashes are refused by GoogleTest.
INSTANTIATE_TEST_SUITE_P(Cities, MinneapolisCityTest, ::testing::Values(kMinneapolis, kHopkins),
                         [](const ::testing::TestParamInfo<City>& info) { return std::string(info.param.name); });

// One rating with the two texts made from it. The rr text is "RR" when the rating holds the repair
// marker and otherwise a single blank, not an empty text, which decides whether something is drawn
// in the Required cell.
struct CodeCase {
    const char* name;
    const wchar_t* rating;
    const wchar_t* code;
    const wchar_t* rr;
    const wchar_t* shown = nullptr;  // what the cell shows of a code too long for it
};

// Checks a rating twice, first through the static conversions and then as drawn in the cells of
// item 25.
class MinneapolisCodeTest : public MinneapolisTest, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(MinneapolisCodeTest, TheCodeCellShowsTheRatingCutBeforeTheMarkerAndTheRequiredCellItsMark)
{
    const CodeCase& c = GetParam();
    EXPECT_EQ(CMinneapolisReport::RateToFormCode(c.rating).str(), c.code);
    EXPECT_EQ(CMinneapolisReport::RateToRRCode(c.rating).str(), c.rr);

    // Steps 0 and 1 of category 2 are items 25 and 26. Item 25 has both a code cell and a Required
    // cell, while item 26, which is left as added, has the code cell alone.
    const int id = AddCity(kMinneapolis, OnlyStep(2, 1));
    SetStep(id, 2, 0, c.rating, L"");
    PrintForm(kMinneapolis, id, 3, 3);
    // Item 25's cells: the code, the rule and "25"; the mark, the rule and "25".
    const std::vector<KitCall> numbers = AllDrawn(L"25");
    ASSERT_EQ(numbers.size(), 2u);
    // In both cells the number stands 0.29 inch right of the cell's own text: 3.5 and 3.79 for the
    // code, 4.25 and 4.54 for the mark.
    EXPECT_NEAR(Inches(numbers[0].rect.left), 3.79, kTolerance);
    EXPECT_NEAR(Inches(numbers[1].rect.left), 4.54, kTolerance);
    int codes = 0;
    int marks = 0;
    for (const KitCall& call : recorder->DrawnTexts()) {
        // On the number's line foot: a code too long for its cell is set smaller, then cut.
        if (call.rect.top + call.result != numbers[0].rect.top + numbers[0].result)
            continue;
        // The x position tells the cells apart once the line foot has picked the line. Position is
        // used instead of the text so that a wrong text in the cell is reported rather than
        // overlooked.
        if (std::abs(Inches(call.rect.left) - 3.5) < kTolerance) {
            ++codes;
            EXPECT_EQ(call.text, c.shown ? c.shown : c.code);
        }
        if (std::abs(Inches(call.rect.left) - 4.25) < kTolerance) {
            ++marks;
            EXPECT_EQ(call.text, c.rr);
        }
    }
    EXPECT_EQ(codes, *c.code ? 1 : 0);  // the canvas draws no empty text
    // One mark is expected even without the marker, because the blank that stands for "not
    // required" is a text of one character and is drawn.
    EXPECT_EQ(marks, 1);
    // Item 26 is a code cell only: no Required cell on its line.
    EXPECT_EQ(AllDrawn(L"26").size(), 1u);
}

// The cut comes at the first marker and leaves what stands before it as it is, so "SC
// :Repair/Replace" keeps its blank, whereas a rating without a marker loses its outer blanks. "NA
// - Not Applicable" is converted whole, and it is the cell that shortens it to "NA -".
INSTANTIATE_TEST_SUITE_P(
    Cases, MinneapolisCodeTest,
    ::testing::Values(CodeCase{"RepairReplace", L"B:Repair/Replace", L"B", L"RR"},
                      CodeCase{"BlankBeforeTheMarkerStays", L"SC :Repair/Replace", L"SC ", L"RR"},
                      CodeCase{"CutBeforeTheFirstMarker", L"C:Repair/Replace:Repair/Replace", L"C", L"RR"},
                      CodeCase{"PlainCode", L"M", L"M", L" "}, CodeCase{"Trimmed", L"  N/A  ", L"N/A", L" "},
                      CodeCase{"NoTableOfCodes", L"NA - Not Applicable", L"NA - Not Applicable", L" ", L"NA -"},
                      CodeCase{"Empty", L"", L"", L" "}),
    [](const ::testing::TestParamInfo<CodeCase>& info) { return std::string(info.param.name); });

// The rating and the materials are two sources for one answer, and markX is the left edge in
// inches of the box they should mark: 1.88 for yes, 2.27 for no.
struct YesNoCase {
    const char* name;
    const wchar_t* rating;
    const wchar_t* materials;
    double markX;  // 0: no mark
};

class MinneapolisYesNoTest : public MinneapolisTest, public ::testing::WithParamInterface<YesNoCase> {};

TEST_P(MinneapolisYesNoTest, TheHeatingSystemBoxesMarkAnExactYesOrNo)
{
    const YesNoCase& c = GetParam();
    const int id = AddCity(kMinneapolis, OnlyStep(13, 0));
    SetStep(id, 13, 0, c.rating, L"", c.materials);
    PrintForm(kMinneapolis, id, 4, 4);
    const KitCall label = Drawn(L"Heating system:");
    std::vector<KitCall> marks;
    // The page has other boxes, so an X counts here only if it starts above the label's bottom
    // edge and left of 2.5 inches, which is 750 units.
    for (const KitCall& call : AllDrawn(L"X"))
        if (call.rect.top < label.resultRect.bottom && call.rect.left < 2.5 * 300)
            marks.push_back(call);
    // Comparing a double with 0 is exact here, as the value is a literal from the case table and
    // not a computed place.
    if (c.markX == 0) {
        EXPECT_TRUE(marks.empty());
        return;
    }
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_NEAR(Inches(marks[0].rect.left), c.markX, kTolerance);
    // The mark is set 0.03 inch, or 9 units, lower than the top of its label.
    EXPECT_NEAR(Inches(marks[0].rect.top - label.rect.top), 0.03, kTolerance);
}

// The texts must match exactly: "yes" marks nothing, and a material needs its closing semicolon.
// "Yes;" wins over the rating "No". With "Yes;No;" the whole list is neither answer, so both boxes
// stay empty.
INSTANTIATE_TEST_SUITE_P(Cases, MinneapolisYesNoTest,
                         ::testing::Values(YesNoCase{"RatingYes", L"Yes", L"", 1.88},
                                           YesNoCase{"MaterialYesOverRatingNo", L"No", L"Yes;", 1.88},
                                           YesNoCase{"RatingNo", L"No", L"", 2.27},
                                           YesNoCase{"MaterialNo", L"", L"No;", 2.27},
                                           YesNoCase{"LowerCaseYes", L"yes", L"", 0},
                                           YesNoCase{"MaterialWithoutItsSemicolon", L"", L"Yes", 0},
                                           YesNoCase{"TwoMaterials", L"", L"Yes;No;", 0}),
                         [](const ::testing::TestParamInfo<YesNoCase>& info) { return std::string(info.param.name); });

// Unlike the heating system boxes, this one ignores the materials: "Yes;" there marks nothing, and
// the rating must be "Yes" in that spelling.
TEST_F(MinneapolisTest, TheOtherContractorMarksYesOnlyForTheRatingYes)
{
    for (const auto& [rating, materials, marked] :
         {std::tuple{L"Yes", L"", true}, std::tuple{L"yes", L"", false}, std::tuple{L"", L"Yes;", false}}) {
        // The recorder keeps its calls from one print to the next, so without clearing, the mark
        // of the first pass would be counted in the later ones.
        recorder->ClearCalls();
        const int id = AddCity(kMinneapolis, OnlyStep(13, 5));
        SetStep(id, 13, 5, rating, L"Roofer", materials);
        PrintForm(kMinneapolis, id, 4, 4);
        const KitCall other = Drawn(L"Roofer");
        EXPECT_NEAR(Inches(other.rect.left), 4.9, kTolerance);
        int marks = 0;
        // Other boxes on the page may hold an X, so the count takes those at the Yes box, 5.88
        // inches from the left.
        for (const KitCall& call : AllDrawn(L"X"))
            marks += std::abs(Inches(call.rect.left) - 5.88) < kTolerance ? 1 : 0;
        EXPECT_EQ(marks, marked ? 1 : 0) << CString(rating).ToUtf8();
    }
}

TEST_F(MinneapolisTest, ValueStepsFillTheBlanksOfTheirLinesAndNeverTheCommentColumn)
{
    const int id = AddCity(kMinneapolis);
    // The rating and the comment of a value step are joined without a blank, so "100" and "A" are
    // drawn as "100A". In step 26 both are empty and the material fills the blank instead.
    SetStep(id, 1, 17, L"100", L"A");
    SetStep(id, 1, 26, L"", L"", L"Gas;");
    // The amps and fuel lines and the attic's insulation line stand on different pages, so the
    // range takes in all of them.
    PrintForm(kMinneapolis, id, 2, 4);
    const KitCall amps = Drawn(L"      Amps:__________ Volts:_________");
    const KitCall amp = Drawn(L"100A");
    EXPECT_NEAR(Inches(amp.rect.left), 1.35, kTolerance);
    // Raised as on page D, so the value's letters stay below the line above.
    EXPECT_NEAR(Inches(amps.rect.top - amp.rect.top), 0.012, kTolerance);
    // Step 18 was not set above and still holds the marker it was added with, as do step 25 and
    // steps 2 and 3 of category 8 further down.
    EXPECT_NEAR(Inches(DrawnWithin(Mark(L"C", 1, 18)).rect.left), 2.3, kTolerance);
    const KitCall type = Drawn(L"      Type:__________ Fuel:_________");
    EXPECT_NEAR(Inches(DrawnWithin(Mark(L"C", 1, 25)).rect.left), 1.2, kTolerance);
    // The expected text is built with the delimiter from the current options, so the check holds
    // whatever that setting is.
    const KitCall fuel = Drawn(FormatChoiceList(L"Gas;", GetOptions()->MaterialsDelimiter).str());
    EXPECT_NEAR(Inches(fuel.rect.left), 2.2, kTolerance);
    // A value too long for its blank is set smaller on the same line foot.
    const auto foot = [](const KitCall& call) { return call.rect.top + call.result; };
    EXPECT_EQ(foot(fuel), foot(DrawnWithin(Mark(L"C", 1, 25))));
    // The value stands 0.012 inch above the foot of its line. That is 3.6 units, and a rounding to
    // 3 or 4 is within the tolerance.
    EXPECT_NEAR(Inches(foot(type) - foot(fuel)), 0.012, kTolerance);
    const KitCall depthLine = Drawn(L"TYPE(s)____________DEPTH___________");
    const KitCall insulation = DrawnWithin(Mark(L"C", 8, 2));
    EXPECT_NEAR(Inches(insulation.rect.left), 1.1, kTolerance);
    EXPECT_NEAR(Inches(foot(depthLine) - foot(insulation)), 0.012, kTolerance);
    EXPECT_NEAR(Inches(DrawnWithin(Mark(L"C", 8, 3)).rect.left), 2.3, kTolerance);
    // The attic's unlined step 1 still has its comment entry, as a sub-item of 69.
    EXPECT_EQ(TimesDrawn(L"69 a). " + Mark(L"C", 8, 1)), 1);
    // Step 20 is an ordinary listed step among the value steps, so its comment does go to the
    // comment column, under the label 17a.
    EXPECT_EQ(TimesDrawn(L"17a. " + Mark(L"C", 1, 20)), 1);
}

// c and k name the one step that is rated for repair, and yes is the answer page A should give.
// The city is a pointer to one of the constants above, which live as long as the tests.
struct RepairCase {
    const char* name;
    const City* city;
    int c;
    int k;
    bool yes;
};

class MinneapolisRepairTest : public MinneapolisTest, public ::testing::WithParamInterface<RepairCase> {};

TEST_P(MinneapolisRepairTest, PageAAnswersTheRepairQuestionFromTheListedStepsOnly)
{
    const RepairCase& c = GetParam();
    // The inspection ends at step k of category c, and that step is then given the repair marker.
    // The answer therefore depends on whether the form lists this step.
    const int id = AddCity(*c.city, OnlyStep(c.c, c.k));
    SetStep(id, c.c, c.k, L"B:Repair/Replace", L"");
    PrintForm(*c.city, id, 1, 1);
    const KitCall question = Drawn(L"THERE ARE REQUIRED REPAIR/REPLACE ITEMS NOTED IN THIS REPORT:");
    std::vector<KitCall> marks;
    // Page A has more boxes, so marks are taken from the question's own line, where exactly one of
    // Yes and No must be set.
    for (const KitCall& call : AllDrawn(L"X"))
        if (call.rect.top == question.rect.top)
            marks.push_back(call);
    ASSERT_EQ(marks.size(), 1u);
    // The Yes box stands at 6.38 inches and the No box at 7.33.
    EXPECT_NEAR(Inches(marks[0].rect.left), c.yes ? 6.38 : 7.33, kTolerance);
}

// A repair rating counts when its step has a code line. Step 34 of category 1 gives yes for
// Minneapolis but no for Hopkins, although the inspection holds the step in both cases. The amps
// and insulation values, page A's own steps and the contractor block give no.
INSTANTIATE_TEST_SUITE_P(Cases, MinneapolisRepairTest,
                         ::testing::Values(RepairCase{"FirstItem", &kMinneapolis, 1, 0, true},
                                           RepairCase{"LastItem", &kHopkins, 12, 2, true},
                                           RepairCase{"Incinerator", &kMinneapolis, 1, 34, true},
                                           RepairCase{"HopkinsLastItemOfPageB", &kHopkins, 1, 33, true},
                                           RepairCase{"HopkinsHasNoIncinerator", &kHopkins, 1, 34, false},
                                           RepairCase{"AmpsValue", &kMinneapolis, 1, 17, false},
                                           RepairCase{"InsulationDepth", &kMinneapolis, 8, 3, false},
                                           RepairCase{"PageAStep", &kMinneapolis, 0, 1, false},
                                           RepairCase{"ContractorBlock", &kHopkins, 13, 0, false}),
                         [](const ::testing::TestParamInfo<RepairCase>& info) { return std::string(info.param.name); });

TEST_F(MinneapolisTest, HopkinsMarksNoneOnlyForAnEmptyDeclarationComment)
{
    // The comment is not trimmed before the test for empty: a single blank already moves the mark
    // from NONE at 4.08 inches to the other box at 5.08.
    for (const auto& [comment, x] : {std::pair{L"", 4.08}, std::pair{L" ", 5.08}, std::pair{L"Wet in 2001.", 5.08}}) {
        // Each pass prints a new inspection and needs an empty recorder, or the marks of the pass
        // before would be found on the same line.
        recorder->ClearCalls();
        const int id = AddCity(kHopkins);
        SetStep(id, 0, 0, L"", comment);
        PrintForm(kHopkins, id, 1, 1);
        const KitCall none = Drawn(L"NONE");
        std::vector<KitCall> marks;
        for (const KitCall& call : AllDrawn(L"X"))
            if (call.rect.top == none.rect.top)
                marks.push_back(call);
        ASSERT_EQ(marks.size(), 1u);
        EXPECT_NEAR(Inches(marks[0].rect.left), x, kTolerance) << CString(comment).ToUtf8();
    }
}

struct DwellingKindCase {
    const char* name;
    const City* city;
    const wchar_t* rating;
    const wchar_t* materials;
    std::vector<double> marks;  // the x of each mark on the units line
};

// Both forms have these boxes on the units line but read them from different steps and by
// different rules, so the cases of the two cities are kept apart by name.
class MinneapolisDwellingKindTest : public MinneapolisTest, public ::testing::WithParamInterface<DwellingKindCase> {};

TEST_P(MinneapolisDwellingKindTest, MarksTheBoxOfTheKindOfDwellingTheTypeStepNames)
{
    const DwellingKindCase& c = GetParam();
    // The cases point at the constants themselves, so comparing addresses is enough to tell the
    // city.
    const bool minneapolis = c.city == &kMinneapolis;
    const int id = AddCity(*c.city);
    // The kind of dwelling is step 6 of category 0 for Minneapolis and step 2 for Hopkins.
    SetStep(id, 0, minneapolis ? 6 : 2, c.rating, L"", c.materials);
    PrintForm(*c.city, id, 1, 1);
    // Searched by its opening words, since the rest of the line need not be the same on both
    // forms.
    const KitCall units = DrawnWithin(L"Number of Dwelling Units:");
    std::vector<double> marks;
    for (const KitCall& call : AllDrawn(L"X"))
        if (call.rect.top == units.rect.top)
            marks.push_back(Inches(call.rect.left));
    // Ends the test on a different count, because the loop below indexes both lists together. The
    // marks are compared in drawing order, townhouse before condo.
    ASSERT_EQ(marks.size(), c.marks.size());
    for (size_t i = 0; i < marks.size(); ++i)
        EXPECT_NEAR(marks[i], c.marks[i], kTolerance);
}

// Minneapolis reads the materials alone and wants exactly one of them, so a rating or two
// materials mark nothing. Hopkins checks each box against both sources: the rating "Townhouse"
// with the material "Condo;" marks 4.33 and 5.23. The semicolon belongs to a material and not to a
// rating.
INSTANTIATE_TEST_SUITE_P(
    Cases, MinneapolisDwellingKindTest,
    ::testing::Values(DwellingKindCase{"MinneapolisTownhouse", &kMinneapolis, L"", L"Townhouse;", {5.58}},
                      DwellingKindCase{
                          "MinneapolisCondoConversion", &kMinneapolis, L"", L"1st Time Condo conversion;", {7.42}},
                      DwellingKindCase{"MinneapolisReadsNoRating", &kMinneapolis, L"Townhouse", L"", {}},
                      DwellingKindCase{"MinneapolisTwoMaterials", &kMinneapolis, L"", L"Townhouse;Condo;", {}},
                      DwellingKindCase{"HopkinsRatedTownhouse", &kHopkins, L"Townhouse", L"", {4.33}},
                      DwellingKindCase{"HopkinsRatedCondo", &kHopkins, L"Condo", L"", {5.23}},
                      DwellingKindCase{"HopkinsTownhouseMaterial", &kHopkins, L"", L"Townhouse;", {4.33}},
                      DwellingKindCase{"HopkinsCondoMaterial", &kHopkins, L"", L"Condo;", {5.23}},
                      DwellingKindCase{"HopkinsRatingAndMaterial", &kHopkins, L"Townhouse", L"Condo;", {4.33, 5.23}},
                      DwellingKindCase{"HopkinsMaterialNeedsItsSemicolon", &kHopkins, L"", L"Condo", {}},
                      DwellingKindCase{"HopkinsRatingHasNoSemicolon", &kHopkins, L"Condo;", L"", {}}),
    [](const ::testing::TestParamInfo<DwellingKindCase>& info) { return std::string(info.param.name); });

TEST_F(MinneapolisTest, PageAFillsTheRoofUnitsZoningOrdersAndEvaluatorOfMinneapolis)
{
    const int id = AddCity(kMinneapolis);
    SetStep(id, 0, 1, L"12 yrs", L"");
    SetStep(id, 0, 2, L"Good", L"Some curling.");
    SetStep(id, 0, 3, L"No", L"");
    SetStep(id, 0, 4, L"", L"Patched 2002.");
    SetStep(id, 0, 6, L"", L"", L"Townhouse;");
    SetStep(id, 0, 8, L"Nonconforming", L"Duplex in R1");
    SetStep(id, 0, 9, L"Yes", L"");
    // Only this inspection's city line is emptied, and it has to happen before printing, when the
    // form reads it.
    RunSql(INSPECTION_DATABASE, L"UPDATE Inspection SET DwellingCSZ = '' WHERE InspectionID = ?", {id});
    PrintForm(kMinneapolis, id, 1, 1);

    EXPECT_NEAR(Inches(Drawn(L"12 yrs").rect.left), 1.3, kTolerance);
    // The brackets are drawn as texts of their own, so their places show where the roof's rating
    // and the "No" of step 3 begin.
    const std::vector<KitCall> open = AllDrawn(L"(");
    ASSERT_EQ(open.size(), 2u);  // around "Good" and "No"
    EXPECT_NEAR(Inches(open[0].rect.left), 3.49, kTolerance);
    EXPECT_NEAR(Inches(open[1].rect.left), 5.8, kTolerance);
    // The comments of steps 2 and 4 share one space on the page and are joined with a blank
    // between them.
    EXPECT_EQ(TimesDrawn(L"Some curling. Patched 2002."), 1);
    const KitCall units = Drawn(L"Number of Dwelling Units:_____ City Reference As:________");
    const KitCall reason = Drawn(L"Duplex in R1");
    EXPECT_NEAR(Inches(reason.rect.left), 2.75, kTolerance);
    int townhouse = 0;
    int nonconforming = 0;
    int orders = 0;
    // The townhouse mark is tied to the units line as well as to its x. The other two are found by
    // x alone, so a second mark at the same x anywhere on the page would fail the count.
    for (const KitCall& call : AllDrawn(L"X")) {
        townhouse += call.rect.top == units.rect.top && std::abs(Inches(call.rect.left) - 5.58) < kTolerance;
        nonconforming += std::abs(Inches(call.rect.left) - 7.06) < kTolerance;
        orders += std::abs(Inches(call.rect.left) - 3.39) < kTolerance;
    }
    EXPECT_EQ(townhouse, 1);
    EXPECT_EQ(nonconforming, 1);
    EXPECT_EQ(orders, 1);
    EXPECT_EQ(TimesDrawn(L"12 Elm Street"), 1);  // the address alone when the city line is empty
    EXPECT_EQ(TimesDrawn(L"(          )"), 1);
}

// Page A's zoning: the district and its comment print as two values, and a
// long reason for a nonconforming status stands above its writing line at
// the forms' smallest size at least, the rest said to go on a comment sheet.
TEST_P(MinneapolisCityTest, PageAPrintsTheZoningValuesApartAndTheReasonAboveItsRule)
{
    const City& city = GetParam();
    // The units, zoning and status steps follow each other in both types but start at different
    // positions. With p = 5 the zoning is step 7 and the status step 8; with p = 1 they are steps
    // 3 and 4.
    const int p = city.docTypeID == 70 ? 5 : 1;
    const int id = AddCity(city);
    SetStep(id, 0, p, L"2", L"");  // the dwelling units, which fit their blank
    SetStep(id, 0, p + 2, L"Val 7", L"Loose rail");
    // Thirteen characters and twelve clauses of 43 make 529, far more than the space above the
    // writing line takes even at the smallest size.
    std::wstring reason = L"Duplex in R1:";
    for (int k = 0; k < 12; ++k)
        reason += L" the second unit was added without a permit";
    SetStep(id, 0, p + 3, L"Nonconforming", reason);
    PrintForm(city, id, 1, 1);

    // A test for the beginning of the text: the district, one blank and its comment come first,
    // and more may follow.
    EXPECT_EQ(DrawnWithin(L"Val 7").text.rfind(L"Val 7 Loose rail", 0), 0u);
    const KitCall drawn = DrawnWithin(L"Duplex in R1:");
    // Six points at 300 units to the inch are 25 units. The height is taken as an absolute value
    // because a font may state it as a negative number.
    EXPECT_GE(std::abs(drawn.font.lfHeight), 6 * 300 / 72) << "set below the forms' smallest size";
    ASSERT_FALSE(drawn.lines.empty());
    // The foot of the last line is taken as its top plus the font height. The check before it is
    // needed because back() must not be called on an empty list.
    const LONG bottom = drawn.lines.back().top + std::abs(drawn.font.lfHeight);
    // The writing line: the rule from 2.65 in. right below the reason.
    LONG rule = 0;
    // Looks for the nearest rule under the reason's top: a two-point line on sheet 1 that starts
    // at x 795, which is 2.65 inches. Several rules may start there, so the smallest y wins, and 0
    // stands for none found yet.
    for (const KitCall& line : recorder->CallsOf(KitCallKind::Polyline))
        if (line.sheet == 1 && line.points.size() == 2 && line.points[0].x == 795 &&
            line.points[0].y >= drawn.rect.top && (rule == 0 || line.points[0].y < rule))
            rule = line.points[0].y;
    ASSERT_GT(rule, 0);
    EXPECT_LE(bottom, rule) << "the rule crosses the reason";
    // Together with the check before it, this puts the foot of the reason no more than 0.1 inch,
    // or 30 units, above the rule.
    EXPECT_GT(bottom, rule - 0.1 * 300) << "the reason stands on its writing line";
    // The part of the reason that was left out must be announced, and the message has to name the
    // field so the user knows what to continue elsewhere.
    const auto messages = MessageTexts();
    EXPECT_TRUE(std::any_of(messages.begin(), messages.end(),
                            [](const CString& text) { return text.Find(L"Reason for Nonconforming Status") >= 0; }));
}

// Identifies the last Minneapolis sheet, which is recognised by its title rather than by a page
// letter.
const wchar_t kSellersTitle[] = L"Truth-In-Sale of Housing Program Information for Sellers";

// The number of letters is also the number of sheets expected, so an empty list means that nothing
// is printed.
struct RangeCase {
    const char* name;
    const City* city;
    int from;
    int to;
    std::vector<std::wstring> letters;  // a text of each sheet printed: its page letter, page F its title
};

class MinneapolisRangeTest : public MinneapolisTest, public ::testing::WithParamInterface<RangeCase> {};

// A range is clipped to the city's own pages: Hopkins has no information
// pages, so its range never reaches Minneapolis's.
TEST_P(MinneapolisRangeTest, ARangePrintsOnlyTheCitysOwnPages)
{
    const RangeCase& c = GetParam();
    PrintForm(*c.city, AddCity(*c.city), c.from, c.to);
    // Must hold before the loop, which takes one entry of letters for each sheet.
    ASSERT_EQ(recorder->SheetCount(), int(c.letters.size()));
    for (int sheet = 1; sheet <= recorder->SheetCount(); ++sheet)
        EXPECT_TRUE(SheetHasText(sheet, c.letters[size_t(sheet - 1)])) << sheet;
    const bool hopkins = c.city == &kHopkins;
    // SheetOf gives 0 for a text that was not drawn. For Minneapolis the condition is false from
    // the start, so these two lines check Hopkins alone.
    EXPECT_FALSE(hopkins && SheetOf(L"MINNEAPOLIS TRUTH-IN-SALE-OF-HOUSING") != 0);
    EXPECT_FALSE(hopkins && SheetOf(kSellersTitle) != 0);
}

// The upper end is cut to the last page, so 3 to 7 gives Hopkins its pages C and D. A range that
// starts after the last page, such as 5 to 6 for Hopkins, prints no sheet at all instead of
// falling back to the nearest page.
INSTANTIATE_TEST_SUITE_P(
    Ranges, MinneapolisRangeTest,
    ::testing::Values(
        RangeCase{"HopkinsOneToNinetyNine", &kHopkins, 1, 99, {L"A", L"B", L"C", L"D"}},
        RangeCase{"HopkinsFiveToSix", &kHopkins, 5, 6, {}},
        RangeCase{"HopkinsThreeToSeven", &kHopkins, 3, 7, {L"C", L"D"}},
        RangeCase{"MinneapolisOneToNinetyNine", &kMinneapolis, 1, 99, {L"A", L"B", L"C", L"D", L"E", kSellersTitle}},
        RangeCase{"MinneapolisFiveToSix", &kMinneapolis, 5, 6, {L"E", kSellersTitle}}),
    [](const ::testing::TestParamInfo<RangeCase>& info) { return std::string(info.param.name); });

TEST_F(MinneapolisTest, CommentsStopAtTheRequiredBoxAndNameTheFirstItemLeftOut)
{
    const int id = AddCity(kMinneapolis);
    // Two hundred equal letters make every comment take up a lot of room, and they cannot be
    // mistaken for the form's own wording when the drawn texts are searched.
    const std::wstring longText(200, L'x');
    for (int k = 0; k <= 16; ++k)
        SetStep(id, 1, k, L"M", Mark(L"C", 1, k) + L" " + longText);
    PrintForm(kMinneapolis, id, 2, 2);
    const KitCall evaluator = Drawn(L"Evaluator :(print)");
    int printed = 0;
    for (const KitCall& call : recorder->DrawnTexts()) {
        if (call.text.find(longText) == std::wstring::npos)
            continue;
        ++printed;
        // The evaluator line follows the Required box, so no comment may reach below its top.
        EXPECT_LE(call.resultRect.bottom, evaluator.rect.top) << CString(call.text.c_str()).ToUtf8();
    }
    // More than one comment has to be printed and fewer than all 17, otherwise the test would not
    // show the point where the column runs full.
    EXPECT_GT(printed, 1);
    EXPECT_LT(printed, 17);
    // Labels of steps 0 to 16 in order, with item 4 split in two. The number of comments printed
    // is the index of the first one left out: after five comments, labels[5] is "5.".
    const std::vector<std::wstring> labels = {L"1.", L"2.",  L"3.",  L"4a.", L"4b.", L"5.",  L"6.",  L"7.", L"8.",
                                              L"9.", L"10.", L"11.", L"12.", L"13.", L"14.", L"15.", L"16."};
    // One message covers all the comments that were left out; there is not one for each.
    ASSERT_EQ(MessageTexts().size(), 1u);
    EXPECT_EQ(MessageTexts()[0], L"The comments from item " + labels[size_t(printed)] +
                                     L" on do not fit on the form; shorten them and print the form again.");
}

// Every line of the form's own wording, as a blank inspection prints it with
// the printer's fonts, fits its box: the fit rule sets none smaller and cuts
// none between where it starts and the boxes' right side.
TEST_P(MinneapolisCityTest, EveryLineOfTheWordingFitsItsBox)
{
    const City& city = GetParam();
    // Set before printing, because the recorder's own fixed widths would not show whether a line
    // fits with real fonts.
    UsePrinterFonts(*recorder);
    const int id = AddCity(city);
    // There is no WHERE, so all steps in the database are blanked. What is drawn afterwards is the
    // form's wording and not an inspector's text, which may rightly be shrunk or cut.
    RunSql(INSPECTION_DATABASE, L"UPDATE Step SET InspectResult = '', Comments = '', Materials = ''");
    PrintForm(city, id);
    // A second printer with the same fonts gives FitValue a page to measure on and keeps its calls
    // out of the recording that is being read.
    RecordedPrinter printer;
    UsePrinterFonts(*printer.device);
    printer.OpenPage();
    // The page is 2364 by 3300 units, which is 7.88 by 11 inches. The boxes' right side at 7.7
    // inches therefore lies inside it.
    CPrintPage page(0, 0, 2400 - 36, 3300, printer.dc);
    constexpr double kBoxRight = 7.7;
    int lines = 0;
    // Centred and right-aligned texts are passed over because their rectangle's left edge is not
    // where the letters start, and so are calls that recorded no lines.
    for (const KitCall& call : recorder->DrawnTexts()) {
        if (call.lines.empty() || (call.flags & (DT_CENTER | DT_RIGHT)))
            continue;
        // Turns the font height back into points. Rounding is needed because the height is a whole
        // number of units: 10 points are 41.67 units, stored as 42, which gives 10.08 and so 10
        // again.
        const int size = int(std::lround(std::abs(call.font.lfHeight) * 72.0 / 300.0));
        // Rebuilds the style from the recorded font, since bold or italic letters have other
        // widths and the fit has to be measured with the same face.
        const int flags = (call.font.lfWeight >= FW_BOLD ? PT_BOLD : PT_PLAIN) | (call.font.lfItalic ? PT_ITALIC : 0) |
                          (call.font.lfUnderline ? PT_UNDERLINE : 0);
        // The room runs from where the text was really drawn to the right side of the boxes, so a
        // line that starts further right has less width to fit in.
        const ValueRoom room{Inches(call.rect.top), Inches(call.rect.left), kBoxRight};
        const ValueFit fit = FitValue(page, room, flags, size, call.text.c_str());
        EXPECT_FALSE(fit.cut) << CString(call.text.c_str()).ToUtf8();
        // The size must stay as it is: a line that fits only after being set smaller fails too,
        // even if nothing is cut.
        EXPECT_EQ(fit.size, size) << CString(call.text.c_str()).ToUtf8();
        ++lines;
    }
    // Guards the loop itself: if the filter passed over nearly everything, the checks inside would
    // succeed without having tested the wording.
    EXPECT_GT(lines, 100);
}

}  // namespace
