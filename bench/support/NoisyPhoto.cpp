/*
 * Only red is random, from a fixed seed; green and blue are ramps that repeat every 256 pixels.
 */
#include "bench/support/NoisyPhoto.h"

#include <QRandomGenerator>

QImage NoisyPhoto(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(random.bounded(256), x % 256, y % 256));
    return image;
}
