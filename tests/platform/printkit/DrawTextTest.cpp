/*
 * Checks text drawing, measuring and font metrics through a device that records the calls reaching
 * it. A test selects font and colour on the context, calls the kit, then compares the return value
 * and the rectangle with the recorded call. Expected sizes rest on the font of height 41, whose
 * lines are 41 pixels high and whose characters are 20 wide.
 */
#include <gtest/gtest.h>

#include "tests/platform/printkit/RecordingPrinter.h"

namespace {

using DrawTextTest = RecordingPrinterTest;

TEST_F(DrawTextTest, RecordsRectangleFontFlagsColourAndText)
{
    StartJob();
    PDC_StartPage(dc);
    SelectFont(41, L"Arial", FW_BOLD);
    PDC_SetTextColor(dc, RGB(255, 0, 0));
    RECT rect{150, 300, 2364, 600};
    const UINT format = DT_LEFT | DT_NOPREFIX | DT_WORDBREAK;

    const int height = PDC_DrawText(dc, L"Roof covering: worn", -1, &rect, format);

    const auto drawn = device->DrawnTexts();
    ASSERT_EQ(drawn.size(), 1u);
    const KitCall& call = drawn[0];
    EXPECT_EQ(call.sheet, 1);
    EXPECT_EQ(call.text, L"Roof covering: worn");
    EXPECT_EQ(call.flags, format);
    EXPECT_EQ(call.rect.left, 150);
    EXPECT_EQ(call.rect.top, 300);
    EXPECT_EQ(call.rect.right, 2364);
    EXPECT_EQ(call.rect.bottom, 600);
    // A negative height asks for character height rather than cell height, so the 41 passed to
    // SelectFont is recorded as -41.
    EXPECT_EQ(call.font.lfHeight, -41);
    EXPECT_EQ(call.font.lfWeight, FW_BOLD);
    EXPECT_EQ(std::wstring(call.font.lfFaceName), L"Arial");
    EXPECT_EQ(call.textColor, RGB(255, 0, 0));
    EXPECT_EQ(call.result, 41);
    EXPECT_EQ(height, 41);
    EXPECT_EQ(rect.bottom, 600);  // drawing leaves the rectangle as it was
}

TEST_F(DrawTextTest, MeasureModeWritesTheNeededRectangleBackAndDrawsNothing)
{
    StartJob();
    PDC_StartPage(dc);
    SelectFont(41);  // 20 pixels a character, 41 a line
    // The width of 240 holds exactly 12 characters, so "the flashing" just fits and the next word
    // must wrap. The bottom of 0 is replaced by the measured one.
    RECT rect{100, 200, 100 + 20 * 12, 0};

    const int height =
        PDC_DrawText(dc, L"the flashing is loose at the chimney", -1, &rect, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);

    // "the flashing" / "is loose at" / "the chimney"
    EXPECT_EQ(height, 3 * 41);
    EXPECT_EQ(rect.left, 100);
    EXPECT_EQ(rect.top, 200);
    EXPECT_EQ(rect.right, 100 + 12 * 20);
    EXPECT_EQ(rect.bottom, 200 + 3 * 41);
    EXPECT_TRUE(device->DrawnTexts().empty());
    // Measuring still reaches the device, but is recorded with sheet 0 and does not count as a
    // drawing on the open sheet.
    ASSERT_EQ(device->CallsOf(KitCallKind::DrawText).size(), 1u);
    EXPECT_EQ(device->CallsOf(KitCallKind::DrawText)[0].sheet, 0);
    EXPECT_EQ(device->DrawingsOnSheet(1), 0);
}

TEST_F(DrawTextTest, LengthLimitsTheText)
{
    StartJob();
    SelectFont(41);
    RECT rect{0, 0, 1000, 0};
    // Only three of the six characters count: 3 * 20 = 60 pixels.
    PDC_DrawText(dc, L"abcdef", 3, &rect, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(rect.right, 60);
    EXPECT_EQ(device->Calls().back().text, L"abc");
}

TEST_F(DrawTextTest, EmptyTextDrawsNothingAndOpensNoPage)
{
    StartJob();
    // No page is started by hand, so a sheet could only come from the drawing call; the count of 0
    // shows that empty text opens none.
    EXPECT_EQ(Text(L""), 0);
    PDC_EndDoc(dc);
    EXPECT_EQ(device->SheetCount(), 0);
}

TEST_F(DrawTextTest, TextMetricsAreThoseOfTheSelectedFont)
{
    TEXTMETRIC metrics;
    ASSERT_TRUE(PDC_GetTextMetrics(dc, &metrics));
    EXPECT_EQ(metrics.tmHeight, 50);  // the default font
    SelectFont(41);
    ASSERT_TRUE(PDC_GetTextMetrics(dc, &metrics));
    EXPECT_EQ(metrics.tmHeight, 41);
    EXPECT_EQ(metrics.tmMaxCharWidth, 20);
}

TEST_F(DrawTextTest, BadArgumentsDoNothing)
{
    RECT rect{0, 0, 10, 10};
    // One argument is null in each call, and the empty record shows that none of them got as far
    // as the device.
    EXPECT_EQ(PDC_DrawText(nullptr, L"x", -1, &rect, 0), 0);
    EXPECT_EQ(PDC_DrawText(dc, nullptr, -1, &rect, 0), 0);
    EXPECT_EQ(PDC_DrawText(dc, L"x", -1, nullptr, 0), 0);
    EXPECT_TRUE(device->Calls().empty());
}

}  // namespace
