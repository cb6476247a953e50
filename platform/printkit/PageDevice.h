// A page device behind a printer device context: where the sheets of a print
// job go. The kit drives it in a sound order whatever its callers do: a
// document is begun with its first sheet (a job without sheets never reaches
// the device), then sheets and drawing on the current sheet, then the
// document is finished or discarded.
#pragma once

#include <QImage>
#include <QRect>
#include <optional>
#include <string>
#include <vector>

#include "platform/printkit/FontMeasure.h"
#include "platform/printkit/GdiTypes.h"
#include "platform/printkit/KitCall.h"
#include "platform/printkit/TextLayout.h"

struct DeviceCaps {
    int horzRes = 2400;
    int vertRes = 3300;
    int logPixelsX = 300;
    int logPixelsY = 300;
    int bitsPixel = 24;
};

// Laid-out text to draw, in printer pixels.
struct TextDrawing {
    const std::vector<TextLine>* lines = nullptr;
    LOGFONT font;
    int ascent = 0;
    COLORREF colour = 0;
    std::optional<RECT> clip;
};

class PageDevice {
public:
    virtual ~PageDevice() = default;

    virtual DeviceCaps Caps() const = 0;
    virtual const FontMeasure& MeasureFont(const LOGFONT& font) = 0;

    // False when the output cannot be made; the job then draws nothing.
    virtual bool BeginDocument(const std::wstring& name) = 0;
    virtual bool BeginSheet() = 0;
    // True when the document reached its output whole: the printer took it,
    // or the file was written to its last byte and put in place.
    virtual bool FinishDocument() = 0;
    virtual void DiscardDocument() = 0;
    // Why the last document failed (begun, a sheet, finished), naming its
    // file or printer; empty when it did not fail or the device cannot say.
    virtual std::wstring FailureText() const { return {}; }

    virtual void DrawText(const TextDrawing& text) = 0;
    virtual void DrawRectangle(const RECT& corners, const LOGPEN& pen, const LOGBRUSH& brush) = 0;
    virtual void DrawPolyline(const std::vector<POINT>& points, const LOGPEN& pen) = 0;
    virtual void DrawPicture(const QImage& image, const QRect& source, const RECT& target) = 0;

    // Every kit call made on a device context of this device.
    virtual void Trace(const KitCall&) {}
};
