// A key press that acted ends there: the auto-repeats of the held key reach
// no widget until it is let go, or another key is pressed.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QWidget>

#include "common/ui/KeyHold.h"
#include "tests/support/KeyEvents.h"

namespace {

// Counts the key presses it receives.
class Target : public QWidget {
public:
    int presses = 0;

protected:
    void keyPressEvent(QKeyEvent*) override { ++presses; }
};

class KeyHoldTest : public ::testing::Test {
protected:
    // A press of the key that acted.
    void Acted(int key)
    {
        const QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        EndKeyHere(press);
    }
    Target target;
};

TEST_F(KeyHoldTest, TheHeldKeysRepeatsArriveNowhereUntilItIsLetGo)
{
    Acted(Qt::Key_Return);
    SendKey(target, true, Qt::Key_Return);  // the press that acted, passed on to a parent
    SendKeyRepeats(target, Qt::Key_Return);
    EXPECT_EQ(target.presses, 1);
    SendKeyRepeats(target, Qt::Key_Space);  // another key's repeats are no part of it
    EXPECT_EQ(target.presses, 4);
    SendKey(target, false, Qt::Key_Return);
    SendKeyRepeats(target, Qt::Key_Return);  // held again after it was let go
    EXPECT_EQ(target.presses, 7);
}

TEST_F(KeyHoldTest, APressOfAnotherKeyEndsTheHold)
{
    Acted(Qt::Key_Enter);
    SendKey(target, true, Qt::Key_A);
    SendKeyRepeats(target, Qt::Key_Enter);
    EXPECT_EQ(target.presses, 4);
}

}  // namespace
