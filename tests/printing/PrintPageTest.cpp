// The page canvas on the recording device: a 10-point line is 41 pixels tall
// and each character 20 pixels wide at 300 pixels per inch.
#include <gtest/gtest.h>

#include <QImage>

#include "platform/imaging/DecodedPicture.h"
#include "platform/printkit/GdiObjects.h"
#include "printing/MeasuringPage.h"
#include "printing/PrintPage.h"
#include "tests/printing/RecordedPrinter.h"
#include "tests/support/TempDevice.h"

namespace {

// Drives CPrintPage against a recording device and checks the position each call returns as well
// as the calls that reach the device. Positions are given in inches or in pixels at 300 per inch,
// and most text calls return the y below what they laid out, so a caller can chain them. The
// canvas carries state from call to call, such as spacing, limits, text flags and the end of the
// last text, so the order of calls inside a test matters.
constexpr int kWidth = 2400 - 36;
constexpr int kHeight = 3300;
constexpr double kPixel = 1.0 / 300;

class PrintPageTest : public TempDeviceTest {
protected:
    PrintPageTest() { printer.OpenPage(); }

    std::vector<KitCall> Drawn() const { return printer.device->DrawnTexts(); }

    RecordedPrinter printer;
    // Declared after printer because it is built on printer.dc; the constructor body then opens
    // the sheet once both exist.
    CPrintPage page{0, 0, kWidth, kHeight, printer.dc};
};

TEST_F(PrintPageTest, OneLineTextReturnsTheYBelowIt)
{
    EXPECT_NEAR(page.PrintString(1.0, 0.5, PT_PLAIN, 10, L"Short text"), 1.0 + 41 * kPixel, 1e-9);
    const auto drawn = Drawn();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].rect.left, 150);
    EXPECT_EQ(drawn[0].rect.top, 300);
    // 10 points are 10 x 300 / 72 = 41.67 pixels, cut to 41; the minus sign is GDI's way of giving
    // character height rather than cell height.
    EXPECT_EQ(drawn[0].font.lfHeight, -41);
    EXPECT_EQ(drawn[0].font.lfWeight, FW_NORMAL);
    EXPECT_EQ(FaceNameOf(drawn[0].font), L"Times New Roman");
}

TEST_F(PrintPageTest, MeasuringGivesTheSameYAndDrawsNothing)
{
    EXPECT_NEAR(page.PrintString(1.0, 0.5, PT_PLAIN | PT_MEASURE, 10, L"Short text"), 1.0 + 41 * kPixel, 1e-9);
    EXPECT_TRUE(Drawn().empty());
}

// What a page builder lays out on a measuring copy of the canvas ends where
// it would on the canvas, and nothing reaches the sheet.
TEST_F(PrintPageTest, AMeasuringCanvasLaysOutAsItsCanvasAndDrawsNothing)
{
    // Set before the measuring canvas is made, so the equal results below also show that it works
    // with the same spacing.
    page.SetLineSpacing(1.2);
    CMeasuringPage measuring(page);
    const CString text = L"word word word word word word word word";
    const auto layOut = [&](CPrintPage& canvas) {
        double y = canvas.PrintStringInRect(1.0, 0.5, 0, 2.5, PT_PLAIN | PT_BOLD, 12, text);
        canvas.PrintLine(y, 0.5, y, 7.0, 3, 0);
        canvas.PrintBox(y, 0.5, y + 0.25, 7.0, 1, 0, 0);
        y = canvas.PrintString(y + 0.3, 1.0, PT_CENTER, 10, L"Centred");
        return canvas.PixelsToInches(
            canvas.PrintfAtRowPx(canvas.InchesToPixels(y, AXIS_VERTICAL), 30, PT_PLAIN, 0, L"%s", L"row"),
            AXIS_VERTICAL);
    };
    // Measuring comes first: both canvases lead to the same recorder, and the checks for no calls
    // would fail once the real page had drawn.
    const double measured = layOut(measuring);
    EXPECT_TRUE(printer.device->CallsOf(KitCallKind::Polyline).empty());
    EXPECT_TRUE(printer.device->CallsOf(KitCallKind::Rectangle).empty());
    EXPECT_TRUE(Drawn().empty());
    EXPECT_EQ(measured, layOut(page));
    // The wrapped text, the centred text and the row; the line and the box are recorded as other
    // kinds of call.
    EXPECT_EQ(Drawn().size(), 3u);
}

