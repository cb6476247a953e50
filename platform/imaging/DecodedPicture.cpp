/*
 * Holds a decoded image made opaque once, on construction, so that drawing needs no background of
 * its own. Fitted drawing works out a size and passes it to the plain draw, which ignores empty
 * targets and thereby covers a null picture too.
 */
#include "platform/imaging/DecodedPicture.h"

#include <QPainter>
#include <algorithm>

namespace {

// Transparent parts are shown on white paper: the page has no alpha.
QImage Opaque(QImage image)
{
    if (image.isNull() || !image.hasAlphaChannel())
        return image;
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    return flat;
}

}  // namespace

CDecodedPicture::CDecodedPicture(QImage image) : m_image(Opaque(std::move(image)))
{
}

void CDecodedPicture::Draw(QPainter& painter, const QRectF& target) const
{
    if (IsNull() || target.isEmpty())
        return;
    painter.drawImage(target, m_image);
}

void CDecodedPicture::DrawFitted(QPainter& painter, const QRectF& box) const
{
    Draw(painter, QRectF(box.topLeft(), FitKeepingShape(GetSize(), box.size())));
}

QSizeF FitKeepingShape(const QSizeF& picture, const QSizeF& box)
{
    if (picture.isEmpty() || box.isEmpty())
        return {};
    // The tighter side decides: 400 by 200 in a 100 by 100 box scales by 0.25 to 100 by 50.
    const double scale = std::min(box.width() / picture.width(), box.height() / picture.height());
    return picture * scale;
}
