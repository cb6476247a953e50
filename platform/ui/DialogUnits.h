// Dialog units to pixels, as the handheld's dialog manager converts them:
// horizontal units are a quarter of the font's average character width,
// vertical units an eighth of its character height.
#pragma once

#include <QFont>
#include <QRect>

class QWidget;

// The one font of every dialog and message box, whatever font a dialog
// template names: dialogs sized in dialog units scale with it alike.
QFont DialogFont();

struct DialogBaseUnits {
    int x = 0;  // average character width in pixels
    int y = 0;  // character height in pixels
};

// The average width is that of the 52 Latin letters, rounded to the nearest
// pixel; the height is ascent plus descent.
DialogBaseUnits DialogBaseUnitsOf(const QFont& font);

int DialogXToPixels(int x, const DialogBaseUnits& base);
int DialogYToPixels(int y, const DialogBaseUnits& base);
// Position and size each converted on its own, rounded to the nearest pixel.
QRect DialogUnitsToPixels(const QRect& dialogUnits, const DialogBaseUnits& base);

// Places the widget at a dialog-template rectangle (x, y, width, height in
// dialog units), measured with the font of the window it belongs to; call
// it once the widget has its parent.
void PlaceInDialogUnits(QWidget& widget, const QRect& dialogUnits);
