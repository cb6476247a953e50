// The page canvas every printed report and form draws through. Lengths are
// inches (doubles) or printer pixels (the operations ending in Px); a point is
// given row before column, y before x, and a rectangle as top, left, bottom,
// right, measured from the canvas's top left. The canvas keeps a current
// drawing state that carries over from call to call and page to page.
//
// Text operations that are refused (their start lies right of the right limit
// or below the bottom limit) draw nothing: the rectangle operations then
// return 0.0, which callers take as "this page is full".
#pragma once

#include <memory>
#include <vector>

#include "platform/text/CString.h"
#include "platform/text/FormatArg.h"
#include "printing/PageRenderer.h"
#include "printing/TextState.h"

// The axes of the length conversions (the kit's indexes of width and height).
constexpr int AXIS_HORIZONTAL = HORZRES;
constexpr int AXIS_VERTICAL = VERTRES;

// Formatted text is cut to this many characters.
constexpr int kFormatBufferLength = 5121;

// A rectangle of the page; frame operations take offsets from its inner corner.
struct CPrintFrame {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    int innerTop = 0;
    int innerLeft = 0;
};

class CPrintPage {
public:
    // x, y, width and height in pixels of the device context.
    CPrintPage(int x, int y, int width, int height, HDC dc);
    virtual ~CPrintPage();
    CPrintPage(const CPrintPage&) = delete;
    CPrintPage& operator=(const CPrintPage&) = delete;

    void PushState();
    // Does nothing when no state is saved.
    void PopState();
    HDC GetDC() const { return m_state.dc; }

    int InchesToPixels(double inches, int axis) const;
    double PixelsToInches(int pixels, int axis) const;
    void PointToPixels(double& y, double& x) const;
    void RectToPixels(double& top, double& left, double& bottom, double& right) const;

    int GetPixelsPerInchX() const { return m_pixelsPerInchX; }
    int GetPixelsPerInchY() const { return m_pixelsPerInchY; }
    double GetPageWidthInches() const { return m_pageWidthInches; }
    double GetPageHeightInches() const { return m_pageHeightInches; }
    const TextState& State() const { return m_state; }

    // The report's point size for its texts; the canvas itself never uses it.
    int m_nReportFontSize = 10;

    // x -1: at the end of the last text. Flags PT_KEEP and sizes of 0 or less
    // keep the current ones. Returns the bottom of the text's measured
    // rectangle, or the current y when refused.
    virtual int PrintText(const CString& text, int x, int flags, int size);

    // Formatted text in a frame: next y from the frame's inner top.
    template <typename... Args>
    double PrintfInFrame(CPrintFrame* frame, double y, double x, int flags, int size, const wchar_t* format,
                         const Args&... args)
    {
        Format(format, {FormatArg(args)..., FormatArg()}, sizeof...(Args));
        return BufferInFrame(frame, y, x, flags, size);
    }
    template <typename... Args>
    int PrintfInFramePx(CPrintFrame* frame, int y, int x, int flags, int size, const wchar_t* format,
                        const Args&... args)
    {
        Format(format, {FormatArg(args)..., FormatArg()}, sizeof...(Args));
        return BufferInFramePx(frame, y, x, flags, size);
    }
    // At a point with the state's flags and size: next y.
    template <typename... Args>
    double PrintfAt(double y, double x, const wchar_t* format, const Args&... args)
    {
        Format(format, {FormatArg(args)..., FormatArg()}, sizeof...(Args));
        return BufferAt(y, x);
    }
    template <typename... Args>
    int PrintfAtPx(int y, int x, const wchar_t* format, const Args&... args)
    {
        Format(format, {FormatArg(args)..., FormatArg()}, sizeof...(Args));
        return BufferAtPx(y, x);
    }
    // With flags and size, which the state keeps; x becomes the text's end.
    template <typename... Args>
    double PrintfContinue(double y, double& x, int flags, int size, const wchar_t* format, const Args&... args)
    {
        Format(format, {FormatArg(args)..., FormatArg()}, sizeof...(Args));
        return BufferContinue(y, x, flags, size);
    }
    template <typename... Args>
    int PrintfContinuePx(int y, int& x, int flags, int size, const wchar_t* format, const Args&... args)
    {
        Format(format, {FormatArg(args)..., FormatArg()}, sizeof...(Args));
        return BufferContinuePx(y, x, flags, size);
    }
    template <typename... Args>
    int PrintfAtRowPx(int y, int x, int flags, int size, const wchar_t* format, const Args&... args)
    {
        Format(format, {FormatArg(args)..., FormatArg()}, sizeof...(Args));
        return BufferAtRowPx(y, x, flags, size);
    }

