// Drawing of the kit's calls with a QPainter, in printable-area pixels (the
// painter's transform maps them onto the device). The Qt printer device
// paints through it; tests paint on an image.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <vector>

#include "platform/printkit/PageDevice.h"

void PaintText(QPainter& painter, const TextDrawing& text, const QFont& font);
void PaintRectangle(QPainter& painter, const RECT& corners, const LOGPEN& pen, const LOGBRUSH& brush);
void PaintPolyline(QPainter& painter, const std::vector<POINT>& points, const LOGPEN& pen);
void PaintPicture(QPainter& painter, const QImage& image, const QRect& source, const RECT& target);
