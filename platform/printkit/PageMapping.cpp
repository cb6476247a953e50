/*
 * Builds the page layout for PDF output and converts page geometry to kit pixels and device
 * pixels.
 */
#include "platform/printkit/PageMapping.h"

#include <QMarginsF>

QPageLayout PdfPageLayout(const QPageLayout& chosen)
{
    const QMarginsF margins(kPdfMarginInches, kPdfMarginInches, kPdfMarginInches, kPdfMarginInches);
    return QPageLayout(chosen.pageSize(), chosen.orientation(), margins, QPageLayout::Inch);
}

QSize PrintableAreaPixels(const QPageLayout& layout)
{
    QPageLayout standard = layout;
    // In full-page mode the paint rectangle is the whole sheet; standard mode takes the margins
    // off.
    standard.setMode(QPageLayout::StandardMode);
    return standard.paintRectPixels(kPrintablePixelsPerInch).size();
}

QTransform PrintableAreaTransform(double dpiX, double dpiY)
{
    return QTransform::fromScale(dpiX / kPrintablePixelsPerInch, dpiY / kPrintablePixelsPerInch);
}
