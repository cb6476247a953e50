// Where the kit's page lands on a real page. The kit's page is the device's
// printable area at 300 pixels per inch, its origin that area's top-left
// corner: for a printer the page rectangle it reports (the paper less its
// margins), for a PDF file the chosen paper less the margins of a typical
// printer, 0.25 inch on every side (8.0 x 10.5 inches on US Letter), so that
// paper and file match.
#pragma once

#include <QPageLayout>
#include <QSize>
#include <QTransform>

constexpr int kPrintablePixelsPerInch = 300;
constexpr double kPdfMarginInches = 0.25;

// The layout of a PDF file: the chosen paper and orientation with the margins above.
QPageLayout PdfPageLayout(const QPageLayout& chosen);
// The printable area of layout (its paper less its margins), in kit pixels.
QSize PrintableAreaPixels(const QPageLayout& layout);
// From kit pixels to the pixels of a device at dpiX x dpiY whose origin is
// the top-left corner of the printable area.
QTransform PrintableAreaTransform(double dpiX, double dpiY);
