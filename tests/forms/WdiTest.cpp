// The NPMA-33 wood destroying insect form on the recording printer: the
// exact ratings of its check boxes in Sections II to IV, the key, and pages
// of long comments (its driver cases are in TermiteDriverTest).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cwchar>

#include "forms/FormValue.h"
#include "forms/WdiReport.h"
#include "forms/WdiTexts.h"
#include "tests/forms/DrawnExtent.h"
#include "tests/forms/DrawnLayout.h"
#include "tests/forms/FormFixture.h"
#include "tests/forms/FormPlaces.h"

namespace {

// Steps in each category, in order. SetStep counts categories and steps from zero, so the nine
// areas are steps 0 to 8 of category 3, and the last category has steps 0 and 1.
const std::vector<int> kWdiSteps = {5, 1, 1, 9, 2};

class WdiTest : public FormTest {
protected:
    // A test passes its own counts to leave steps out, as {1, 0, 0, 1, 1} does. The type number
    // must stay the one whose starter counts are compared with kWdiSteps below.
    int AddWdi(const std::vector<int>& steps = kWdiSteps) { return AddFormInspection(L"Termite", 81, steps); }
    void PrintForm(int inspectionID)
    {
        // Steps and setup fields have to be stored before this call. The form is gone when it
        // returns, and the checks read what the recorder kept.
        CWdiReport form(Options(inspectionID));
        form.Print();
    }
    // The "X" marks drawn: top and left edge in inches, and the point size.
    struct Mark {
        // Edges are converted to inches, but height is the recorded lfHeight unchanged, so it is
        // fit for comparing one mark with another and not for comparing with an inch value.
        double top;
        double left;
        int height;
    };
    // Any drawn text that is exactly "X" counts as a mark, on whichever sheet it stands. The sheet
    // is not kept, so marks at the same height on both sheets would look alike.
    std::vector<Mark> Marks() const
    {
        std::vector<Mark> marks;
        for (const KitCall& call : recorder->DrawnTexts())
            if (call.text == L"X")
                marks.push_back({Inches(call.rect.top), Inches(call.rect.left), call.font.lfHeight});
        return marks;
    }
    // The marks at that left edge in the box on the line at top (a mark
    // stands in the middle of its box's height).
    int MarksAt(double top, double left) const
    {
        // Each comparison adds 1 or 0. With a label at 3.00 in., a mark at 3.03 in. counts and one
        // at 3.05 in. does not; the left edge gets only 0.005 in. Returning a count rather than a
        // bool lets a test notice a box marked twice.
        int n = 0;
        for (const Mark& mark : Marks())
            n += std::abs(mark.top - top) < 0.04 && std::abs(mark.left - left) < 0.005;
        return n;
    }
    // Taking a line's height from its own printed label keeps the box tests valid when a section
    // moves up or down the page.
    double TopOf(const std::wstring& text) const { return Inches(Drawn(text).rect.top); }
};

TEST_F(WdiTest, TheStarterTypeGivesFiveCategoriesWithNineAreasAtPositionThree)
{
    // The other tests build their inspections from kWdiSteps, so this ties their shape to the
    // starter type. If the starter changes, this fails first and the step numbers used below need
    // another look.
    EXPECT_EQ(StarterStepCounts(81), kWdiSteps);
}

TEST_F(WdiTest, EveryValueStandsAtItsPlace)
{
    // The owner has to be stored before the print, because the table is compared with the recorder
    // as that single run left it.
    StoreTablesOwner();
    PrintForm(AddWdi());
    ExpectValuePlaces(*recorder, kWdiPlaces);
}

// Both flags false stands for a rating that must leave the two boxes empty.
struct BoxCase {
    const char* name;
    const wchar_t* rating;
    bool boxA;
    bool boxB;
};

class WdiFindingsTest : public WdiTest, public ::testing::WithParamInterface<BoxCase> {};

// Both boxes are checked in every case, so a mark in the wrong box fails as well as a missing one:
// for "Visible" the line of "A." must have 0 marks at 0.42 in. and the line of "B." exactly 1.
TEST_P(WdiFindingsTest, StepZeroMarksBoxAOrBoxBByItsExactRating)
{
    const int id = AddWdi();
    SetStep(id, 0, 0, GetParam().rating, L"");
    PrintForm(id);
    EXPECT_EQ(MarksAt(TopOf(L"A."), 0.42), GetParam().boxA ? 1 : 0);
    EXPECT_EQ(MarksAt(TopOf(L"B."), 0.42), GetParam().boxB ? 1 : 0);
}

// "visible" differs from "Visible" only in case and must mark nothing, which pins that the rating
// is compared exactly.
INSTANTIATE_TEST_SUITE_P(Cases, WdiFindingsTest,
                         ::testing::Values(BoxCase{"Visible", L"Visible", false, true},
                                           BoxCase{"NoVisible", L"No Visible", true, false},
                                           BoxCase{"LowerCase", L"visible", false, false},
                                           BoxCase{"Empty", L"", false, false}),
                         [](const ::testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

// first and second are the boxes beside the two recommendation labels. commentsX is the left edge
// in inches where the comments must stand, and its zero also switches off the position checks.
struct RecommendationCase {
    const char* name;
    const wchar_t* rating;
    bool first;
    bool second;
    double commentsX;  // 0: not printed
};

class WdiRecommendationTest : public WdiTest, public ::testing::WithParamInterface<RecommendationCase> {};

TEST_P(WdiRecommendationTest, TheRatingChoosesTheBoxAndWhereTheCommentsGo)
{
    const RecommendationCase& c = GetParam();
    const int id = AddWdi();
    SetStep(id, 1, 0, c.rating, L"Treat the sill plate.");
    PrintForm(id);
    // Both labels are printed whatever the rating is, so their heights can serve as fixed lines
    // for the marks and for the comments.
    const double firstLabel = TopOf(L"No treatment recommended: (Explain if Box B in Section II is checked)");
    const double secondLabel = TopOf(L"Recommend treatment for the control of:");
    EXPECT_EQ(MarksAt(firstLabel, 0.27), c.first ? 1 : 0);
    EXPECT_EQ(MarksAt(secondLabel, 0.27), c.second ? 1 : 0);
    // The comments are stored in every case, so for a rating that picks no box this proves that
    // they are held back and not just absent.
    EXPECT_EQ(TimesDrawn(L"Treat the sill plate."), c.commentsX > 0 ? 1 : 0);
    // The call is looked up only when the comments are expected, since without them there is no
    // position to check.
    if (c.commentsX > 0) {
        const KitCall comments = Drawn(L"Treat the sill plate.");
        EXPECT_NEAR(Inches(comments.rect.left), c.commentsX, 0.005);
        EXPECT_GT(Inches(comments.rect.top), c.first ? firstLabel : secondLabel);
        // The comments of the first box must fit between the two labels. Those of the second box
        // need only start below the second label.
        if (c.first) {
            EXPECT_LT(Inches(comments.rect.top), secondLabel);
        }
    }
}

// "Yes" expects no mark at the first label, one at the second and the comments at 1.75 in. "Yes "
// with its trailing blank is another rating and expects neither mark nor comments, so trimming the
// rating would break this case.
INSTANTIATE_TEST_SUITE_P(Cases, WdiRecommendationTest,
                         ::testing::Values(RecommendationCase{"No", L"No", true, false, 0.75},
                                           RecommendationCase{"Yes", L"Yes", false, true, 1.75},
                                           RecommendationCase{"Other", L"Maybe", false, false, 0},
                                           RecommendationCase{"TrailingBlank", L"Yes ", false, false, 0}),
                         [](const ::testing::TestParamInfo<RecommendationCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(WdiTest, ObstructedAreasAreMarkedAndTheirMaterialsPrintedWithoutTheComments)
{
    const int id = AddWdi();
    // Step 1 is the crawl space, 6 the porch and 7 the addition, as the checks below show. The
    // materials are one string, each item closed by a semicolon, and this step also gets a comment
    // that must not appear.
    SetStep(id, 3, 1, L"Obstructed", L"not printed", L"Stored items;Wet crawl space;");
    SetStep(id, 3, 6, L"Obstructed", L"", L"");
    // The lower-case rating must leave the addition's box empty, while the basement, step 0, keeps
    // what AddWdi gave it.
    SetStep(id, 3, 7, L"obstructed", L"", L"");
    PrintForm(id);
    EXPECT_EQ(MarksAt(TopOf(L"Crawl Space"), 0.27), 1);
    EXPECT_EQ(MarksAt(TopOf(L"Porch"), 0.27), 1);
    EXPECT_EQ(MarksAt(TopOf(L"Addition"), 0.27), 0);
    EXPECT_EQ(MarksAt(TopOf(L"Basement"), 0.27), 0);
    // The material is searched for within the drawn texts, so it may share its line with other
    // words.
    EXPECT_EQ(TimesDrawnWithin(L"Wet crawl space"), 1);
    EXPECT_EQ(TimesDrawnWithin(L"not printed"), 0);
    // Steps that a test does not change carry marker comments such as "<C4.0>", category and step.
    // No text may contain the start of a category 3 marker, so the untouched areas print no
    // comment either.
    EXPECT_EQ(TimesDrawnWithin(L"<C3."), 0);
    // Porch's larger mark is set down to what its box holds, as the others.
    int porchHeight = 0;
    int crawlHeight = 0;
    for (const Mark& mark : Marks()) {
        if (std::abs(mark.top - TopOf(L"Porch")) < 0.04)
            porchHeight = mark.height;
        if (std::abs(mark.top - TopOf(L"Crawl Space")) < 0.04)
            crawlHeight = mark.height;
    }
    // Both heights start at zero, so two marks that were never found would compare equal. Ruling
    // out zero first makes the equality below mean something.
    EXPECT_NE(porchHeight, 0);
    EXPECT_EQ(porchHeight, crawlHeight);
}

TEST_F(WdiTest, TheKeyListsItsTwentyFourEntriesInTwoColumns)
{
    PrintForm(AddWdi());
    // Entries 1 to 12 fill the left column and 13 to 24 the right, 1.10 in. further on. Entries 1
    // and 13 share a top edge because each opens its column, and 12 and 24 show that both columns
    // are printed to their end.
    EXPECT_NEAR(Inches(Drawn(L"1. Fixed ceiling").rect.left), 5.45, 0.005);
    EXPECT_NEAR(Inches(Drawn(L"13. Only visual access").rect.left), 6.55, 0.005);
    EXPECT_NEAR(TopOf(L"1. Fixed ceiling"), TopOf(L"13. Only visual access"), 0.005);
    EXPECT_EQ(TimesDrawn(L"24. Duct work, plumbing, and/or wiring"), 1);
    EXPECT_EQ(TimesDrawn(L"12. No access beneath"), 1);
}

TEST_F(WdiTest, TheNoWarrantyStatementOpensItsOwnLineBelowTheNinetyDayNote)
{
    PrintForm(AddWdi());
    const WdiTexts& t = NpmaTexts();
    const KitCall validity = Drawn(t.validity.at(1));
    const KitCall note = Drawn(t.warrantyNote);
    const KitCall fragment = Drawn(t.noWarrantyFragment);
    EXPECT_EQ(fragment.sheet, 2);
    EXPECT_EQ(fragment.rect.left, validity.rect.left);
    EXPECT_EQ(fragment.lines.size(), 1u);
    // The top edge plus result is where a drawn text ends. The fragment must clear the lower of
    // the two: if the validity line ended at 900 and the note at 880, it could start at 900 but
    // not at 890.
    EXPECT_GE(fragment.rect.top, std::max(validity.rect.top + validity.result, note.rect.top + note.result));
    // Its two further lines follow at the same left edge.
    const KitCall first = Drawn(t.noWarranty.at(0));
    EXPECT_EQ(first.rect.left, validity.rect.left);
    // Exact equality, with no tolerance: each line starts on the very pixel where the one before
    // it ended, so any gap or overlap fails.
    EXPECT_EQ(first.rect.top, fragment.rect.top + fragment.result);
    EXPECT_EQ(Drawn(t.noWarranty.at(1)).rect.top, first.rect.top + first.result);
}

TEST_F(WdiTest, LongCommentsOverlapNoTextAndTheFooterStaysOnPageOne)
{
    const int id = AddWdi();
    // The phrase has 15 characters with its blank, so words holds 600, and the first step of the
    // last category gets 1800. Every category but the third is filled, to press on all sections at
    // once.
    std::wstring words;
    for (int i = 0; i < 40; ++i)
        words += L"termite damage ";
    for (int k = 0; k < 5; ++k)
        SetStep(id, 0, k, k == 0 ? L"Visible" : L"Yes", words);
    SetStep(id, 1, 0, L"Yes", words);
    for (int k = 0; k < 9; ++k)
        SetStep(id, 3, k, L"Obstructed", L"", L"Stored items;Floor covering;");
    SetStep(id, 4, 0, L"", words + words + words);
    SetStep(id, 4, 1, L"", words);
    PrintForm(id);
    // The loop below looks at sheets 1 and 2 only, so a third sheet has to stop the test here or
    // its texts would go unchecked.
    ASSERT_EQ(recorder->SheetCount(), 2);
    EXPECT_TRUE(SheetHasText(1, L"Page 1 of 2"));
    EXPECT_TRUE(SheetHasText(1, L"Buyer's signature:"));
    for (int sheet : {1, 2}) {
        const std::vector<KitCall> texts = recorder->DrawnTexts(sheet);
        for (size_t i = 0; i < texts.size(); ++i) {
            // DrawnExtent gives the area of the text itself, whose bottom may not pass 11 in.
            EXPECT_LE(Inches(DrawnExtent(texts[i]).bottom), 11.0);
            // Starting at i + 1 compares each pair once and never a text with itself. Texts are
            // compared only within their own sheet, as equal positions on two sheets do not
            // collide.
            for (size_t j = i + 1; j < texts.size(); ++j)
                EXPECT_FALSE(TextsOverlap(texts[i], texts[j], 9))
                    << sheet << ": " << CString(texts[i].text.c_str()).ToUtf8() << " / "
                    << CString(texts[j].text.c_str()).ToUtf8();
        }
    }
}

TEST_F(WdiTest, CommentsTooLongForPageOneAreCutAtAWordWithOneMessageNamingTheItem)
{
    const int id = AddWdi();
    std::wstring words;
    // 400 times 15 characters makes 6000, more than the page can take, so the text must be
    // shortened.
    for (int i = 0; i < 400; ++i)
        words += L"termite damage ";
    SetStep(id, 4, 0, L"", words);
    SetStep(id, 4, 1, L"", L"Diagram of the crawl space");
    PrintForm(id);
    // Later steps assume one drawn text with the phrase. None would leave the loop without a
    // check, so the test stops here.
    ASSERT_EQ(TimesDrawnWithin(L"termite damage"), 1);
    for (const KitCall& call : recorder->DrawnTexts()) {
        if (call.text.find(L"termite damage") == std::wstring::npos)
            continue;
        EXPECT_LT(call.text.size(), words.size());
        // Comparing one character more than was drawn requires a blank in the source right after
        // the cut. "termite damage termite" has 22 characters and the 23rd of words is a blank, so
        // it passes; "termite dam" would be followed by "a" and fails.
        EXPECT_EQ(words.compare(0, call.text.size() + 1, call.text + L" "), 0) << "cut at a word";
    }
    // The step after the shortened one must still be printed whole, so the long text may not use
    // up its room.
    EXPECT_EQ(TimesDrawn(L"Diagram of the crawl space"), 1);
    EXPECT_TRUE(SheetHasText(1, L"Page 1 of 2"));
    // Comparing the whole list allows one message only, and it must name Section V, where the last
    // category is printed.
    EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{NoRoomMessage(L"Section V").str()});
}

TEST_F(WdiTest, LongSetupFieldsKeepToTheirBoxesOfSectionOne)
{
    const int id = AddWdi();
    const CString address = L"12345 North Westheimer Boulevard Apartment 1234 Building C, behind the old water "
                            L"tower at the end of the gravel road past the county line";
    // The fields are written straight to the inspection's row, before the print reads it. The long
    // address goes into two fields, so both boxes are put under pressure in one run.
    RunSql(INSPECTION_DATABASE,
           L"UPDATE Inspection SET ClientsAgent = ?, DwellingAddress = ?, ClientAddress = ? WHERE InspectionID = ?",
           {CString(L"Business licence JB-1234567890-0123 issued by the state board"), address, address, id});
    // The fonts have to be chosen before the print, because the layout is checked on the calls
    // this print records.
    UsePrinterFonts(*recorder);
    PrintForm(id);
    EXPECT_THAT(LayoutFaults(*recorder, 1), ::testing::IsEmpty());
    // A value that does not fit may be reported, but the long fields together may raise one
    // message at most.
    EXPECT_LE(MessageTexts().size(), 1u);
}

TEST_F(WdiTest, AMissingStepPrintsNothingOfAnotherStep)
{
    // Categories 1 and 2 have no steps at all, and category 4 has its step 0 but no step 1, so the
    // form asks for several steps that do not exist.
    const int id = AddWdi({1, 0, 0, 1, 1});
    PrintForm(id);
    EXPECT_EQ(recorder->SheetCount(), 2);
    EXPECT_EQ(TimesDrawn(L"<C4.0>"), 1);
    EXPECT_EQ(TimesDrawnWithin(L"<C0.0>"), 0);  // step 0 of Section II gives only a box
    // Together with the check for "<C4.0>" this leaves that marker as the only one printed. A
    // lookup that slid from a missing step to a neighbour would bring in a second marker or repeat
    // this one.
    EXPECT_EQ(TimesDrawnWithin(L"<C"), 1);
}

TEST(WdiTexts, EachTextHasTheFormsLength)
{
    const WdiTexts& t = NpmaTexts();
    // Lengths are in wide characters without the closing null. They catch a dropped or doubled
    // character or blank in a long text, but not one letter replaced by another.
    const std::vector<std::pair<const wchar_t*, size_t>> lines = {{t.titleNotice, 61},
                                                                  {t.findingsStatement.at(0), 123},
                                                                  {t.findingsStatement.at(1), 100},
                                                                  {t.leadIn.at(0), 43},
                                                                  {t.leadIn.at(1), 55},
                                                                  {t.deadInsectsLabel, 101},
                                                                  {t.damageLabel, 92},
                                                                  {t.noStructuralNote, 45},
                                                                  {t.damageNote.at(0), 78},
                                                                  {t.damageNote.at(1), 40},
                                                                  {t.professionalNote.at(0), 105},
                                                                  {t.professionalNote.at(1), 110},
                                                                  {t.previousTreatmentLabel, 136},
                                                                  {t.otherCompanies, 241},
                                                                  {t.sellerAcknowledgement.at(0), 34},
                                                                  {t.sellerAcknowledgement.at(1), 71},
                                                                  {t.sellerAcknowledgement.at(2), 62},
                                                                  {t.footerNotice, 141},
                                                                  {t.obsoleteNote, 39},
                                                                  {t.introduction, 337},
                                                                  {t.item1First, 95},
                                                                  {t.item1, 774},
                                                                  {t.insectScope.at(0), 110},
                                                                  {t.insectScope.at(1), 118},
                                                                  {t.validity.at(0), 113},
                                                                  {t.validity.at(1), 64},
                                                                  {t.warrantyNote, 49},
                                                                  {t.noWarrantyFragment, 22},
                                                                  {t.noWarranty.at(0), 96},
                                                                  {t.noWarranty.at(1), 50},
                                                                  {t.item2First, 33},
                                                                  {t.item2, 632},
                                                                  {t.item3First, 75},
                                                                  {t.item3, 919},
                                                                  {t.heading4, 111},
                                                                  {t.item4, 773},
                                                                  {t.statement5.at(0), 104},
                                                                  {t.statement5.at(1), 22}};
    for (const auto& [line, length] : lines)
        EXPECT_EQ(std::wcslen(line), length) << CString(line).ToUtf8();
    // rfind with position 0 can match only at the start, so this is a prefix test and not a search
    // through the text.
    EXPECT_EQ(std::wstring(t.statement5.at(1)).rfind(L"   ", 0), 0u);  // it begins with three blanks
}

}  // namespace
