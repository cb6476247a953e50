// Filling a flat list again without building it anew: the items standing
// take the new rows' texts in place, and only the rows past the old count
// are added or removed. The list then looks and behaves as if it had been
// emptied and filled: no row selected, no current row.
#pragma once

#include <functional>

#include "platform/text/CString.h"

class QTreeWidget;
class QTreeWidgetItem;

// Gives the list `count` top-level rows, `fill(item, row)` setting each
// row's texts and data: on an item standing (in the list already), or on a
// new one (not yet in a list) that is then added.
void RefillTopLevelItems(QTreeWidget& list, int count, const std::function<void(QTreeWidgetItem&, int)>& fill);

// Sets the item's text in the column, converting it only when it differs
// from the text shown; whether it differed.
bool SetItemText(QTreeWidgetItem& item, int column, const CString& text);
