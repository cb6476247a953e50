/*
 * Draws lines, boxes and picture files on the printer chosen last, converting lengths from the
 * object's unit to printer pixels. The printer and its caps are looked up again for each drawing
 * or measuring call, so a new choice takes effect at once. Unit, line width and fill are kept in
 * the object and apply to the calls that follow. Drawing ends in DrawOnSheet, which gets a sheet,
 * lets the device draw and traces the call. Measuring a picture needs neither a sheet nor a
 * printer.
 */
#include "platform/printkit/PrintKitObject.h"

#include <algorithm>
#include <cmath>

#include "platform/imaging/PictureDecoder.h"
#include "platform/printkit/DeviceContext.h"
#include "platform/printkit/PrintKit.h"

namespace {

std::optional<PrintKitObjectTestHook>& TestHook()
{
    // Returned by reference, so the setter below assigns straight into this one shared value.
    static std::optional<PrintKitObjectTestHook> hook;
    return hook;
}

double LengthsPerInch(int unit)
{
    switch (unit) {
    case kUnitTwips:
        return 1440.0;
    case kUnitPoints:
        return 72.0;
    case kUnitInches:
        return 1.0;
    case kUnitMillimetres:
        return 25.4;
    case kUnitCentimetres:
        return 2.54;
    default:
        return 0.0;  // pixels: no conversion
    }
}

struct Printer {
    std::shared_ptr<DeviceContext> context;
    DeviceCaps caps;
};

Printer ChosenPrinter()
{
    // With no printer chosen the context is null and caps keep their defaults of 300 pixels per
    // inch, which is what measuring a picture then uses.
    Printer printer{FindDeviceContext(PDC_GetPrinterDC()), {}};
    if (printer.context)
        printer.caps = printer.context->Caps();
    return printer;
}

LONG Pixels(double length, double pixelsPerUnit)
{
    // Rounds to the nearest pixel, halves away from zero: 725 twips at 300 per inch are 151.04
    // pixels and become 151.
    return LONG(std::lround(length * pixelsPerUnit));
}

// Draws the call's drawing on the sheet open for it and traces the call;
// E_FAIL when no sheet could be had.
template <typename Draw>
HRESULT DrawOnSheet(const Printer& printer, KitCall& call, Draw draw)
{
    call.sheet = printer.context->SheetForDrawing();
    if (call.sheet)
        draw(*printer.context->Device());
    call.result = call.sheet ? S_OK : E_FAIL;
    printer.context->Trace(call);
    return call.result;
}

}  // namespace

double CPrintKitObject::PixelsPerUnit(int axisPixelsPerInch) const
{
    const double perInch = LengthsPerInch(m_unit);
    // At 300 pixels per inch a twip is 300 / 1440, about 0.208 pixel. For the pixel unit perInch
    // is 0, and the factor 1 leaves lengths as they are.
    return perInch > 0 ? axisPixelsPerInch / perInch : 1.0;
}

HRESULT CPrintKitObject::SetUnit(int unit)
{
    // LengthsPerInch gives 0 both for pixels and for unknown units, so pixels must be let through
    // by name.
    if (unit != kUnitPixels && LengthsPerInch(unit) <= 0)
        return E_INVALIDARG;
    m_unit = unit;
    return S_OK;
}

HRESULT CPrintKitObject::SetLineWidth(float width)
{
    m_lineWidth = std::max(0.0f, width);
    return S_OK;
}

HRESULT CPrintKitObject::SetFillStyle(int style)
{
    m_fillStyle = style;
    return S_OK;
}

HRESULT CPrintKitObject::SetFillColour(COLORREF colour)
{
    m_fillColour = colour;
    return S_OK;
}

HRESULT CPrintKitObject::GetVersion(int& version) const
{
    version = m_version;
    return S_OK;
}

CPrintKitObject::Scale CPrintKitObject::PixelScale(const DeviceCaps& caps) const
{
    return {PixelsPerUnit(caps.logPixelsX), PixelsPerUnit(caps.logPixelsY)};
}

LOGPEN CPrintKitObject::Pen(std::optional<COLORREF> colour) const
{
    // The width is already in printer pixels and is only rounded, not scaled by the unit: 0.4
    // becomes 0 and 1.6 becomes 2.
    return {PS_SOLID, LONG(std::lround(m_lineWidth)), colour.value_or(RGB(0, 0, 0))};
}

HRESULT CPrintKitObject::Line(float x1, float y1, float x2, float y2, std::optional<COLORREF> colour)
{
    const Printer printer = ChosenPrinter();
    if (!printer.context)
        return E_FAIL;
    const Scale scale = PixelScale(printer.caps);
    KitCall call;
    call.kind = KitCallKind::ObjectLine;
    call.rect = {Pixels(x1, scale.x), Pixels(y1, scale.y), Pixels(x2, scale.x), Pixels(y2, scale.y)};
    call.pen = Pen(colour);
    call.points = {{call.rect.left, call.rect.top}, {call.rect.right, call.rect.bottom}};
    return DrawOnSheet(printer, call, [&](PageDevice& device) { device.DrawPolyline(call.points, call.pen); });
}

