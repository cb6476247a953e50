// Decoding the report logo stored in the options row.
#include <gtest/gtest.h>

#include <functional>

#include "datastore/ReportIcon.h"
#include "tests/support/CaseName.h"

namespace {

// Stores the low 16 bits with the low byte first; the casts drop anything higher. The array is not
// grown, so at + 1 must already be inside it. The value 0x4142 of the "not BM" case is stored as
// 0x42, 0x41, the letters B and A, so just the second letter is wrong.
void Put16(CByteArray& b, size_t at, unsigned v)
{
    b[at] = static_cast<BYTE>(v);
    b[at + 1] = static_cast<BYTE>(v >> 8);
}

// Low half first, so the four bytes run from lowest to highest. A height of -2 arrives here as
// 0xFFFFFFFE and is stored as FE FF FF FF.
void Put32(CByteArray& b, size_t at, std::uint32_t v)
{
    Put16(b, at, v & 0xFFFF);
    Put16(b, at + 2, v >> 16);
}

// Both offsets count from the start of the array. The info header follows the 14-byte file header,
// hence 78 + 14 = 92.
constexpr size_t FILE_HEADER = 78;
constexpr size_t INFO = 92;

// A logo as the options row stores it: OLE header, bitmap file header, info
// header, a grey-scale palette for palette bitmaps, then the rows bottom-up
// (top-down for a negative height). `value(x, y)` is the pixel's palette index,
// or for direct colours its stored bytes in order.
CByteArray MakeIcon(int width, int height, int bits, const std::function<std::uint32_t(int, int)>& value)
{
    const size_t palette = bits <= 8 ? (size_t{1} << bits) : 0;
    // Rows are padded to a multiple of four bytes. Five pixels of 24 bits are 120 bits, (120 + 31)
    // / 32 = 4 words, so 16 bytes for 15 bytes of pixels.
    const size_t stride = ((static_cast<size_t>(width) * bits + 31) / 32) * 4;
    const size_t rows = static_cast<size_t>(height < 0 ? -height : height);
    // Counted from the file header, not from the array start: 14 + 40 + 4 * 256 = 1078 for 8 bits.
    // Indexing the array therefore needs FILE_HEADER added.
    const size_t pixelOffset = 14 + 40 + 4 * palette;
    // The zero fill matters: header fields not written below, such as the ones at INFO + 16 and
    // INFO + 32 that the corrupt cases overwrite, stay 0, and so does the row padding.
    CByteArray b(FILE_HEADER + pixelOffset + stride * rows, 0);
    b[FILE_HEADER] = 'B';
    b[FILE_HEADER + 1] = 'M';
    Put32(b, FILE_HEADER + 2, static_cast<std::uint32_t>(pixelOffset + stride * rows));
    Put32(b, FILE_HEADER + 10, static_cast<std::uint32_t>(pixelOffset));
    Put32(b, INFO, 40);
    Put32(b, INFO + 4, static_cast<std::uint32_t>(width));
    Put32(b, INFO + 8, static_cast<std::uint32_t>(height));
    Put16(b, INFO + 12, 1);
    Put16(b, INFO + 14, static_cast<unsigned>(bits));
    for (size_t i = 0; i < palette; ++i) {
        // Spreads the greys evenly from black to white. With 4 bits, entry 5 is 5 * 255 / 15 = 85,
        // the grey expected by the second 4-bit case.
        const BYTE grey = static_cast<BYTE>(i * 255 / (palette - 1));
        b[INFO + 40 + 4 * i] = grey;
        b[INFO + 40 + 4 * i + 1] = grey;
        b[INFO + 40 + 4 * i + 2] = grey;
    }
    for (size_t r = 0; r < rows; ++r) {
        const int y = height < 0 ? static_cast<int>(r) : static_cast<int>(rows - 1 - r);
        BYTE* row = b.data() + FILE_HEADER + pixelOffset + r * stride;
        for (int x = 0; x < width; ++x) {
            const std::uint32_t v = value(x, y);
            if (bits <= 8) {
                const size_t bit = static_cast<size_t>(x) * bits;
                // The leftmost pixel takes the highest bits of its byte. With 4 bits, x = 0 shifts
                // by 4 and x = 1 by 0. The value must fit in `bits`, or it would spill into the
                // neighbouring pixel.
                row[bit / 8] |= static_cast<BYTE>(v << (8 - bits - bit % 8));
            } else {
                for (int k = 0; k < bits / 8; ++k)
                    row[x * (bits / 8) + k] = static_cast<BYTE>(v >> (8 * k));
            }
        }
    }
    return b;
}

struct BitsCase {
    int bits;
    std::uint32_t corner;  // stored value of pixel (0, 0)
    QRgb expected;
};

class ReportIconBitsTest : public ::testing::TestWithParam<BitsCase> {};

TEST_P(ReportIconBitsTest, DecodesEveryUncompressedDepth)
{
    const BitsCase c = GetParam();
    // 5 x 3 pixels: odd widths exercise the row padding; only (0, 0) is set.
    const CByteArray bytes = MakeIcon(5, 3, c.bits, [&](int x, int y) { return x == 0 && y == 0 ? c.corner : 0u; });
    const auto bitmap = DecodeReportIcon(bytes);
    ASSERT_NE(bitmap, nullptr);
    ASSERT_EQ(bitmap->GetWidth(), 5);
    ASSERT_EQ(bitmap->GetHeight(), 3);
    EXPECT_EQ(bitmap->GetImage().pixel(0, 0), c.expected);
    // Every pixel but the corner is 0, which is black both as a palette index and as a direct
    // colour. Row 2 is the first one stored, so a decoder that forgot to flip the rows would show
    // the corner's colour at (0, 2).
    EXPECT_EQ(bitmap->GetImage().pixel(4, 2), qRgb(0, 0, 0));
    EXPECT_EQ(bitmap->GetImage().pixel(0, 2), qRgb(0, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(Depths, ReportIconBitsTest,
                         ::testing::Values(BitsCase{1, 1, qRgb(255, 255, 255)}, BitsCase{4, 15, qRgb(255, 255, 255)},
                                           BitsCase{4, 5, qRgb(85, 85, 85)}, BitsCase{8, 255, qRgb(255, 255, 255)},
                                           BitsCase{16, 0x7C00, qRgb(255, 0, 0)},    // 5-5-5 red
                                           BitsCase{24, 0x0000FF, qRgb(0, 0, 255)},  // stored blue, green, red
                                           BitsCase{32, 0x00FF0000, qRgb(255, 0, 0)}),
                         [](const auto& info) { return CaseName(info.param.bits, "bits corner", info.param.corner); });

TEST(ReportIconTest, ANegativeHeightRunsTopDown)
{
    // The green pixel lies in the first stored row. Read bottom-up it would land at (1, 1), which
    // is why both places are checked.
    const CByteArray bytes = MakeIcon(2, -2, 24, [](int x, int y) { return x == 1 && y == 0 ? 0x00FF00u : 0u; });
    const auto bitmap = DecodeReportIcon(bytes);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->GetHeight(), 2);
    EXPECT_EQ(bitmap->GetImage().pixel(1, 0), qRgb(0, 255, 0));
    EXPECT_EQ(bitmap->GetImage().pixel(1, 1), qRgb(0, 0, 0));
}

TEST(ReportIconTest, EveryTruncationGivesNoIcon)
{
    // Seven pixels of 8 bits fill 8-byte rows, so the last byte of the array is padding. Losing
    // just that byte must already give no icon.
    const CByteArray full = MakeIcon(7, 4, 8, [](int x, int y) { return static_cast<std::uint32_t>(x + y); });
    // Without this check the loop would also pass with a decoder that refuses everything.
    ASSERT_NE(DecodeReportIcon(full), nullptr);
    for (size_t length = 0; length < full.size(); ++length)
        EXPECT_EQ(DecodeReportIcon(CByteArray(full.begin(), full.begin() + static_cast<long>(length))), nullptr)
            << length;
}

struct CorruptCase {
    const char* what;
    // Offset from the start of the array, OLE header included.
    size_t at;
    int width;  // 2 or 4 bytes
    std::uint32_t value;
};

class ReportIconCorruptTest : public ::testing::TestWithParam<CorruptCase> {};

TEST_P(ReportIconCorruptTest, AFieldThatDisagreesGivesNoIcon)
{
    // The 4 x 4 bitmap has its pixels at 1078, a file size of 1078 + 16 = 1094 and an array of
    // 1172 bytes. Each case overwrites one field of it. So 5000 lies past the file size, and 100
    // falls within the palette, which runs from 54 to 1078.
    CByteArray bytes = MakeIcon(4, 4, 8, [](int, int) { return 1u; });
    const CorruptCase c = GetParam();
    if (c.width == 2)
        Put16(bytes, c.at, c.value);
    else
        Put32(bytes, c.at, c.value);
    EXPECT_EQ(DecodeReportIcon(bytes), nullptr) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Fields, ReportIconCorruptTest,
    ::testing::Values(CorruptCase{"not BM", FILE_HEADER, 2, 0x4142},
                      CorruptCase{"file size past the array", FILE_HEADER + 2, 4, 100000},
                      CorruptCase{"pixels past the file size", FILE_HEADER + 10, 4, 5000},
                      CorruptCase{"pixels inside the palette", FILE_HEADER + 10, 4, 100},
                      CorruptCase{"short info header", INFO, 4, 12},
                      CorruptCase{"info header past the array", INFO, 4, 90000},
                      CorruptCase{"no width", INFO + 4, 4, 0}, CorruptCase{"huge width", INFO + 4, 4, 0x7FFFFFFF},
                      CorruptCase{"no height", INFO + 8, 4, 0}, CorruptCase{"two planes", INFO + 12, 2, 2},
                      CorruptCase{"two bits", INFO + 14, 2, 2}, CorruptCase{"run-length coded", INFO + 16, 4, 1},
                      CorruptCase{"palette larger than the depth", INFO + 32, 4, 257}),
    [](const auto& info) { return CaseName(info.param.what); });

}  // namespace
