/*
 * Turns a TextState into GDI calls on the state's device context. StateFont builds the font from
 * the state and LayoutFormat translates its PT_ flags into DrawText format bits. MeasureText and
 * DrawText both finish in MeasureInto, which writes the measured height, right end and rectangle
 * back into the state for the caller to read. Objects selected on the way are put back before an
 * operation returns, so the next one starts from the context's earlier selection.
 */
#include "printing/PageRenderer.h"

#include <algorithm>
#include <cwchar>

#include "platform/printkit/PrintKit.h"

namespace {

constexpr COLORREF kWhite = 0x00FFFFFF;

UINT LayoutFormat(int flags)
{
    UINT format = DT_NOPREFIX;
    if (flags & PT_CENTER)
        format |= DT_CENTER;
    else if (flags & PT_RIGHT)
        format |= DT_RIGHT;
    if (flags & PT_VCENTER)
        format |= DT_VCENTER;
    if (flags & PT_TABS)
        format |= DT_EXPANDTABS;
    // With DT_CALCRECT the kit's text call adjusts the rectangle and draws nothing, so DrawText
    // serves for measuring without a separate path.
    if (flags & PT_MEASURE)
        format |= DT_NOCLIP | DT_CALCRECT;
    format |= (flags & PT_SINGLELINE) ? DT_SINGLELINE : DT_WORDBREAK;
    return format;
}

// Selects the object for the lifetime of the guard and deletes it afterwards
// (stock objects are not deleted by the kit).
class Selected {
public:
    // The member order matters: m_previous is initialised by the call that selects the object, so
    // the guard is active once it is constructed.
    Selected(HDC dc, HGDIOBJ object) : m_dc(dc), m_object(object), m_previous(PDC_SelectObject(dc, object)) {}
    ~Selected()
    {
        // The earlier object goes back first, because GDI does not delete an object properly while
        // it is selected into a context.
        if (m_previous)
            PDC_SelectObject(m_dc, m_previous);
        DeleteObject(m_object);
    }
    // A copy would restore the selection and delete the same object a second time.
    Selected(const Selected&) = delete;
    Selected& operator=(const Selected&) = delete;

private:
    HDC m_dc;
    HGDIOBJ m_object;
    HGDIOBJ m_previous;
};

// The rectangle is taken by value, so the caller's own stays unchanged while DT_CALCRECT fits this
// one to the text.
void MeasureInto(TextState& state, RECT rect, UINT format)
{
    PDC_DrawText(state.dc, state.text, -1, &rect, format | DT_CALCRECT);
    state.lastHeight = rect.bottom - rect.top;
    state.lastEndX = rect.right;
    state.lastRect = rect;
}

void ReadMetrics(const TextState& state)
{
    if (state.metrics)
        PDC_GetTextMetrics(state.dc, state.metrics);
}

}  // namespace

LOGFONT StateFont(const TextState& state)
{
    LOGFONT font;
    // A negative lfHeight asks for the character height without internal leading. 10 points at 600
    // dots per inch give -(10 * 600) / 72 = -83, the division dropping the fraction.
    font.lfHeight = -(state.fontSize * PDC_GetDeviceCaps(state.dc, LOGPIXELSY)) / 72;
    font.lfWeight = (state.flags & PT_BOLD) ? FW_BOLD : FW_NORMAL;
    font.lfItalic = (state.flags & PT_ITALIC) ? 1 : 0;
    font.lfUnderline = (state.flags & PT_UNDERLINE) ? 1 : 0;
    font.lfStrikeOut = (state.flags & PT_STRIKEOUT) ? 1 : 0;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfOutPrecision = OUT_DEFAULT_PRECIS;
    font.lfClipPrecision = CLIP_STROKE_PRECIS;
    font.lfQuality = DEFAULT_QUALITY;
    font.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    const std::wstring& face = state.faceName.str();
    // A longer face name is cut so that the terminator written below still fits into lfFaceName.
    const size_t length = std::min<size_t>(face.size(), kMaxFaceNameLength);
    std::wmemcpy(font.lfFaceName, face.data(), length);
    font.lfFaceName[length] = L'\0';
    return font;
}

