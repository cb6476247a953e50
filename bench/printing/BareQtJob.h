// The anchor of the printing benches: the pages a report printed, drawn again
// by a bare Qt program. A report is printed once through a recording page
// device that passes every call on to the Qt printer device and keeps what
// reached the sheets (text runs with their fonts, rectangles, lines and where
// each picture went); the bare job then opens a PDF writer at the same
// resolution and draws the same runs with QPainter, decoding each picture
// from its file at the size it is drawn, as a hand-written Qt program would.
#pragma once

#include <QString>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/printkit/PageDevice.h"

struct BareRun {
    int font = 0;  // index into BarePages::fonts
    int x = 0, baseline = 0;
    QString text;
};

struct BareShape {
    enum Kind { Rectangle, Line, Picture } kind = Rectangle;
    std::vector<POINT> points;  // the rectangle's two corners, or the line's points
    RECT target{};              // a picture's place
};

struct BareSheet {
    std::vector<BareRun> runs;
    std::vector<BareShape> shapes;
};

struct BarePages {
    std::vector<LOGFONT> fonts;
    std::vector<BareSheet> sheets;
    int Pictures() const;
};

// Passes every call on to `inner` and keeps the drawing in `pages`.
class RecordingTeeDevice : public PageDevice {
public:
    RecordingTeeDevice(std::shared_ptr<PageDevice> inner, BarePages& pages) : m_inner(std::move(inner)), m_pages(pages)
    {
    }

    DeviceCaps Caps() const override { return m_inner->Caps(); }
    const FontMeasure& MeasureFont(const LOGFONT& font) override { return m_inner->MeasureFont(font); }
    bool BeginDocument(const std::wstring& name) override;
    bool BeginSheet() override;
    bool FinishDocument() override { return m_inner->FinishDocument(); }
    void DiscardDocument() override { m_inner->DiscardDocument(); }
    void DrawText(const TextDrawing& text) override;
    void DrawRectangle(const RECT& corners, const LOGPEN& pen, const LOGBRUSH& brush) override;
    void DrawPolyline(const std::vector<POINT>& points, const LOGPEN& pen) override;
    void DrawPicture(const QImage& image, const QRect& source, const RECT& target) override;

private:
    int FontIndex(const LOGFONT& font);

    std::shared_ptr<PageDevice> m_inner;
    BarePages& m_pages;
    std::map<std::string, int> m_fontIndex;
};

// Draws the pages into a PDF file at `path`; the n-th picture is decoded from
// pictureFiles[n % size]. Returns the sheets drawn.
int DrawBarePages(const BarePages& pages, const QString& path, const std::vector<QString>& pictureFiles);
