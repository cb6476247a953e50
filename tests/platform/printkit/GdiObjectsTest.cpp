/*
 * Checks the drawing objects of the print kit: stock objects, pens, brushes and bitmaps, and how a
 * device context selects them. Objects are created and selected, a shape or a bitmap is drawn, and
 * the recorded call must carry the attributes in force at that moment. The tests also fix the
 * rules for handles: what selecting returns, what deleting does, and which handles are refused.
 */
#include <gtest/gtest.h>

#include "tests/platform/printkit/RecordingPrinter.h"

namespace {

using GdiObjectsTest = RecordingPrinterTest;

// GetObject returns the number of bytes it stored, so a handle that is not a brush shows up as a
// failed expectation here.
LOGBRUSH BrushOf(HGDIOBJ object)
{
    LOGBRUSH brush;
    EXPECT_EQ(GetObject(object, sizeof brush, &brush), int(sizeof brush));
    return brush;
}

TEST(StockObjects, BrushesAndPens)
{
    struct Case {
        int id;
        UINT style;
        COLORREF colour;
    };
    // NULL_BRUSH differs from the others in its style; its colour is 0, the same as black, so the
    // style has to be checked too.
    const Case brushes[] = {
        {WHITE_BRUSH, BS_SOLID, RGB(255, 255, 255)},   {LTGRAY_BRUSH, BS_SOLID, RGB(0xC0, 0xC0, 0xC0)},
        {GRAY_BRUSH, BS_SOLID, RGB(0x80, 0x80, 0x80)}, {DKGRAY_BRUSH, BS_SOLID, RGB(0x40, 0x40, 0x40)},
        {BLACK_BRUSH, BS_SOLID, RGB(0, 0, 0)},         {NULL_BRUSH, BS_NULL, 0}};
    for (const Case& c : brushes) {
        const LOGBRUSH brush = BrushOf(GetStockObject(c.id));
        EXPECT_EQ(brush.lbStyle, c.style) << c.id;
        EXPECT_EQ(brush.lbColor, c.colour) << c.id;
    }
    LOGPEN pen;
    ASSERT_GT(GetObject(GetStockObject(NULL_PEN), sizeof pen, &pen), 0);
    EXPECT_EQ(pen.lopnStyle, PS_NULL);
    // Asking again gives the same handle, which lets the tests below compare default objects by
    // handle. An unknown number gives null.
    EXPECT_EQ(GetStockObject(GRAY_BRUSH), GetStockObject(GRAY_BRUSH));
    EXPECT_EQ(GetStockObject(99), nullptr);
    // Deleting a stock object reports success but has no effect.
    EXPECT_TRUE(DeleteObject(GetStockObject(BLACK_BRUSH)));
    EXPECT_EQ(BrushOf(GetStockObject(BLACK_BRUSH)).lbColor, RGB(0, 0, 0));  // stock objects stay
}

TEST_F(GdiObjectsTest, RectangleIsDrawnWithTheSelectedPenAndBrush)
{
    StartJob();
    const HPEN pen = CreatePen(PS_DASH, 3, RGB(1, 2, 3));
    // Selecting returns the object of the same kind that was selected before. Pen and brush are
    // held separately, so the second call returns the default brush and not the pen just set.
    const HGDIOBJ defaultPen = PDC_SelectObject(dc, pen);
    const HGDIOBJ defaultBrush = PDC_SelectObject(dc, GetStockObject(DKGRAY_BRUSH));
    EXPECT_EQ(defaultPen, GetStockObject(BLACK_PEN));
    EXPECT_EQ(defaultBrush, GetStockObject(WHITE_BRUSH));

    // No page has been started, so this drawing opens sheet 1 itself, as the recorded sheet number
    // confirms.
    EXPECT_TRUE(PDC_Rectangle(dc, 10, 20, 30, 40));
    const POINT line[] = {{0, 0}, {100, 0}, {100, 50}};
    EXPECT_TRUE(PDC_Polyline(dc, line, 3));
    // A line needs at least two points.
    EXPECT_FALSE(PDC_Polyline(dc, line, 1));

    const KitCall box = device->CallsOf(KitCallKind::Rectangle).at(0);
    EXPECT_EQ(box.sheet, 1);
    EXPECT_EQ(box.rect.left, 10);
    EXPECT_EQ(box.rect.bottom, 40);
    EXPECT_EQ(box.pen.lopnStyle, PS_DASH);
    EXPECT_EQ(box.pen.lopnWidth, 3);
    EXPECT_EQ(box.pen.lopnColor, RGB(1, 2, 3));
    EXPECT_EQ(box.brush.lbColor, RGB(0x40, 0x40, 0x40));
    const KitCall polyline = device->CallsOf(KitCallKind::Polyline).at(0);
    ASSERT_EQ(polyline.points.size(), 3u);
    EXPECT_EQ(polyline.points[2].y, 50);

    // The default pen goes back first, which returns the created pen and frees it for deletion.
    // The second delete fails because the handle no longer names an object.
    EXPECT_EQ(PDC_SelectObject(dc, defaultPen), pen);
    EXPECT_TRUE(DeleteObject(pen));
    EXPECT_FALSE(DeleteObject(pen));
}

TEST_F(GdiObjectsTest, ADeletedObjectStillSelectedKeepsDrawing)
{
    StartJob();
    const HBRUSH brush = CreateSolidBrush(RGB(9, 8, 7));
    PDC_SelectObject(dc, brush);
    // Deleted before the drawing: the context must keep the brush's attributes itself and not look
    // them up through the handle.
    DeleteObject(brush);
    PDC_Rectangle(dc, 0, 0, 5, 5);
    EXPECT_EQ(device->CallsOf(KitCallKind::Rectangle).at(0).brush.lbColor, RGB(9, 8, 7));
    EXPECT_EQ(PDC_SelectObject(dc, brush), nullptr);  // the stale handle names nothing
}

TEST_F(GdiObjectsTest, UnknownHandlesSelectNothing)
{
    EXPECT_EQ(PDC_SelectObject(dc, nullptr), nullptr);
    EXPECT_EQ(PDC_SelectObject(dc, dc), nullptr);  // a context is no drawing object
    EXPECT_EQ(PDC_SelectObject(nullptr, GetStockObject(BLACK_PEN)), nullptr);
    // With no context the answer is CLR_INVALID, which cannot be mistaken for black, whose value
    // is 0.
    EXPECT_EQ(PDC_SetTextColor(nullptr, 0), CLR_INVALID);
    // Returns the previous colour, black on a new context; the next call returns the blue set
    // here.
    EXPECT_EQ(PDC_SetTextColor(dc, RGB(0, 0, 255)), RGB(0, 0, 0));
    EXPECT_EQ(PDC_SetTextColor(dc, 0), RGB(0, 0, 255));
}

TEST_F(GdiObjectsTest, DeviceCaps)
{
    // At 300 pixels an inch this is a printable area of 8 x 11 inches.
    EXPECT_EQ(PDC_GetDeviceCaps(dc, HORZRES), 2400);
    EXPECT_EQ(PDC_GetDeviceCaps(dc, VERTRES), 3300);
    EXPECT_EQ(PDC_GetDeviceCaps(dc, LOGPIXELSX), 300);
    EXPECT_EQ(PDC_GetDeviceCaps(dc, LOGPIXELSY), 300);
    EXPECT_EQ(PDC_GetDeviceCaps(dc, BITSPIXEL), 24);
    // An unknown index gives 0, as does a missing context.
    EXPECT_EQ(PDC_GetDeviceCaps(dc, 4711), 0);
    EXPECT_EQ(PDC_GetDeviceCaps(nullptr, HORZRES), 0);
}

// Holds a red 200 x 100 bitmap and a memory context to copy it from. The bitmap is not selected
// here, so that a test can also try a copy without one; the others select it themselves.
class BlitTest : public RecordingPrinterTest {
protected:
    BlitTest()
    {
        QImage image(200, 100, QImage::Format_RGB32);
        image.fill(Qt::red);
        bitmap = CreateBitmapFromPicture(CDecodedPicture(image));
        // The base class is constructed first, so its context can already be used here.
        memory = PDC_CreateCompatibleDC(dc);
    }
    ~BlitTest() override
    {
        // The memory context goes first, since the bitmap may still be selected into it.
        PDC_DeleteDC(memory);
        DeleteObject(bitmap);
    }

