/*
 * Converts pixels to whole rows: 100 pixels at 18 a row show 5, and less than a row shows 1.
 */
#include "common/ui/ComboDropDown.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <algorithm>

void SetDropDownListHeight(QComboBox& combo, int listPixels)
{
    const int rowHeight = std::max(1, QFontMetrics(combo.font()).height() + 2);
    combo.setMaxVisibleItems(std::max(1, listPixels / rowHeight));
}
