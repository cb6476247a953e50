/*
 * Sends made-up key events straight to a widget, synchronously, with timestamps from one clock
 * shared by all calls in the process.
 */
#include "tests/support/KeyEvents.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

// The first call gives 1040, the next 1080; the clock never goes back between tests.
quint64 NextTime()
{
    static quint64 time = 1000;
    return time += 40;  // about a repeat's interval
}

void Send(QWidget& to, bool press, int key, Qt::KeyboardModifiers modifiers, bool autoRepeat, quint64 timestamp)
{
    const QString text = key == Qt::Key_Return || key == Qt::Key_Enter ? QStringLiteral("\r") : QString();
    QKeyEvent event(press ? QEvent::KeyPress : QEvent::KeyRelease, key, modifiers, text, autoRepeat);
    event.setTimestamp(timestamp);
    QApplication::sendEvent(&to, &event);
}

}  // namespace

void SendKey(QWidget& to, bool press, int key, Qt::KeyboardModifiers modifiers)
{
    Send(to, press, key, modifiers, false, NextTime());
}

void SendKeyRepeats(QWidget& to, int key, Qt::KeyboardModifiers modifiers, Repeats repeats, int count)
{
    for (int i = 0; i < count; ++i) {
        // One time serves both events, since a repeat's release and press are told from real ones
        // by their equal timestamps.
        const quint64 time = NextTime();
        Send(to, false, key, modifiers, repeats == Repeats::MARKED, time);
        Send(to, true, key, modifiers, repeats == Repeats::MARKED, time);
    }
}
