// One call made to the printing kit, as the recording device keeps it.
#pragma once

#include <QSize>
#include <string>
#include <vector>

#include "platform/printkit/GdiTypes.h"
#include "platform/printkit/TextLayout.h"

enum class KitCallKind {
    StartDoc,
    StartPage,
    EndPage,
    EndDoc,
    AbortDoc,
    DrawText,
    Rectangle,
    Polyline,
    StretchBlt,
    BitBlt,
    // Drawing of the kit object (lengths converted to printer pixels).
    ObjectLine,
    ObjectRectangle,
    ObjectPicture,
};

struct KitCall {
    KitCallKind kind = KitCallKind::DrawText;
    // The sheet of the job the call drew on, from 1; 0 when it drew nothing
    // (measuring, outside a job, or for the lifecycle calls, the sheet open
    // after the call).
    int sheet = 0;
    int result = 0;
    // DrawText: the text as given; StartDoc: the document name; ObjectPicture: the path.
    std::wstring text;
    // DrawText: the format flags; blits: the raster operation; ObjectPicture:
    // 1 when the picture was only measured.
    UINT flags = 0;
    // DrawText: the rectangle given; Rectangle, ObjectRectangle: the corners;
    // blits, ObjectPicture: the target; ObjectLine: from (left, top) to (right, bottom).
    RECT rect;
    // DrawText: the rectangle after the call (the needed one with DT_CALCRECT).
    RECT resultRect;
    // DrawText: the selected font, the text colour and the lines as laid out.
    LOGFONT font;
    COLORREF textColor = 0;
    std::vector<TextLine> lines;
    // Rectangle, Polyline and the object's lines and boxes: how they were drawn.
    LOGPEN pen;
    LOGBRUSH brush;
    std::vector<POINT> points;
    // Blits: the source rectangle and the size of the source bitmap.
    RECT source;
    QSize bitmapSize;
};
