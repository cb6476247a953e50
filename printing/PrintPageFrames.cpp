// Frames of the page canvas: rectangles whose operations take offsets from
// the frame's inner corner and stay inside the frame's right and bottom edges.
#include <algorithm>

#include "printing/PrintPage.h"

// Registers rectangles on the page and translates frame offsets into page pixels for the ordinary
// operations. A frame's right and bottom are cut to the limits in force when it is added, and its
// inner corner lies one pixel inside. Text and check boxes run on a pushed state whose limits are
// narrowed to the frame; lines and boxes have their far corner clamped instead. Frames stay
// allocated until the canvas goes, so the returned pointers remain valid as more are added.
CPrintFrame* CPrintPage::AddFramePx(int top, int left, int bottom, int right)
{
    if (top < 0 || left < 0 || right > m_state.pageWidth || bottom > m_state.pageHeight)
        return nullptr;
    auto frame = std::make_unique<CPrintFrame>();
    frame->top = top;
    frame->left = left;
    frame->bottom = std::min(bottom, m_state.bottomLimit);
    frame->right = std::min(right, m_state.rightLimit);
    frame->innerTop = top + 1;
    frame->innerLeft = left + 1;
    m_frames.push_back(std::move(frame));
    return m_frames.back().get();
}

CPrintFrame* CPrintPage::AddFrame(double top, double left, double bottom, double right)
{
    RectToPixels(top, left, bottom, right);
    return AddFramePx(int(top), int(left), int(bottom), int(right));
}

void CPrintPage::ClipToFrame(const CPrintFrame& frame)
{
    // Taking the smaller value means a frame can narrow the current limits but not widen them. The
    // state is changed in place, so callers push it first and pop it afterwards.
    m_state.rightLimit = std::min(m_state.rightLimit, frame.right);
    m_state.bottomLimit = std::min(m_state.bottomLimit, frame.bottom);
}

int CPrintPage::BufferInFramePx(CPrintFrame* frame, int y, int x, int flags, int size)
{
    // Without a frame the offset comes back unchanged, so a caller's running y does not move.
    if (!frame)
        return y;
    PushState();
    ClipToFrame(*frame);
    // The row, flags and size this call stores vanish with PopState, so printing in a frame leaves
    // the page's own settings as they were.
    const int next = BufferAtRowPx(frame->innerTop + y, frame->innerLeft + x, flags, size);
    PopState();
    // Turns the page row back into a frame offset: with innerTop 101, a next row of 171 gives 70.
    return next - frame->innerTop;
}

double CPrintPage::BufferInFrame(CPrintFrame* frame, double y, double x, int flags, int size)
{
    PointToPixels(y, x);
    return PixelsToInches(BufferInFramePx(frame, int(y), int(x), flags, size), AXIS_VERTICAL);
}

double CPrintPage::PrintStringInFramePx(CPrintFrame* frame, int top, int left, int bottom, int right, int flags,
                                        int size, const CString& text)
{
    if (!frame)
        return 0.0;
    const int absoluteTop = frame->innerTop + top;
    // A bottom of 0 must reach the rectangle operation as 0, meaning as tall as needed. Adding
    // innerTop would turn it into a real edge at the frame's top.
    const int absoluteBottom = bottom == 0 ? 0 : std::min(frame->innerTop + bottom, frame->bottom);
    PushState();
    ClipToFrame(*frame);
    const double next = PrintStringInRectPx(absoluteTop, frame->innerLeft + left, absoluteBottom,
                                            std::min(frame->innerLeft + right, frame->right), flags, size, text);
    PopState();
    // A refusal is passed on as 0.0 before the subtraction, which would otherwise make it negative
    // and hide it from callers that test for 0.0.
    if (next <= 0.0)
        return 0.0;
    // The rectangle operation returns a page position, and removing the start leaves the height.
    // At 600 pixels per inch, a start of 300 and a height of 150 give 0.75 less 0.5, so 0.25.
    return next - PixelsToInches(absoluteTop, AXIS_VERTICAL);
}

double CPrintPage::PrintStringInFrame(CPrintFrame* frame, double top, double left, double bottom, double right,
                                      int flags, int size, const CString& text)
{
    RectToPixels(top, left, bottom, right);
    return PrintStringInFramePx(frame, int(top), int(left), int(bottom), int(right), flags, size, text);
}

void CPrintPage::PrintLineInFramePx(CPrintFrame* frame, int y1, int x1, int y2, int x2, int width, int style)
{
    if (!frame)
        return;
    // Only the end point is clamped; the start is used as given. With innerTop 101 and frame
    // bottom 500, a y2 of 450 would land on 551 and is drawn to 500.
    PrintLinePx(frame->innerTop + y1, frame->innerLeft + x1, std::min(frame->innerTop + y2, frame->bottom),
                std::min(frame->innerLeft + x2, frame->right), width, style);
}

void CPrintPage::PrintLineInFrame(CPrintFrame* frame, double y1, double x1, double y2, double x2, int width, int style)
{
    PointToPixels(y1, x1);
    PointToPixels(y2, x2);
    PrintLineInFramePx(frame, int(y1), int(x1), int(y2), int(x2), width, style);
}

void CPrintPage::PrintBoxInFramePx(CPrintFrame* frame, int top, int left, int bottom, int right, int width, int fill,
                                   int style)
{
    if (!frame)
        return;
    // PrintBoxPx replaces the state's limits with the box's own corner, so clipping the state
    // would have no effect and the corner is clamped here.
    PrintBoxPx(frame->innerTop + top, frame->innerLeft + left, std::min(frame->innerTop + bottom, frame->bottom),
               std::min(frame->innerLeft + right, frame->right), width, fill, style);
}

void CPrintPage::PrintBoxInFrame(CPrintFrame* frame, double top, double left, double bottom, double right, int width,
                                 int fill, int style)
{
    RectToPixels(top, left, bottom, right);
    PrintBoxInFramePx(frame, int(top), int(left), int(bottom), int(right), width, fill, style);
}

void CPrintPage::PrintCheckBoxInFramePx(CPrintFrame* frame, const CString& label, bool checked, int y, int x, int size,
                                        int labelFirst, int width, int fill, int flags)
{
    if (!frame)
        return;
    PushState();
    ClipToFrame(*frame);
    PrintCheckBoxPx(label, checked, frame->innerTop + y, frame->innerLeft + x, size, labelFirst, width, fill, flags);
    PopState();
}

void CPrintPage::PrintCheckBoxInFrame(CPrintFrame* frame, const CString& label, bool checked, double y, double x,
                                      int size, int labelFirst, int width, int fill, int flags)
{
    PointToPixels(y, x);
    PrintCheckBoxInFramePx(frame, label, checked, int(y), int(x), size, labelFirst, width, fill, flags);
}
