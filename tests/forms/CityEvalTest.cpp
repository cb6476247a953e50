// The time-of-sale housing evaluation form of both cities on the recording
// printer: the starter types it reads, the binding of its lines to steps,
// the comment block, the hazard question and the city variants.
#include <gtest/gtest.h>

#include <cwchar>

#include "common/ChoiceList.h"
#include "datastore/OptionsTable.h"
#include "datastore/TableRecordset.h"
#include "forms/CityEvalReport.h"
#include "forms/FormValue.h"
#include "forms/CityEvalTexts.h"
#include "forms/FormCodes.h"
#include "tests/forms/FormFixture.h"
#include "tests/forms/FormPlaces.h"

namespace {

// A 9-point character of the recording printer, in pixels.
constexpr int kNinePointWidth = 18;

// The form is printed on a recording printer, and the recorded calls tell which texts were drawn,
// how often and where. AddCity creates an inspection whose ratings and comments are looked up as
// Mark(L"R", c, k) and Mark(L"C", c, k), with category c and step k both counted from 0. A test
// may then change single steps with SetStep, which has to happen before PrintForm. Most checks run
// for both cities as parameters; the hazard table, the garage opener and item 57 use one city
// each, and the wording is checked without printing.
const std::vector<int> kBloomingtonSteps = {2, 19, 12, 12, 3, 9, 7, 2, 6};
// The index is the category and the value its number of steps, so entry 3 with 12 steps covers
// steps 0 to 11 of category 3. The cities differ in category 0 (2 against 4 steps) and category 6
// (7 against 8).
const std::vector<int> kSouthStPaulSteps = {4, 19, 12, 12, 3, 9, 8, 2, 6};

using City = FormCity;

const City kBloomington{"Bloomington", L"Bloomington", 40, L"Bloomington", kBloomingtonSteps};
// The tests branch on the number 40 or 41 to choose what they expect, while the form itself is
// given the city text, so both must name the same city.
const City kSouthStPaul{"SouthStPaul", L"So. St. Paul", 41, L"So. St. Paul", kSouthStPaulSteps};

class CityEvalTest : public FormTest {
protected:
    void PrintForm(const City& city, int inspectionID, int from = ALL_PAGES, int to = ALL_PAGES)
    {
        PrintFormPages<CCityEvalReport>(inspectionID, from, to, city.cityText);
    }
};

class CityEvalCityTest : public CityEvalTest, public ::testing::WithParamInterface<City> {};

TEST_P(CityEvalCityTest, TheStarterTypeHasTheCategoriesAndStepsTheFormReads)
{
    ExpectStarterType(GetParam());
}

TEST_P(CityEvalCityTest, EveryMarkerPrintsAtMostOnceAndEveryCodeCellOnce)
{
    const City& city = GetParam();
    PrintForm(city, AddCity(city));
    // The counts below cover both sheets together, so a missing sheet would only show as many
    // unrelated failures.
    ASSERT_EQ(recorder->SheetCount(), 2);
    for (size_t c = 0; c < city.steps.size(); ++c) {
        for (int k = 0; k < city.steps[c]; ++k) {
            const std::wstring rating = Mark(L"R", int(c), k);
            const std::wstring comment = Mark(L"C", int(c), k);
            // The last step of category 8 is item 57, the one cell whose comment may be drawn
            // twice.
            const bool item57 = c == 8 && k == 5;
            // An upper bound and not an exact count, because the comment block may run out of room
            // and leave comments out.
            EXPECT_LE(TimesDrawnWithin(comment), item57 ? 2 : 1) << CString(comment.c_str()).ToUtf8();
            // In South St. Paul's form this step's rating only decides where the X goes, so its
            // marker must not appear at all. In Bloomington's form the same indexes are an
            // ordinary code cell.
            const bool printed = !(c == 6 && k == 2 && city.docTypeID == 41);  // the opener's answer is an X
            EXPECT_EQ(TimesDrawnWithin(rating), printed ? 1 : 0) << CString(rating.c_str()).ToUtf8();
        }
    }
    // Only the last message is compared, which allows an earlier one about a value that was cut.
    EXPECT_EQ(MessageTexts().back(), L"Finished Printing");
}

TEST_P(CityEvalCityTest, EveryValueStandsAtItsPlace)
{
    const City& city = GetParam();
    StoreTablesOwner();
    PrintForm(city, AddCity(city));
    ExpectValuePlaces(*recorder, city.docTypeID == 40 ? kBloomingtonPlaces : kSouthStPaulPlaces);
}

TEST_P(CityEvalCityTest, ItemFifteenShowsStepFourteenAsTheServiceSizeAndStepFifteenAsItsCode)
{
    const City& city = GetParam();
    PrintForm(city, AddCity(city));
    // Category 1 has 19 steps for 18 items. Item 14 is step 13, item 15 takes both step 14 (the
    // size) and step 15 (the code), and from there on the step index equals the item number.
    const KitCall item14 = Drawn(Mark(L"R", 1, 13));
    const KitCall size = Drawn(Mark(L"R", 1, 14));
    const KitCall item15 = Drawn(Mark(L"R", 1, 15));
    // On the label's blank: where it begins with these fonts (its x on the printed form's).
    const std::wstring label = city.docTypeID == 40 ? L" 15. Electrical Service. Service size at panel: ____ AMPS"
                                                    : L" 15. Electrical service size at panel: ______ AMPS";
    // Characters have a fixed width here, so the blank's x is its character index times 18 pixels:
    // index 48 gives 864 pixels for Bloomington, index 39 gives 702 for South St. Paul, each from
    // the label's left edge.
    EXPECT_EQ(size.rect.left, Drawn(label).rect.left + int(label.find(L'_')) * kNinePointWidth);
    EXPECT_NEAR(Inches(item14.rect.left), 3.76, 0.005);
    EXPECT_NEAR(Inches(item15.rect.left), 3.76, 0.005);
    // Item 15's line begins where item 14's code sits 0.12 in. above its rule.
    // (Line feet: a marker too long for its cell is set smaller on its line's foot.)
    const auto foot = [](const KitCall& call) { return call.rect.top + call.result; };
    // Y grows downward, so the positive difference means that the service size stands lower than
    // item 14's code, by 0.105 to 0.115 inches.
    EXPECT_NEAR(Inches(foot(size) - foot(item14)), 0.12 - 0.01, 0.005);
    EXPECT_GT(foot(item15), foot(size));
}

TEST_P(CityEvalCityTest, LevelTwoCodesStandInTheSecondColumnOnTheirItemsLines)
{
    const City& city = GetParam();
    PrintForm(city, AddCity(city));
    // Line feet: the markers are set smaller where their cells are narrow.
    const auto foot = [](const KitCall& call) { return call.rect.top + call.result; };
    // Categories 2 and 3 have 12 steps each, and the same k in both means the same item, once for
    // level 1 and once for level 2.
    for (int k = 0; k < 12; ++k) {
        const KitCall code = Drawn(Mark(L"R", 3, k));
        EXPECT_NEAR(Inches(code.rect.left), 4.12, 0.005);
        EXPECT_NEAR(foot(code), foot(Drawn(Mark(L"R", 2, k))), 1) << k;  // beside the level 1 code
    }
}

TEST_P(CityEvalCityTest, AnInspectionWithTooFewCategoriesAndStepsLeavesTheirCellsEmpty)
{
    const City& city = GetParam();
    // Category 0 gets one step, category 1 five and category 2 twelve; categories 3 to 8 do not
    // exist. The form still has to print both sheets without reading steps that are not there.
    PrintForm(city, AddCity(city, {1, 5, 12}));
    ASSERT_EQ(recorder->SheetCount(), 2);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(TimesDrawnWithin(Mark(L"R", 1, k)), 1);
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(TimesDrawnWithin(Mark(L"R", 2, k)), 1) << k;  // never in column 2
    EXPECT_EQ(TimesDrawnWithin(Mark(L"R", 0, 0)), 1);
    // The whole list is compared, so cells without a step must stay empty silently, with no
    // message about missing or cut values.
    EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{L"Finished Printing"});
}

