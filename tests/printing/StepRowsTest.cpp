// Step rows on the recording device: their columns, weights and colours,
// heights, and the step and tagged pictures, fitted to their places.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "printing/StepRows.h"
#include "tests/printing/CanvasOnPrinter.h"
#include "tests/printing/PrintedReportFixture.h"

namespace {

constexpr double kPixel = 1.0 / 300;
constexpr COLORREF kRed = RGB(255, 0, 0);

struct DrawnColumn {
    std::wstring text;
    int left;
    LONG weight;
    COLORREF colour;
};

class StepRowsTest : public PrintedReportTest {
protected:
    StepRowsTest() : page(OpenReportCanvas()) {}

    std::vector<DrawnColumn> Drawn() const
    {
        std::vector<DrawnColumn> columns;
        for (const KitCall& call : recorder->DrawnTexts())
            columns.push_back({call.text, int(call.rect.left), call.font.lfWeight, call.textColor});
        return columns;
    }
    static int Px(double inches) { return int(inches * 300); }

    const ColumnWidths widths{0.6, 1.4, 1.2, 1.0};
    std::unique_ptr<CPrintPage> page;
};

void ExpectColumns(const std::vector<DrawnColumn>& drawn, const std::vector<DrawnColumn>& expected)
{
    ASSERT_EQ(drawn.size(), expected.size());
    for (size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_EQ(drawn[i].text, expected[i].text) << i;
        EXPECT_EQ(drawn[i].left, expected[i].left) << i;
        EXPECT_EQ(drawn[i].weight, expected[i].weight) << i;
        EXPECT_EQ(drawn[i].colour, expected[i].colour) << i;
    }
}

TEST_F(StepRowsTest, FourColumnsPrintNumberAndTitleMaterialsRatingAndRemarks)
{
    const double c1 = 0.5 + 0.6 + 1.4, c2 = c1 + 1.2, c3 = c2 + 1.0;
    CFourColumnStepRow row(L"3.", L"Roof covering", L"Asphalt shingles.  ", L"Poor", L"Worn edges.", L"", false, true,
                           true, widths);
    row.CalcHeight(*page, 0);
    row.Print(*page, 1.0);
    ExpectColumns(Drawn(), {{L"3. Roof covering", 150, FW_BOLD, 0},
                            {L"Asphalt shingles.  ", Px(c1), FW_NORMAL, 0},
                            {L"Poor", Px(c2 + 0.02), FW_BOLD, kRed},
                            {L"Worn edges.", Px(c3), FW_NORMAL, 0}});
}

// Like the other rows it prints its text without the tags; unlike them it
// prints no tagged picture and keeps no room for one.
TEST_F(StepRowsTest, ThreeColumnsPrintTheirTextWithoutItsPictureTags)
{
    const double c1 = 0.5 + 0.6 + 1.4, c2 = c1 + 1.2;
    WritePicture("My Documents/tall.jpg", 1200, 2400);
    CThreeColumnStepRow plain(L"3.", L"Roof covering", L"Marginal", L"Worn. ", L"", false, true, false, widths);
    CThreeColumnStepRow row(L"3.", L"Roof covering", L"Marginal",
                            L"Worn. ***Path=\\My Documents\\tall.jpg;Scaling=100***", L"", false, true, false, widths);
    EXPECT_DOUBLE_EQ(row.CalcHeight(*page, 0), plain.CalcHeight(*page, 0));
    row.Print(*page, 1.0);
    ExpectColumns(Drawn(), {{L"3. Roof covering", 150, FW_NORMAL, 0},
                            {L"Marginal", Px(c1), FW_BOLD, 0},
                            {L"Worn. ", Px(c2), FW_NORMAL, 0}});
    EXPECT_TRUE(DrawnPictures().empty());
}

TEST_F(StepRowsTest, TwoColumnsPrintTheParagraphInTheRatingsWeightAndColour)
{
    const double c1 = 0.5 + 0.6;
    CTwoColumnStepRow row(L"3.", L"Roof covering", L"Poor. Worn edges. ***Other***", L"", false, true, true, widths);
    row.CalcHeight(*page, 0);
    row.Print(*page, 1.0);
    ExpectColumns(Drawn(), {{L"3.", 150, FW_NORMAL, 0},
                            {L"Roof covering", Px(c1), FW_NORMAL, 0},
                            {L"Poor. Worn edges. ", Px(c1 + 1.4), FW_BOLD, kRed}});
    // The tag of an unknown kind is reported when measured and when printed.
    ASSERT_EQ(ui.Messages().size(), 2u);
    EXPECT_EQ(ui.Messages()[0].text, L"Unknown embedded tag found.");
}

TEST_F(StepRowsTest, HeightsFollowTheTallestColumnAndTheStepSpacing)
{
    CFourColumnStepRow bare(L"3.", L"Roof", L"", L"", L"", L"", false, false, false, widths);
    EXPECT_NEAR(bare.CalcHeight(*page, 0), 49 * kPixel, 1e-9);
    CFourColumnStepRow threeLines(L"3.", L"Roof", L"", L"Poor", L"a\r\nb\r\nc", L"", false, true, false, widths);
    EXPECT_NEAR(threeLines.CalcHeight(*page, 0), (3 * 41 + 8) * kPixel, 1e-9);
    EXPECT_NEAR(threeLines.Print(*page, 1.0), 1.0 + (3 * 41 + 8) * kPixel, 1e-9);

    SetOption(L"StepSpacing", 2);
    EXPECT_NEAR(bare.CalcHeight(*page, 0), 49 * kPixel + 0.15, 1e-9);
    EXPECT_NEAR(bare.height, 49 * kPixel, 1e-9);
}

TEST_F(StepRowsTest, AStepPictureLargerThanItsPlaceIsFittedKeepingItsShape)
{
    WritePicture("My Documents/camera.jpg", 3000, 2000);
    CTwoColumnStepRow row(L"3.", L"Roof", L"Worn.", L"\\My Documents\\camera.jpg", false, false, false, widths);
    // From 2.5 in. to 7.7 in., clear of a border at 7.75 in.: 1560 pixels
    // wide, so 1560 x 1040.
    EXPECT_NEAR(row.CalcHeight(*page, 0), 49 * kPixel + 1040 * kPixel + 0.1, 1e-9);
    for (int copy = 1; copy <= 2; ++copy) {
        const double bottom = 1.0 + row.height;
        row.Print(*page, 1.0);
        const auto blits = recorder->CallsOf(KitCallKind::StretchBlt);
        ASSERT_EQ(blits.size(), size_t(copy));
        const RECT& target = blits.back().rect;
        EXPECT_EQ(target.left, 750);
        EXPECT_EQ(target.right - target.left, 1560);
        EXPECT_EQ(target.bottom - target.top, 1040);
        EXPECT_EQ(target.top, int(bottom * 300 - 1040));
    }
}

TEST_F(StepRowsTest, AStepPictureIsDecodedOnlyWhenDrawnAndAtTheSizeItPrints)
{
    WritePicture("My Documents/camera.jpg", 3000, 2000);
    CTwoColumnStepRow row(L"3.", L"Roof", L"Worn.", L"\\My Documents\\camera.jpg", false, false, false, widths);
    row.CalcHeight(*page, 0);
    row.Print(*page, 1.0);
    const auto blits = recorder->CallsOf(KitCallKind::StretchBlt);
    ASSERT_EQ(blits.size(), 1u);
    // Drawn 1560 x 1040: the 3000 pixels of the file are never held.
    EXPECT_NEAR(blits[0].bitmapSize.width(), 1560, 1);
    EXPECT_NEAR(blits[0].bitmapSize.height(), 1040, 1);

    // Measuring keeps the file's name, not its pixels: a file gone before its row prints draws nothing.
    CTwoColumnStepRow measured(L"4.", L"Roof", L"Worn.", L"\\My Documents\\camera.jpg", false, false, false, widths);
    EXPECT_GT(measured.CalcHeight(*page, 0), 1.0);
    std::filesystem::remove(device.Root() / "My Documents" / "camera.jpg");
    measured.Print(*page, 1.0);
    EXPECT_EQ(recorder->CallsOf(KitCallKind::StretchBlt).size(), 1u);
}

TEST_F(StepRowsTest, ASmallStepPictureIsDrawnAtItsOwnSize)
{
    WritePicture("My Documents/small.jpg", 200, 100);
    CThreeColumnStepRow row(L"3.", L"Roof", L"", L"", L"\\My Documents\\small.jpg", true, false, false, widths);
    // The title's line, then the picture's height plus 0.1 in.
    EXPECT_NEAR(row.CalcHeight(*page, 0), 49 * kPixel + 100 * kPixel + 0.1, 1e-9);
    row.Print(*page, 1.0);
    const auto blits = recorder->CallsOf(KitCallKind::BitBlt);
    ASSERT_EQ(blits.size(), 1u);
    EXPECT_EQ(blits[0].rect.right - blits[0].rect.left, 200);
    EXPECT_EQ(blits[0].rect.bottom, int((1.0 + row.height) * 300 - 100) + 100);
    // Drawn before the texts, as the row asks.
    const auto& calls = recorder->Calls();
    const auto blit =
        std::find_if(calls.begin(), calls.end(), [](const KitCall& call) { return call.kind == KitCallKind::BitBlt; });
    const auto text = std::find_if(calls.begin(), calls.end(), [](const KitCall& call) {
        return call.kind == KitCallKind::DrawText && call.sheet > 0;
    });
    ASSERT_NE(text, calls.end());
    EXPECT_LT(blit, text);
}

TEST_F(StepRowsTest, AThreeColumnPictureStandsBelowTheRatingAndComment)
{
    WritePicture("My Documents/small.jpg", 200, 100);
    CThreeColumnStepRow row(L"3.", L"Roof", L"Marginal", L"Worn.", L"\\My Documents\\small.jpg", false, false, false,
                            widths);
    row.CalcHeight(*page, 0);
    row.Print(*page, 1.0);
    const auto blits = recorder->CallsOf(KitCallKind::BitBlt);
    ASSERT_EQ(blits.size(), 1u);
    // The texts take one line (49 pixels) from 1.0 in.; the picture starts below it.
    EXPECT_GE(blits[0].rect.top, Px(1.0) + 49);
    EXPECT_EQ(blits[0].rect.bottom, int((1.0 + row.height) * 300 - 100) + 100);
}

TEST_F(StepRowsTest, AMissingOrUndecodablePictureTakesNoRoomAndDrawsNothing)
{
    device.WriteFile("My Documents/broken.jpg", "not a picture at all");
    for (const wchar_t* path : {L"\\My Documents\\missing.jpg", L"\\My Documents\\broken.jpg"}) {
        CTwoColumnStepRow row(L"3.", L"Roof", L"Worn.", path, false, false, false, widths);
        EXPECT_NEAR(row.CalcHeight(*page, 0), 49 * kPixel, 1e-9) << path;
        row.Print(*page, 1.0);
    }
    EXPECT_TRUE(recorder->CallsOf(KitCallKind::BitBlt).empty());
    EXPECT_TRUE(recorder->CallsOf(KitCallKind::StretchBlt).empty());
}

TEST_F(StepRowsTest, TaggedPicturesStandBelowTheTextsOncePerTag)
{
    WritePicture("Storage Card/a.jpg", 600, 300);
    const CString tag = L"***Picture-1;Scaling=100***";
    CTwoColumnStepRow row(L"3.", L"Roof", CString(L"See ") + tag + L" and again " + tag, L"", false, false, false,
                          widths);
    EXPECT_NEAR(row.CalcHeight(*page, 0), 49 * kPixel + 1.0, 1e-6);
    row.Print(*page, 1.0);
    std::vector<KitCall> drawn;
    for (const KitCall& call : recorder->CallsOf(KitCallKind::ObjectPicture))
        if (call.sheet > 0)
            drawn.push_back(call);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].rect.left, 900);
    EXPECT_EQ(drawn[0].rect.right - drawn[0].rect.left, 600);
    EXPECT_NEAR(drawn[0].rect.bottom, (1.0 + row.height) * 300, 1.0);
    EXPECT_EQ(recorder->DrawnTexts().back().text, L"See  and again ");
}

}  // namespace
