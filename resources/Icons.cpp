/*
 * Draws the program's icons with QPainter, without loading picture files. Each icon function takes
 * a transparent pixmap from Canvas, paints on it in pixel coordinates and wraps it in a QIcon. The
 * coordinates are fixed for the canvas size, 16 for the two buttons and 64 for the application
 * icon, so a new size needs new coordinates.
 */
#include "resources/Icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

QPixmap Canvas(int size = 16)
{
    QPixmap pixmap(size, size);
    // A new QPixmap holds undefined pixels, so it has to be cleared before painting.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

}  // namespace

// A speech balloon with three lines of text.
QIcon CommentButtonIcon()
{
    QPixmap pixmap = Canvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath balloon;
    balloon.addRoundedRect(QRectF(1.5, 1.5, 13, 9.5), 2, 2);
    balloon.moveTo(4, 11);
    balloon.lineTo(4, 14.5);
    balloon.lineTo(7.5, 11);
    p.setPen(QPen(QColor(40, 60, 120), 1));
    p.setBrush(QColor(255, 250, 205));
    // simplified() merges the body and the tail into one outline; without it, the border line
    // would run between them at y = 11.
    p.drawPath(balloon.simplified());
    p.setPen(QPen(QColor(40, 60, 120), 1));
    // Lines at y = 4.5, 6.5 and 8.5: the half keeps a one-pixel pen inside a single pixel row.
    for (int y = 4; y <= 8; y += 2)
        p.drawLine(QPointF(4, y + 0.5), QPointF(12, y + 0.5));
    return QIcon(pixmap);
}

// "abc" over a green tick.
QIcon SpellCheckButtonIcon()
{
    QPixmap pixmap = Canvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(8);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(20, 20, 20));
    p.drawText(QRectF(0, 0, 16, 8), Qt::AlignCenter, QStringLiteral("abc"));
    p.setPen(QPen(QColor(0, 140, 40), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(3, 11), QPointF(6.5, 14), QPointF(13, 8.5)}));
    return QIcon(pixmap);
}

// A house with a clipboard tick, for the window.
QIcon ApplicationIcon()
{
    QPixmap pixmap = Canvas(64);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 50, 90), 3));
    p.setBrush(QColor(200, 220, 240));
    p.drawPolygon(QPolygonF({QPointF(8, 30), QPointF(32, 8), QPointF(56, 30), QPointF(50, 30), QPointF(50, 56),
                             QPointF(14, 56), QPointF(14, 30)}));
    p.setPen(QPen(QColor(0, 140, 40), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(22, 40), QPointF(30, 48), QPointF(44, 32)}));
    return QIcon(pixmap);
}