TEST_F(PrintPageTest, LongTextWrapsAtWordsInsideItsRectangle)
{
    // 600 pixels hold 30 characters: six words on the first line, two on the second.
    const CString text = L"word word word word word word word word";
    // A bottom of 0 leaves the rectangle open, so the result is the y below the wrapped text: 2
    // lines x 41 = 82 pixels. The seventh word would need 34 characters.
    EXPECT_NEAR(page.PrintStringInRect(1.0, 0.5, 0, 2.5, PT_PLAIN, 10, text), 1.0 + 82 * kPixel, 1e-9);
    const auto drawn = Drawn();
    ASSERT_EQ(drawn.size(), 1u);
    ASSERT_EQ(drawn[0].lines.size(), 2u);
    EXPECT_EQ(drawn[0].lines[1].Text(), L"word word");
}

TEST_F(PrintPageTest, ARectangleWithABottomReturnsThatBottom)
{
    // The text itself ends 41 pixels below 1.0, but a given bottom wins, so what follows starts
    // below the whole rectangle.
    EXPECT_NEAR(page.PrintStringInRect(1.0, 0.5, 2.0, 7.0, PT_PLAIN, 10, L"x"), 2.0, 1e-9);
}

TEST_F(PrintPageTest, AnEmptyTextAdvancesByTwiceTheFontSizeInPixels)
{
    // The point size counts as pixels here: 2 x 10 = 20, about half the 41 of a printed line.
    EXPECT_NEAR(page.PrintStringInRect(1.0, 0.5, 0, 7.0, PT_PLAIN, 10, L""), 1.0 + 20 * kPixel, 1e-9);
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(PrintPageTest, ARefusedTextReturnsZeroAndDrawsNothing)
{
    // 11.5 inches is pixel 3450 on a page of 3300, and 8.0 inches is pixel 2400 on a width of
    // 2364. The 0.0 tells a refusal from a real y below the text.
    EXPECT_EQ(page.PrintString(11.5, 0.5, PT_PLAIN, 10, L"below the page"), 0.0);
    EXPECT_EQ(page.PrintString(1.0, 8.0, PT_PLAIN, 10, L"right of the page"), 0.0);
    page.SetBottomLimit(2.0);
    EXPECT_EQ(page.PrintString(2.5, 0.5, PT_PLAIN, 10, L"below the limit"), 0.0);
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(PrintPageTest, SpacingOfOnePointTwoAtTenPointsAddsEightPixels)
{
    // The setter returns the spacing it replaces, here the initial 1.0. At 1.2 a line of 41 pixels
    // gains 0.2 x 41 = 8.2, cut to 8.
    EXPECT_EQ(page.SetLineSpacing(1.2), 1.0);
    EXPECT_NEAR(page.PrintString(1.0, 0.5, PT_PLAIN, 10, L"Short text"), 1.0 + (41 + 8) * kPixel, 1e-9);
    EXPECT_EQ(page.PrintfAtRowPx(300, 150, PT_PLAIN, 10, L"%d items", 3), 341 + 8);
    // The spacing follows the state's size, not the size of one text.
    EXPECT_NEAR(page.PrintString(1.0, 0.5, PT_PLAIN, 12, L"Short text"), 1.0 + (50 + 8) * kPixel, 1e-9);
}

TEST_F(PrintPageTest, SpacingCanOnlyBeQueriedWithZeroOrLess)
{
    page.SetLineSpacing(1.5);
    EXPECT_EQ(page.SetLineSpacing(0), 1.5);
    EXPECT_EQ(page.SetLineSpacing(-2), 1.5);
    // Still 1.5 as the old value, so neither query above changed it; this call does set 1.0.
    EXPECT_EQ(page.SetLineSpacing(1.0), 1.5);
}

TEST_F(PrintPageTest, ANewCanvasOnlyMeasuresFormattedText)
{
    // These calls take no text flags and go by the canvas's state, which starts out measuring: 300
    // + 41 = 341, with nothing drawn. The PrintText below with PT_PLAIN changes that state, so the
    // next formatted text is drawn.
    EXPECT_NEAR(page.PrintfAt(1.0, 0.5, L"Page %d", 2), 341 * kPixel, 1e-9);
    EXPECT_EQ(page.PrintfAtPx(300, 150, L"Page %d", 2), 341);
    EXPECT_TRUE(Drawn().empty());
    page.PrintText(L"now drawn", 150, PT_PLAIN, 10);
    page.PrintfAtPx(600, 150, L"Page %d", 3);
    ASSERT_EQ(Drawn().size(), 2u);
    EXPECT_EQ(Drawn()[1].text, L"Page 3");
}

TEST_F(PrintPageTest, TextContinuesAtTheEndOfTheLastText)
{
    page.PrintfAtRowPx(300, 150, PT_PLAIN, 10, L"abc");
    page.PrintString(2.0, 0.5, PT_PLAIN, 10, L"a rectangle text keeps the end");
    // An x of -1 means the end of the last text. That is still the end of "abc", 150 + 3 x 20 =
    // 210, because PrintString in between does not move it.
    page.PrintText(L"def", -1, PT_KEEP, 0);
    const auto drawn = Drawn();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[2].rect.left, 210);
    int x = 150;
    // x is read as the start and written back as the end: 150 + 5 x 20 = 250.
    page.PrintfContinuePx(900, x, PT_PLAIN, 10, L"%s", L"12345");
    EXPECT_EQ(x, 250);
}

TEST_F(PrintPageTest, AnEmptyPrintTextReturnsTheBottomOfTheTextBefore)
{
    EXPECT_EQ(page.PrintfAtRowPx(300, 150, PT_PLAIN, 10, L"abc"), 341);
    // No line is added for the empty text, so the result is the earlier 300 + 41 and not a further
    // 41 below it.
    EXPECT_EQ(page.PrintText(L"", 150, PT_KEEP, 0), 341);
}

TEST_F(PrintPageTest, LimitsResetToThePageAndZeroOnlyQueries)
{
    // Each setter returns the limit it replaces. A positive value sets, 0 only reads and a
    // negative one goes back to the page edge; the inch and pixel forms work on the same limit, so
    // 1000 pixels come back as 1000 / 300 inches.
    EXPECT_EQ(page.SetRightLimitPx(1000), kWidth);
    EXPECT_EQ(page.SetRightLimitPx(0), 1000);
    EXPECT_EQ(page.SetRightLimit(-1), 1000 * kPixel);
    EXPECT_EQ(page.SetRightLimitPx(0), kWidth);
    EXPECT_NEAR(page.SetBottomLimit(5.0), 11.0, 1e-9);
    EXPECT_NEAR(page.SetBottomLimit(-1), 5.0, 1e-9);
    EXPECT_EQ(page.SetBottomLimitPx(0), kHeight);
}

TEST_F(PrintPageTest, LengthConversions)
{
    const struct {
        double inches;
        // Fractions are cut, not rounded: 2.9999 x 300 = 899.97 gives 899. Negative lengths become
        // 0 in both directions.
        int pixels;
    } cases[] = {{0.0, 0}, {-1.0, 0}, {1.0, 300}, {0.5, 150}, {2.9999, 899}};
    for (const auto& c : cases)
        EXPECT_EQ(page.InchesToPixels(c.inches, AXIS_VERTICAL), c.pixels) << c.inches;
    EXPECT_EQ(page.PixelsToInches(0, AXIS_HORIZONTAL), 0.0);
    EXPECT_EQ(page.PixelsToInches(-5, AXIS_HORIZONTAL), 0.0);
    EXPECT_EQ(page.PixelsToInches(450, AXIS_HORIZONTAL), 1.5);
}

TEST_F(PrintPageTest, ABitmapKeepsItsShapeAtTheTopLeftOfItsRectangle)
{
    const HBITMAP bitmap = CreateBitmapFromPicture(CDecodedPicture(QImage(200, 100, QImage::Format_RGB32)));
    // The rectangle is 600 x 600 pixels and the bitmap 200 x 100, so the width limits the scale to
    // 3 and the result is 600 x 300, with the lower half left empty.
    page.PrintBitMap(1.0, 1.0, 3.0, 3.0, bitmap);
    const auto blits = printer.device->CallsOf(KitCallKind::StretchBlt);
    ASSERT_EQ(blits.size(), 1u);
    EXPECT_EQ(blits[0].rect.left, 300);
    EXPECT_EQ(blits[0].rect.top, 300);
    EXPECT_EQ(blits[0].rect.right - blits[0].rect.left, 600);
    EXPECT_EQ(blits[0].rect.bottom - blits[0].rect.top, 300);
    EXPECT_NE(device.ReadFile("test.log").find("Starting PrintBitMap\r\nEnding PrintBitMap\r\n"), std::string::npos);
    // The handle remains the test's to delete, once the drawing is done.
    DeleteObject(bitmap);
}

TEST_F(PrintPageTest, NoBitmapOrAnEmptyOneDrawsNothing)
{
    page.PrintBitMap(1.0, 1.0, 3.0, 3.0, nullptr);
    page.PrintBitMap(1.0, 1.0, 3.0, 3.0, CreateBitmapFromPicture(CDecodedPicture()));
    EXPECT_TRUE(printer.device->CallsOf(KitCallKind::StretchBlt).empty());
}

TEST_F(PrintPageTest, ACheckedBoxShowsAnXOrItsFill)
{
    page.PrintCheckBox(L"Yes", true, 1.0, 1.0, 10, 0, 1, 0, PT_PLAIN);
    EXPECT_EQ(printer.device->CallsOf(KitCallKind::Rectangle).size(), 1u);
    // The X is two strokes, each a polyline of its own.
    EXPECT_EQ(printer.device->CallsOf(KitCallKind::Polyline).size(), 2u);
    // Without this the counts below would include the first box. A fill replaces the X: the
    // outline is one rectangle and the solid black inside a second.
    printer.device->ClearCalls();
    page.PrintCheckBox(L"Yes", true, 1.0, 1.0, 10, 0, 1, FILL_BLACK, PT_PLAIN);
    const auto boxes = printer.device->CallsOf(KitCallKind::Rectangle);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].brush.lbColor, RGB(0, 0, 0));
    EXPECT_EQ(boxes[1].brush.lbStyle, BS_SOLID);
    EXPECT_TRUE(printer.device->CallsOf(KitCallKind::Polyline).empty());
    // The label follows the box two box widths to the right (41 pixels a box).
    EXPECT_EQ(Drawn().back().rect.left, 300 + 2 * 41);
}

