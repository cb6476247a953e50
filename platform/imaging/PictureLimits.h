// How large a decoded picture may be. Bigger pictures are decoded scaled down,
// keeping their shape, so that no file can ask for unbounded memory.
#pragma once

#include <QSize>
#include <cstdint>

struct PictureDecodeLimits {
    int maxWidth = 10000;
    int maxHeight = 10000;
    // 40 million pixels is 160 MB at four bytes a pixel.
    std::int64_t maxPixels = 40'000'000;
};

// The natural size, or the largest size with its shape within the limits.
QSize BoundedPictureSize(const QSize& natural, const PictureDecodeLimits& limits);
