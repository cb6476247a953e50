// A key press that acted ends there: the repeats of the held key reach no
// widget, marked as repeats or not, until it is let go and pressed anew, or
// another key is pressed.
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

TEST_F(KeyHoldTest, TheHeldKeysRepeatsArriveNowhereUntilItIsPressedAnew)
{
    for (Repeats repeats : {Repeats::MARKED, Repeats::UNMARKED}) {
        target.presses = 0;
        Acted(Qt::Key_Return);
        SendKey(target, true, Qt::Key_Return);  // the press that acted, passed on to a parent
        SendKeyRepeats(target, Qt::Key_Return, Qt::NoModifier, repeats);
        EXPECT_EQ(target.presses, 1);
        SendKey(target, false, Qt::Key_Return);
        SendKey(target, true, Qt::Key_Return);  // let go, then pressed again
        SendKeyRepeats(target, Qt::Key_Return, Qt::NoModifier, repeats);
        EXPECT_EQ(target.presses, 5);
    }
}

TEST_F(KeyHoldTest, APressOfAnotherKeyEndsTheHold)
{
    Acted(Qt::Key_Enter);
    SendKeyRepeats(target, Qt::Key_Space);  // another key's repeats are no part of it
    EXPECT_EQ(target.presses, 3);
    SendKey(target, true, Qt::Key_A);
    SendKeyRepeats(target, Qt::Key_Enter);
    EXPECT_EQ(target.presses, 7);
}

}  // namespace
