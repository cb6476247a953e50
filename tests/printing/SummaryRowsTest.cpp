// The items of the summary and major systems reports on the report canvas:
// what each claims and draws, the red and bold text column, the step spacing.
// Lines are 41 pixels at 10 points and 50 at 12, plus 8 pixels of line
// spacing once per text; characters are half as wide as the line is tall.
#include <gtest/gtest.h>

#include "datastore/OptionsTable.h"
#include "printing/SummaryRows.h"
#include "tests/printing/CanvasOnPrinter.h"
#include "tests/printing/PrintedReportFixture.h"

namespace {

constexpr double kPixel = 1.0 / 300;

class SummaryRowsTest : public PrintedReportTest {
protected:
    SummaryRowsTest() : page(OpenReportCanvas()) {}

    // The texts drawn (not measured), in order.
    std::vector<KitCall> Drawn() const { return recorder->DrawnTexts(); }
    // The weights the text was measured in.
    std::vector<LONG> MeasuredWeights(const std::wstring& text) const
    {
        std::vector<LONG> weights;
        for (const KitCall& call : recorder->CallsOf(KitCallKind::DrawText))
            if (call.sheet == 0 && call.text == text)
                weights.push_back(call.font.lfWeight);
        return weights;
    }

    std::unique_ptr<CPrintPage> page;
};

TEST_F(SummaryRowsTest, TheDisclaimerClaimsATenthBelowItsTextAndTheHeadingNothing)
{
    CSummaryTextItem disclaimer(L"Only the main items.");
    EXPECT_NEAR(disclaimer.CalcHeight(*page, 0), (41 + 8) * kPixel + 0.1, 1e-9);
    EXPECT_NEAR(disclaimer.Print(*page, 1.0), 1.0 + (41 + 8) * kPixel + 0.1, 1e-9);

    CSummaryTitleItem heading(L"Roof");
    EXPECT_NEAR(heading.CalcHeight(*page, 0), (50 + 8) * kPixel, 1e-9);
    // Printing gives the drawn height, whatever was stored.
    heading.height = 5.0;
    EXPECT_NEAR(heading.Print(*page, 2.0), 2.0 + (50 + 8) * kPixel, 1e-9);

    const auto drawn = Drawn();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].font.lfHeight, -41);
    EXPECT_EQ(drawn[1].text, L"Roof");
    EXPECT_EQ(drawn[1].font.lfHeight, -50);
    EXPECT_TRUE(drawn[1].font.lfUnderline);
    EXPECT_EQ(drawn[1].rect.left, 150);
}

TEST_F(SummaryRowsTest, TheGapClaimsAFifthAndDrawsNothing)
{
    CSummaryGapItem gap;
    EXPECT_EQ(gap.height, 0.2);
    EXPECT_EQ(gap.CalcHeight(*page, 0), 0.2);
    EXPECT_NEAR(gap.Print(*page, 3.0), 3.2, 1e-12);
    EXPECT_TRUE(recorder->CallsOf(KitCallKind::DrawText).empty());
}

TEST_F(SummaryRowsTest, TheColumnsFollowTheTwoWidthsAndTheTallerColumnSetsTheHeight)
{
    // The title column holds 28 characters a line: this title takes three.
    CSummaryStepRow row(L"A step title long enough to need three lines of this column", L"Poor. Worn.", false, false,
                        0.5, 1.5);
    EXPECT_NEAR(row.CalcHeight(*page, 0), (3 * 41 + 8) * kPixel, 1e-9);
    EXPECT_NEAR(row.Print(*page, 1.0), 1.0 + (3 * 41 + 8) * kPixel, 1e-9);
    const auto drawn = Drawn();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].rect.left, 150);
    EXPECT_EQ(drawn[0].rect.right, 720);
    EXPECT_EQ(drawn[0].lines.size(), 3u);
    EXPECT_EQ(drawn[1].text, L"Poor. Worn.");
    EXPECT_EQ(drawn[1].rect.left, 750);

    // A text taller than the title sets the height.
    CSummaryStepRow tall(L"Gutters", L"One.\r\nTwo.\r\nThree.\r\nFour.", false, false, 0.5, 1.5);
    EXPECT_NEAR(tall.CalcHeight(*page, 0), (4 * 41 + 8) * kPixel, 1e-9);
}

TEST_F(SummaryRowsTest, OnlyTheTextColumnOfARedRowIsRedAndTheNextRowStartsBlack)
{
    CSummaryStepRow red(L"Covering", L"Poor. Worn shingles.", true, true, 0.6, 1.4);
    CSummaryStepRow plain(L"Gutters", L"Marginal. Loose.", false, false, 0.6, 1.4);
    red.CalcHeight(*page, 0);
    plain.CalcHeight(*page, 0);
    // The bold text column is measured bold too.
    for (LONG weight : MeasuredWeights(L"Poor. Worn shingles."))
        EXPECT_EQ(weight, FW_BOLD);
    EXPECT_FALSE(MeasuredWeights(L"Poor. Worn shingles.").empty());
    recorder->ClearCalls();
    plain.Print(*page, red.Print(*page, 1.0));
    const auto drawn = Drawn();
    ASSERT_EQ(drawn.size(), 4u);
    const COLORREF colours[] = {0, 255, 0, 0};
    const LONG weights[] = {FW_NORMAL, FW_BOLD, FW_NORMAL, FW_NORMAL};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(drawn[i].textColor, colours[i]) << i;
        EXPECT_EQ(drawn[i].font.lfWeight, weights[i]) << i;
    }
}

TEST_F(SummaryRowsTest, AStepSpacingOfTwoAddsATenthReadAtEachCall)
{
    CSummaryStepRow row(L"Covering", L"Poor.", false, false, 0.6, 1.4);
    const double line = (41 + 8) * kPixel;
    EXPECT_NEAR(row.CalcHeight(*page, 0), line, 1e-9);
    SetOption(L"StepSpacing", 2);
    EXPECT_NEAR(row.Print(*page, 1.0), 1.0 + line + 0.1, 1e-9);
    EXPECT_NEAR(row.CalcHeight(*page, 0), line + 0.1, 1e-9);
    // The stored height is the text's alone.
    EXPECT_NEAR(row.height, line, 1e-9);
}

}  // namespace
