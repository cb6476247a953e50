// Lines, boxes, check boxes and bitmaps of the page canvas. Each saves the
// state on entry and restores it on return.
#include <algorithm>

#include "platform/printkit/PrintKit.h"
#include "printing/PrintPage.h"

// Draws shapes by reusing the text state as geometry: x and y hold the start, and the right and
// bottom limits hold the opposite corner for the renderer. Inch versions convert, truncate and
// call the pixel ones. A check box is put together from the text, box and line operations, whose
// own saves nest inside its saved state. Bitmaps bypass the renderer and are stretched straight
// onto the page's device context.
void CPrintPage::PrintLinePx(int y1, int x1, int y2, int x2, int width, int style)
{
    PushState();
    m_state.y = y1;
    m_state.x = x1;
    m_state.bottomLimit = y2;
    m_state.rightLimit = x2;
    if (style != PT_KEEP)
        m_state.lineStyle = style;
    m_renderer.DrawLine(m_state, width);
    PopState();
}

void CPrintPage::PrintLine(double y1, double x1, double y2, double x2, int width, int style)
{
    PointToPixels(y1, x1);
    PointToPixels(y2, x2);
    PrintLinePx(int(y1), int(x1), int(y2), int(x2), width, style);
}

void CPrintPage::PrintBoxPx(int top, int left, int bottom, int right, int width, int fill, int style)
{
    PushState();
    m_state.y = top;
    m_state.x = left;
    m_state.bottomLimit = bottom;
    m_state.rightLimit = right;
    if (fill != PT_KEEP)
        m_state.fill = fill;
    if (style != PT_KEEP)
        m_state.lineStyle = style;
    m_renderer.DrawBox(m_state, width);
    PopState();
}

void CPrintPage::PrintBox(double top, double left, double bottom, double right, int width, int fill, int style)
{
    RectToPixels(top, left, bottom, right);
    PrintBoxPx(int(top), int(left), int(bottom), int(right), width, fill, style);
}

void CPrintPage::PrintCheckBoxPx(const CString& label, bool checked, int y, int x, int size, int labelFirst, int width,
                                 int fill, int flags)
{
    PushState();
    // Each axis uses its own resolution, so the box stays square on paper when the two differ.
    // Size 9 at 600 pixels per inch gives 75.
    const int w = InchesToPixels(size / 72.0, AXIS_HORIZONTAL);
    const int h = InchesToPixels(size / 72.0, AXIS_VERTICAL);
    int left = x;
    if (labelFirst == 1) {
        TextAtRowPx(label, y, x, flags, size);
        // The widest character's width is added to the label's end as a gap before the square.
        left = int(GetTextEnd(false, true));
    } else {
        // Two box widths leave one for the square and one as the gap: with w 75 the label starts
        // at x + 150.
        TextAtRowPx(label, y, x + 2 * w, flags, size);
    }
    PrintBoxPx(y, left, y + h, left + w, width, 0, 0);
    if (checked) {
        if (fill != 0) {
            PrintBoxPx(y, left, y + h, left + w, width, fill, 0);
        } else {
            // PrintBoxPx has already put its line style back, so the diagonals use the style set
            // before the check box.
            PrintLinePx(y, left, y + h, left + w, width, PT_KEEP);
            PrintLinePx(y + h, left, y, left + w, width, PT_KEEP);
        }
    }
    PopState();
}

void CPrintPage::PrintCheckBox(const CString& label, bool checked, double y, double x, int size, int labelFirst,
                               int width, int fill, int flags)
{
    PointToPixels(y, x);
    PrintCheckBoxPx(label, checked, int(y), int(x), size, labelFirst, width, fill, flags);
}

void CPrintPage::PrintBitMap(double top, double left, double bottom, double right, HBITMAP bitmap)
{
    DebugLog("Starting PrintBitMap\r\n");
    BITMAP description;
    // Requiring positive dimensions also protects the divisions that work out the scale.
    if (bitmap && GetObject(bitmap, sizeof(description), &description) && description.bmWidth > 0 &&
        description.bmHeight > 0) {
        PushState();
        RectToPixels(top, left, bottom, right);
        const HDC memory = PDC_CreateCompatibleDC(m_state.dc);
        const HGDIOBJ previous = PDC_SelectObject(memory, bitmap);
        // The smaller ratio makes both sides fit. A 1200 by 400 bitmap in a 600 by 300 pixel
        // rectangle has ratios 0.5 and 0.75, so it prints at 600 by 200. An empty or inverted
        // rectangle gives no positive scale and nothing is copied.
        const double scale = std::min((right - left) / description.bmWidth, (bottom - top) / description.bmHeight);
        if (scale > 0.0)
            PDC_StretchBlt(m_state.dc, int(left), int(top), int(description.bmWidth * scale),
                           int(description.bmHeight * scale), memory, 0, 0, description.bmWidth, description.bmHeight,
                           SRCCOPY);
        // The caller's bitmap is taken out of the memory context before that context is deleted;
        // the bitmap itself is not deleted here.
        if (previous)
            PDC_SelectObject(memory, previous);
        PDC_DeleteDC(memory);
        PopState();
    }
    DebugLog("Ending PrintBitMap\r\n");
}
