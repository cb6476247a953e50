/*
 * Supplies the photo as JPEG bytes, taken from a file named in the environment or else generated
 * on each call.
 */
#include "bench/photos/CameraPhoto.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "bench/reportfiles/RtfExportWork.h"

namespace {

constexpr int PHOTO_BYTES = 2800 * 1024;

}  // namespace

QByteArray CameraPhoto()
{
    if (const char* given = std::getenv("MORAVEL_BENCH_PHOTO")) {
        std::ifstream in(given, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A file that is missing or empty falls through to the generated photo.
        if (!bytes.empty())
            return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
    }
    return NoisyJpegOfAtMost(4000, 3000, PHOTO_BYTES);
}
