// Mouse events with the timestamps a real double-click carries, sent to a
// widget as the window would deliver them.
#pragma once

#include <QPointF>
#include <QEvent>

class QWidget;

// A left-button press, double-click or release at a point of the widget.
void SendMouse(QWidget& to, QEvent::Type type, quint64 timestamp, QPointF at);
// The second half of a double-click: press, double-click, release.
void SendSecondHalf(QWidget& to, quint64 timestamp, QPointF at);
