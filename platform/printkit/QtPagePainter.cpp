/*
 * Turns the kit's drawing calls into QPainter calls, with small helpers that translate its
 * colours, pens, brushes and rectangles. Text arrives already laid out, so PaintText walks its
 * lines and runs without breaking them again. Shapes set the pen they need on each call and leave
 * it set, while the font, pen and clip of a text are undone afterwards.
 */
#include "platform/printkit/QtPagePainter.h"

#include <QFontMetricsF>
#include <QPolygonF>
#include <algorithm>

namespace {

QColor ColourOf(COLORREF colour)
{
    return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

QPen PenOf(const LOGPEN& pen)
{
    if (pen.lopnStyle == PS_NULL)
        return QPen(Qt::NoPen);
    // At least 1, because Qt draws a pen of width 0 one device pixel wide whatever the transform,
    // which is a hairline on a fine printer.
    QPen qpen(ColourOf(pen.lopnColor), std::max<LONG>(1, pen.lopnWidth));
    switch (pen.lopnStyle) {
    case PS_DASH:
        qpen.setStyle(Qt::DashLine);
        break;
    case PS_DOT:
        qpen.setStyle(Qt::DotLine);
        break;
    case PS_DASHDOT:
        qpen.setStyle(Qt::DashDotLine);
        break;
    case PS_DASHDOTDOT:
        qpen.setStyle(Qt::DashDotDotLine);
        break;
    default:
        qpen.setStyle(Qt::SolidLine);
        break;
    }
    qpen.setCapStyle(Qt::FlatCap);
    qpen.setJoinStyle(Qt::MiterJoin);
    return qpen;
}

QBrush BrushOf(const LOGBRUSH& brush)
{
    return brush.lbStyle == BS_NULL ? QBrush(Qt::NoBrush) : QBrush(ColourOf(brush.lbColor));
}

QRectF RectOf(const RECT& rect)
{
    // The size is the plain difference of the edges: left 10 and right 110 give a width of 100.
    return QRectF(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

// Qt paints a tab to a stop that grows with the device's resolution, but
// measures it (as the layout did) at the screen's: a text holding tabs is
// painted piece by piece, each piece where the measure puts it.
void DrawRun(QPainter& painter, const QFont& font, const QPointF& at, const QString& text)
{
    if (!text.contains(QLatin1Char('\t'))) {
        painter.drawText(at, text);
        return;
    }
    const QFontMetricsF metrics(font);
    // For "A", tab, "B" the first pass paints "A" at the start; the second paints "B" at the
    // measured advance of "A" plus the tab. Adjacent tabs give empty pieces, which are skipped.
    for (qsizetype start = 0; start <= text.size();) {
        const qsizetype tab = text.indexOf(QLatin1Char('\t'), start);
        const qsizetype end = tab < 0 ? text.size() : tab;
        if (end > start)
            painter.drawText(QPointF(at.x() + metrics.horizontalAdvance(text.left(start)), at.y()),
                             text.mid(start, end - start));
        if (tab < 0)
            break;
        start = tab + 1;
    }
}

}  // namespace

void PaintText(QPainter& painter, const TextDrawing& text, const QFont& font)
{
    if (!text.lines)
        return;
    painter.save();
    painter.setFont(font);
    painter.setPen(ColourOf(text.colour));
    if (text.clip)
        painter.setClipRect(RectOf(*text.clip), Qt::IntersectClip);
    // Qt places text by its baseline, so the ascent is added to the line's top: top 100 and ascent
    // 40 paint at y 140.
    for (const TextLine& line : *text.lines)
        for (const TextRun& run : line.runs)
            DrawRun(painter, font, QPointF(run.x, line.top + text.ascent), QString::fromStdWString(run.text));
    painter.restore();
}

void PaintRectangle(QPainter& painter, const RECT& corners, const LOGPEN& pen, const LOGBRUSH& brush)
{
    painter.setPen(PenOf(pen));
    painter.setBrush(BrushOf(brush));
    painter.drawRect(RectOf(corners));
}

void PaintPolyline(QPainter& painter, const std::vector<POINT>& points, const LOGPEN& pen)
{
    QPolygonF line;
    for (const POINT& point : points)
        line << QPointF(point.x, point.y);
    painter.setPen(PenOf(pen));
    painter.drawPolyline(line);
}

void PaintPicture(QPainter& painter, const QImage& image, const QRect& source, const RECT& target)
{
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(RectOf(target), image, QRectF(source));
}