    HBITMAP bitmap = nullptr;
    HDC memory = nullptr;
};

TEST_F(BlitTest, StretchBltLandsTheBitmapInTheTarget)
{
    StartJob();
    PDC_StartPage(dc);
    EXPECT_EQ(PDC_SelectObject(memory, bitmap), nullptr);  // a new memory context holds none
    BITMAP size;
    ASSERT_GT(GetObject(bitmap, sizeof size, &size), 0);

    // Position and size turn into edges in the record: 150 + 600 = 750 on the right and 300 + 300
    // = 600 at the bottom. The bitmap is enlarged three times both ways.
    EXPECT_TRUE(PDC_StretchBlt(dc, 150, 300, 600, 300, memory, 0, 0, size.bmWidth, size.bmHeight, SRCCOPY));

    const KitCall call = device->CallsOf(KitCallKind::StretchBlt).at(0);
    EXPECT_EQ(call.sheet, 1);
    EXPECT_EQ(call.rect.left, 150);
    EXPECT_EQ(call.rect.top, 300);
    EXPECT_EQ(call.rect.right, 750);
    EXPECT_EQ(call.rect.bottom, 600);
    EXPECT_EQ(call.source.right, 200);
    EXPECT_EQ(call.source.bottom, 100);
    EXPECT_EQ(call.bitmapSize, QSize(200, 100));
    EXPECT_EQ(call.flags, SRCCOPY);
}

TEST_F(BlitTest, BitBltCopiesAtTheBitmapsOwnSize)
{
    StartJob();
    PDC_SelectObject(memory, bitmap);
    // BitBlt takes one size for both sides, so the recorded source must be as wide as the target.
    EXPECT_TRUE(PDC_BitBlt(dc, 10, 20, 200, 100, memory, 0, 0, SRCCOPY));
    const KitCall call = device->CallsOf(KitCallKind::BitBlt).at(0);
    EXPECT_EQ(call.rect.right - call.rect.left, 200);
    EXPECT_EQ(call.source.right - call.source.left, 200);
    EXPECT_EQ(device->DrawingsOnSheet(1), 1);
}

TEST_F(BlitTest, NothingIsCopiedWithoutABitmapOrSize)
{
    StartJob();
    EXPECT_FALSE(PDC_StretchBlt(dc, 0, 0, 10, 10, memory, 0, 0, 10, 10, SRCCOPY));  // no bitmap selected
    PDC_SelectObject(memory, bitmap);
    // With the bitmap selected, an empty target, an empty source and a raster code other than
    // SRCCOPY are each refused.
    EXPECT_FALSE(PDC_StretchBlt(dc, 0, 0, 0, 10, memory, 0, 0, 200, 100, SRCCOPY));
    EXPECT_FALSE(PDC_StretchBlt(dc, 0, 0, 10, 10, memory, 0, 0, 0, 0, SRCCOPY));
    EXPECT_FALSE(PDC_StretchBlt(dc, 0, 0, 10, 10, memory, 0, 0, 200, 100, 0x00EE0086));
    EXPECT_EQ(PDC_SelectObject(dc, bitmap), nullptr);  // bitmaps go to memory contexts only
    PDC_EndDoc(dc);
    // Refused copies must not open a page, so the ended job has no sheets.
    EXPECT_EQ(device->SheetCount(), 0);
}

TEST(Bitmaps, FromAPictureAndBack)
{
    // An empty picture gives no handle, so callers have to expect null.
    EXPECT_EQ(CreateBitmapFromPicture(CDecodedPicture()), nullptr);
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::blue);
    const HBITMAP bitmap = CreateBitmapFromPicture(CDecodedPicture(image));
    EXPECT_EQ(GetBitmapImage(bitmap).size(), QSize(3, 2));
    BITMAP description;
    EXPECT_EQ(GetObject(bitmap, 4, &description), 0);  // too small a store
    DeleteObject(bitmap);
    // The image can be reached only while the handle lives; after the delete a null image comes
    // back.
    EXPECT_TRUE(GetBitmapImage(bitmap).isNull());
}

}  // namespace