TEST_P(CityEvalCityTest, CommentsStopAboveTheDisplayNoticeAndNameTheFirstItemLeftOut)
{
    const City& city = GetParam();
    const int id = AddCity(city);
    // Long enough that the comments of 19 steps cannot all fit, and distinctive enough to tell
    // comment texts from the other texts of the page.
    const std::wstring longText(180, L'x');
    for (int k = 0; k < 19; ++k)
        SetStep(id, 1, k, L"M - Meets reqs", Mark(L"C", 1, k) + L" " + longText);
    // The comment block under test is on page one, so the second page is not printed.
    PrintForm(city, id, 1, 1);
    // The same wording is looked up for both cities, so this notice has to stay identical in the
    // two sets of texts.
    const KitCall notice = Drawn(BloomingtonTexts().displayNotice);
    int printed = 0;
    for (const KitCall& call : recorder->DrawnTexts()) {
        if (call.text.find(longText) == std::wstring::npos)
            continue;
        ++printed;
        // The bottom comes from the laid-out text and not from the rectangle it was given; one
        // pixel is left for rounding.
        EXPECT_LE(call.resultRect.bottom, notice.rect.top + 1) << CString(call.text.c_str()).ToUtf8();
    }
    // Some comments must fit and some must not. If none or all were printed, the message about the
    // first item left out would prove nothing.
    EXPECT_GT(printed, 1);
    EXPECT_LT(printed, 18);
    // Step 14's rating is also item 15's service size, too long for its blank: cut, and said first.
    const std::vector<std::wstring> messages = MessageTexts();
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0], NoRoomMessage(L"15.").str());
    const std::vector<std::wstring> labels = {L"1.",  L"2.",  L"3.",  L"4.",  L"5.",  L"6.",  L"7.",  L"8.",  L"9.",
                                              L"10.", L"11.", L"12.", L"13.", L"14.", L"15.", L"16.", L"17.", L"18."};
    // The labels are indexed from 0, so the number of printed comments is also the index of the
    // first one missing: after 5 printed comments, labels[5] is "6.".
    EXPECT_EQ(messages[1], L"The comments from item " + labels[size_t(printed)] +
                               L" on do not fit on the form; shorten them and print the form again.");
}