    // The text from x to 7.75 in., as tall as it needs: next y in inches.
    virtual double PrintString(double y, double x, int flags, int size, const CString& text);
    // Offsets from the frame's inner corner; the height used, in inches.
    virtual double PrintStringInFrame(CPrintFrame* frame, double top, double left, double bottom, double right,
                                      int flags, int size, const CString& text);
    virtual double PrintStringInFramePx(CPrintFrame* frame, int top, int left, int bottom, int right, int flags,
                                        int size, const CString& text);
    // Bottom 0: as tall as the text needs. Next y in inches; 0.0 when refused.
    virtual double PrintStringInRect(double top, double left, double bottom, double right, int flags, int size,
                                     const CString& text);
    virtual double PrintStringInRectPx(int top, int left, int bottom, int right, int flags, int size,
                                       const CString& text);

    // Values not above 0 only query. Returns the spacing before.
    virtual double SetLineSpacing(double spacing);
    // Face names are cut to 31 characters. Returns the face before.
    virtual CString SetFaceName(const CString& face);
    virtual CString SetFaceName();
    virtual double GetTextEnd(bool inInches, bool plusWidest);
    virtual COLORREF SetTextColor(COLORREF colour);
    virtual int SetFontSize(int points);
    // Above 0 sets, -1 resets to the page size, other values only query.
    virtual double SetRightLimit(double inches);
    virtual int SetRightLimitPx(int pixels);
    virtual double SetBottomLimit(double inches);
    virtual int SetBottomLimitPx(int pixels);

    // Widths in pixels; style PT_KEEP keeps the current line style.
    virtual void PrintLineInFrame(CPrintFrame* frame, double y1, double x1, double y2, double x2, int width, int style);
    virtual void PrintLineInFramePx(CPrintFrame* frame, int y1, int x1, int y2, int x2, int width, int style);
    virtual void PrintLine(double y1, double x1, double y2, double x2, int width, int style);
    virtual void PrintLinePx(int y1, int x1, int y2, int x2, int width, int style);
    virtual void PrintBoxInFrame(CPrintFrame* frame, double top, double left, double bottom, double right, int width,
                                 int fill, int style);
    virtual void PrintBoxInFramePx(CPrintFrame* frame, int top, int left, int bottom, int right, int width, int fill,
                                   int style);
    virtual void PrintBox(double top, double left, double bottom, double right, int width, int fill, int style);
    virtual void PrintBoxPx(int top, int left, int bottom, int right, int width, int fill, int style);
    // A square of size / 72 in. with its label before (labelFirst 1) or after
    // it; checked: filled with fill, or an X when fill is 0.
    virtual void PrintCheckBoxInFrame(CPrintFrame* frame, const CString& label, bool checked, double y, double x,
                                      int size, int labelFirst, int width, int fill, int flags);
    virtual void PrintCheckBoxInFramePx(CPrintFrame* frame, const CString& label, bool checked, int y, int x, int size,
                                        int labelFirst, int width, int fill, int flags);
    virtual void PrintCheckBox(const CString& label, bool checked, double y, double x, int size, int labelFirst,
                               int width, int fill, int flags);
    virtual void PrintCheckBoxPx(const CString& label, bool checked, int y, int x, int size, int labelFirst, int width,
                                 int fill, int flags);

    // nullptr for a frame outside the page; the canvas owns the frames.
    virtual CPrintFrame* AddFramePx(int top, int left, int bottom, int right);
    virtual CPrintFrame* AddFrame(double top, double left, double bottom, double right);

    // The bitmap as large as fits the rectangle, keeping its shape, at the
    // rectangle's top left. Nothing for no bitmap or an empty one.
    virtual void PrintBitMap(double top, double left, double bottom, double right, HBITMAP bitmap);

private:
    void Format(const wchar_t* format, std::initializer_list<FormatArg> args, int count);
    // The formatted operations on the buffer.
    double BufferInFrame(CPrintFrame* frame, double y, double x, int flags, int size);
    int BufferInFramePx(CPrintFrame* frame, int y, int x, int flags, int size);
    double BufferAt(double y, double x);
    int BufferAtPx(int y, int x);
    double BufferContinue(double y, double& x, int flags, int size);
    int BufferContinuePx(int y, int& x, int flags, int size);
    int BufferAtRowPx(int y, int x, int flags, int size);
    int TextAtRowPx(const CString& text, int y, int x, int flags, int size);
    // Draws the text in the rectangle on a saved state; the height used.
    int DrawInRect(int top, int left, int bottom, int right, int flags, int size, const CString& text);

    // Extra room below a formatted or rectangle text, in pixels.
    int ExtraSpacing() const;
    int PixelsPerInch(int axis) const;
    // Restricts the state's limits to the frame for a frame operation.
    void ClipToFrame(const CPrintFrame& frame);

    TextState m_state;
    CPageRenderer m_renderer;
    std::vector<TextState> m_stack;
    int m_pixelsPerInchX = 0;
    int m_pixelsPerInchY = 0;
    double m_pageWidthInches = 0.0;
    double m_pageHeightInches = 0.0;
    double m_lineSpacing = 1.0;
    int m_textEnd = 0;
    TEXTMETRIC m_metrics;
    std::vector<std::unique_ptr<CPrintFrame>> m_frames;
    CString m_buffer;
};

// Appends the text to "\test.log" in the device's root folder; ignores failures.
void DebugLog(const char* text);
