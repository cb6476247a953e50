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
        // At its own size, less one pixel each way, from the top left.
        painter.drawImage(QPoint(0, 0), m_picture, QRect(0, 0, m_picture.width() - 1, m_picture.height() - 1));
        return;
    }
    if (!m_strNotice.IsEmpty())
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, m_strNotice.ToQString());
}