struct HazardCase {
    const char* name;
    int c;
    int k;
    const wchar_t* rating;
    // First page to print; the last is 2 in every case, because the answer stands on page two.
    // With 2, page one is never drawn.
    int from;
    bool yes;
};

class CityEvalHazardTest : public CityEvalTest, public ::testing::WithParamInterface<HazardCase> {};

TEST_P(CityEvalHazardTest, TheHazardAnswerComesFromEveryCodeCellWhateverTheRange)
{
    const HazardCase& c = GetParam();
    const int id = AddCity(kBloomington);
    // One step is changed and the rest keep the values of AddCity, so a YES can only come from
    // this step.
    SetStep(id, c.c, c.k, c.rating, L"");
    PrintForm(kBloomington, id, c.from, 2);
    // The two wordings differ only in which word has the brackets. Checking both makes sure that
    // one of them is drawn and the other is not.
    EXPECT_EQ(TimesDrawn(L"      Circle one.      (YES)      NO"), c.yes ? 1 : 0);
    EXPECT_EQ(TimesDrawn(L"      Circle one.       YES      (NO)"), c.yes ? 0 : 1);
}

// The YES cases show that a leading space and a bare "H" count, and that page one counts even when
// only page two is printed. The NO cases show that the letter must be a capital, and that the
// heading category, the service size (1, 14) and item 57 (8, 5) are not code cells.
INSTANTIATE_TEST_SUITE_P(Cases, CityEvalHazardTest,
                         ::testing::Values(HazardCase{"PageOneItemAlone", 1, 0, L"H - Hazardous", 2, true},
                                           HazardCase{"PageOneItemBothPages", 1, 0, L"H - Hazardous", 1, true},
                                           HazardCase{"LevelTwoColumn", 3, 11, L" H - Hazardous", 2, true},
                                           HazardCase{"ItemFiftySix", 8, 4, L"H", 2, true},
                                           HazardCase{"LowerCaseIsNoHazard", 5, 0, L"h", 2, false},
                                           HazardCase{"HeaderFieldIsNoHazard", 0, 0, L"H", 2, false},
                                           HazardCase{"ServiceSizeIsNoHazard", 1, 14, L"H", 2, false},
                                           HazardCase{"ItemFiftySevenIsNoHazard", 8, 5, L"H", 2, false}),
                         [](const ::testing::TestParamInfo<HazardCase>& info) { return std::string(info.param.name); });

