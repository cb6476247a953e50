// JPEG files as a phone writes them: the pixels stored turned, with an EXIF
// Orientation tag that says how to turn them upright.
#pragma once

#include <QByteArray>
#include <QImage>

// The upright picture stored as the tag asks (1 as it is, 3 turned half
// round, 6 stored a quarter turn anticlockwise, 8 a quarter turn clockwise)
// and saved as a JPEG whose APP1 segment carries the tag. Orientation 0
// writes no EXIF segment at all.
// A progressive JPEG when asked.
QByteArray MakeOrientedJpeg(const QImage& upright, int orientation, int quality = 95, bool progressive = false);

// Such a file damaged in its data: its header and orientation read, so it
// measures as a picture of the upright size, but a later scan of the
// progressive JPEG asks for a spectral selection that runs backwards (63 to
// 1), which no decoder accepts, so it does not decode.
QByteArray MakeUndecodableJpeg(const QImage& upright, int orientation);

// The stored pixels of such a file: the upright picture turned back.
QImage StoredPixels(const QImage& upright, int orientation);

// A white picture whose top-left quarter is red: its direction is told by
// where the red corner lies.
QImage MarkedCornerPicture(int width, int height);

enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight, None };
// The corner whose quarter is mostly red.
Corner RedCorner(const QImage& image);
