// Picture files made ready for embedding: JPEG and PNG as they are, other
// formats converted to PNG, and the size words of pictures wider than their
// room.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include "reportfiles/RtfPicture.h"
#include "tests/platform/imaging/PictureFixtures.h"
#include "tests/reportfiles/PrintCases.h"
#include "tests/support/CaseName.h"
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
    ASSERT_EQ(LoadRtfPicture(L"\\pic", picture), c.load);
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
        LoadCase{"NoFile", QByteArray(), PictureLoad::NotOpened, "", {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RtfPictureTest, AnEmptyPathOpensNothing)
{
    RtfPicture picture;
    EXPECT_EQ(LoadRtfPicture(CString(), picture), PictureLoad::NotOpened);
}

struct GoalCase {
    QSize pixels;
    int room;
    std::string words;
};

void PrintTo(const GoalCase& c, std::ostream* os)
{
    *os << c.pixels.width() << "x" << c.pixels.height() << " in " << c.room;
}

class PictureGoalTest : public ::testing::TestWithParam<GoalCase> {};

TEST_P(PictureGoalTest, OnlyPicturesWiderThanTheRoomShrink)
{
    EXPECT_EQ(PictureGoalWords(GetParam().pixels, GetParam().room), GetParam().words);
}

INSTANTIATE_TEST_SUITE_P(Cases, PictureGoalTest,
                         ::testing::Values(GoalCase{{100, 50}, kPictureCellTwips, ""},
                                           GoalCase{{575, 400}, kPictureCellTwips, ""},  // 8625 twips fit
                                           GoalCase{{576, 400}, kPictureCellTwips, "\\picwgoal8639\\pichgoal5999"},
                                           GoalCase{{2000, 1500}, kPageTextTwips, "\\picwgoal10080\\pichgoal7560"},
                                           GoalCase{{0, 0}, kPageTextTwips, ""}),
                         [](const auto& info) {
                             return CaseName(info.param.pixels.width(), "by", info.param.pixels.height());
                         });

}  // namespace
