// The picture control of the Pict page (static 1091): the picture from the
// top left corner, at its own size where it fits, else made smaller to fit
// the control whole, keeping its shape (a camera photo at its own size would
// show only a corner); without a picture a short text may say why.
#pragma once

#include <QImage>
#include <QWidget>

#include "platform/text/CString.h"

class CBitmapCtrl : public QWidget {
    Q_OBJECT
public:
    explicit CBitmapCtrl(QWidget* parent = nullptr);

    // The picture shown from now on (the control keeps its own reference).
    void SetBitmap(const QImage& picture);
    void FreeBitmap();
    bool HasBitmap() const { return !m_picture.isNull(); }
    const QImage& Bitmap() const { return m_picture; }
    // Shown centred while there is no picture; empty for none.
    void SetNotice(const CString& text);
    const CString& Notice() const { return m_strNotice; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;
    CString m_strNotice;
};
