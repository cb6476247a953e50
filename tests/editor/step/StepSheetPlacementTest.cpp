// Where the step sheet opens: centred on the main window, and moved onto
// the screen where the main window stands partly off it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include "editor/step/StepSheetWindow.h"

namespace {

struct PlaceCase {
    const char* name;
    QPoint mainOffset;  // of the main window's top left from the screen's
    bool centred;       // the sheet centred on it
};

TEST(StepSheetPlacementTest, TheSheetIsOnTheScreenAndOverTheMainWindow)
{
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize mainSize(room.width() / 2, room.height() / 2);
    const PlaceCase cases[] = {
        {"Centred", QPoint(room.width() / 4, room.height() / 4), true},
        {"OffTheBottomRight", QPoint(room.width() - 100, room.height() - 80), false},
        {"OffTheTopLeft", QPoint(-mainSize.width() + 100, -mainSize.height() + 80), false},
    };
    for (const PlaceCase& c : cases) {
        QWidget mainWindow;
        mainWindow.setGeometry(QRect(room.topLeft() + c.mainOffset, mainSize));
        CStepSheetWindow sheet([] {}, [] {});
        sheet.PlaceOver(&mainWindow);
        const QRect placed = sheet.frameGeometry();
        ASSERT_LE(placed.width(), room.width()) << c.name;
        ASSERT_LE(placed.height(), room.height()) << c.name;
        EXPECT_TRUE(room.contains(placed))
            << c.name << ": " << placed.x() << "," << placed.y() << " " << placed.width() << "x" << placed.height();
        if (c.centred) {
            EXPECT_EQ(placed.center(), mainWindow.geometry().center()) << c.name;
        }
        EXPECT_TRUE(placed.intersects(mainWindow.geometry())) << c.name;
    }
}

}  // namespace
