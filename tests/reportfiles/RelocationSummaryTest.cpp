// The relocation form's summary page: section codes, item numbers, costs and
// their total, and the headings of the summary choices; and the answer texts
// of the form.
#include <gtest/gtest.h>

#include "reportfiles/RelocationRTFFile.h"
#include "reportfiles/RelocationSummaryText.h"
#include "tests/reportfiles/RelocationFixture.h"
#include "tests/support/CaseName.h"

namespace {

// Checks the relocation form's summary at two levels. The helpers that pick out costs, section
// codes, totals and answer marks are called directly with literal strings. The fixture tests build
// an inspection, rate chosen steps, run the whole report and count exact RTF fragments in its
// text. An inspection must be added before its rows are updated or rated, and both must be done
// before the report runs.
struct CostCase {
    const wchar_t* remark;
    const wchar_t* cost;
    // The number expected from the extracted text, not from the remark; an empty cost counts as 0.
    double value;
};

class CostTextTest : public ::testing::TestWithParam<CostCase> {};

TEST_P(CostTextTest, TheFirstDollarAmountOfTheRemark)
{
    const CString cost = CostText(GetParam().remark);
    EXPECT_EQ(cost.str(), GetParam().cost);
    EXPECT_DOUBLE_EQ(CostValue(cost), GetParam().value);
}

// A cost needs a digit right after the dollar sign, so "$.50" gives nothing and the bare sign in
// "Pay $ later, then $9.99" is passed over. Commas between digits belong to the amount, but the
// one ending "$1,200," does not. Cents count only as two digits, which is why "$12.5" yields
// "$12". 16,777,217.01 lies just above 2^24, where a float can no longer hold each whole number.
INSTANTIATE_TEST_SUITE_P(Remarks, CostTextTest,
                         ::testing::Values(CostCase{L"Roof leak $250.00 est.", L"$250.00", 250.0},
                                           CostCase{L"Replace beam $1,200.00 now", L"$1,200.00", 1200.0},
                                           CostCase{L"$1200.00", L"$1200.00", 1200.0},
                                           CostCase{L"about $75 to fix", L"$75", 75.0},
                                           CostCase{L"Cost $16,777,217.01", L"$16,777,217.01", 16777217.01},
                                           CostCase{L"$1,200, maybe", L"$1,200", 1200.0},
                                           CostCase{L"$12.5 only", L"$12", 12.0},
                                           CostCase{L"Pay $ later, then $9.99", L"$9.99", 9.99},
                                           CostCase{L"$.50", L"", 0.0}, CostCase{L"No cost. Just text.", L"", 0.0},
                                           CostCase{L"$abc.de", L"", 0.0}, CostCase{L"", L"", 0.0}),
                         [](const auto& info) { return CaseName(info.param.remark); });

TEST(RelocationTextTest, SectionCodesTotalsAndAnswers)
{
    EXPECT_EQ(SectionCode(L"STRUCTURE (S)").str(), L"(S)");
    // The first bracketed part wins, and it is returned with its brackets.
    EXPECT_EQ(SectionCode(L"CRAWL SPACE (C/S) (old)").str(), L"(C/S)");
    EXPECT_EQ(SectionCode(L"ROOF").str(), L"* ERROR *");
    EXPECT_EQ(SectionCode(L"ROOF (R").str(), L"* ERROR *");
    // Both brackets are present, but the closing one comes first, so this is no code either.
    EXPECT_EQ(SectionCode(L"ROOF ) (").str(), L"* ERROR *");

    EXPECT_EQ(FormatTotal(0.0).str(), L"$0.00");
    // Unlike a cost copied from a remark, a total is written without thousands separators, and
    // always with two decimals.
    EXPECT_EQ(FormatTotal(16777217.0 + 0.1).str(), L"$16777217.10");
    EXPECT_EQ(FormatTotal(1200.0).str(), L"$1200.00");

    CString out;
    CRelocationRTFFile::FormatYesNo(L"Yes", L"Yes", out);
    EXPECT_EQ(out.str(), L"[X] Yes [  ] No");
    // The comparison is case-sensitive: an answer that differs only in case is marked as No.
    CRelocationRTFFile::FormatYesNo(L"yes", L"Yes", out);
    EXPECT_EQ(out.str(), L"[  ] Yes [X] No");
    CRelocationRTFFile::FindWord(L"Attached;Garage;", L"Garage", out);
    // The string is both the value read and the place for the result, so the mark must come out
    // right when the two are the same object.
    CRelocationRTFFile::FormatCheckMark(out, L"Garage", out);
    EXPECT_EQ(out.str(), L"[X]");
    CRelocationRTFFile::FindWord(L"Attached;", L"Garage", out);
    CRelocationRTFFile::FormatCheckMark(out, L"Garage", out);
    EXPECT_EQ(out.str(), L"[  ]");
}

class RelocationSummaryTest : public RelocationTest {
protected:
    // Everything from the first "Summary Page" to the end. If the words are absent, find gives
    // npos and substr throws std::out_of_range, which fails the test.
    static std::string SummaryPage(const std::string& rtf) { return rtf.substr(rtf.find("Summary Page")); }
    // Steps count from 0, while the default item numbers printed count from 1: step 5 of category
    // 12 appears as "(C12)-06".
    void Rate(int category, int step, const std::string& rating, const std::string& comments)
    {
        SetStep(category, step, rating, comments);
    }
};

// The closing space ends the last control word; without it a following letter or digit would be
// read as part of "\tab".
const std::string kSevenTabs = "\\tab\\tab\\tab\\tab\\tab\\tab\\tab ";

TEST_F(RelocationSummaryTest, EachStepLineHasItsCodeItemRemarkAndCost)
{
    AddRelocationInspection(STYLE_4_COLUMN);
    RunSql(INSPECTION_DATABASE,
           "UPDATE Category SET CategoryTitle = 'STRUCTURE (S)' WHERE CategoryID = " + std::to_string(CategoryID(5)));
    // A title without brackets, to bring the error text into a finished line.
    RunSql(INSPECTION_DATABASE,
           "UPDATE Category SET CategoryTitle = 'ROOF' WHERE CategoryID = " + std::to_string(CategoryID(2)));
    // A stored step number replaces the default one and is printed as it stands: the "7" set below
    // gets no leading zero.
    RunSql(INSPECTION_DATABASE, "UPDATE Step SET StepNumber = '12' WHERE StepID = " + std::to_string(StepID(5, 1)));
    RunSql(INSPECTION_DATABASE, "UPDATE Step SET StepNumber = '7' WHERE StepID = " + std::to_string(StepID(9, 3)));
    Rate(5, 1, "Defective", "Cracked beam $1200.00 replace");
    Rate(2, 16, "Defective", "Flashing loose {north} $1,250.50");
    Rate(9, 3, "Not Inspected", "Panel cover stuck");
    Rate(12, 5, "Defective", "Leak $ soon, about $16,777,217.10");
    Rate(12, 6, "Defective", "");  // no comments: not listed
    Rate(1, 0, "Acceptable", "Fine walk $99.00");
    const std::string rtf = RunRelocation();
    ASSERT_TRUE(check.Ok()) << check.problem;

    // The cost is cut out of the remark and moved behind the tabs, leaving the spaces on both
    // sides of it, hence the double space in "Cracked beam  replace". Braces of the remark are
    // escaped. The total is 1200.00 + 1250.50 + 0 + 16777217.10 = 16779667.60; the $99.00 of the
    // acceptable step is not in it.
    const std::vector<std::string> lines = {
        "{\\fs20\\ql (S)-12\\tab\\tab Cracked beam  replace" + kSevenTabs + "$1200.00 \\cell}",
        "{\\fs20\\ql * ERROR *-17\\tab\\tab Flashing loose \\{north\\} " + kSevenTabs + "$1,250.50 \\cell}",
        "{\\fs20\\ql (C9)-7\\tab\\tab Panel cover stuck" + kSevenTabs + " \\cell}",
        "{\\fs20\\ql (C12)-06\\tab\\tab Leak $ soon, about " + kSevenTabs + "$16,777,217.10 \\cell}",
        "{\\fs20\\ql Total Estimated Cost\\tab\\tab\\tab\\tab\\tab\\tab\\tab\\tab\\tab\\tab\\tab $16779667.60 \\cell}",
    };
    for (const std::string& line : lines)
        EXPECT_EQ(CountOf(rtf, line), 1) << line;
    // Steps with a choice outside the summary, or without comments.
    const std::string summary = SummaryPage(rtf);
    // Counted from the summary page on, so the same remark on an earlier page does not matter.
    EXPECT_EQ(CountOf(summary, "$99.00"), 0);
    EXPECT_EQ(CountOf(summary, "(C12)-07"), 0);
}

// The choices "Defective" and "Not Inspected" have the summary flag in two
// rating types, "defective" in a third.
TEST_F(RelocationSummaryTest, AChoiceNameOfSeveralRatingTypesIsOneHeading)
{
    RunSql(TEMPLATE_DATABASE, "INSERT INTO RatingType (ID, RatingType) VALUES (3, 'Again'), (4, 'Lower');"
                              "INSERT INTO RatingChoices (RatingTypeID, ChoiceName, SummaryFlag) VALUES "
                              "(3, 'Defective', -1), (3, 'Not Inspected', -1), (4, 'defective', -1)");
    AddRelocationInspection(STYLE_2_COLUMN);
    Rate(5, 0, "Defective", "Foundation crack $100.00");
    Rate(6, 1, "defective", "Rafter split $50.00");
    Rate(7, 0, "Not Inspected", "Sump hidden");
    const std::string rtf = RunRelocation();
    ASSERT_TRUE(check.Ok()) << check.problem;

    const std::vector<std::string> headings = {
        "{\\fs\\ql \\b Marginal\\b0 \\cell}", "{\\fs\\ql \\b Hazardous\\b0 \\cell}",
        "{\\fs\\ql \\b Not Inspected\\b0 \\cell}", "{\\fs\\ql \\b Defective\\b0 \\cell}"};
    size_t previous = 0;
    // A missing heading gives npos, which passes the order check, so the count has to catch it.
    // Marginal and Hazardous are expected although no step is given these ratings here.
    for (const std::string& heading : headings) {
        EXPECT_EQ(CountOf(rtf, heading), 1) << heading;
        EXPECT_GT(rtf.find(heading), previous) << heading;
        previous = rtf.find(heading);
    }
    // The lower-case choice joins the "Defective" heading instead of opening its own.
    EXPECT_EQ(CountOf(rtf, "\\b defective\\b0"), 0);
    const std::string summary = SummaryPage(rtf);
    for (const char* remark : {"Foundation crack ", "Rafter split ", "Sump hidden"})
        EXPECT_EQ(CountOf(summary, remark), 1) << remark;
    // 100.00 + 50.00, with nothing for the remark without a cost. A step listed under two rating
    // types would raise the sum.
    EXPECT_EQ(CountOf(summary, "$150.00 \\cell}"), 1);
}

TEST_F(RelocationSummaryTest, NoSummaryStepGivesTheCaptionAndANoughtTotal)
{
    AddRelocationInspection(STYLE_2_COLUMN, {9});
    const std::string rtf = RunRelocation();
    ASSERT_TRUE(check.Ok()) << check.problem;
    EXPECT_TRUE(check.HasText(L"SECTION\tREMARKS"));
    EXPECT_EQ(CountOf(rtf, "Total Estimated Cost\\tab\\tab\\tab\\tab\\tab\\tab\\tab\\tab\\tab\\tab\\tab $0.00 \\cell}"),
              1);
}

}  // namespace
