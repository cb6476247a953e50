/*
 * Measures a font and scales dialog units by it. The base units come from DialogBaseUnitsOf, and
 * each coordinate then goes through MulDiv with 4 across or 8 down.
 */
#include "platform/ui/DialogUnits.h"

#include <QFontMetrics>
#include <QWidget>

namespace {

// a * b / c rounded to the nearest integer, halves away from zero.
int MulDiv(int a, int b, int c)
{
    // Widened before multiplying, so that the product cannot overflow an int.
    const long long product = static_cast<long long>(a) * b;
    const long long half = c / 2;
    // Division cuts toward zero, so half of c, which must be positive, is added away from zero
    // first: 30 / 4 gives 32 / 4 = 8, and -30 / 4 gives -8.
    return static_cast<int>(product >= 0 ? (product + half) / c : (product - half) / c);
}

}  // namespace

DialogBaseUnits DialogBaseUnitsOf(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int letters =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // Dividing by 26 gives twice the average of the 52 letters; adding 1 and halving rounds it:
    // 338 pixels give 13, then 7 for an average of 6.5.
    return {(letters / 26 + 1) / 2, metrics.height()};
}

int DialogXToPixels(int x, const DialogBaseUnits& base)
{
    return MulDiv(x, base.x, 4);
}

int DialogYToPixels(int y, const DialogBaseUnits& base)
{
    return MulDiv(y, base.y, 8);
}

QRect DialogUnitsToPixels(const QRect& dialogUnits, const DialogBaseUnits& base)
{
    return QRect(DialogXToPixels(dialogUnits.x(), base), DialogYToPixels(dialogUnits.y(), base),
                 DialogXToPixels(dialogUnits.width(), base), DialogYToPixels(dialogUnits.height(), base));
}

void PlaceInDialogUnits(QWidget& widget, const QRect& dialogUnits)
{
    widget.setGeometry(DialogUnitsToPixels(dialogUnits, DialogBaseUnitsOf(widget.window()->font())));
}

QFont DialogFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(10);
    return font;
}
