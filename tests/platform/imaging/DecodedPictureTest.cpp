/*
 * Checks how a picture is fitted into a box without changing its shape, and where it lands when
 * painted, by reading back pixels of a white page.
 */
#include <QPainter>
#include <gtest/gtest.h>

#include "platform/imaging/DecodedPicture.h"

namespace {

TEST(FitKeepingShapeTest, LargestSizeWithThePicturesShape)
{
    struct Case {
        QSizeF picture, box, expected;
    };
    // The smaller of the two ratios sets the scale: for 200 x 100 in 600 x 600 that is min(3, 6) =
    // 3, giving 600 x 300. A zero side in picture or box gives a default QSizeF.
    const Case cases[] = {
        {{200, 100}, {600, 600}, {600, 300}},  // enlarges to the box's width
        {{100, 200}, {600, 600}, {300, 600}},
        {{3000, 2000}, {300, 300}, {300, 200}},
        {{100, 100}, {0, 50}, {}},
        {{0, 100}, {50, 50}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitKeepingShape(c.picture, c.box), c.expected) << c.picture.width() << "x" << c.picture.height();
}

TEST(DecodedPictureTest, DrawFittedSitsAtTheBoxTopLeft)
{
    QImage source(20, 10, QImage::Format_RGB32);
    source.fill(Qt::black);
    const CDecodedPicture picture(source);
    QImage page(100, 100, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        // The inner scope ends the painter before the page is read.
        QPainter painter(&page);
        picture.DrawFitted(painter, QRectF(10, 10, 60, 60));
    }
    EXPECT_EQ(page.pixel(12, 12), qRgb(0, 0, 0));
    // The fitted picture covers x 10 to 69 and y 10 to 39, so this point lies just inside its far
    // corner.
    EXPECT_EQ(page.pixel(68, 38), qRgb(0, 0, 0));
    EXPECT_EQ(page.pixel(40, 45), qRgb(255, 255, 255));  // below the fitted 60 x 30
    EXPECT_EQ(page.pixel(75, 20), qRgb(255, 255, 255));
}

TEST(DecodedPictureTest, EmptyPictureDrawsNothing)
{
    QImage page(10, 10, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        CDecodedPicture().Draw(painter, QRectF(0, 0, 10, 10));
    }
    EXPECT_EQ(page.pixel(5, 5), qRgb(255, 255, 255));
}

}  // namespace
