/*
 * Draws text on a printer page by loading a shared drawing state and passing it to the renderer.
 * Inch operations convert to pixels and end in the pixel versions; formatted text first goes into
 * one buffer, which the next formatted call overwrites. Row operations write their position, flags
 * and size into the state for good, while rectangle operations work on a pushed copy and drop it.
 * The end of the last text is kept outside the state, so it survives that drop.
 */
#include "printing/PrintPage.h"

#include "platform/printkit/PrintKit.h"

namespace {

// The right edge of the text call of the reports.
constexpr double kStringRightEdge = 7.75;

// A positive limit is taken as given, -1 puts it back at the page's edge and
// anything else leaves it; the limit before.
int ReplaceLimit(int& limit, int pixels, int pageEdge)
{
    const int previous = limit;
    if (pixels > 0)
        limit = pixels;
    else if (pixels == -1)
        limit = pageEdge;
    return previous;
}

}  // namespace

CPrintPage::CPrintPage(int x, int y, int width, int height, HDC dc)
{
    m_pixelsPerInchX = PDC_GetDeviceCaps(dc, LOGPIXELSX);
    m_pixelsPerInchY = PDC_GetDeviceCaps(dc, LOGPIXELSY);
    m_state.dc = dc;
    m_state.x = x;
    m_state.y = y;
    m_state.rightLimit = width;
    m_state.bottomLimit = height;
    m_state.pageWidth = width;
    m_state.pageHeight = height;
    // The state points into this object, so copied or saved states all share one set of metrics,
    // and PopState does not bring older metrics back.
    m_state.metrics = &m_metrics;
    // A device that reports no resolution gives a size of 0 instead of a division by zero. A width
    // of 5100 at 600 pixels per inch gives 8.5.
    m_pageWidthInches = m_pixelsPerInchX > 0 ? double(width) / m_pixelsPerInchX : 0.0;
    m_pageHeightInches = m_pixelsPerInchY > 0 ? double(height) / m_pixelsPerInchY : 0.0;
}

CPrintPage::~CPrintPage() = default;

void CPrintPage::PushState()
{
    m_stack.push_back(m_state);
}

void CPrintPage::PopState()
{
    if (m_stack.empty())
        return;
    m_state = m_stack.back();
    m_stack.pop_back();
}

int CPrintPage::PixelsPerInch(int axis) const
{
    return axis == AXIS_HORIZONTAL ? m_pixelsPerInchX : m_pixelsPerInchY;
}

int CPrintPage::InchesToPixels(double inches, int axis) const
{
    if (inches <= 0.0)
        return 0;
    // Truncates rather than rounds: 1.999 in. at 600 pixels per inch is 1199.4 and becomes 1199.
    return int(inches * PixelsPerInch(axis));
}

double CPrintPage::PixelsToInches(int pixels, int axis) const
{
    const int perInch = PixelsPerInch(axis);
    if (pixels < 1 || perInch <= 0)
        return 0.0;
    return double(pixels) / perInch;
}

void CPrintPage::PointToPixels(double& y, double& x) const
{
    // Converts in place and keeps both sign and fraction, unlike InchesToPixels. Callers cut the
    // result to int themselves.
    y *= m_pixelsPerInchY;
    x *= m_pixelsPerInchX;
}

void CPrintPage::RectToPixels(double& top, double& left, double& bottom, double& right) const
{
    PointToPixels(top, left);
    PointToPixels(bottom, right);
}

int CPrintPage::ExtraSpacing() const
{
    if (m_lineSpacing <= 1.0)
        return 0;
    // Only the part of the spacing above single adds room. At spacing 1.5, 18 points on 600 pixels
    // per inch are 150 pixels, so 75 are added.
    return int((m_lineSpacing - 1.0) * InchesToPixels(m_state.fontSize / 72.0, AXIS_VERTICAL));
}

int CPrintPage::PrintText(const CString& text, int x, int flags, int size)
{
    // Tested before anything is stored, so a refused text leaves the current text, flags and size
    // alone. A start exactly on a limit is still accepted.
    if (x > m_state.rightLimit || m_state.y > m_state.bottomLimit)
        return m_state.y;
    m_state.text = text;
    if (size > 0)
        m_state.fontSize = size;
    if (flags != PT_KEEP)
        m_state.flags = flags;
    m_state.x = x == -1 ? m_state.lastEndX : x;
    m_renderer.DrawText(m_state, m_lineSpacing);
    m_textEnd = m_state.lastEndX;
    return m_state.lastRect.bottom;
}

void CPrintPage::Format(const wchar_t* format, std::initializer_list<FormatArg> args, int count)
{
    // The count leaves out the empty argument that the templates append, which keeps the list from
    // being empty when a format has no arguments.
    m_buffer = CString(FormatList(format ? format : L"", args.begin(), count));
    if (m_buffer.GetLength() > kFormatBufferLength)
        m_buffer = m_buffer.Left(kFormatBufferLength);
}

int CPrintPage::TextAtRowPx(const CString& text, int y, int x, int flags, int size)
{
    // The row stays in the state even if the text is then refused; the result in that case is this
    // row plus the extra spacing.
    m_state.y = y;
    return PrintText(text, x, flags, size) + ExtraSpacing();
}

int CPrintPage::BufferAtRowPx(int y, int x, int flags, int size)
{
    return TextAtRowPx(m_buffer, y, x, flags, size);
}

