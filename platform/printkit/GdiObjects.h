// Fonts, pens, brushes and bitmaps for the printing kit. The caller makes
// them, selects them into a device context with PDC_SelectObject and deletes
// them with DeleteObject; a deleted object stays usable by any device context
// it is still selected into. Stock objects are never deleted.
#pragma once

#include <QImage>

#include "platform/imaging/DecodedPicture.h"
#include "platform/printkit/GdiTypes.h"

HFONT CreateFontIndirect(const LOGFONT* font);
HPEN CreatePen(int style, int width, COLORREF colour);
HBRUSH CreateSolidBrush(COLORREF colour);
// WHITE_BRUSH, LTGRAY_BRUSH (0xC0C0C0), GRAY_BRUSH (0x808080), DKGRAY_BRUSH
// (0x404040), BLACK_BRUSH, NULL_BRUSH, WHITE_PEN, BLACK_PEN, NULL_PEN and
// SYSTEM_FONT (the default font: "Arial", 50 pixels); nullptr for other ids.
HGDIOBJ GetStockObject(int id);
// FALSE for an unknown handle; TRUE (and nothing done) for a stock object.
BOOL DeleteObject(HGDIOBJ object);
// Copies the object's description (LOGFONT, LOGPEN, LOGBRUSH or BITMAP) when
// size is large enough; returns the bytes written, 0 when none.
int GetObject(HGDIOBJ object, int size, void* description);

// A bitmap of the decoded picture; nullptr for an empty picture.
HBITMAP CreateBitmapFromPicture(const CDecodedPicture& picture);
// The bitmap's pixels; a null image for an unknown handle.
QImage GetBitmapImage(HBITMAP bitmap);