HRESULT CPrintKitObject::Rectangle(float x1, float y1, float x2, float y2, std::optional<COLORREF> colour)
{
    const Printer printer = ChosenPrinter();
    if (!printer.context)
        return E_FAIL;
    const Scale scale = PixelScale(printer.caps);
    KitCall call;
    call.kind = KitCallKind::ObjectRectangle;
    // The corners may come in any order; sorting them first keeps left at or before right and top
    // at or above bottom.
    call.rect = {Pixels(std::min(x1, x2), scale.x), Pixels(std::min(y1, y2), scale.y),
                 Pixels(std::max(x1, x2), scale.x), Pixels(std::max(y1, y2), scale.y)};
    call.pen = Pen(colour);
    call.brush = m_fillStyle == kFillSolid ? LOGBRUSH{BS_SOLID, m_fillColour} : LOGBRUSH{BS_NULL, 0};
    return DrawOnSheet(printer, call,
                       [&](PageDevice& device) { device.DrawRectangle(call.rect, call.pen, call.brush); });
}

HRESULT CPrintKitObject::Picture(const CString& path, float x, float y, float& width, float& height,
                                 KitPictureMode mode)
{
    if (mode == KitPictureMode::Draw)
        return DrawPicture(path, x, y, width, height);
    const Printer printer = ChosenPrinter();
    const Scale scale = PixelScale(printer.caps);
    QSize size;
    const bool found = ReadPictureFileSize(path, size);
    // Dividing by the scale turns pixels back into the unit: 600 pixels at 300 per inch are 2
    // inches, or 2880 twips.
    width = found ? float(size.width() / scale.x) : 0.0f;
    height = found ? float(size.height() / scale.y) : 0.0f;
    if (printer.context) {
        KitCall call;
        call.kind = KitCallKind::ObjectPicture;
        call.text = path.str();
        call.flags = 1;
        call.bitmapSize = size;
        call.result = found ? S_OK : E_FAIL;
        printer.context->Trace(call);
    }
    return found ? S_OK : E_FAIL;
}

HRESULT CPrintKitObject::DrawPicture(const CString& path, float x, float y, float width, float height)
{
    const Printer printer = ChosenPrinter();
    if (!printer.context)
        return E_FAIL;
    const Scale scale = PixelScale(printer.caps);
    const LONG left = Pixels(x, scale.x), top = Pixels(y, scale.y);
    // One size not above 0 drops the other as well. The picture then prints one pixel to one
    // printer pixel, and the decode limits stay at their defaults.
    const bool ownSize = width <= 0 || height <= 0;
    // Decoded at the size it prints: a camera photo's pixels beyond that are never held.
    PictureDecodeLimits limits;
    if (!ownSize) {
        // A tiny size can round to 0, as 1 twip at 300 per inch does, so the limit is held at 1 or
        // more.
        limits.maxWidth = std::max(LONG(1), Pixels(width, scale.x));
        limits.maxHeight = std::max(LONG(1), Pixels(height, scale.y));
    }
    const CDecodedPicture picture = DecodePictureFile(path, limits);
    KitCall call;
    call.kind = KitCallKind::ObjectPicture;
    call.text = path.str();
    call.bitmapSize = picture.GetSize();
    call.rect = {left, top, left + (ownSize ? picture.GetWidth() : Pixels(width, scale.x)),
                 top + (ownSize ? picture.GetHeight() : Pixels(height, scale.y))};
    // Checked before DrawOnSheet, so a file that does not decode asks for no sheet but is still
    // traced.
    if (picture.IsNull()) {
        call.result = E_FAIL;
        printer.context->Trace(call);
        return call.result;
    }
    return DrawOnSheet(printer, call, [&](PageDevice& device) {
        device.DrawPicture(picture.GetImage(), picture.GetImage().rect(), call.rect);
    });
}

HRESULT CreatePrintKitObject(std::shared_ptr<CPrintKitObject>& object)
{
    const PrintKitObjectTestHook hook = TestHook().value_or(PrintKitObjectTestHook{});
    if (hook.failCreation) {
        // Clears whatever the caller's pointer held, so that a failure never leaves an earlier
        // object in it.
        object.reset();
        return E_FAIL;
    }
    object = std::make_shared<CPrintKitObject>(hook.version);
    return S_OK;
}

void SetPrintKitObjectTestHook(std::optional<PrintKitObjectTestHook> hook)
{
    TestHook() = hook;
}
