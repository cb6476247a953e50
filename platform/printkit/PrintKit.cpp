/*
 * Carries out kit calls on a DeviceContext looked up by its handle and passes drawing on to that
 * context's PageDevice. A drawing call asks SheetForDrawing for a sheet and leaves the device
 * alone when the answer is 0. Job and drawing calls that pass their first checks are recorded in a
 * KitCall and traced once the work is done. The selected objects and the text colour stay in the
 * context between calls, so drawing depends on what was selected earlier. Memory contexts serve as
 * bitmap sources and for measuring text; nothing is drawn on them.
 */
#include "platform/printkit/PrintKit.h"

#include <QCoreApplication>
#include <cwchar>

#include "platform/printkit/DeviceContext.h"
#include "platform/printkit/TextLayout.h"

namespace {

KitCall Call(KitCallKind kind, int sheet, int result)
{
    KitCall call;
    call.kind = kind;
    call.sheet = sheet;
    call.result = result;
    return call;
}

// Lifecycle calls are traced with the sheet open after them.
int Lifecycle(HDC dc, KitCallKind kind, bool (DeviceContext::*step)())
{
    const auto context = FindDeviceContext(dc);
    if (!context)
        return 0;
    const int result = ((*context).*step)() ? 1 : 0;
    context->Trace(Call(kind, context->OpenSheet(), result));
    return result;
}

const LOGFONT& SelectedFont(const DeviceContext& context)
{
    return context.font.object->font;
}

void ReleaseContextsAtExit()
{
    RemoveAllDeviceContexts();
}

BOOL Blit(HDC target, const RECT& to, HDC source, const QRect& from, DWORD rasterOperation, KitCallKind kind)
{
    const auto context = FindDeviceContext(target);
    const auto sourceContext = FindDeviceContext(source);
    if (!context || !sourceContext || !sourceContext->bitmap.object)
        return FALSE;
    const QImage& image = sourceContext->bitmap.object->bitmap;
    // Only a plain copy between non-empty rectangles draws. A mirrored target, with right at or
    // before left, is refused like an empty one.
    const bool drawable = rasterOperation == SRCCOPY && to.right > to.left && to.bottom > to.top && !from.isEmpty();
    // The sheet is asked for only when the copy can draw. A refused copy keeps sheet 0, returns
    // FALSE and is still traced below.
    const int sheet = drawable && context->GetKind() == DeviceContext::Kind::Printer ? context->SheetForDrawing() : 0;
    if (sheet)
        context->Device()->DrawPicture(image, from, to);
    KitCall call = Call(kind, sheet, sheet ? TRUE : FALSE);
    call.flags = rasterOperation;
    call.rect = to;
    // QRect::right() is the last column inside the rectangle, while this edge lies one past it, so
    // it is worked out from the width: left 10 and width 5 give 15, where right() would give 14.
    call.source = {from.left(), from.top(), from.left() + from.width(), from.top() + from.height()};
    call.bitmapSize = image.size();
    context->Trace(call);
    return call.result;
}

}  // namespace

HDC CreatePrinterDC(std::shared_ptr<PageDevice> device)
{
    // The static's initialiser runs once, at the first call, so the cleanup is registered no more
    // than once however many contexts are made. Qt runs post routines while the application object
    // is being destroyed.
    static const bool cleanupRegistered = [] {
        if (QCoreApplication::instance())
            qAddPostRoutine(ReleaseContextsAtExit);
        return true;
    }();
    (void)cleanupRegistered;
    if (!device)
        return nullptr;
    return AddDeviceContext(std::make_shared<DeviceContext>(DeviceContext::Kind::Printer, std::move(device)));
}

int PDC_GetDeviceCaps(HDC dc, int index)
{
    const auto context = FindDeviceContext(dc);
    if (!context)
        return 0;
    const DeviceCaps caps = context->Caps();
    switch (index) {
    case HORZRES:
        return caps.horzRes;
    case VERTRES:
        return caps.vertRes;
    case LOGPIXELSX:
        return caps.logPixelsX;
    case LOGPIXELSY:
        return caps.logPixelsY;
    case BITSPIXEL:
        return caps.bitsPixel;
    // The colour depth is reported in BITSPIXEL alone, with a single plane.
    case PLANES:
        return 1;
    default:
        return 0;
    }
}

