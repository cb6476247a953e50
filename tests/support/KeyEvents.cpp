#include "tests/support/KeyEvents.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

void SendKey(QWidget& to, bool press, int key, Qt::KeyboardModifiers modifiers, bool autoRepeat)
{
    const QString text = key == Qt::Key_Return || key == Qt::Key_Enter ? QStringLiteral("\r") : QString();
    QKeyEvent event(press ? QEvent::KeyPress : QEvent::KeyRelease, key, modifiers, text, autoRepeat);
    QApplication::sendEvent(&to, &event);
}

void SendKeyRepeats(QWidget& to, int key, Qt::KeyboardModifiers modifiers, int count)
{
    for (int i = 0; i < count; ++i) {
        SendKey(to, false, key, modifiers, true);
        SendKey(to, true, key, modifiers, true);
    }
}
