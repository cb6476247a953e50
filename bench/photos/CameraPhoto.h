// The camera photo of the photo benchmarks: the file MORAVEL_BENCH_PHOTO
// names, else a noisy 4000 x 3000 one at the highest quality within a
// camera's size (about 2.8 MB), the worst case for JPEG.
#pragma once

#include <QByteArray>

QByteArray CameraPhoto();