int PDC_StartDoc(HDC dc, const DOCINFO* document)
{
    const auto context = FindDeviceContext(dc);
    if (!context)
        return 0;
    // A missing block or name becomes an empty name, because a std::wstring must not be built from
    // a null pointer.
    const std::wstring name = document && document->lpszDocName ? document->lpszDocName : L"";
    KitCall call = Call(KitCallKind::StartDoc, 0, context->StartDoc(name));
    call.text = name;
    context->Trace(call);
    return call.result;
}

int PDC_StartPage(HDC dc)
{
    return Lifecycle(dc, KitCallKind::StartPage, &DeviceContext::StartPage);
}

int PDC_EndPage(HDC dc)
{
    return Lifecycle(dc, KitCallKind::EndPage, &DeviceContext::EndPage);
}

int PDC_EndDoc(HDC dc)
{
    return Lifecycle(dc, KitCallKind::EndDoc, &DeviceContext::EndDoc);
}

std::wstring GetJobFailure(HDC dc)
{
    const auto context = FindDeviceContext(dc);
    return context ? context->JobFailure() : std::wstring();
}

int PDC_AbortDoc(HDC dc)
{
    return Lifecycle(dc, KitCallKind::AbortDoc, &DeviceContext::AbortDoc);
}

int PDC_DrawText(HDC dc, const wchar_t* text, int length, RECT* rect, UINT format)
{
    const auto context = FindDeviceContext(dc);
    if (!context || !context->Device() || !text || !rect)
        return 0;
    // Any negative length, not just -1, means the text runs up to its terminator. With a length of
    // 0 or more the text is taken as given and needs no terminator.
    const std::wstring_view shown(text, length < 0 ? std::wcslen(text) : size_t(length));
    const LOGFONT& font = SelectedFont(*context);
    const FontMeasure& measure = context->Device()->MeasureFont(font);
    // One layout serves both measuring and drawing, so text measured with DT_CALCRECT and then
    // drawn with the same font, rectangle and other flags breaks into the same lines.
    TextLayout layout = LayoutText(shown, *rect, format, measure);

    // The result is the layout height whether or not anything is drawn, so memory contexts can
    // measure text too.
    KitCall call = Call(KitCallKind::DrawText, 0, layout.height);
    call.text = std::wstring(shown);
    call.flags = format;
    // Copied before DT_CALCRECT can overwrite the caller's rectangle; resultRect below records it
    // afterwards, so the trace holds both.
    call.rect = *rect;
    call.font = font;
    call.textColor = context->textColor;
    if (format & DT_CALCRECT) {
        *rect = layout.needed;
    } else if (context->GetKind() == DeviceContext::Kind::Printer && !layout.lines.empty()) {
        call.sheet = context->SheetForDrawing();
        if (call.sheet) {
            TextDrawing drawing;
            // This points into layout, so the lines may be moved into the trace record only after
            // the device has drawn them.
            drawing.lines = &layout.lines;
            drawing.font = font;
            drawing.ascent = measure.Metrics().tmAscent;
            drawing.colour = context->textColor;
            if (!(format & DT_NOCLIP))
                drawing.clip = *rect;
            context->Device()->DrawText(drawing);
        }
    }
    call.resultRect = *rect;
    call.lines = std::move(layout.lines);
    context->Trace(call);
    return call.result;
}

BOOL PDC_Rectangle(HDC dc, int left, int top, int right, int bottom)
{
    const auto context = FindDeviceContext(dc);
    if (!context || context->GetKind() != DeviceContext::Kind::Printer)
        return FALSE;
    // The call is traced even when no sheet could be had; it then carries sheet 0 and FALSE, and
    // the device is not touched.
    KitCall call = Call(KitCallKind::Rectangle, context->SheetForDrawing(), FALSE);
    call.rect = {left, top, right, bottom};
    call.pen = context->pen.object->pen;
    call.brush = context->brush.object->brush;
    if (call.sheet) {
        context->Device()->DrawRectangle(call.rect, call.pen, call.brush);
        call.result = TRUE;
    }
    context->Trace(call);
    return call.result;
}

