// Columns of text on the report canvas that run on to the next sheet: at
// 12 points a line takes 50 pixels, each text 8 more, and 1.0 in. holds 12
// characters a line. With the foot at 0.6 in. (180 pixels) an empty line and
// a text of two lines fit on the first sheet, not one of three; a further
// sheet's text starts at 0.1 in. and has room for two lines. An empty line
// takes 32 pixels and draws nothing the recorder keeps.
#include <gtest/gtest.h>

#include "printing/PrintJob.h"
#include "printing/SheetFlow.h"
#include "tests/printing/CanvasOnPrinter.h"
#include "tests/printing/PrintedReportFixture.h"

namespace {

constexpr double kFoot = 0.6;
constexpr double kNextTop = 0.1;
constexpr int kSize = 12;

class SheetFlowTest : public PrintedReportTest {
protected:
    SheetFlowTest()
        : page(OpenReportCanvas()), flow(*page, kFoot, [this] {
              ++sheetsBegun;
              EndPrintPage(page->GetDC());
              return kNextTop;
          })
    {
    }

    static FlowColumn Column(double left, std::initializer_list<const wchar_t*> texts)
    {
        FlowColumn column{left, left + 1.0, {}};
        for (const wchar_t* text : texts)
            column.lines.push_back({PT_PLAIN, kSize, text});
        return column;
    }

    // The texts drawn on a sheet in a column, in order, each after its top in pixels.
    std::vector<std::wstring> TextsIn(int sheet, double left) const
    {
        std::vector<std::wstring> texts;
        for (const KitCall& call : recorder->DrawnTexts(sheet))
            if (call.rect.left == LONG(left * 300))
                texts.push_back(std::to_wstring(call.rect.top) + L" " + call.text);
        return texts;
    }

    std::unique_ptr<CPrintPage> page;
    int sheetsBegun = 0;
    CSheetFlow flow;
};

TEST_F(SheetFlowTest, ColumnsGoOnSideBySideOnTheNextSheetFromTheWordWhereTheyStopped)
{
    const double bottom =
        flow.PrintColumns(0, {Column(0.5, {L"", L"aaaa bbbb cccc dddd eeee ffff gggg"}),
                              Column(2.0, {L"one", L"two", L"", L"", L"three"}), Column(4.0, {L"short"})});
    EXPECT_EQ(sheetsBegun, 1);
    EXPECT_EQ(TextsIn(1, 0.5), (std::vector<std::wstring>{L"32 aaaa bbbb cccc dddd"}));
    EXPECT_EQ(TextsIn(2, 0.5), (std::vector<std::wstring>{L"30 eeee ffff gggg"}));
    // The empty lines that would open the next sheet are left out there.
    EXPECT_EQ(TextsIn(1, 2.0), (std::vector<std::wstring>{L"0 one", L"58 two"}));
    EXPECT_EQ(TextsIn(2, 2.0), (std::vector<std::wstring>{L"30 three"}));
    EXPECT_EQ(TextsIn(1, 4.0), (std::vector<std::wstring>{L"0 short"}));
    EXPECT_TRUE(TextsIn(2, 4.0).empty());
    // Below the longer column on the sheet where they end.
    EXPECT_DOUBLE_EQ(bottom, kNextTop + 108.0 / 300);
}

TEST_F(SheetFlowTest, OnlyASheetsFirstLineIsCutInsideAWord)
{
    // Three lines' worth without a blank: it leaves the first sheet whole,
    // then is cut where each further sheet ends.
    flow.PrintColumns(0, {Column(0.5, {L"", L"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"})});
    EXPECT_TRUE(TextsIn(1, 0.5).empty());
    EXPECT_EQ(TextsIn(2, 0.5), (std::vector<std::wstring>{L"30 abcdefghijklmnopqrstuvwx"}));
    EXPECT_EQ(TextsIn(3, 0.5), (std::vector<std::wstring>{L"30 yzABCDEFGHIJKLMNOPQRSTUV"}));
    EXPECT_EQ(TextsIn(4, 0.5), (std::vector<std::wstring>{L"30 WXYZ"}));
    EXPECT_EQ(sheetsBegun, 3);
}

TEST_F(SheetFlowTest, KeepRoomBeginsTheNextSheetOnlyForWhatDoesNotFitAndNotTwice)
{
    EXPECT_DOUBLE_EQ(flow.KeepRoom(0.2, 0.4), 0.2);
    EXPECT_EQ(sheetsBegun, 0);
    EXPECT_DOUBLE_EQ(flow.KeepRoom(0.25, 0.4), kNextTop);
    EXPECT_EQ(sheetsBegun, 1);
    // At a sheet's top there is no more room to be had.
    EXPECT_DOUBLE_EQ(flow.KeepRoom(kNextTop, 2.0), kNextTop);
    EXPECT_EQ(sheetsBegun, 1);
}

}  // namespace
