// The handheld's 2bp picture: a 2-bit-per-pixel greyscale bitmap.
//
// Layout (little-endian), the bitmap file layout with a pixel depth of 2:
//   0  "BM"                         14  header size u32 (40 or more)
//   2  file size u32 (not checked)  18  width i32 (above 0)
//   6  reserved u32                 22  height i32 (above 0: rows bottom-up,
//  10  pixel data offset u32                below 0: rows top-down)
//                                   26  planes u16 (1)   28  bits per pixel u16 (2)
//                                   30  compression u32 (0, none)
//                                   46  colours used u32 (0 means 4)
// The colour table (blue, green, red, unused; at most 4 entries) follows the
// header when it fits before the pixel data; missing entries take the grey
// ramp black, 0x55, 0xAA, white. Each row holds four pixels a byte, the
// leftmost in the two highest bits, and is padded to a multiple of 4 bytes.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

#include "platform/imaging/PictureLimits.h"

// True when the bytes start a 2bp picture (a bitmap header with depth 2).
bool IsTwoBitPicture(const QByteArray& head);

// The size the picture declares, bounded by the limits; false when the header
// is not a valid 2bp header.
bool ReadTwoBitPictureSize(const QByteArray& head, QSize& size, const PictureDecodeLimits& limits = {});

// True when the header is valid and the pixel data as long as it declares.
bool IsCompleteTwoBitPicture(const QByteArray& bytes);

// The decoded picture, scaled down to the limits when larger; a null image for
// a bad header or pixel data shorter than the header declares.
QImage DecodeTwoBitPicture(const QByteArray& bytes, const PictureDecodeLimits& limits = {});