BOOL PDC_Polyline(HDC dc, const POINT* points, int count)
{
    const auto context = FindDeviceContext(dc);
    // A line needs two points. These refusals return before a sheet is asked for and leave no
    // trace.
    if (!context || context->GetKind() != DeviceContext::Kind::Printer || !points || count < 2)
        return FALSE;
    KitCall call = Call(KitCallKind::Polyline, context->SheetForDrawing(), FALSE);
    call.points.assign(points, points + count);
    call.pen = context->pen.object->pen;
    if (call.sheet) {
        context->Device()->DrawPolyline(call.points, call.pen);
        call.result = TRUE;
    }
    context->Trace(call);
    return call.result;
}

HGDIOBJ PDC_SelectObject(HDC dc, HGDIOBJ object)
{
    const auto context = FindDeviceContext(dc);
    auto found = FindGdiObject(object);
    if (!context || !found)
        return nullptr;
    // The object's kind picks the slot, so selecting a pen leaves the font, brush and bitmap as
    // they were.
    DeviceContext::Selection* slot = nullptr;
    switch (found->kind) {
    case GdiObject::Kind::Font:
        slot = &context->font;
        break;
    case GdiObject::Kind::Pen:
        slot = &context->pen;
        break;
    case GdiObject::Kind::Brush:
        slot = &context->brush;
        break;
    case GdiObject::Kind::Bitmap:
        if (context->GetKind() != DeviceContext::Kind::Memory)
            return nullptr;
        slot = &context->bitmap;
        break;
    }
    // Read before the slot is overwritten, so that the caller can select the earlier object again
    // when done.
    const HGDIOBJ previous = slot->handle;
    *slot = {object, std::move(found)};
    return previous;
}

COLORREF PDC_SetTextColor(HDC dc, COLORREF colour)
{
    const auto context = FindDeviceContext(dc);
    if (!context)
        return CLR_INVALID;
    const COLORREF previous = context->textColor;
    context->textColor = colour;
    return previous;
}

BOOL PDC_GetTextMetrics(HDC dc, TEXTMETRIC* metrics)
{
    const auto context = FindDeviceContext(dc);
    // A memory context made without a valid source context has no device, and so no font measure
    // to ask.
    if (!context || !context->Device() || !metrics)
        return FALSE;
    *metrics = context->Device()->MeasureFont(SelectedFont(*context)).Metrics();
    return TRUE;
}

HDC PDC_CreateCompatibleDC(HDC dc)
{
    const auto context = FindDeviceContext(dc);
    // The new context shares the device of dc, so text measured on it gets the same metrics as on
    // the printer. An unknown or null dc gives a context without a device, which can still hold a
    // bitmap to copy from.
    return AddDeviceContext(
        std::make_shared<DeviceContext>(DeviceContext::Kind::Memory, context ? context->SharedDevice() : nullptr));
}

BOOL PDC_StretchBlt(HDC target, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                    int sourceWidth, int sourceHeight, DWORD rasterOperation)
{
    // Position and size become edges: x 100 and width 50 give left 100 and right 150. A negative
    // width puts right before left, which Blit refuses.
    return Blit(target, {x, y, x + width, y + height}, source, QRect(sourceX, sourceY, sourceWidth, sourceHeight),
                rasterOperation, KitCallKind::StretchBlt);
}

BOOL PDC_BitBlt(HDC target, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                DWORD rasterOperation)
{
    // The source takes the target's width and height, so one bitmap pixel covers one printer
    // pixel.
    return Blit(target, {x, y, x + width, y + height}, source, QRect(sourceX, sourceY, width, height), rasterOperation,
                KitCallKind::BitBlt);
}
