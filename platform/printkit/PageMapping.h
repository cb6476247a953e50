// Where the printable area lands on a real page. The area is 8.0 x 11 inches
// at 300 pixels per inch (2400 x 3300), 0.25 inch from the left edge of a US
// Letter sheet, whatever the device. The Letter sheet is laid on the
// device's paper at its top left, at its natural size, shrunk (keeping its
// shape) only when the paper is smaller.
#pragma once

#include <QSizeF>
#include <QTransform>

constexpr int kPrintableWidth = 2400;
constexpr int kPrintableHeight = 3300;
constexpr int kPrintablePixelsPerInch = 300;
constexpr double kLetterWidthInches = 8.5;
constexpr double kLetterHeightInches = 11.0;
constexpr double kPrintableLeftInches = 0.25;

// From printable-area pixels to device pixels, for paper of paperPixels
// (device pixels, the whole sheet) at dpiX x dpiY.
QTransform PrintableAreaTransform(const QSizeF& paperPixels, double dpiX, double dpiY);
