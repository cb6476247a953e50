// The report logo of the options row: a Windows bitmap file stored inside an
// OLE object. Bytes 0-77 are the OLE header, 78-91 the bitmap file header,
// then the bitmap information header, the colour table and the pixel rows.
#pragma once

#include <QImage>
#include <memory>

#include "platform/database/DbValue.h"

// A decoded logo, for one drawing.
class CReportBitmap {
public:
    explicit CReportBitmap(QImage image) : m_image(std::move(image)) {}
    const QImage& GetImage() const { return m_image; }
    int GetWidth() const { return m_image.width(); }
    int GetHeight() const { return m_image.height(); }

private:
    QImage m_image;
};

// Uncompressed bitmaps of 1, 4, 8, 16, 24 or 32 bits per pixel. Nothing when
// a header field disagrees with the stored bytes (a size or offset past the
// array, a truncated row, another format).
std::unique_ptr<CReportBitmap> DecodeReportIcon(const CByteArray& bytes);
