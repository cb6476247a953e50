/*
 * Walks the structure of a picture file without decoding its pixels, to tell whether the data
 * reach the end their headers announce. One entry function picks the check by format; JPEG and GIF
 * are followed block by block to their end marker, while for BMP the end of the pixel rows is
 * computed and compared with the file's length. The format must already have been detected, since
 * the signatures are not tested again here.
 */
#include "platform/imaging/PictureIntegrity.h"

#include "platform/imaging/TwoBitPicture.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

// A view that copies nothing, so the byte array must outlive it. At and the U16 and U32 readers do
// not check bounds: call Has for the range first.
class ByteReader {
public:
    explicit ByteReader(const QByteArray& bytes)
        : m_data(reinterpret_cast<const unsigned char*>(bytes.constData())), m_size(bytes.size())
    {
    }
    qint64 size() const { return m_size; }
    bool Has(qint64 at, qint64 count) const { return at >= 0 && count >= 0 && at + count <= m_size; }
    unsigned At(qint64 at) const { return m_data[at]; }
    // The position of the next byte of that value from `at`, or size() when none.
    qint64 Find(qint64 at, unsigned char value) const
    {
        if (at >= m_size)
            return m_size;
        const void* found = std::memchr(m_data + at, value, size_t(m_size - at));
        return found ? static_cast<const unsigned char*>(found) - m_data : m_size;
    }
    unsigned U16Be(qint64 at) const { return (At(at) << 8) | At(at + 1); }
    unsigned U16Le(qint64 at) const { return At(at) | (At(at + 1) << 8); }
    std::uint32_t U32Le(qint64 at) const { return U16Le(at) | (std::uint32_t(U16Le(at + 2)) << 16); }

private:
    const unsigned char* m_data;
    qint64 m_size;
};

bool IsRestartOrStuffing(unsigned second)
{
    return second == 0x00 || (second >= 0xD0 && second <= 0xD7);
}

bool JpegIsComplete(const ByteReader& in)
{
    // The loop begins each round where a marker must stand. A segment length that points past the
    // end is caught there by Has.
    qint64 at = 2;  // after the start-of-image marker
    for (;;) {
        if (!in.Has(at, 1) || in.At(at) != 0xFF)
            return false;
        // A marker may be preceded by any number of 0xFF fill bytes.
        while (in.Has(at, 1) && in.At(at) == 0xFF)
            ++at;
        if (!in.Has(at, 1))
            return false;
        const unsigned marker = in.At(at++);
        if (marker == 0xD9)
            return true;
        // These markers stand alone, with no length field to skip.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue;
        // The length counts its own two bytes, so less than 2 is malformed.
        if (!in.Has(at, 2) || in.U16Be(at) < 2)
            return false;
        at += in.U16Be(at);
        // Only a start of scan is followed by data without a length. After it the loop resumes at
        // the next marker, so files with several scans pass through here repeatedly.
        if (marker != 0xDA)
            continue;
        // Entropy-coded data runs to the next marker that is no restart or stuffed byte.
        for (at = in.Find(at, 0xFF); in.Has(at, 2) && IsRestartOrStuffing(in.At(at + 1)); at = in.Find(at + 1, 0xFF)) {
        }
        if (!in.Has(at, 2))
            return false;
    }
}

// Skips a chain of GIF data sub-blocks; the position after its terminator, or -1.
qint64 SkipSubBlocks(const ByteReader& in, qint64 at)
{
    while (in.Has(at, 1)) {
        const unsigned length = in.At(at);
        // A length byte of 3 moves on by 4; a zero length moves past itself and ends the chain.
        at += 1 + length;
        if (length == 0)
            return at;
    }
    return -1;
}

qint64 ColourTableSize(unsigned packedFlags)
{
    // The low three bits give the entry count as a power of two, at three bytes each: flags 0x80
    // mean 2 colours and 6 bytes, 0x87 mean 256 colours and 768 bytes.
    return (packedFlags & 0x80) ? 3 * (qint64(2) << (packedFlags & 0x07)) : 0;
}

