// Picture files made ready for embedding: small upright JPEGs and PNGs as
// they are, other formats converted to PNG, turned or large pictures
// re-encoded upright at 300 dots an inch of their printed size, and the goal
// sizes that fit them to their place.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <cmath>

#include "reportfiles/RtfPicture.h"
#include "tests/platform/imaging/PictureFixtures.h"
#include "tests/reportfiles/PrintCases.h"
#include "tests/support/CaseName.h"
#include "tests/support/OrientedJpeg.h"
#include "tests/support/TempDevice.h"

namespace {

QImage Sample(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(qRgb(10, 200, 30));
    return image;
}

QByteArray Png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Its header reads, but its compressed data are changed under their check sum.
QByteArray UndecodablePng()
{
    QByteArray png = Png(Sample(6, 4));
    const qsizetype data = png.indexOf("IDAT") + 4;
    png[data + 3] = char(png[data + 3] ^ 0x5A);
    return png;
}

struct LoadCase {
    const char* name;
    QByteArray bytes;  // written to "\pic"; null: no file
    PictureLoad load;
    std::string blip;
    QSize pixels;
    bool sameBytes;  // embedded as the file is
};

void PrintTo(const LoadCase& c, std::ostream* os)
{
    *os << c.name;
}

class RtfPictureLoadTest : public TempDeviceTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(RtfPictureLoadTest, EachFormatGoesInAsJpegOrPng)
{
    const LoadCase& c = GetParam();
    if (!c.bytes.isNull())
        device.WriteFile("pic", c.bytes.toStdString());
    RtfPicture picture;
    ASSERT_EQ(LoadRtfPicture(L"\\pic", kPictureCellTwips, picture), c.load);
    if (c.load != PictureLoad::Loaded)
        return;
    EXPECT_EQ(picture.blip, c.blip);
    EXPECT_EQ(picture.pixels, c.pixels);
    if (c.sameBytes) {
        EXPECT_EQ(picture.bytes, c.bytes);
    } else {
        const QImage converted = QImage::fromData(picture.bytes, "PNG");
        EXPECT_EQ(converted.size(), c.pixels);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Formats, RtfPictureLoadTest,
    ::testing::Values(
        LoadCase{"Jpeg", SaveImage(Sample(7, 5), "JPG"), PictureLoad::Loaded, "\\jpegblip", {7, 5}, true},
        LoadCase{"Png", Png(Sample(6, 4)), PictureLoad::Loaded, "\\pngblip", {6, 4}, true},
        LoadCase{"Gif",
                 MakeGif(3, 2, {qRgb(0, 0, 0), qRgb(255, 255, 255)}, {0, 1, 0, 1, 0, 1}),
                 PictureLoad::Loaded,
                 "\\pngblip",
                 {3, 2},
                 false},
        LoadCase{"Bmp", SaveImage(Sample(5, 3), "BMP"), PictureLoad::Loaded, "\\pngblip", {5, 3}, false},
        LoadCase{"TwoBit", MakeTwoBit(4, 2, {0, 1, 2, 3, 3, 2, 1, 0}), PictureLoad::Loaded, "\\pngblip", {4, 2}, false},
        LoadCase{"NoPicture", QByteArray("plain text, no picture"), PictureLoad::NotConverted, "", {}, false},
        // Their headers read; their data do not decode, whether they would go
        // in as they are, upright or at 300 dots an inch.
        LoadCase{"UndecodableJpeg",
                 MakeUndecodableJpeg(MarkedCornerPicture(64, 48), 0),
                 PictureLoad::NotConverted,
                 "",
                 {},
                 false},
        LoadCase{"UndecodableTurnedJpeg",
                 MakeUndecodableJpeg(MarkedCornerPicture(64, 48), 6),
                 PictureLoad::NotConverted,
                 "",
                 {},
                 false},
        LoadCase{"UndecodableLargeJpeg",
                 MakeUndecodableJpeg(MarkedCornerPicture(2400, 1200), 1),
                 PictureLoad::NotConverted,
                 "",
                 {},
                 false},
        LoadCase{"UndecodablePng", UndecodablePng(), PictureLoad::NotConverted, "", {}, false},
        LoadCase{"NoFile", QByteArray(), PictureLoad::NotOpened, "", {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RtfPictureTest, AnEmptyPathOpensNothing)
{
    RtfPicture picture;
    EXPECT_EQ(LoadRtfPicture(CString(), kPictureCellTwips, picture), PictureLoad::NotOpened);
}

struct GoalCase {
    QSize pixels;
    int room;
    QSize goal;  // twips
};

void PrintTo(const GoalCase& c, std::ostream* os)
{
    *os << c.pixels.width() << "x" << c.pixels.height() << " in " << c.room;
}

class PictureGoalTest : public ::testing::TestWithParam<GoalCase> {};

// At 15 twips a pixel, shrunk to the room's width and to half the page
// body's height, 6480 twips, keeping the shape: a phone's portrait photo
// 3 x 4.5 in., a camera's landscape one as wide as its cell.
TEST_P(PictureGoalTest, PicturesAreFittedToTheirPlaceAndThePageBody)
{
    EXPECT_EQ(FittedGoalTwips(GetParam().pixels, GetParam().room), GetParam().goal);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PictureGoalTest,
    ::testing::Values(
        GoalCase{{100, 50}, kPictureCellTwips, {1500, 750}}, GoalCase{{575, 400}, kPictureCellTwips, {8625, 6000}},
        GoalCase{{576, 400}, kPictureCellTwips, {8639, 5999}}, GoalCase{{2000, 1500}, kPageTextTwips, {8640, 6479}},
        GoalCase{{1200, 2400}, kPictureCellTwips, {3240, 6480}}, GoalCase{{4000, 800}, kPageTextTwips, {10080, 2016}},
        GoalCase{{3000, 4000}, kPageTextTwips, {4860, 6480}}, GoalCase{{3000, 4000}, kPictureCellTwips, {4860, 6480}},
        GoalCase{{4000, 3000}, kPictureCellTwips, {8639, 6479}}, GoalCase{{0, 0}, kPageTextTwips, {}}),
    [](const auto& info) {
        return CaseName(info.param.pixels.width(), "by", info.param.pixels.height(), "in", info.param.room);
    });

struct AsItIsCase {
    QSize pixels;
    QSize goal;  // twips; empty: its own size
};

void PrintTo(const AsItIsCase& c, std::ostream* os)
{
    *os << c.pixels.width() << "x" << c.pixels.height();
}

class RtfAsItIsPictureTest : public TempDeviceTest, public ::testing::WithParamInterface<AsItIsCase> {};

// An upright JPEG with no more pixels than 300 dots an inch of its place
// goes in byte for byte; one wider than its cell (1000 pixels are 10.4 in.
// at their own size) or taller than half a page still shows fitted.
TEST_P(RtfAsItIsPictureTest, SmallPicturesGoInAsTheyAreAtTheirGoalSize)
{
    const QByteArray file = SaveImage(Sample(GetParam().pixels.width(), GetParam().pixels.height()), "JPG");
    device.WriteFile("pic", file.toStdString());
    RtfPicture picture;
    ASSERT_EQ(LoadRtfPicture(L"\\pic", kPictureCellTwips, picture), PictureLoad::Loaded);
    EXPECT_EQ(picture.bytes, file);
    EXPECT_EQ(picture.pixels, GetParam().pixels);
    EXPECT_EQ(picture.goalTwips, GetParam().goal);
}

INSTANTIATE_TEST_SUITE_P(Sizes, RtfAsItIsPictureTest,
                         ::testing::Values(AsItIsCase{{500, 300}, {}}, AsItIsCase{{1000, 750}, {8639, 6479}},
                                           AsItIsCase{{600, 1000}, {3888, 6480}}),
                         [](const auto& info) {
                             return CaseName(info.param.pixels.width(), "by", info.param.pixels.height());
                         });

TEST(PictureGoalWordsTest, WrittenForAGoalOnly)
{
    EXPECT_EQ(PictureGoalWords(QSize(8639, 5999)), "\\picwgoal8639\\pichgoal5999");
    EXPECT_EQ(PictureGoalWords(QSize()), "");
    EXPECT_EQ(PixelsAt300Dpi(QSize(8639, 6479)), QSize(1800, 1350));
}

struct OrientedCase {
    const char* name;
    int orientation;
};

class RtfOrientedPictureTest : public TempDeviceTest, public ::testing::WithParamInterface<OrientedCase> {};

// A phone photo of 60 x 30 upright pixels, small enough for its place: an
// untagged or "as stored" one goes in byte for byte, a turned one as an
// upright JPEG of the same size; both shown at its upright size.
TEST_P(RtfOrientedPictureTest, SmallPhotosGoInUpright)
{
    const int orientation = GetParam().orientation;
    const QByteArray file = MakeOrientedJpeg(MarkedCornerPicture(60, 30), orientation);
    device.WriteFile("pic", file.toStdString());
    RtfPicture picture;
    ASSERT_EQ(LoadRtfPicture(L"\\pic", kPictureCellTwips, picture), PictureLoad::Loaded);

    EXPECT_EQ(std::string(picture.blip), "\\jpegblip");
    EXPECT_EQ(picture.pixels, QSize(60, 30));
    const bool turned = orientation == 3 || orientation == 6 || orientation == 8;
    EXPECT_EQ(picture.bytes == file, !turned);
    EXPECT_EQ(picture.goalTwips, turned ? QSize(900, 450) : QSize());
    const QImage data = QImage::fromData(picture.bytes, "JPG");
    EXPECT_EQ(data.size(), QSize(60, 30));
    EXPECT_EQ(RedCorner(data), Corner::TopLeft);
}

// A 2400 x 1200 photo in a 8639-twip cell is shown 8639 x 4319 twips: 1800
// x 900 dots at 300 an inch, re-encoded upright whatever its tag.
TEST_P(RtfOrientedPictureTest, LargePhotosAreReencodedAt300DotsAnInch)
{
    device.WriteFile("pic", MakeOrientedJpeg(MarkedCornerPicture(2400, 1200), GetParam().orientation).toStdString());
    RtfPicture picture;
    ASSERT_EQ(LoadRtfPicture(L"\\pic", kPictureCellTwips, picture), PictureLoad::Loaded);

    EXPECT_EQ(std::string(picture.blip), "\\jpegblip");
    EXPECT_EQ(picture.goalTwips, QSize(8639, 4319));
    const QImage data = QImage::fromData(picture.bytes, "JPG");
    EXPECT_EQ(data.size(), picture.pixels);
    EXPECT_LE(data.width(), 1800);
    EXPECT_LE(data.height(), 900);
    EXPECT_GE(data.width(), 1799);
    EXPECT_EQ(RedCorner(data), Corner::TopLeft);
}

INSTANTIATE_TEST_SUITE_P(Tags, RtfOrientedPictureTest,
                         ::testing::Values(OrientedCase{"Untagged", 0}, OrientedCase{"Normal", 1},
                                           OrientedCase{"HalfTurn", 3}, OrientedCase{"QuarterClockwise", 6},
                                           OrientedCase{"QuarterAnticlockwise", 8}),
                         [](const auto& info) { return std::string(info.param.name); });

// Grey stripes across the left half and down the right half, a few pixels
// apart once the photo is shrunk to its place: detail along both axes.
QImage StripedPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int along = x < width / 2 ? y : x;
            line[x] = (along / 7) % 2 ? qRgb(230, 230, 230) : qRgb(25, 25, 25);
        }
    }
    return image;
}

double MeanDifference(const QImage& a, const QImage& b)
{
    double sum = 0.0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            sum += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
    return sum / (double(a.width()) * a.height());
}

// A phone's portrait photo, 3000 x 4000 upright, stored 4000 x 3000 with
// Orientation 6, is decoded at the size it goes in at with its full
// resolution along both axes: the same picture as the one stored upright,
// not one squeezed along an axis and stretched back.
TEST(RtfLargePictureTest, AQuarterTurnedPhotoKeepsItsDetailAlongBothAxes)
{
    const ScopedTempDevice device;
    const QImage upright = StripedPicture(3000, 4000);
    QImage decoded[2];
    for (const int orientation : {1, 6}) {
        device.WriteFile("pic", MakeOrientedJpeg(upright, orientation, 90).toStdString());
        RtfPicture picture;
        ASSERT_EQ(LoadRtfPicture(L"\\pic", kPictureCellTwips, picture), PictureLoad::Loaded);
        EXPECT_EQ(picture.goalTwips, QSize(4860, 6480));
        decoded[orientation == 6] = QImage::fromData(picture.bytes, "JPG");
        EXPECT_GE(decoded[orientation == 6].height(), 1349) << orientation;
    }
    ASSERT_EQ(decoded[0].size(), decoded[1].size());
    EXPECT_LT(MeanDifference(decoded[0], decoded[1]), 6.0);
}

// A BMP larger than 300 dots an inch of its place goes in as a JPEG too.
TEST(RtfLargePictureTest, ALargeBitmapIsReencodedAsJpeg)
{
    const ScopedTempDevice device;
    QImage big(2400, 1200, QImage::Format_RGB32);
    big.fill(qRgb(10, 200, 30));
    device.WriteFile("pic", SaveImage(big, "BMP").toStdString());
    RtfPicture picture;
    ASSERT_EQ(LoadRtfPicture(L"\\pic", kPictureCellTwips, picture), PictureLoad::Loaded);
    EXPECT_EQ(std::string(picture.blip), "\\jpegblip");
    EXPECT_EQ(QImage::fromData(picture.bytes, "JPG").size(), QSize(1800, 900));
}

// A large GIF that cannot be decoded is left out, not written as if it
// were a JPEG.
TEST(RtfLargePictureTest, AGifThatCannotBeDecodedIsNotConverted)
{
    const ScopedTempDevice device;
    // The image's data: an LZW code size that no GIF may have, and no codes.
    const QByteArray badData = WithGifScreen(MakeGif(1, 1, {}, {0}), 4000, 4).left(35) + QByteArray("\x53\x00;", 3);
    for (const QByteArray& gif :
         {WithGifScreen(MakeGif(1, 1, {}, {0}), 20000, 20000), GifWithoutImage(4000, 4), badData}) {
        device.WriteFile("pic", gif.toStdString());
        RtfPicture picture;
        EXPECT_EQ(LoadRtfPicture(L"\\pic", kPictureCellTwips, picture), PictureLoad::NotConverted);
    }
}

}  // namespace
