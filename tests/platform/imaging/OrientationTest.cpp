// Photos whose EXIF Orientation tag says how to turn them are measured and
// decoded upright.
#include <gtest/gtest.h>

#include "platform/imaging/PictureDecoder.h"
#include "tests/support/OrientedJpeg.h"

namespace {

struct OrientationCase {
    const char* name;
    int orientation;  // 0: no EXIF segment
    bool oriented;
};

class OrientationTest : public ::testing::TestWithParam<OrientationCase> {};

// 60 x 30 upright: a quarter-turned file stores 30 x 60 pixels.
TEST_P(OrientationTest, MeasuresAndDecodesTheUprightPicture)
{
    const QByteArray jpeg = MakeOrientedJpeg(MarkedCornerPicture(60, 30), GetParam().orientation);

    PictureHeader header;
    ASSERT_TRUE(ReadPictureBytesHeader(jpeg, header));
    EXPECT_EQ(header.format, PictureFormat::Jpeg);
    EXPECT_EQ(header.size, QSize(60, 30));
    EXPECT_EQ(header.oriented, GetParam().oriented);
    QSize size;
    ASSERT_TRUE(ReadPictureBytesSize(jpeg, size));
    EXPECT_EQ(size, QSize(60, 30));

    const CDecodedPicture picture = DecodePictureBytes(jpeg);
    EXPECT_EQ(picture.GetSize(), QSize(60, 30));
    EXPECT_EQ(RedCorner(picture.GetImage()), Corner::TopLeft);
}

// The limits bound the upright picture, and the scaled decode stays upright.
TEST_P(OrientationTest, ScaledDecodeStaysUprightWithinTheLimits)
{
    const QByteArray jpeg = MakeOrientedJpeg(MarkedCornerPicture(400, 100), GetParam().orientation);
    PictureDecodeLimits limits;
    limits.maxWidth = 200;
    limits.maxHeight = 200;

    QSize size;
    ASSERT_TRUE(ReadPictureBytesSize(jpeg, size, limits));
    EXPECT_EQ(size, QSize(200, 50));
    const CDecodedPicture picture = DecodePictureBytes(jpeg, limits);
    EXPECT_EQ(picture.GetSize(), QSize(200, 50));
    EXPECT_EQ(RedCorner(picture.GetImage()), Corner::TopLeft);
}

INSTANTIATE_TEST_SUITE_P(Tags, OrientationTest,
                         ::testing::Values(OrientationCase{"Untagged", 0, false}, OrientationCase{"Normal", 1, false},
                                           OrientationCase{"HalfTurn", 3, true},
                                           OrientationCase{"QuarterClockwise", 6, true},
                                           OrientationCase{"QuarterAnticlockwise", 8, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The fixture itself: the stored pixels of a quarter-turned photo lie turned.
TEST(OrientedJpegFixture, StoresTheTurnedPixels)
{
    const QImage stored = StoredPixels(MarkedCornerPicture(60, 30), 6);
    EXPECT_EQ(stored.size(), QSize(30, 60));
    EXPECT_EQ(RedCorner(stored), Corner::BottomLeft);
    EXPECT_EQ(RedCorner(StoredPixels(MarkedCornerPicture(60, 30), 8)), Corner::TopRight);
    EXPECT_EQ(RedCorner(StoredPixels(MarkedCornerPicture(60, 30), 3)), Corner::BottomRight);
}

}  // namespace
