/*
 * Paints one picture, or a centred notice while there is none. The setters store their value and
 * ask for a repaint, and paintEvent makes every layout decision from the current widget size.
 */
#include "editor/step/BitmapCtrl.h"

#include <QPainter>

CBitmapCtrl::CBitmapCtrl(QWidget* parent) : QWidget(parent)
{
}

void CBitmapCtrl::SetBitmap(const QImage& picture)
{
    m_picture = picture;
    update();
}

void CBitmapCtrl::FreeBitmap()
{
    m_picture = QImage();
    update();
}

void CBitmapCtrl::SetNotice(const CString& text)
{
    m_strNotice = text;
    update();
}

void CBitmapCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    if (!m_picture.isNull()) {
        // Less one pixel each way, from the top left.
        const QSize own(m_picture.width() - 1, m_picture.height() - 1);
        const QRect source(QPoint(0, 0), own);
        // Both sides must fit, otherwise the picture is shrunk. A 401 x 301 picture counts as 400
        // x 300 and in a 200 x 200 control is drawn at 200 x 150.
        if (own.width() <= width() && own.height() <= height()) {
            painter.drawImage(QPoint(0, 0), m_picture, source);
            return;
        }
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(QPoint(0, 0), own.scaled(size(), Qt::KeepAspectRatio)), m_picture, source);
        return;
    }
    if (!m_strNotice.IsEmpty())
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, m_strNotice.ToQString());
}