TEST_F(PrintPageTest, OversizedInputsStayInsideTheirStores)
{
    // More pops than pushes, so the state stack is driven past its depth and then past empty; the
    // canvas has to remain usable for the calls below.
    for (int i = 0; i < 25; ++i)
        page.PushState();
    for (int i = 0; i < 30; ++i)
        page.PopState();
    // Draws nothing, but leaves the state at PT_PLAIN; a canvas still measuring would give Drawn()
    // no text to look at.
    page.PrintText(L"", 150, PT_PLAIN, 10);
    page.PrintfAtPx(300, 150, L"%s", CString(L'x', 9000));
    EXPECT_EQ(Drawn().back().text.size(), size_t(kFormatBufferLength));
    page.SetFaceName(CString(L'F', 60));
    // A GDI face name holds 32 characters with its terminator, so 31 of the 60 remain.
    EXPECT_EQ(page.SetFaceName().GetLength(), 31);
}

TEST_F(PrintPageTest, FramesOutsideThePageAreRefused)
{
    // The order is top, left, bottom, right: first a top above the page, then a right edge one
    // pixel too far.
    EXPECT_EQ(page.AddFramePx(-1, 0, 100, 100), nullptr);
    EXPECT_EQ(page.AddFramePx(0, 0, 100, kWidth + 1), nullptr);
    CPrintFrame* frame = page.AddFrame(1.0, 1.0, 2.0, 3.0);
    ASSERT_NE(frame, nullptr);
    // Offsets count from the inner corner, one pixel in.
    EXPECT_NEAR(page.PrintStringInFrame(frame, 0.0, 0.0, 0, 5.0, PT_PLAIN, 10, L"in a frame"), 41 * kPixel, 1e-9);
    EXPECT_EQ(Drawn().back().rect.left, 301);
    // The right edge asked for, 5.0 inches, lies beyond the frame, so the text is held to the
    // frame's own edge at 3.0 x 300 = 900. The y returned above counts from the frame too, not
    // from the page.
    EXPECT_EQ(Drawn().back().rect.right, 900);
}

}  // namespace
