/*
 * Checks that pictures are recognised by content, measured and decoded within limits, both from
 * device files and from bytes in memory. Most inputs are built by small generators, then cut short
 * or given altered header fields to make the damaged cases. Measuring and decoding are separate
 * calls that must agree: the size reported is the size decoded, and what cannot be decoded has no
 * size either. Callers can therefore lay out a picture from its measured size before decoding it.
 */
#include <QImage>
#include <cstdint>
#include <gtest/gtest.h>

#include "platform/imaging/PictureDecoder.h"
#include "platform/imaging/TwoBitPicture.h"
#include "tests/platform/imaging/PictureFixtures.h"
#include "tests/support/CaseName.h"
#include "tests/support/TempDevice.h"

namespace {

// A 40 x 20 picture: left half red, right half blue.
QImage HalfAndHalf()
{
    QImage image(40, 20, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, x < 20 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
    return image;
}

// Compares channel by channel, so an error in one colour cannot be hidden by the other two. A
// tolerance of 0 asks for the exact colour.
bool Near(QRgb actual, QRgb expected, int tolerance)
{
    return std::abs(qRed(actual) - qRed(expected)) <= tolerance &&
           std::abs(qGreen(actual) - qGreen(expected)) <= tolerance &&
           std::abs(qBlue(actual) - qBlue(expected)) <= tolerance;
}

class PictureFileTest : public TempDeviceTest {
protected:
    // Stores the bytes in the folder that the tests then read through \My Documents\.
    void Write(const char* name, const QByteArray& bytes)
    {
        device.WriteFile(std::string("My Documents/") + name, bytes.toStdString());
    }
};

struct SavedFormatCase {
    const char* fileName;
    const char* qtFormat;
    int tolerance;  // JPEG is lossy
};

class SavedFormatTest : public PictureFileTest, public ::testing::WithParamInterface<SavedFormatCase> {};

TEST_P(SavedFormatTest, DecodesByDevicePathAtNaturalSize)
{
    Write(GetParam().fileName, SaveImage(HalfAndHalf(), GetParam().qtFormat));
    const CString path = CString(L"\\My Documents\\") + CString(GetParam().fileName);

    const CDecodedPicture picture = DecodePictureFile(path);

    ASSERT_FALSE(picture.IsNull());
    EXPECT_EQ(picture.GetWidth(), 40);
    EXPECT_EQ(picture.GetHeight(), 20);
    // Both sample points keep well away from the colour edge at x = 20, where JPEG compression
    // mixes red and blue.
    EXPECT_TRUE(Near(picture.GetImage().pixel(5, 10), qRgb(255, 0, 0), GetParam().tolerance));
    EXPECT_TRUE(Near(picture.GetImage().pixel(35, 10), qRgb(0, 0, 255), GetParam().tolerance));
    QSize size;
    ASSERT_TRUE(ReadPictureFileSize(path, size));
    EXPECT_EQ(size, QSize(40, 20));
}

INSTANTIATE_TEST_SUITE_P(Formats, SavedFormatTest,
                         ::testing::Values(SavedFormatCase{"roof.jpg", "JPG", 40},
                                           SavedFormatCase{"roof.bmp", "BMP", 0}),
                         [](const auto& info) { return CaseName(info.param.fileName); });

// The last argument of MakeGif makes palette entry 3 transparent. Its colour, 9, 9, 9, is nearly
// black, so ignoring the transparency would show clearly against the white that is expected.
TEST_F(PictureFileTest, DecodesGifAndShowsTransparentPixelsOnWhite)
{
    // 3 x 2: red, green, blue / transparent, red, green.
    Write("deck.gif",
          MakeGif(3, 2, {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(9, 9, 9)}, {0, 1, 2, 3, 0, 1}, 3));

    const CDecodedPicture picture = DecodePictureFile(L"\\My Documents\\deck.gif");

    ASSERT_FALSE(picture.IsNull());
    ASSERT_EQ(picture.GetSize(), QSize(3, 2));
    const QImage& image = picture.GetImage();
    // The transparent pixel is already merged with white, so the image needs no alpha channel and
    // later drawing cannot let a background through.
    EXPECT_FALSE(image.hasAlphaChannel());
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(1, 0), qRgb(0, 255, 0));
    EXPECT_EQ(image.pixel(2, 0), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(0, 1), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(2, 1), qRgb(0, 255, 0));
}

TEST_F(PictureFileTest, FindsTheFileWithoutRegardToLetterCase)
{
    Write("Roof.BMP", SaveImage(HalfAndHalf(), "BMP"));
    EXPECT_EQ(DecodePictureFile(L"\\my documents\\roof.bmp").GetSize(), QSize(40, 20));
}

TEST_F(PictureFileTest, TellsTheFormatByContentNotByName)
{
    // BMP bytes under a .jpg name: choosing the decoder by extension would fail here.
    Write("photo.jpg", SaveImage(HalfAndHalf(), "BMP"));
    EXPECT_EQ(DecodePictureFile(L"\\My Documents\\photo.jpg").GetSize(), QSize(40, 20));
}

struct BadFileCase {
    const char* what;
    QByteArray bytes;
};

class BadFileTest : public PictureFileTest, public ::testing::WithParamInterface<BadFileCase> {};

// Both calls are made on the same bytes, because a size reported for a file that cannot be decoded
// would leave a gap where the picture should be.
TEST_P(BadFileTest, GivesNoPictureAndNoSize)
{
    Write("bad.pic", GetParam().bytes);
    EXPECT_TRUE(DecodePictureFile(L"\\My Documents\\bad.pic").IsNull()) << GetParam().what;
    QSize size;
    EXPECT_FALSE(ReadPictureFileSize(L"\\My Documents\\bad.pic", size)) << GetParam().what;
}

// The length is rounded down: half of 25 bytes keeps 12.
QByteArray Truncated(const QByteArray& bytes, double fraction)
{
    return bytes.left(int(bytes.size() * fraction));
}

// Where a length is given with a literal, it sets how many bytes are taken; the GIF header needs
// it because its last byte is zero and would otherwise end the string. GoogleTest does not accept
// spaces in test names, so the descriptions go through CaseName.
INSTANTIATE_TEST_SUITE_P(
    Files, BadFileTest,
    ::testing::Values(BadFileCase{"empty", QByteArray()}, BadFileCase{"text", QByteArray("not a picture at all")},
                      BadFileCase{"JPEG marker then noise", QByteArray("\xFF\xD8\xFF\xE0 noise noise noise", 20)},
                      BadFileCase{"GIF header only", QByteArray("GIF89a\x03\x00", 8)},
                      BadFileCase{"JPEG cut short", Truncated(SaveImage(HalfAndHalf(), "JPG"), 0.8)},
                      BadFileCase{"GIF cut short", Truncated(MakeGif(3, 2, {}, {0, 1, 2, 3, 0, 1}), 0.8)},
                      BadFileCase{"GIF without an image", GifWithoutImage(5, 4)},
                      BadFileCase{"BMP cut short", Truncated(SaveImage(HalfAndHalf(), "BMP"), 0.5)},
                      BadFileCase{"2bp cut short", Truncated(MakeTwoBit(16, 16, std::vector<int>(256, 1)), 0.6)},
                      BadFileCase{"PNG is none of the four", SaveImage(HalfAndHalf(), "PNG")}),
    [](const auto& info) { return CaseName(info.param.what); });

TEST_F(PictureFileTest, FileCutShortHasNoSizeEither)
{
    // The cut removes the end of the file and leaves its start whole, so reading the dimensions
    // from the header alone would wrongly report a size.
    Write("cut.jpg", Truncated(SaveImage(HalfAndHalf(), "JPG"), 0.8));
    QSize size;
    EXPECT_FALSE(ReadPictureFileSize(L"\\My Documents\\cut.jpg", size));
}

TEST(PictureBytes, JpegWithDataAfterTheEndMarkerStillDecodes)
{
    // Zero bytes after the end marker are tolerated, so the check for a cut file cannot simply
    // demand that the marker be the last two bytes.
    EXPECT_EQ(DecodePictureBytes(SaveImage(HalfAndHalf(), "JPG") + QByteArray(100, '\0')).GetSize(), QSize(40, 20));
}

TEST_F(PictureFileTest, MissingFileGivesNoPictureAndNoSize)
{
    QSize size(7, 7);
    EXPECT_TRUE(DecodePictureFile(L"\\My Documents\\gone.jpg").IsNull());
    EXPECT_FALSE(ReadPictureFileSize(L"\\My Documents\\gone.jpg", size));
    // An empty path gives a null picture, just as a missing file does.
    EXPECT_TRUE(DecodePictureFile(CString()).IsNull());
}

TEST(PictureBytes, LargePictureIsDecodedScaledKeepingItsShape)
{
    // Only width and height are lowered; the pixel limit keeps its default. 400 x 200 must shrink
    // by 4 to fit the width, which gives 100 x 50 in each of the three formats below.
    PictureDecodeLimits limits;
    limits.maxWidth = 100;
    limits.maxHeight = 100;
    QImage wide(400, 200, QImage::Format_RGB32);
    wide.fill(Qt::green);

    EXPECT_EQ(DecodePictureBytes(SaveImage(wide, "JPG"), limits).GetSize(), QSize(100, 50));
    EXPECT_EQ(DecodePictureBytes(SaveImage(wide, "BMP"), limits).GetSize(), QSize(100, 50));
    EXPECT_EQ(DecodePictureBytes(MakeTwoBit(400, 200, std::vector<int>(400 * 200, 2)), limits).GetSize(),
              QSize(100, 50));
}

// Writes the value lowest byte first, as BMP headers store it: 0x01020304 becomes 04 03 02 01. The
// array is taken by value, so the caller's bytes stay unchanged. All four positions must lie
// inside it.
QByteArray WithU32At(QByteArray bytes, int at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char((value >> (8 * i)) & 0xFF);
    return bytes;
}

// Header values whose products do not fit: refused, measured and decoded alike.
TEST(PictureBytes, BmpHeadersBeyondAnyFileAreRefused)
{
    const QByteArray bmp = SaveImage(HalfAndHalf(), "BMP");
    struct Case {
        const char* what;
        std::int32_t width, height;
        std::uint16_t bitsPerPixel;
    };
    // These values overflow 32-bit arithmetic when multiplied into row or image sizes. The lowest
    // height, written as -0x7FFFFFFF - 1, has no positive counterpart in 32 bits, so even taking
    // its absolute value overflows. The zero width covers the opposite end.
    const Case cases[] = {
        {"negative width, huge height, odd depth", -1577018210, 1421786624, 190},
        {"largest width and height", 0x7FFFFFFF, 0x7FFFFFFF, 32},
        {"largest width, bottom-up height", 0x7FFFFFFF, -0x7FFFFFFF - 1, 32},
        {"zero width", 0, 20, 24},
    };
    for (const Case& c : cases) {
        // In a BMP file the width stands at byte 18, the height at 22 and the bits per pixel at
        // 28. The rest of the file stays valid, so a refusal comes from these fields.
        QByteArray bytes = WithU32At(WithU32At(bmp, 18, std::uint32_t(c.width)), 22, std::uint32_t(c.height));
        bytes[28] = char(c.bitsPerPixel & 0xFF);
        bytes[29] = char(c.bitsPerPixel >> 8);
        QSize size;
        EXPECT_FALSE(ReadPictureBytesSize(bytes, size)) << c.what;
        EXPECT_TRUE(DecodePictureBytes(bytes).IsNull()) << c.what;
    }
}

// A GIF whose screen is wider than its one frame decodes to the screen's
// size: measuring says the same, and the limits hold for what is decoded.
TEST(PictureBytes, GifMeasuresAsItDecodesWithinTheLimits)
{
    QByteArray wideScreen = MakeGif(4, 3, {}, std::vector<int>(12, 1));
    // A GIF keeps its screen width in bytes 6 and 7, low byte first. 52484 is 205 * 256 + 4, so
    // the bytes become 4 and 205, while the frame stays 4 pixels wide.
    wideScreen[6] = char(52484 & 0xFF);
    wideScreen[7] = char(52484 >> 8);
    const QByteArray plain = MakeGif(4, 3, {}, std::vector<int>(12, 1));
    PictureDecodeLimits small;
    small.maxWidth = 2;
    for (const QByteArray& bytes : {wideScreen, plain}) {
        // With the default limits the two calls must agree on the bounded screen size; with a
        // maximum width of 2 even the plain 4 x 3 picture has to be scaled.
        for (const PictureDecodeLimits& limits : {PictureDecodeLimits{}, small}) {
            QSize measured;
            ASSERT_TRUE(ReadPictureBytesSize(bytes, measured, limits));
            const QSize decoded = DecodePictureBytes(bytes, limits).GetSize();
            EXPECT_EQ(decoded, measured);
            EXPECT_LE(decoded.width(), limits.maxWidth);
            EXPECT_LE(decoded.height(), limits.maxHeight);
        }
    }
    QSize size;
    ASSERT_TRUE(ReadPictureBytesSize(plain, size));
    EXPECT_EQ(size, QSize(4, 3));
}

// Qt decodes a GIF at its whole screen before any scaling, and refuses one
// past its allocation limit: such a file measures as no picture, as it decodes.
TEST(PictureBytes, GifScreenTooLargeToDecodeIsNoPicture)
{
    // The only frame is a single pixel, so the file is tiny, but a screen of 20000 x 20000 at four
    // bytes a pixel would take 1.6 billion bytes.
    const QByteArray hugeScreen = WithGifScreen(MakeGif(1, 1, {}, {0}), 20000, 20000);
    QSize size;
    EXPECT_FALSE(ReadPictureBytesSize(hugeScreen, size));
    EXPECT_TRUE(DecodePictureBytes(hugeScreen).IsNull());
}

TEST(PictureLimitsTest, BoundsByWidthHeightAndPixelCount)
{
    // The values are the maximum width, the maximum height and the maximum number of pixels.
    const PictureDecodeLimits limits{1000, 500, 100'000};
    EXPECT_EQ(BoundedPictureSize(QSize(80, 100), limits), QSize(80, 100));
    // The width is 4 times too large, so both sides are divided by 4: 100 becomes 25.
    EXPECT_EQ(BoundedPictureSize(QSize(4000, 100), limits), QSize(1000, 25));
    EXPECT_EQ(BoundedPictureSize(QSize(100, 1000), limits), QSize(50, 500));
    // Both sides are within bounds, but 400,000 pixels are 4 times the limit. Each side shrinks by
    // the square root of 4, giving 500 x 200, which is exactly 100,000.
    EXPECT_EQ(BoundedPictureSize(QSize(1000, 400), limits), QSize(500, 200));  // pixel count wins
    // Dividing by 100 would leave a height of 0.01; it is held at 1 so that a very thin picture
    // does not vanish.
    EXPECT_EQ(BoundedPictureSize(QSize(100000, 1), limits), QSize(1000, 1));
}

TEST(PictureFormatTest, DetectsByFirstBytes)
{
    EXPECT_EQ(DetectPictureFormat(SaveImage(HalfAndHalf(), "JPG")), PictureFormat::Jpeg);
    EXPECT_EQ(DetectPictureFormat(SaveImage(HalfAndHalf(), "BMP")), PictureFormat::Bmp);
    EXPECT_EQ(DetectPictureFormat(MakeGif(1, 1, {}, {0})), PictureFormat::Gif);
    EXPECT_EQ(DetectPictureFormat(MakeTwoBit(1, 1, {0})), PictureFormat::TwoBit);
    // Two bytes are enough to name the format, so a detected format does not mean that the picture
    // can be decoded.
    EXPECT_EQ(DetectPictureFormat(QByteArray("BM")), PictureFormat::Bmp);
    EXPECT_EQ(DetectPictureFormat(QByteArray("\x89PNG", 4)), PictureFormat::Unknown);
}

}  // namespace
