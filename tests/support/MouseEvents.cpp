/*
 * Builds left-button events and sends them synchronously, the longer gestures being made from the
 * single event.
 */
#include "tests/support/MouseEvents.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

void SendMouse(QWidget& to, QEvent::Type type, quint64 timestamp, QPointF at)
{
    // The button that caused the event is the left one throughout, but after a release it no
    // longer counts as held.
    QMouseEvent event(type, at, to.mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    event.setTimestamp(timestamp);
    QApplication::sendEvent(&to, &event);
}

void SendSecondHalf(QWidget& to, quint64 timestamp, QPointF at)
{
    SendMouse(to, QEvent::MouseButtonDblClick, timestamp, at);
    SendMouse(to, QEvent::MouseButtonRelease, timestamp + 20, at);
}

// From timestamp 1000 the four events come at 1000, 1020, 1100 and 1120.
void SendDoubleClick(QWidget& to, quint64 timestamp, QPointF at)
{
    SendMouse(to, QEvent::MouseButtonPress, timestamp, at);
    SendMouse(to, QEvent::MouseButtonRelease, timestamp + 20, at);
    SendSecondHalf(to, timestamp + 100, at);
}
