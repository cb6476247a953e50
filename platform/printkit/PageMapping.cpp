#include "platform/printkit/PageMapping.h"

#include <algorithm>

QTransform PrintableAreaTransform(const QSizeF& paperPixels, double dpiX, double dpiY)
{
    const double scaleX = dpiX / kPrintablePixelsPerInch;
    const double scaleY = dpiY / kPrintablePixelsPerInch;
    const double letterWidth = kLetterWidthInches * dpiX;
    const double letterHeight = kLetterHeightInches * dpiY;
    double fit = 1.0;
    if (paperPixels.width() > 0 && paperPixels.height() > 0)
        fit = std::min({1.0, paperPixels.width() / letterWidth, paperPixels.height() / letterHeight});
    QTransform transform;
    transform.scale(scaleX * fit, scaleY * fit);
    transform.translate(kPrintableLeftInches * kPrintablePixelsPerInch, 0);
    return transform;
}