int FillBrushId(int fill)
{
    switch (fill) {
    case FILL_GREY:
        return GRAY_BRUSH;
    case FILL_LIGHT_GREY:
        return LTGRAY_BRUSH;
    case FILL_DARK_GREY:
        return DKGRAY_BRUSH;
    case FILL_BLACK:
        return BLACK_BRUSH;
    default:
        return NULL_BRUSH;
    }
}

int CPageRenderer::MeasureText(TextState& state, double lineSpacing)
{
    const LOGFONT description = StateFont(state);
    Selected font(state.dc, CreateFontIndirect(&description));
    RECT rect{state.x, state.y, state.rightLimit, state.bottomLimit};
    MeasureInto(state, rect, LayoutFormat(state.flags));
    ReadMetrics(state);
    // The result does not depend on the text: size 10 at spacing 1.2 gives 12. The measured height
    // is in state.lastHeight.
    return int(state.fontSize * lineSpacing);
}

int CPageRenderer::DrawText(TextState& state, double /*lineSpacing*/)
{
    // Empty text returns before anything is measured, so lastHeight, lastEndX and lastRect keep
    // the values of the text before it. Size 10 returns 20.
    if (state.text.IsEmpty())
        return 2 * state.fontSize;

    RECT rect{state.x, state.y, state.rightLimit, state.bottomLimit};
    const LOGFONT description = StateFont(state);
    Selected font(state.dc, CreateFontIndirect(&description));
    const UINT format = LayoutFormat(state.flags);

    // A bottomLimit of 0 means the height is open: the text is measured first and the rectangle
    // ends where the text does.
    if (state.bottomLimit == 0) {
        RECT needed = rect;
        PDC_DrawText(state.dc, state.text, -1, &needed, format | DT_CALCRECT);
        rect.bottom = needed.bottom;
        rect.right = needed.right;
    }
    // The fitted rectangle is kept for the measurement at the end, while shading, centring and
    // right alignment work across the full width up to rightLimit.
    const RECT kept = rect;
    rect.right = state.rightLimit;

    bool colourChanged = false;
    COLORREF previousColour = 0;
    if (state.flags & PT_SHADED) {
        // The filled rectangle has to come before the text, which it would otherwise cover. The
        // brush is a stock object, so it is put back without a guard that deletes it.
        const HGDIOBJ previousBrush = PDC_SelectObject(state.dc, GetStockObject(FillBrushId(state.fill)));
        PDC_Rectangle(state.dc, rect.left, rect.top, rect.right, rect.bottom);
        if (previousBrush)
            PDC_SelectObject(state.dc, previousBrush);
        if (state.fill == FILL_DARK_GREY || state.fill == FILL_BLACK) {
            previousColour = PDC_SetTextColor(state.dc, kWhite);
            colourChanged = true;
        }
    }

    PDC_DrawText(state.dc, state.text, -1, &rect, format);

    if (colourChanged)
        PDC_SetTextColor(state.dc, previousColour);

    // The drawing call's rectangle does not report the text's extent unless it measures, so the
    // text is measured once more for the state's last values.
    MeasureInto(state, kept, format);
    ReadMetrics(state);
    return rect.bottom - rect.top;
}

void CPageRenderer::DrawLine(TextState& state, int width)
{
    Selected pen(state.dc, CreatePen((state.lineStyle & LINE_DASHED) ? PS_DASH : PS_SOLID, width, RGB(0, 0, 0)));
    const POINT points[2] = {{state.x, state.y}, {state.rightLimit, state.bottomLimit}};
    PDC_Polyline(state.dc, points, 2);
}

void CPageRenderer::DrawBox(TextState& state, int width)
{
    Selected pen(state.dc, CreatePen((state.lineStyle & LINE_DASHED) ? PS_DASH : PS_SOLID, width, RGB(0, 0, 0)));
    const HGDIOBJ previousBrush = PDC_SelectObject(state.dc, GetStockObject(FillBrushId(state.fill)));
    PDC_Rectangle(state.dc, state.x, state.y, state.rightLimit, state.bottomLimit);
    if (previousBrush)
        PDC_SelectObject(state.dc, previousBrush);
}
