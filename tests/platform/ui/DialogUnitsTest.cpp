/*
 * Checks the conversion of dialog units to pixels, where the base width of a font spans 4
 * horizontal units and its base height 8 vertical ones. A table fixes the arithmetic and rounding,
 * then real fonts supply the base units, and at last a widget is placed by the font of its dialog.
 */
#include "platform/ui/DialogUnits.h"

#include <QDialog>
#include <QFont>
#include <QLineEdit>
#include <gtest/gtest.h>

TEST(DialogUnits, QuartersOfTheWidthAndEighthsOfTheHeightRounded)
{
    struct Case {
        DialogBaseUnits base;
        QRect units;
        QRect pixels;
    };
    // A base of 4 by 8 makes one unit one pixel. With 6 by 13, a width of 50 gives 50 * 6 / 4 =
    // 75.
    const Case cases[] = {
        {{4, 8}, {10, 20, 30, 40}, {10, 20, 30, 40}},
        {{6, 13}, {7, 14, 50, 12}, {11, 23, 75, 20}},  // 10.5 -> 11, 22.75 -> 23, 19.5 -> 20
        {{5, 11}, {1, 3, 2, 1}, {1, 4, 3, 1}},         // 1.25 -> 1, 4.125 -> 4, 2.5 -> 3, 1.375 -> 1
        {{6, 13}, {-7, -4, 0, 0}, {-11, -7, 0, 0}},    // halves round away from zero
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.pixels, DialogUnitsToPixels(c.units, c.base)) << c.base.x << "x" << c.base.y;
}

TEST(DialogUnits, BaseUnitsGrowWithTheFont)
{
    QFont small("Liberation Sans");
    small.setPixelSize(10);
    QFont large = small;
    large.setPixelSize(20);
    const DialogBaseUnits a = DialogBaseUnitsOf(small);
    const DialogBaseUnits b = DialogBaseUnitsOf(large);
    ASSERT_GT(a.x, 0);
    ASSERT_GT(a.y, 0);
    // Rounded font metrics need not double exactly, hence the tolerance of 2.
    EXPECT_NEAR(2 * a.x, b.x, 2);
    EXPECT_NEAR(2 * a.y, b.y, 2);
    EXPECT_GT(a.y, a.x);
}

TEST(DialogUnits, WidgetIsPlacedWithTheFontOfItsDialog)
{
    QDialog dialog;
    QFont font("Liberation Sans");
    font.setPixelSize(20);
    dialog.setFont(font);
    QLineEdit edit(&dialog);
    PlaceInDialogUnits(edit, QRect(8, 16, 40, 12));
    const DialogBaseUnits base = DialogBaseUnitsOf(font);
    EXPECT_EQ(DialogUnitsToPixels(QRect(8, 16, 40, 12), base), edit.geometry());
    // Rules out that the default font was measured instead of the dialog's.
    EXPECT_NE(DialogUnitsToPixels(QRect(8, 16, 40, 12), DialogBaseUnitsOf(QFont())), edit.geometry());
}
