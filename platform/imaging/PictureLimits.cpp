/*
 * Shrinks a size by one common factor so that width, height and pixel count fit the limits.
 */
#include "platform/imaging/PictureLimits.h"

#include <algorithm>
#include <cmath>

QSize BoundedPictureSize(const QSize& natural, const PictureDecodeLimits& limits)
{
    if (natural.isEmpty())
        return natural;
    const double width = natural.width();
    const double height = natural.height();
    // With the default limits 20000 x 5000 gives min(1, 0.5, 2, 0.63) = 0.5, so 10000 x 2500.
    const double scale = std::min({1.0, limits.maxWidth / width, limits.maxHeight / height,
                                   std::sqrt(static_cast<double>(limits.maxPixels) / (width * height))});
    if (scale >= 1.0)
        return natural;
    return QSize(std::max(1, static_cast<int>(width * scale)), std::max(1, static_cast<int>(height * scale)));
}
