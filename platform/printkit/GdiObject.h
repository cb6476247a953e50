// The objects behind font, pen, brush and bitmap handles (kit internal).
#pragma once

#include <QImage>
#include <memory>

#include "platform/printkit/GdiTypes.h"

struct GdiObject {
    enum class Kind { Font, Pen, Brush, Bitmap };
    Kind kind = Kind::Font;
    bool stock = false;
    LOGFONT font;
    LOGPEN pen;
    LOGBRUSH brush;
    QImage bitmap;
};

std::shared_ptr<const GdiObject> FindGdiObject(HGDIOBJ handle);

// The description of the default font (SYSTEM_FONT).
LOGFONT DefaultFont();
