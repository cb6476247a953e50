// A stand-in for a camera photo: noise that compresses about as badly as a
// real picture, the same on every run.
#pragma once

#include <QImage>

QImage NoisyPhoto(int width, int height);
