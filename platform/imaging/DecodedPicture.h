// A decoded picture: the pixels of a JPEG, GIF, BMP or 2bp file, opaque, with
// its size in pixels. Empty when nothing could be decoded.
#pragma once

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QSizeF>

class QPainter;

class CDecodedPicture {
public:
    CDecodedPicture() = default;
    explicit CDecodedPicture(QImage image);

    bool IsNull() const { return m_image.isNull(); }
    int GetWidth() const { return m_image.width(); }
    int GetHeight() const { return m_image.height(); }
    QSize GetSize() const { return m_image.size(); }
    const QImage& GetImage() const { return m_image; }

    // Stretched to fill the target exactly.
    void Draw(QPainter& painter, const QRectF& target) const;
    // As large as fits in the box with the picture's shape, at the box's top left.
    void DrawFitted(QPainter& painter, const QRectF& box) const;

private:
    QImage m_image;
};

// The largest size with the picture's shape that fits in the box (may enlarge);
// empty when either size is empty.
QSizeF FitKeepingShape(const QSizeF& picture, const QSizeF& box);
