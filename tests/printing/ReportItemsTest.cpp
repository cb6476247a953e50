// The general report's other items: section titles, text blocks and column
// headers, and the scaling of picture tags.
#include <gtest/gtest.h>

#include "printing/ColumnHeaders.h"
#include "printing/PictureFile.h"
#include "printing/SectionTitleItem.h"
#include "printing/TextBlockItem.h"
#include "tests/printing/CanvasOnPrinter.h"
#include "tests/printing/PrintedReportFixture.h"

namespace {

constexpr double kPixel = 1.0 / 300;

class ReportItemsTest : public PrintedReportTest {
protected:
    ReportItemsTest() : page(OpenReportCanvas()) {}
    std::unique_ptr<CPrintPage> page;
};

TEST_F(ReportItemsTest, ASectionTitleAlwaysAdvancesBySixHundredFifteenThousandths)
{
    for (const wchar_t* title : {L"Roof", L"A title long enough to wrap onto a second line of the page easily"}) {
        CSectionTitleItem item(title, L"", 0);
        const double measured = item.CalcHeight(*page, 0);
        EXPECT_GT(measured, 0.2);
        EXPECT_NEAR(item.Print(*page, 2.0), 2.615, 1e-9) << title;
    }
    // Two rules per title: at its top and 0.52 in. below.
    const auto rules = recorder->CallsOf(KitCallKind::ObjectLine);
    ASSERT_EQ(rules.size(), 4u);
    EXPECT_EQ(rules[0].rect.top, 600);
    EXPECT_EQ(rules[1].rect.top, 756);
    EXPECT_EQ(rules[0].rect.left, 75);
    EXPECT_EQ(rules[0].rect.right, 2325);
}

// A title of more lines than one keeps the rule below it clear of its last
// line and takes, as the page builder counts it, the room it prints in.
TEST_F(ReportItemsTest, ASectionTitleOfMoreLinesKeepsItsRuleBelowItsText)
{
    // 90 characters of 29 pixels: two lines of 14 points (58 pixels).
    CSectionTitleItem item(L"Plumbing supply, waste and vent piping, fixtures, faucets and the water heater's venting",
                           L"", 0);
    const double measured = item.CalcHeight(*page, 0);
    EXPECT_NEAR(item.Print(*page, 2.0), 2.0 + measured + 0.1, 1e-9);
    const auto texts = recorder->DrawnTexts();
    ASSERT_EQ(texts.size(), 1u);
    ASSERT_EQ(texts[0].lines.size(), 2u);
    const LONG textBottom = texts[0].lines.back().top + 58;
    const auto rules = recorder->CallsOf(KitCallKind::ObjectLine);
    ASSERT_EQ(rules.size(), 2u);
    EXPECT_GE(rules[1].rect.top, textBottom + 0.09 * 300);
}

TEST_F(ReportItemsTest, ATextBlockIsMeasuredWithItsTagsAndPrintedWithout)
{
    CTextBlockItem item(L"Front of the house. ***Picture-3;Scaling=50***");
    EXPECT_NEAR(item.CalcHeight(*page, 0), (41 + 8) * kPixel, 1e-9);
    EXPECT_NEAR(item.Print(*page, 1.0), 1.0 + item.height, 1e-9);
    EXPECT_EQ(recorder->DrawnTexts().back().text, L"Front of the house. ");
}

TEST_F(ReportItemsTest, AColumnHeadersHeightDoesNotDependOnTheWidths)
{
    for (const ColumnWidths& widths : {ColumnWidths{0.6, 1.4, 1.2, 1.0}, ColumnWidths{0.1, 0.1, 0.1, 0.1}}) {
        EXPECT_NEAR(CFourColumnHeader(widths).CalcHeight(*page, 0), 49 * kPixel + 0.2, 1e-9);
        EXPECT_NEAR(CThreeColumnHeader(widths).CalcHeight(*page, 0), 49 * kPixel + 0.2, 1e-9);
        EXPECT_NEAR(CTwoColumnHeader(widths, false).CalcHeight(*page, 0), 49 * kPixel + 0.2, 1e-9);
    }
    CFourColumnHeader four({0.6, 1.4, 1.2, 1.0});
    four.CalcHeight(*page, 0);
    four.Print(*page, 1.0);
    std::vector<std::wstring> labels;
    for (const KitCall& call : recorder->DrawnTexts())
        labels.push_back(call.text);
    EXPECT_EQ(labels, (std::vector<std::wstring>{L"Item", L"Materials", L"Rating", L"Remarks"}));
    EXPECT_EQ(recorder->CallsOf(KitCallKind::ObjectLine).back().rect.top, 360);
}

TEST_F(ReportItemsTest, AChainOfTextsStopsAtTheFullPageInsteadOfStartingAtTheTop)
{
    double y = 10.0;
    for (int line = 0; line < 40; ++line)
        y = NextY(page->PrintString(y, kTextLeft, PT_PLAIN, 10, L"One line"), y);
    EXPECT_GT(y, 11.0);
    const auto drawn = recorder->DrawnTexts();
    ASSERT_FALSE(drawn.empty());
    for (size_t i = 1; i < drawn.size(); ++i)
        EXPECT_GT(drawn[i].rect.top, drawn[i - 1].rect.top) << i;
    EXPECT_GE(drawn.front().rect.top, 3000);
}

TEST_F(ReportItemsTest, ParseScalingReadsTheNumberAfterTheScalingMark)
{
    const struct {
        const wchar_t* tag;
        int scaling;
    } cases[] = {{L"***Picture-5;Scaling=60***", 60},
                 {L"***Picture-5***", 100},
                 {L"5;Scaling=60", 60},
                 {L"***Path=\\x.jpg;Scaling=abc***", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(ParseScaling(c.tag), c.scaling) << c.tag;
}

TEST_F(ReportItemsTest, APictureFileIsMeasuredOrDrawnAtItsScaling)
{
    WritePicture("My Documents/logo.jpg", 300, 150);
    const CString path = L"\\My Documents\\logo.jpg";
    EXPECT_NEAR(PrintPictureFile(InspectionReportUnit(), *page, path, 1.0, 2.0, L"UpperLeft", 200, L"CalcHeight"), 3.0,
                1e-6);
    EXPECT_NEAR(PrintPictureFile(InspectionReportUnit(), *page, path, 1.0, 2.0, L"LowerLeft", 100, L"Print"), 2.0,
                1e-6);
    EXPECT_NEAR(PrintPictureFile(InspectionReportUnit(), *page, L"\\My Documents\\none.jpg", 1.0, 2.0, L"UpperLeft",
                                 100, L"Print"),
                2.0, 1e-9);
    std::vector<KitCall> drawn;
    for (const KitCall& call : recorder->CallsOf(KitCallKind::ObjectPicture))
        if (call.sheet > 0)
            drawn.push_back(call);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].rect.top, 450);
    EXPECT_EQ(drawn[0].rect.bottom, 600);
}

}  // namespace
