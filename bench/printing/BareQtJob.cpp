/*
 * Records what a print job draws and then draws it again with plain Qt. The recording half passes
 * each call to the inner device and files the drawing under the newest sheet, while the fonts
 * gather in one list that all sheets share. The drawing half walks the sheets in order into a PDF,
 * finding fonts by index and taking the picture files in turn.
 */
#include "bench/printing/BareQtJob.h"

#include <QImageReader>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "platform/printkit/QtFontMeasure.h"

int BarePages::Pictures() const
{
    int count = 0;
    for (const BareSheet& sheet : sheets)
        for (const BareShape& shape : sheet.shapes)
            count += shape.kind == BareShape::Picture;
    return count;
}

bool RecordingTeeDevice::BeginDocument(const std::wstring& name)
{
    // Only the sheets start over; the fonts and their index stay together, so numbers already
    // given out still fit the list.
    m_pages.sheets.clear();
    return m_inner->BeginDocument(name);
}

bool RecordingTeeDevice::BeginSheet()
{
    m_pages.sheets.emplace_back();
    return m_inner->BeginSheet();
}

int RecordingTeeDevice::FontIndex(const LOGFONT& font)
{
    // The font's raw bytes are the key, so two fonts share an entry only when every byte matches.
    // A new key gets the list's present size as its index: 0 for the first font, 1 for the second.
    const std::string key(reinterpret_cast<const char*>(&font), sizeof font);
    const auto [at, added] = m_fontIndex.emplace(key, int(m_pages.fonts.size()));
    if (added)
        m_pages.fonts.push_back(font);
    return at->second;
}

void RecordingTeeDevice::DrawText(const TextDrawing& text)
{
    m_inner->DrawText(text);
    // With no sheet begun there is no back() to add to, so the text is passed on but not kept.
    if (m_pages.sheets.empty() || !text.lines)
        return;
    const int font = FontIndex(text.font);
    for (const TextLine& line : *text.lines)
        for (const TextRun& run : line.runs)
            m_pages.sheets.back().runs.push_back(
                {font, run.x, line.top + text.ascent, QString::fromStdWString(run.text)});
}

void RecordingTeeDevice::DrawRectangle(const RECT& corners, const LOGPEN& pen, const LOGBRUSH& brush)
{
    m_inner->DrawRectangle(corners, pen, brush);
    if (!m_pages.sheets.empty())
        m_pages.sheets.back().shapes.push_back(
            {BareShape::Rectangle, {{corners.left, corners.top}, {corners.right, corners.bottom}}, {}});
}

void RecordingTeeDevice::DrawPolyline(const std::vector<POINT>& points, const LOGPEN& pen)
{
    m_inner->DrawPolyline(points, pen);
    if (!m_pages.sheets.empty())
        m_pages.sheets.back().shapes.push_back({BareShape::Line, points, {}});
}

void RecordingTeeDevice::DrawPicture(const QImage& image, const QRect& source, const RECT& target)
{
    m_inner->DrawPicture(image, source, target);
    if (!m_pages.sheets.empty())
        m_pages.sheets.back().shapes.push_back({BareShape::Picture, {}, target});
}

namespace {

void DrawShape(QPainter& painter, const BareShape& shape, const QString& pictureFile)
{
    switch (shape.kind) {
    case BareShape::Rectangle:
        // A RECT's right and bottom edges lie outside it, but a QRect includes both its corners,
        // hence the minus 1: left 10 and right 110 become 10 to 109, a width of 100.
        painter.drawRect(
            QRect(QPoint(shape.points[0].x, shape.points[0].y), QPoint(shape.points[1].x - 1, shape.points[1].y - 1)));
        break;
    case BareShape::Line: {
        QPolygon line;
        for (const POINT& point : shape.points)
            line << QPoint(point.x, point.y);
        painter.drawPolyline(line);
        break;
    }
    case BareShape::Picture: {
        const QRect target(QPoint(shape.target.left, shape.target.top),
                           QPoint(shape.target.right - 1, shape.target.bottom - 1));
        QImageReader reader(pictureFile);
        // Must come before read(), so that the JPEG decoder can shrink the picture while decoding
        // it.
        reader.setScaledSize(target.size());
        painter.drawImage(target, reader.read());
        break;
    }
    }
}

}  // namespace

int DrawBarePages(const BarePages& pages, const QString& path, const std::vector<QString>& pictureFiles)
{
    QPdfWriter pdf(path);
    pdf.setResolution(300);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter painter(&pdf);
    std::vector<QFont> fonts;
    for (const LOGFONT& font : pages.fonts)
        fonts.push_back(QFontFromLogFont(font));
    size_t picture = 0;
    for (size_t i = 0; i < pages.sheets.size(); ++i) {
        if (i)
            pdf.newPage();
        const BareSheet& sheet = pages.sheets[i];
        int font = -1;
        for (const BareRun& run : sheet.runs) {
            if (run.font != font)
                painter.setFont(fonts[size_t(font = run.font)]);
            painter.drawText(QPoint(run.x, run.baseline), run.text);
        }
        for (const BareShape& shape : sheet.shapes) {
            // The count runs on across sheets and wraps: with 100 files, picture 100 takes file 0
            // again. With no files the name stays empty, the read gives a null image and nothing
            // is drawn.
            const QString file = shape.kind == BareShape::Picture && !pictureFiles.empty()
                                     ? pictureFiles[picture++ % pictureFiles.size()]
                                     : QString();
            DrawShape(painter, shape, file);
        }
    }
    painter.end();
    return int(pages.sheets.size());
}
