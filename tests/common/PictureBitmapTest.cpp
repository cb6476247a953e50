// A picture file decoded for the screen: JPEG and 2bp pictures with their
// sizes, a file that cannot be opened (FALSE, the held picture kept), one
// that opens but does not decode (an empty picture that draws nothing), and
// drawing at the picture's own size or stretched.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "common/PictureBitmap.h"
#include "tests/platform/imaging/PictureFixtures.h"
#include "tests/support/TempDevice.h"

namespace {

std::string Bytes(const QByteArray& bytes)
{
    return std::string(bytes.constData(), bytes.size());
}

class PictureBitmapTest : public TempDeviceTest {
protected:
    PictureBitmapTest()
    {
        QImage red(30, 20, QImage::Format_RGB32);
        red.fill(Qt::red);
        device.WriteFile("My Documents/roof.jpg", Bytes(SaveImage(red, "JPG")));
        device.WriteFile("My Documents/attic.2bp", Bytes(MakeTwoBit(4, 2, {0, 1, 2, 3, 3, 2, 1, 0})));
        device.WriteFile("My Documents/broken.jpg", "not a picture at all");
    }
    CPictureBitmap picture;
};

TEST_F(PictureBitmapTest, LoadsJpegAnd2bpWithTheirSizes)
{
    ASSERT_TRUE(picture.LoadFromFile(L"\\My Documents\\roof.jpg"));
    EXPECT_TRUE(picture.IsLoaded());
    EXPECT_EQ(QSize(picture.GetWidth(), picture.GetHeight()), QSize(30, 20));
    ASSERT_TRUE(picture.LoadFromFile(L"\\My Documents\\attic.2bp"));  // the second load replaces the first
    EXPECT_EQ(QSize(picture.GetWidth(), picture.GetHeight()), QSize(4, 2));
    EXPECT_EQ(picture.GetImage().size(), QSize(4, 2));
}

TEST_F(PictureBitmapTest, AMissingFileKeepsThePictureAndABrokenOneGivesNone)
{
    ASSERT_TRUE(picture.LoadFromFile(L"\\My Documents\\roof.jpg"));
    EXPECT_FALSE(picture.LoadFromFile(L"\\My Documents\\gone.jpg"));
    EXPECT_EQ(picture.GetWidth(), 30);  // kept

    EXPECT_TRUE(picture.LoadFromFile(L"\\My Documents\\broken.jpg"));  // it opened
    EXPECT_FALSE(picture.IsLoaded());
    EXPECT_EQ(picture.GetWidth(), 0);
    QImage canvas(50, 50, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    EXPECT_TRUE(picture.Draw(painter, 0, 0, -1, -1));
    painter.end();
    EXPECT_EQ(canvas.pixel(1, 1), QColor(Qt::white).rgb());  // nothing drawn
}

TEST_F(PictureBitmapTest, DrawsAtItsOwnSizeOrStretched)
{
    ASSERT_TRUE(picture.LoadFromFile(L"\\My Documents\\roof.jpg"));
    QImage canvas(100, 100, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    picture.Draw(painter, 10, 20, -1, -1);
    painter.end();
    EXPECT_GT(qRed(canvas.pixel(11, 21)), 200);
    EXPECT_LT(qGreen(canvas.pixel(11, 21)), 60);
    EXPECT_EQ(canvas.pixel(9, 21), QColor(Qt::white).rgb());
    EXPECT_EQ(canvas.pixel(41, 21), QColor(Qt::white).rgb());  // 30 wide from 10
    EXPECT_EQ(canvas.pixel(11, 41), QColor(Qt::white).rgb());  // 20 tall from 20

    canvas.fill(Qt::white);
    QPainter stretched(&canvas);
    picture.Draw(stretched, 0, 0, 90, 60);
    stretched.end();
    EXPECT_GT(qRed(canvas.pixel(85, 55)), 200);
    EXPECT_EQ(canvas.pixel(95, 55), QColor(Qt::white).rgb());
}

}  // namespace
