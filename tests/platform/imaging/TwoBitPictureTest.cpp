/*
 * Checks the decoding of 2-bit bitmaps on files built in memory. One 5 x 3 pattern is encoded with
 * different row orders and colour tables, decoded, and compared pixel by pixel with the expected
 * colours. The failure tests overwrite header bytes of an otherwise good file and expect a null
 * picture.
 */
#include <gtest/gtest.h>

#include "platform/imaging/PictureDecoder.h"
#include "platform/imaging/TwoBitPicture.h"
#include "tests/platform/imaging/PictureFixtures.h"
#include "tests/support/CaseName.h"

namespace {

// 5 x 3 (a width that leaves a part-filled byte and row padding).
const std::vector<int> kPixels = {
    0, 1, 2, 3, 0,  //
    3, 3, 3, 3, 3,  //
    1, 0, 0, 0, 2,  //
};

// The colours expected without a colour table: value v becomes grey level v * 0x55.
const QRgb kGrey[4] = {qRgb(0, 0, 0), qRgb(0x55, 0x55, 0x55), qRgb(0xAA, 0xAA, 0xAA), qRgb(255, 255, 255)};

void ExpectPixels(const CDecodedPicture& picture, const QRgb* colours)
{
    // A wrong size leaves the function here, before pixels outside the image are asked for.
    ASSERT_EQ(picture.GetSize(), QSize(5, 3));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(picture.GetImage().pixel(x, y), colours[kPixels[y * 5 + x]]) << x << "," << y;
}

TEST(TwoBitPictureTest, BottomUpRowsWithTheGreyRamp)
{
    ExpectPixels(DecodePictureBytes(MakeTwoBit(5, 3, kPixels)), kGrey);
}

TEST(TwoBitPictureTest, TopDownRows)
{
    ExpectPixels(DecodePictureBytes(MakeTwoBit(5, 3, kPixels, true)), kGrey);
}

TEST(TwoBitPictureTest, ColourTableReplacesTheRamp)
{
    // Differs from the grey ramp at all four values, so a decoder that ignored the table would
    // fail on each pixel.
    const QRgb table[4] = {qRgb(255, 255, 255), qRgb(0xC0, 0xC0, 0xC0), qRgb(0x40, 0x40, 0x40), qRgb(0, 0, 0)};
    ExpectPixels(DecodePictureBytes(MakeTwoBit(5, 3, kPixels, false, {table[0], table[1], table[2], table[3]})), table);
}

TEST(TwoBitPictureTest, ShortColourTableKeepsTheRampForTheRest)
{
    // Only entry 0 goes into the file; values 1 to 3 must still come out as the ramp's greys.
    const QRgb mixed[4] = {qRgb(10, 20, 30), kGrey[1], kGrey[2], kGrey[3]};
    ExpectPixels(DecodePictureBytes(MakeTwoBit(5, 3, kPixels, false, {mixed[0]})), mixed);
}

TEST(TwoBitPictureTest, SizeFromTheHeaderAlone)
{
    QSize size;
    const QByteArray file = MakeTwoBit(5, 3, kPixels);
    // 54 bytes are the 14-byte file header and the 40-byte info header, so no pixel data is left.
    ASSERT_TRUE(ReadTwoBitPictureSize(file.left(54), size));
    EXPECT_EQ(size, QSize(5, 3));
}

// One way to spoil a header: the bytes written over the file at that offset.
struct HeaderDamage {
    const char* what;
    int offset;
    QByteArray bytes;
};

class TwoBitHeaderTest : public ::testing::TestWithParam<HeaderDamage> {};

TEST_P(TwoBitHeaderTest, BadHeaderGivesNoPicture)
{
    QByteArray file = MakeTwoBit(5, 3, kPixels);
    // Replaces as many bytes as it inserts, so the other fields stay at their offsets.
    file.replace(GetParam().offset, GetParam().bytes.size(), GetParam().bytes);
    QSize size;
    EXPECT_TRUE(DecodeTwoBitPicture(file).isNull()) << GetParam().what;
    EXPECT_FALSE(ReadTwoBitPictureSize(file, size)) << GetParam().what;
}

// Offsets count from the start of the file: width is at 18, height at 22, planes at 26 and
// compression at 30. The last case sets the start of the pixels to 16, inside the headers that end
// at 54.
INSTANTIATE_TEST_SUITE_P(Damage, TwoBitHeaderTest,
                         ::testing::Values(HeaderDamage{"zero width", 18, QByteArray(4, '\0')},
                                           HeaderDamage{"negative width", 18, QByteArray("\xFF\xFF\xFF\xFF", 4)},
                                           HeaderDamage{"zero height", 22, QByteArray(4, '\0')},
                                           HeaderDamage{"compressed", 30, QByteArray("\x01\x00\x00\x00", 4)},
                                           HeaderDamage{"two planes", 26, QByteArray("\x02\x00", 2)},
                                           HeaderDamage{"short header size", 14, QByteArray("\x0C\x00\x00\x00", 4)},
                                           HeaderDamage{"pixels inside the header", 10,
                                                        QByteArray("\x10\x00\x00\x00", 4)}),
                         [](const auto& info) { return CaseName(info.param.what); });

TEST(TwoBitPictureTest, HugeDeclaredSizeWithoutTheDataGivesNoPicture)
{
    QByteArray file = MakeTwoBit(5, 3, kPixels);
    // Width and height both become 2147483647, so their product overflows 32 bits, while the file
    // still holds three rows of 4 bytes.
    file.replace(18, 4, QByteArray("\xFF\xFF\xFF\x7F", 4));
    file.replace(22, 4, QByteArray("\xFF\xFF\xFF\x7F", 4));
    EXPECT_TRUE(DecodeTwoBitPicture(file).isNull());
}

}  // namespace