bool GifIsComplete(const ByteReader& in)
{
    if (!in.Has(0, 13))
        return false;
    qint64 at = 13 + ColourTableSize(in.At(10));
    bool sawImage = false;
    while (in.Has(at, 1)) {
        const unsigned block = in.At(at);
        if (block == 0x3B)
            return sawImage;  // a GIF without an image holds no picture
        if (block == 0x21) {
            // An extension is its introducer, a label byte and then sub-blocks, hence the start at
            // +2.
            at = in.Has(at + 1, 1) ? SkipSubBlocks(in, at + 2) : -1;
        } else if (block == 0x2C) {
            if (!in.Has(at, 11))
                return false;
            sawImage = true;
            // The image descriptor takes 10 bytes, its last being the flags that tell whether a
            // local colour table follows.
            at += 10 + ColourTableSize(in.At(at + 9));
            at = in.Has(at, 1) ? SkipSubBlocks(in, at + 1) : -1;  // past the LZW code size
        } else {
            return false;
        }
        if (at < 0)
            return false;
    }
    return false;
}

bool IsBmpDepth(unsigned bitsPerPixel)
{
    switch (bitsPerPixel) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
        return true;
    default:
        return false;
    }
}

// Where the pixel rows of an uncompressed bitmap end, in checked arithmetic;
// past any file (the largest qint64) when the header asks for nothing sound.
qint64 BmpPixelsEnd(qint64 dataOffset, qint64 width, qint64 height, unsigned bitsPerPixel)
{
    constexpr qint64 kNever = std::numeric_limits<qint64>::max();
    qint64 bits = 0, bytes = 0, end = 0;
    if (width <= 0 || height <= 0 || !IsBmpDepth(bitsPerPixel) ||
        __builtin_mul_overflow(width, qint64(bitsPerPixel), &bits))
        return kNever;
    // Rows are padded to whole 4-byte units: 5 pixels of 24 bits are 120 bits, which take 16
    // bytes.
    const qint64 stride = (bits + 31) / 32 * 4;
    if (__builtin_mul_overflow(stride, height, &bytes) || __builtin_add_overflow(dataOffset, bytes, &end))
        return kNever;
    return end;
}

bool BmpIsComplete(const ByteReader& in)
{
    // 26 bytes reach the end of the depth field in the short 12-byte header; the longer headers
    // need 34, to the end of the compression field.
    if (!in.Has(0, 26))
        return false;
    const std::uint32_t headerSize = in.U32Le(14);
    qint64 width = 0, height = 0;
    unsigned bitsPerPixel = 0;
    std::uint32_t compression = 0;
    if (headerSize == 12) {
        width = in.U16Le(18);
        height = in.U16Le(20);
        bitsPerPixel = in.U16Le(24);
    } else {
        if (!in.Has(0, 34))
            return false;
        width = static_cast<std::int32_t>(in.U32Le(18));
        // A negative height marks rows stored top down. Widening before abs keeps the lowest
        // 32-bit value from overflowing.
        height = std::abs(qint64(static_cast<std::int32_t>(in.U32Le(22))));
        bitsPerPixel = in.U16Le(28);
        compression = in.U32Le(30);
    }
    // The bit-field kinds only describe colour masks; their rows are still stored plain, so the
    // same length sum holds.
    constexpr std::uint32_t kUncompressed = 0, kBitFields = 3, kAlphaBitFields = 6;
    if (compression != kUncompressed && compression != kBitFields && compression != kAlphaBitFields)
        return true;  // run-length and embedded formats are left to the reader
    // Extra bytes after the pixels are accepted.
    return BmpPixelsEnd(in.U32Le(10), width, height, bitsPerPixel) <= in.size();
}

}  // namespace

bool IsCompletePicture(PictureFormat format, const QByteArray& bytes)
{
    const ByteReader in(bytes);
    switch (format) {
    case PictureFormat::Jpeg:
        return JpegIsComplete(in);
    case PictureFormat::Gif:
        return GifIsComplete(in);
    case PictureFormat::Bmp:
        return BmpIsComplete(in);
    case PictureFormat::TwoBit:
        return IsCompleteTwoBitPicture(bytes);
    default:
        return true;
    }
}
