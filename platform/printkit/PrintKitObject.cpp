#include "platform/printkit/PrintKitObject.h"

#include <algorithm>
#include <cmath>

#include "platform/imaging/PictureDecoder.h"
#include "platform/printkit/DeviceContext.h"
#include "platform/printkit/PrintKit.h"

namespace {

std::optional<PrintKitObjectTestHook>& TestHook()
{
    static std::optional<PrintKitObjectTestHook> hook;
    return hook;
}

double LengthsPerInch(int unit)
{
    switch (unit) {
    case kUnitTwips: return 1440.0;
    case kUnitPoints: return 72.0;
    case kUnitInches: return 1.0;
    case kUnitMillimetres: return 25.4;
    case kUnitCentimetres: return 2.54;
    default: return 0.0; // pixels: no conversion
    }
}

struct Printer {
    std::shared_ptr<DeviceContext> context;
    DeviceCaps caps;
};

Printer ChosenPrinter()
{
    Printer printer{FindDeviceContext(PDC_GetPrinterDC()), {}};
    if (printer.context)
        printer.caps = printer.context->Caps();
    return printer;
}

LONG Pixels(double length, double pixelsPerUnit)
{
    return LONG(std::lround(length * pixelsPerUnit));
}

} // namespace

double CPrintKitObject::PixelsPerUnit(int axisPixelsPerInch) const
{
    const double perInch = LengthsPerInch(m_unit);
    return perInch > 0 ? axisPixelsPerInch / perInch : 1.0;
}

HRESULT CPrintKitObject::SetUnit(int unit)
{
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

HRESULT CPrintKitObject::Line(float x1, float y1, float x2, float y2, std::optional<COLORREF> colour)
{
    const Printer printer = ChosenPrinter();
    if (!printer.context)
        return E_FAIL;
    const double perX = PixelsPerUnit(printer.caps.logPixelsX), perY = PixelsPerUnit(printer.caps.logPixelsY);
    KitCall call;
    call.kind = KitCallKind::ObjectLine;
    call.rect = {Pixels(x1, perX), Pixels(y1, perY), Pixels(x2, perX), Pixels(y2, perY)};
    call.pen = {PS_SOLID, LONG(std::lround(m_lineWidth)), colour.value_or(RGB(0, 0, 0))};
    call.points = {{call.rect.left, call.rect.top}, {call.rect.right, call.rect.bottom}};
    call.sheet = printer.context->SheetForDrawing();
    if (call.sheet)
        printer.context->Device()->DrawPolyline(call.points, call.pen);
    call.result = call.sheet ? S_OK : E_FAIL;
    printer.context->Trace(call);
    return call.result;
}

HRESULT CPrintKitObject::Rectangle(float x1, float y1, float x2, float y2, std::optional<COLORREF> colour)
{
    const Printer printer = ChosenPrinter();
    if (!printer.context)
        return E_FAIL;
    const double perX = PixelsPerUnit(printer.caps.logPixelsX), perY = PixelsPerUnit(printer.caps.logPixelsY);
    KitCall call;
    call.kind = KitCallKind::ObjectRectangle;
    call.rect = {Pixels(std::min(x1, x2), perX), Pixels(std::min(y1, y2), perY), Pixels(std::max(x1, x2), perX),
                 Pixels(std::max(y1, y2), perY)};
    call.pen = {PS_SOLID, LONG(std::lround(m_lineWidth)), colour.value_or(RGB(0, 0, 0))};
    call.brush = m_fillStyle == kFillSolid ? LOGBRUSH{BS_SOLID, m_fillColour} : LOGBRUSH{BS_NULL, 0};
    call.sheet = printer.context->SheetForDrawing();
    if (call.sheet)
        printer.context->Device()->DrawRectangle(call.rect, call.pen, call.brush);
    call.result = call.sheet ? S_OK : E_FAIL;
    printer.context->Trace(call);
    return call.result;
}

HRESULT CPrintKitObject::Picture(const CString& path, float x, float y, float& width, float& height,
                                 KitPictureMode mode)
{
    if (mode == KitPictureMode::Draw)
        return DrawPicture(path, x, y, width, height);
    const Printer printer = ChosenPrinter();
    QSize size;
    const bool found = ReadPictureFileSize(path, size);
    width = found ? float(size.width() / PixelsPerUnit(printer.caps.logPixelsX)) : 0.0f;
    height = found ? float(size.height() / PixelsPerUnit(printer.caps.logPixelsY)) : 0.0f;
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
    const CDecodedPicture picture = DecodePictureFile(path);
    const double perX = PixelsPerUnit(printer.caps.logPixelsX), perY = PixelsPerUnit(printer.caps.logPixelsY);
    const LONG left = Pixels(x, perX), top = Pixels(y, perY);
    const bool ownSize = width <= 0 || height <= 0;
    KitCall call;
    call.kind = KitCallKind::ObjectPicture;
    call.text = path.str();
    call.bitmapSize = picture.GetSize();
    call.rect = {left, top, left + (ownSize ? picture.GetWidth() : Pixels(width, perX)),
                 top + (ownSize ? picture.GetHeight() : Pixels(height, perY))};
    call.sheet = picture.IsNull() ? 0 : printer.context->SheetForDrawing();
    if (call.sheet)
        printer.context->Device()->DrawPicture(picture.GetImage(), picture.GetImage().rect(), call.rect);
    call.result = call.sheet ? S_OK : E_FAIL;
    printer.context->Trace(call);
    return call.result;
}

HRESULT CreatePrintKitObject(std::shared_ptr<CPrintKitObject>& object)
{
    const PrintKitObjectTestHook hook = TestHook().value_or(PrintKitObjectTestHook{});
    if (hook.failCreation) {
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
