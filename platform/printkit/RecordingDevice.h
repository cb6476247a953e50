// A page device for tests: keeps every kit call made on its contexts, counts
// sheets and documents, and measures text with the fixed metrics of
// FixedFontMeasure.h, so that every position and page break can be worked
// out by hand (unless a test chooses other fonts). Its caps default to the
// printable area of the Qt device.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/printkit/FixedFontMeasure.h"
#include "platform/printkit/PageDevice.h"

// A picture that reached a sheet, with a small copy of the pixels drawn
// (at most 64 pixels a side, its shape kept) to tell which way it stands.
struct RecordedPicture {
    RECT target;
    QImage thumbnail;
};

class RecordingDevice : public PageDevice {
public:
    explicit RecordingDevice(DeviceCaps caps = {});

    // Every call, in order.
    const std::vector<KitCall>& Calls() const { return m_calls; }
    std::vector<KitCall> CallsOf(KitCallKind kind) const;
    // The DrawText calls that drew (not the measuring ones), optionally of one sheet only.
    std::vector<KitCall> DrawnTexts(int sheet = 0) const;
    // Every picture drawn on a sheet, in order.
    const std::vector<RecordedPicture>& Pictures() const { return m_pictures; }
    void ClearCalls()
    {
        m_calls.clear();
        m_pictures.clear();
    }

    // Documents that reached the device and were finished or thrown away.
    int DocumentsPrinted() const { return m_printed; }
    int DocumentsDiscarded() const { return m_discarded; }
    // The sheets of the last document that reached the device.
    int SheetCount() const { return m_sheets; }
    // Every drawing that reached a sheet: text lines, rectangles, polylines, pictures.
    int DrawingsOnSheet(int sheet) const;

    // Tests may ask for a device that cannot make its output, or that fails
    // to finish its next document, saying why.
    void FailNextDocument() { m_failNext = true; }
    void FailNextFinish(std::wstring why) { m_failFinish = std::move(why); }
    // Measures text with these fonts from now on: a test that looks at a page
    // as it prints (what covers what) measures with the printer's own fonts.
    void MeasureFontsWith(FontMeasureCache::Factory factory) { m_fonts = FontMeasureCache(std::move(factory)); }

    DeviceCaps Caps() const override { return m_caps; }
    const FontMeasure& MeasureFont(const LOGFONT& font) override { return m_fonts.Get(font); }
    bool BeginDocument(const std::wstring& name) override;
    bool BeginSheet() override;
    bool FinishDocument() override;
    void DiscardDocument() override;
    std::wstring FailureText() const override { return m_failure; }
    void DrawText(const TextDrawing& text) override;
    void DrawRectangle(const RECT& corners, const LOGPEN& pen, const LOGBRUSH& brush) override;
    void DrawPolyline(const std::vector<POINT>& points, const LOGPEN& pen) override;
    void DrawPicture(const QImage& image, const QRect& source, const RECT& target) override;
    void Trace(const KitCall& call) override { m_calls.push_back(call); }

private:
    void CountDrawing();

    DeviceCaps m_caps;
    FontMeasureCache m_fonts;
    std::vector<KitCall> m_calls;
    std::vector<RecordedPicture> m_pictures;
    std::vector<int> m_drawingsPerSheet;
    bool m_open = false;
    bool m_failNext = false;
    std::optional<std::wstring> m_failFinish;
    std::wstring m_failure;
    int m_sheets = 0;
    int m_printed = 0;
    int m_discarded = 0;
};
