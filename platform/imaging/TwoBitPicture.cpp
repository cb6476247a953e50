/*
 * Turns bitmaps of two bits a pixel into indexed images, and reports their size or completeness
 * without decoding. All three go through ParseHeader, which does the header checks and derives the
 * offsets and row length, so they agree on what a valid header is. The size needs only the first
 * 54 bytes; decoding also demands every pixel row before it makes the image, so its loops read no
 * further than the data.
 */
#include "platform/imaging/TwoBitPicture.h"

#include <QVector>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace {

constexpr int kFileHeaderSize = 14;
constexpr int kMinInfoSize = 40;
constexpr int kPaletteEntries = 4;
constexpr QRgb kGreyRamp[kPaletteEntries] = {qRgb(0, 0, 0), qRgb(0x55, 0x55, 0x55), qRgb(0xAA, 0xAA, 0xAA),
                                             qRgb(0xFF, 0xFF, 0xFF)};

// Neither reader checks the length: the header fields are read only after IsTwoBitPicture has seen
// 54 bytes. The top byte is widened before its shift, as shifting it by 24 could overflow a signed
// int.
std::uint32_t U32(const QByteArray& bytes, int at)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData()) + at;
    return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
}

std::uint16_t U16(const QByteArray& bytes, int at)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData()) + at;
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

struct TwoBitHeader {
    int width = 0;
    int height = 0;  // rows, always positive
    bool topDown = false;
    std::int64_t dataOffset = 0;
    std::int64_t paletteOffset = 0;
    std::int64_t paletteCount = 0;
    std::int64_t stride = 0;
};

std::optional<TwoBitHeader> ParseHeader(const QByteArray& bytes)
{
    if (!IsTwoBitPicture(bytes))
        return std::nullopt;
    const std::uint32_t infoSize = U32(bytes, 14);
    const auto width = static_cast<std::int32_t>(U32(bytes, 18));
    const auto height = static_cast<std::int32_t>(U32(bytes, 22));
    TwoBitHeader header;
    header.dataOffset = U32(bytes, 10);
    header.paletteOffset = kFileHeaderSize + std::int64_t(infoSize);
    // INT32_MIN is refused because its absolute value does not fit an int.
    if (infoSize < kMinInfoSize || width <= 0 || height == 0 || height == INT32_MIN || U16(bytes, 26) != 1 ||
        U32(bytes, 30) != 0 || header.dataOffset < header.paletteOffset)
        return std::nullopt;
    header.width = width;
    header.height = std::abs(height);
    header.topDown = height < 0;
    const std::uint32_t used = U32(bytes, 46);
    // The gap before the pixel data caps the count too: a 40-byte info header with data at offset
    // 62 leaves (62 - 54) / 4 = 2 entries, even when 4 are declared.
    header.paletteCount = std::min<std::int64_t>({used == 0 ? kPaletteEntries : std::int64_t(used), kPaletteEntries,
                                                  (header.dataOffset - header.paletteOffset) / 4});
    // Rounds the row up to whole 32-bit units: 17 pixels are 34 bits, (34 + 31) / 32 = 2 units, 8
    // bytes.
    header.stride = (std::int64_t(width) * 2 + 31) / 32 * 4;
    return header;
}

QVector<QRgb> ColourTable(const QByteArray& bytes, const TwoBitHeader& header)
{
    // Starting from the full ramp gives every two-bit value a colour, however few entries the file
    // has.
    QVector<QRgb> table(std::begin(kGreyRamp), std::end(kGreyRamp));
    for (int i = 0; i < header.paletteCount && header.paletteOffset + 4 * (i + 1) <= bytes.size(); ++i) {
        const auto* entry = reinterpret_cast<const unsigned char*>(bytes.constData()) + header.paletteOffset + 4 * i;
        table[i] = qRgb(entry[2], entry[1], entry[0]);
    }
    return table;
}

// Whether the bytes hold every pixel row the header promises.
bool HoldsAllRows(const QByteArray& bytes, const TwoBitHeader& header)
{
    // The 64-bit stride keeps the product from overflowing: at most 2^29 bytes a row times fewer
    // than 2^31 rows.
    return header.dataOffset + header.stride * header.height <= bytes.size();
}

}  // namespace

bool IsTwoBitPicture(const QByteArray& head)
{
    // The length test must come first, since U16 reads bytes 28 and 29 unchecked.
    return head.size() >= kFileHeaderSize + kMinInfoSize && head.startsWith("BM") && U16(head, 28) == 2;
}

// On failure size keeps the value the caller gave it.
bool ReadTwoBitPictureSize(const QByteArray& head, QSize& size, const PictureDecodeLimits& limits)
{
    const auto header = ParseHeader(head);
    if (!header)
        return false;
    size = BoundedPictureSize(QSize(header->width, header->height), limits);
    return true;
}

bool IsCompleteTwoBitPicture(const QByteArray& bytes)
{
    const auto header = ParseHeader(bytes);
    return header && HoldsAllRows(bytes, *header);
}

QImage DecodeTwoBitPicture(const QByteArray& bytes, const PictureDecodeLimits& limits)
{
    const auto header = ParseHeader(bytes);
    if (!header || !HoldsAllRows(bytes, *header))
        return {};
    const QSize size = BoundedPictureSize(QSize(header->width, header->height), limits);
    QImage image(size, QImage::Format_Indexed8);
    if (image.isNull())
        return {};
    image.setColorTable(ColourTable(bytes, *header));
    const auto* pixels = reinterpret_cast<const unsigned char*>(bytes.constData()) + header->dataOffset;
    // Nearest source pixel for each pixel of the (possibly smaller) result.
    for (int y = 0; y < size.height(); ++y) {
        // Scaling 8 rows to 4 picks rows 0, 2, 4 and 6. As y stays below the result's height, the
        // quotient stays below the source height.
        const std::int64_t sourceY = std::int64_t(y) * header->height / size.height();
        // Bottom-up files store the last row first: of 8 rows, picture row 2 is file row 5.
        const std::int64_t fileRow = header->topDown ? sourceY : header->height - 1 - sourceY;
        const unsigned char* row = pixels + fileRow * header->stride;
        uchar* out = image.scanLine(y);
        for (int x = 0; x < size.width(); ++x) {
            const std::int64_t sourceX = std::int64_t(x) * header->width / size.width();
            // Pixel 5 is in byte 1, shifted right by 6 - 2 * 1 = 4.
            out[x] = (row[sourceX / 4] >> (6 - 2 * (sourceX % 4))) & 0x3;
        }
    }
    return image;
}