TEST_P(CityEvalCityTest, TheCityVariantNamesTheJobAndPrintsItsOwnTexts)
{
    const City& city = GetParam();
    PrintForm(city, AddCity(city));
    const bool bloomington = city.docTypeID == 40;
    const CityEvalTexts& texts = bloomington ? BloomingtonTexts() : SouthStPaulTexts();
    // Exactly one print job is expected, so the two pages must not be sent as separate documents.
    const auto starts = recorder->CallsOf(KitCallKind::StartDoc);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].text, bloomington ? L"Print Bloomington Report" : L"Print South St. Paul Report");
    EXPECT_EQ(TimesDrawn(texts.heading.back()), 1);
    EXPECT_EQ(TimesDrawn(texts.ownerAddressLabel), 1);
    EXPECT_EQ(TimesDrawn(texts.items14to18[4]), 1);
    EXPECT_EQ(TimesDrawn(L"53-076 (3/96)"), bloomington ? 2 : 0);
    EXPECT_EQ(TimesDrawn(L"2/99"), bloomington ? 0 : 1);
    EXPECT_EQ(TimesDrawn(L"Nbr. Bedrooms"), bloomington ? 0 : 1);
    EXPECT_EQ(TimesDrawn(L"Page 1 of 2"), 1);
    EXPECT_EQ(TimesDrawn(L"Page 2 of 2"), 1);
}

INSTANTIATE_TEST_SUITE_P(Cities, CityEvalCityTest, ::testing::Values(kBloomington, kSouthStPaul),
                         [](const ::testing::TestParamInfo<City>& info) { return std::string(info.param.name); });

TEST_F(CityEvalTest, SouthStPaulMarksTheOpenerUnderYesOnlyForAnExactYes)
{
    // The X on the blank before YES, else on the one before NO.
    const std::wstring label = L"45. Overhead garage door - opener ___ YES  ___ NO";
    const size_t yes = label.find(L"___");
    // The search resumes after the first blank's three underscores. The blanks begin at characters
    // 34 and 43, so the X is expected 612 or 774 pixels from the label's left edge.
    const size_t no = label.find(L"___", yes + 3);
    const struct {
        const wchar_t* answer;
        size_t blank;
    } cases[] = {{L"Yes", yes}, {L"", no}, {L"yes", no}, {L"No", no}};
    // The comparison is exact and case-sensitive: "yes" and an empty answer both end under NO.
    for (const auto& c : cases) {
        // Without this the X of the previous case would still be among the recorded calls when
        // Drawn looks for one.
        recorder->ClearCalls();
        const int id = AddCity(kSouthStPaul);
        SetStep(id, 6, 2, c.answer, L"");
        PrintForm(kSouthStPaul, id, 2, 2);
        EXPECT_EQ(Drawn(L"X").rect.left, Drawn(label).rect.left + int(c.blank) * kNinePointWidth)
            << CString(c.answer).ToUtf8();
        // The label keeps its underscores; the X is a separate text drawn over the blank.
        EXPECT_EQ(TimesDrawn(label), 1);
    }
}

