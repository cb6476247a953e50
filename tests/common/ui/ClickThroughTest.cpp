// The rest of a click that opened another view does not reach that view; a
// later click, and a double-click made on the new view, do.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWidget>

#include "common/ui/ClickThrough.h"
#include "tests/support/MouseEvents.h"

namespace {

// Counts the mouse presses, double-clicks and releases it receives.
class Target : public QWidget {
public:
    int presses = 0;
    int doubleClicks = 0;
    int releases = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
    void mouseDoubleClickEvent(QMouseEvent*) override { ++doubleClicks; }
    void mouseReleaseEvent(QMouseEvent*) override { ++releases; }
};

constexpr QPointF kAt(20, 20);

class ClickThroughTest : public ::testing::Test {
protected:
    ClickThroughTest()
    {
        opened.setGeometry(0, 0, 100, 100);
        opened.show();
    }
    // The press at t that opened the view, and its release.
    void OpeningPress(quint64 t)
    {
        QMouseEvent press(QEvent::MouseButtonPress, kAt, opened.mapToGlobal(kAt), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        press.setTimestamp(t);
        EndClickHere(press);
        SendMouse(opened, QEvent::MouseButtonRelease, t + 20, kAt);
    }
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    Target opened;
};

TEST_F(ClickThroughTest, TheSecondPressOfTheOpeningDoubleClickIsSwallowed)
{
    OpeningPress(10000);
    SendSecondHalf(opened, 10000 + interval / 2, kAt);
    EXPECT_EQ(opened.presses, 0);
    EXPECT_EQ(opened.doubleClicks, 0);
    EXPECT_EQ(opened.releases, 1);  // the opening press's own release
}

TEST_F(ClickThroughTest, ALaterClickAndADoubleClickOnTheNewViewArrive)
{
    OpeningPress(20000);
    SendDoubleClick(opened, 20000 + interval + 1, kAt);  // too late to be part of it
    EXPECT_EQ(opened.presses, 1);                        // the double-click takes the place of the second
    EXPECT_EQ(opened.doubleClicks, 1);
    EXPECT_EQ(opened.releases, 3);
}

TEST_F(ClickThroughTest, APressElsewhereIsNoPartOfIt)
{
    OpeningPress(30000);
    SendMouse(opened, QEvent::MouseButtonPress, 30000 + interval / 2, {80, 80});
    EXPECT_EQ(opened.presses, 1);
}

}  // namespace