int CPrintPage::BufferAtPx(int y, int x)
{
    return BufferAtRowPx(y, x, m_state.flags, m_state.fontSize);
}

double CPrintPage::BufferAt(double y, double x)
{
    const int next = BufferAtPx(int(y * m_pixelsPerInchY), int(x * m_pixelsPerInchX));
    return PixelsToInches(next, AXIS_VERTICAL);
}

int CPrintPage::BufferContinuePx(int y, int& x, int flags, int size)
{
    const int next = BufferAtRowPx(y, x, flags, size);
    // A refused text does not move the stored end, so x then receives the end of the text drawn
    // before it.
    x = int(GetTextEnd(false, false));
    return next;
}

double CPrintPage::BufferContinue(double y, double& x, int flags, int size)
{
    const int next = BufferAtRowPx(int(y * m_pixelsPerInchY), int(x * m_pixelsPerInchX), flags, size);
    x = GetTextEnd(true, false);
    return PixelsToInches(next, AXIS_VERTICAL);
}

double CPrintPage::PrintString(double y, double x, int flags, int size, const CString& text)
{
    return PrintStringInRect(y, x, 0.0, kStringRightEdge, flags, size, text);
}

int CPrintPage::DrawInRect(int top, int left, int bottom, int right, int flags, int size, const CString& text)
{
    PushState();
    m_state.text = text;
    m_state.x = left;
    m_state.y = top;
    m_state.rightLimit = right;
    m_state.bottomLimit = bottom;
    m_state.flags = flags;
    if (size > 0)
        m_state.fontSize = size;
    const int height = m_renderer.DrawText(m_state, m_lineSpacing);
    // Copied out before PopState puts the old lastEndX back. GetTextEnd therefore reports this
    // text, while PrintText with x -1 still continues from the last text drawn outside a
    // rectangle.
    m_textEnd = m_state.lastEndX;
    PopState();
    return height;
}

double CPrintPage::PrintStringInRect(double top, double left, double bottom, double right, int flags, int size,
                                     const CString& text)
{
    if (left > PixelsToInches(m_state.rightLimit, AXIS_HORIZONTAL) ||
        top > PixelsToInches(m_state.bottomLimit, AXIS_VERTICAL))
        return 0.0;
    // RectToPixels overwrites top, so the inch value is kept for the result. With top 1.0, a
    // height of 150 pixels at 600 per inch and single spacing, the next y is 1.25.
    const double topInches = top;
    RectToPixels(top, left, bottom, right);
    const int height = DrawInRect(int(top), int(left), int(bottom), int(right), flags, size, text);
    return topInches + PixelsToInches(height + ExtraSpacing(), AXIS_VERTICAL);
}

double CPrintPage::PrintStringInRectPx(int top, int left, int bottom, int right, int flags, int size,
                                       const CString& text)
{
    if (left > m_state.rightLimit || top > m_state.bottomLimit)
        return 0.0;
    const int height = DrawInRect(top, left, bottom, right, flags, size, text);
    return PixelsToInches(top + height + ExtraSpacing(), AXIS_VERTICAL);
}

double CPrintPage::SetLineSpacing(double spacing)
{
    const double previous = m_lineSpacing;
    if (spacing > 0.0)
        m_lineSpacing = spacing;
    return previous;
}

CString CPrintPage::SetFaceName(const CString& face)
{
    const CString previous = m_state.faceName;
    m_state.faceName = face.Left(kMaxFaceNameLength);
    return previous;
}

CString CPrintPage::SetFaceName()
{
    // Reads the current face and changes nothing.
    return m_state.faceName;
}

double CPrintPage::GetTextEnd(bool inInches, bool plusWidest)
{
    const int end = m_textEnd + (plusWidest ? int(m_metrics.tmMaxCharWidth) : 0);
    return inInches ? PixelsToInches(end, AXIS_HORIZONTAL) : double(end);
}

COLORREF CPrintPage::SetTextColor(COLORREF colour)
{
    // The colour is set on the device context and not in the state, so PopState does not restore
    // it.
    return PDC_SetTextColor(m_state.dc, colour);
}

int CPrintPage::SetFontSize(int points)
{
    const int previous = m_state.fontSize;
    // No value acts as a query here: 0 and negative sizes are stored too.
    m_state.fontSize = points;
    return previous;
}

int CPrintPage::SetRightLimitPx(int pixels)
{
    return ReplaceLimit(m_state.rightLimit, pixels, m_state.pageWidth);
}

int CPrintPage::SetBottomLimitPx(int pixels)
{
    return ReplaceLimit(m_state.bottomLimit, pixels, m_state.pageHeight);
}

double CPrintPage::SetRightLimit(double inches)
{
    // Maps inches onto the codes ReplaceLimit knows: 7.5 in. at 600 pixels per inch becomes 4500,
    // exactly -1.0 becomes the reset, and the rest become 0, which only queries. A positive length
    // shorter than one pixel also truncates to 0.
    const int pixels = inches > 0.0 ? InchesToPixels(inches, AXIS_HORIZONTAL) : (inches == -1.0 ? -1 : 0);
    return PixelsToInches(SetRightLimitPx(pixels), AXIS_HORIZONTAL);
}

double CPrintPage::SetBottomLimit(double inches)
{
    const int pixels = inches > 0.0 ? InchesToPixels(inches, AXIS_VERTICAL) : (inches == -1.0 ? -1 : 0);
    return PixelsToInches(SetBottomLimitPx(pixels), AXIS_VERTICAL);
}
