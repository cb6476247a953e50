/*
 * Reuses the standing items for the new rows, trimming or appending at the end. With 10 items and
 * 7 rows wanted, rows 7 to 9 go and 0 to 6 are refilled.
 */
#include "editor/lists/ListRefill.h"

#include <algorithm>

#include <QSignalBlocker>
#include <QTreeWidget>

void RefillTopLevelItems(QTreeWidget& list, int count, const std::function<void(QTreeWidgetItem&, int)>& fill)
{
    list.selectionModel()->clear();
    QAbstractItemModel& model = *list.model();
    const int standing = list.topLevelItemCount();
    // Has to come before the signals are blocked, since the view learns of removed rows through
    // them.
    if (standing > count)
        model.removeRows(count, standing - count);
    {
        // The view learns of the new texts by one repaint, not a signal per cell.
        const QSignalBlocker quiet(model);
        for (int row = 0, kept = std::min(standing, count); row < kept; ++row)
            fill(*list.topLevelItem(row), row);
    }
    list.viewport()->update();
    QList<QTreeWidgetItem*> added;
    added.reserve(std::max(count - standing, 0));
    for (int row = standing; row < count; ++row) {
        auto* item = new QTreeWidgetItem();
        fill(*item, row);
        added.append(item);
    }
    // Added in one call; the list owns the items from here.
    list.addTopLevelItems(added);
}

bool SetItemText(QTreeWidgetItem& item, int column, const CString& text)
{
    const QVariant shown = item.data(column, Qt::DisplayRole);
    // An item without text holds no string, so it counts as different even from an empty text.
    if (shown.typeId() == QMetaType::QString && text.EqualsQString(*static_cast<const QString*>(shown.constData())))
        return false;
    item.setText(column, text.ToQString());
    return true;
}
