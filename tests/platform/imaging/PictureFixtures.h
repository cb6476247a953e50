// Small picture files built in memory for the decoding tests.
#pragma once

#include <QByteArray>
#include <QImage>
#include <vector>

// The image saved by Qt in "JPG" or "BMP".
QByteArray SaveImage(const QImage& image, const char* format);

// A GIF with a four-colour table; pixels are indexes 0-3, row by row.
// transparentIndex -1 for none.
QByteArray MakeGif(int width, int height, const std::vector<QRgb>& colours, const std::vector<int>& pixels,
                   int transparentIndex = -1);

// The GIF with its logical screen set to that size.
QByteArray WithGifScreen(QByteArray gif, int width, int height);
// A GIF header of that screen and the trailer: no image at all.
QByteArray GifWithoutImage(int width, int height);

// A 2bp file of 2-bit values row by row, top row first; stored bottom-up
// unless topDown. A palette of fewer than 4 entries is written as given.
QByteArray MakeTwoBit(int width, int height, const std::vector<int>& pixels, bool topDown = false,
                      const std::vector<QRgb>& palette = {});
