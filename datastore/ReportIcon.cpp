/*
 * Turns the stored logo bytes into an image in two stages. ReadLayout checks the headers against
 * the array and records where the rows and colours lie; DecodeReportIcon then walks the rows and
 * has PixelAt convert each pixel. PixelAt and the row loop do no bounds checks of their own, so
 * they depend on ReadLayout having succeeded.
 */
#include "datastore/ReportIcon.h"

#include <cstdint>
#include <vector>

namespace {

constexpr size_t FILE_HEADER = 78;  // after the OLE header
constexpr size_t INFO_HEADER = FILE_HEADER + 14;
constexpr size_t INFO_HEADER_SIZE = 40;
// At 32768 pixels a side and 32 bits each, an image takes 131072 * 32768 = 2^32 bytes, just too
// many for 32 bits, hence the 64-bit sums below.
constexpr std::int64_t MAX_SIDE = 1 << 15;

// Little-endian, lowest byte first; the caller must ensure that at + 3 lies inside the array.
std::uint32_t Read32(const CByteArray& b, size_t at)
{
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

std::uint16_t Read16(const CByteArray& b, size_t at)
{
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

struct BitmapLayout {
    std::int64_t width = 0;
    std::int64_t height = 0;  // rows, whichever way they run
    bool topDown = false;
    int bits = 0;
    std::vector<QRgb> palette;
    size_t pixels = 0;  // offset of the first stored row
    size_t stride = 0;  // bytes per stored row
};

bool ReadLayout(const CByteArray& b, BitmapLayout& layout)
{
    // The fixed headers end at 92 + 40 = 132 bytes, so the reads below stay inside the array.
    if (b.size() < INFO_HEADER + INFO_HEADER_SIZE)
        return false;
    if (b[FILE_HEADER] != 'B' || b[FILE_HEADER + 1] != 'M')
        return false;
    const std::uint32_t fileSize = Read32(b, FILE_HEADER + 2);
    const std::uint32_t pixelOffset = Read32(b, FILE_HEADER + 10);
    const std::uint32_t infoSize = Read32(b, INFO_HEADER);
    const auto width = static_cast<std::int32_t>(Read32(b, INFO_HEADER + 4));
    const auto height = static_cast<std::int32_t>(Read32(b, INFO_HEADER + 8));
    const std::uint16_t planes = Read16(b, INFO_HEADER + 12);
    const std::uint16_t bits = Read16(b, INFO_HEADER + 14);
    const std::uint32_t compression = Read32(b, INFO_HEADER + 16);
    const std::uint32_t coloursUsed = Read32(b, INFO_HEADER + 32);

    if (infoSize < INFO_HEADER_SIZE || planes != 1 || compression != 0)
        return false;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return false;
    if (width <= 0 || width > MAX_SIDE || height == 0 || height < -MAX_SIDE || height > MAX_SIDE)
        return false;
    layout.width = width;
    // A negative height means the rows are stored top first; only its size counts as the number of
    // rows.
    layout.height = height < 0 ? -static_cast<std::int64_t>(height) : height;
    layout.topDown = height < 0;
    layout.bits = bits;

    const std::uint64_t paletteStart = INFO_HEADER + static_cast<std::uint64_t>(infoSize);
    std::uint64_t entries = coloursUsed;
    if (bits <= 8) {
        // Zero colours used means a full table: 2, 16 or 256 entries for 1, 4 or 8 bits.
        if (entries == 0)
            entries = 1u << bits;
        if (entries > (1u << bits))
            return false;
    }
    const std::uint64_t paletteEnd = paletteStart + 4 * entries;
    // Rows are padded to a multiple of four bytes: 10 pixels of 24 bits are 240 bits, (240 + 31) /
    // 32 = 8 words, so 32 bytes.
    layout.stride = static_cast<size_t>(((layout.width * bits + 31) / 32) * 4);
    const std::uint64_t imageBytes =
        static_cast<std::uint64_t>(layout.stride) * static_cast<std::uint64_t>(layout.height);
    const std::uint64_t pixels = FILE_HEADER + static_cast<std::uint64_t>(pixelOffset);
    if (paletteEnd > b.size() || pixels < paletteEnd)
        return false;
    // Together with the next check this keeps the last row inside the array: the pixels end within
    // the bitmap file, and the file within the bytes.
    if (static_cast<std::uint64_t>(pixelOffset) + imageBytes > fileSize)
        return false;
    if (FILE_HEADER + static_cast<std::uint64_t>(fileSize) > b.size())
        return false;
    layout.pixels = static_cast<size_t>(pixels);
    if (bits <= 8) {
        for (std::uint64_t i = 0; i < entries; ++i) {
            const size_t at = static_cast<size_t>(paletteStart + 4 * i);
            // Colour entries are four bytes, in the order blue, green, red and one unused.
            layout.palette.push_back(qRgb(b[at + 2], b[at + 1], b[at]));
        }
    }
    return true;
}

QRgb PixelAt(const BitmapLayout& layout, const BYTE* row, std::int64_t x)
{
    switch (layout.bits) {
    case 1:
    case 4:
    case 8: {
        const std::int64_t bit = x * layout.bits;
        // The leftmost pixel sits in the highest bits. With 4 bits and x = 3, bit is 12, so byte 1
        // is shifted by 8 - 4 - 4 = 0 and gives its low half.
        const int shift = 8 - layout.bits - static_cast<int>(bit % 8);
        const size_t index = (row[bit / 8] >> shift) & ((1 << layout.bits) - 1);
        // A table may be shorter than the pixel values allow; an index past its end draws black.
        return index < layout.palette.size() ? layout.palette[index] : qRgb(0, 0, 0);
    }
    case 16: {  // 5-5-5
        const int v = row[x * 2] | row[x * 2 + 1] << 8;
        // Scales 0-31 to 0-255, so 31 becomes 255 and 16 becomes 131.
        return qRgb(((v >> 10) & 31) * 255 / 31, ((v >> 5) & 31) * 255 / 31, (v & 31) * 255 / 31);
    }
    case 24:
        return qRgb(row[x * 3 + 2], row[x * 3 + 1], row[x * 3]);
    default:
        return qRgb(row[x * 4 + 2], row[x * 4 + 1], row[x * 4]);
    }
}

}  // namespace

std::unique_ptr<CReportBitmap> DecodeReportIcon(const CByteArray& bytes)
{
    BitmapLayout layout;
    if (!ReadLayout(bytes, layout))
        return nullptr;
    QImage image(static_cast<int>(layout.width), static_cast<int>(layout.height), QImage::Format_RGB32);
    if (image.isNull())
        return nullptr;
    for (std::int64_t y = 0; y < layout.height; ++y) {
        // Bottom-up bitmaps store the last row first: with height 3, y = 0 reads stored row 2.
        const std::int64_t stored = layout.topDown ? y : layout.height - 1 - y;
        const BYTE* row = bytes.data() + layout.pixels + static_cast<size_t>(stored) * layout.stride;
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(y)));
        for (std::int64_t x = 0; x < layout.width; ++x)
            line[x] = PixelAt(layout, row, x);
    }
    return std::make_unique<CReportBitmap>(std::move(image));
}