TEST_F(CityEvalTest, ItemFiftySevenPrintsRatingMaterialsAndCommentInsideItsLine)
{
    const int id = AddCity(kBloomington);
    // Rating and comment are emptied, so the material list is all that is left to print on the
    // line.
    SetStep(id, 8, 5, L"", L"", L"Radon;Other:Well water;");
    PrintForm(kBloomington, id, 2, 2);
    // The list as every report formats it, with the options' delimiter.
    const KitCall text = Drawn(FormatChoiceList(L"Radon;Other:Well water;", GetOptions()->MaterialsDelimiter).str());
    EXPECT_NEAR(Inches(text.rect.left), 3.1, 0.005);
    // An equal top puts the list on the label's own line, not on one below it.
    EXPECT_EQ(text.rect.top, Drawn(L"57. List other certifications required:").rect.top);
}

TEST(CityEvalTextsTest, TheWordingKeepsTheFormsLineCountsAndLengths)
{
    for (const CityEvalTexts* texts : {&BloomingtonTexts(), &SouthStPaulTexts()}) {
        // The set is recognised by its address, which relies on BloomingtonTexts returning a
        // reference to the same object at each call.
        const bool bloomington = texts == &BloomingtonTexts();
        // These sizes are asserted and not just expected, because the loops below index both lists
        // up to them.
        ASSERT_EQ(texts->leftNotices.size(), 2u);
        ASSERT_EQ(texts->rightNotices.size(), 4u);
        const std::vector<size_t> leftLines = {7, 7};
        // The last right-hand notice is the only one whose line count depends on the city: 7 lines
        // for Bloomington, 4 for South St. Paul.
        const std::vector<size_t> rightLines = {1, 4, 2, bloomington ? 7u : 4u};
        for (size_t i = 0; i < 2; ++i)
            EXPECT_EQ(texts->leftNotices[i].size(), leftLines[i]);
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(texts->rightNotices[i].size(), rightLines[i]);
        for (const auto* notices : {&texts->leftNotices, &texts->rightNotices})
            for (const auto& notice : *notices)
                for (const wchar_t* line : notice)
                    EXPECT_LE(std::wcslen(line), 68u) << CString(line).ToUtf8();
        const wchar_t* city = bloomington ? L"City of Bloomington" : L"City of South St. Paul";
        // The sixth line of each left-hand notice has to name the city, so a text copied from the
        // other city fails here.
        EXPECT_NE(std::wstring(texts->leftNotices[0][5]).find(city), std::wstring::npos);
        EXPECT_NE(std::wstring(texts->leftNotices[1][5]).find(city), std::wstring::npos);
        EXPECT_EQ(texts->codesLeft.size(), 6u);
        EXPECT_EQ(texts->codesRight.size(), 4u);
        EXPECT_EQ(std::wcslen(texts->displayNotice), 117u);
        ASSERT_EQ(texts->hazard.size(), 4u);
        for (const wchar_t* line : texts->hazard)
            EXPECT_LE(std::wcslen(line), 91u);
        ASSERT_EQ(texts->certification.size(), 2u);
        EXPECT_EQ(std::wcslen(texts->certification[0]), 115u);
        EXPECT_EQ(std::wcslen(texts->certification[1]), bloomington ? 56u : 59u);
        // The second certification line has to keep its leading space, which is part of the length
        // checked above.
        EXPECT_EQ(texts->certification[1][0], L' ');
    }
    EXPECT_EQ(std::wcslen(BloomingtonTexts().footerLine), 109u);
    EXPECT_EQ(std::wcslen(SouthStPaulTexts().officeLines[0]), 22u);
    EXPECT_EQ(std::wcslen(SouthStPaulTexts().officeLines[1]), 24u);
}

}  // namespace
