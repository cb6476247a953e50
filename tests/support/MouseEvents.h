// Mouse events with the timestamps a real double-click carries, sent to a
// widget as the window would deliver them.
#pragma once

#include <QPointF>
#include <QEvent>

class QWidget;

// A left-button press, double-click or release at a point of the widget.
void SendMouse(QWidget& to, QEvent::Type type, quint64 timestamp, QPointF at);
// The second half of a double-click as a widget receives it: the
// double-click, which takes the place of the second press, and the release.
void SendSecondHalf(QWidget& to, quint64 timestamp, QPointF at);
// A whole double-click: press, release, then the second half.
void SendDoubleClick(QWidget& to, quint64 timestamp, QPointF at);
