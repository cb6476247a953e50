#include "editor/lists/CategoryListCtrl.h"

#include <QHeaderView>
#include <QMouseEvent>

#include "common/ui/ClickThrough.h"
#include "common/ui/ListRowDelegate.h"

#include "editor/lists/CategoryView.h"
#include "editor/lists/ListColumnFit.h"
#include "editor/lists/ListRefill.h"

namespace {

constexpr int kCellInset = 6;
constexpr int kCellOffset = 12;
const QString kChecked = QStringLiteral("true");
const QString kUnchecked = QStringLiteral("false");

// The check box, then the title and the status; the selection shows while
// the list has the focus or its window is active.
CListRowDelegate::Style CategoryStyle()
{
    using Column = CListRowDelegate::Column;
    return {{{Column::CHECK_BOX}, {Column::TEXT, kCellInset, kCellInset, kCellOffset}}, true};
}

}  // namespace

CCategoryListCtrl::CCategoryListCtrl(QWidget* parent) : QTreeWidget(parent)
{
    CListRowDelegate::SetUpList(*this, CategoryStyle());
    setColumnCount(3);
    setHeaderLabels({QStringLiteral("*"), QStringLiteral("Category"), QStringLiteral("Status")});
    headerItem()->setTextAlignment(COLUMN_CHECK, Qt::AlignCenter);
    // The title takes the list's width that the check and the status leave.
    new CListColumnFit(*this, {{25}, {125}, {100}}, COLUMN_TITLE);
}

void CCategoryListCtrl::FillRows(const std::vector<std::pair<CString, CString>>& rows)
{
    m_checkedRows.clear();
    RefillTopLevelItems(*this, static_cast<int>(rows.size()), [&](QTreeWidgetItem& item, int row) {
        const auto& [title, status] = rows[static_cast<size_t>(row)];
        item.setText(COLUMN_CHECK, kUnchecked);
        SetItemText(item, COLUMN_TITLE, title);
        SetItemText(item, COLUMN_STATUS, status);
    });
    emit CheckedRowsChanged();
}

std::vector<unsigned> CCategoryListCtrl::RowsToActOn() const
{
    if (!m_checkedRows.empty())
        return m_checkedRows;
    QTreeWidgetItem* item = currentItem();
    if (!item || !item->isSelected())
        return {};
    return {static_cast<unsigned>(indexOfTopLevelItem(item))};
}

void CCategoryListCtrl::SetStatus(int row, const CString& status)
{
    if (QTreeWidgetItem* item = topLevelItem(row))
        item->setText(COLUMN_STATUS, status.ToQString());
}

CString CCategoryListCtrl::GetStatus(int row) const
{
    const QTreeWidgetItem* item = topLevelItem(row);
    return item ? CString::FromQString(item->text(COLUMN_STATUS)) : CString();
}

int CCategoryListCtrl::GetTopIndex() const
{
    const QModelIndex top = indexAt(QPoint(1, 1));
    return top.isValid() ? top.row() : 0;
}

int CCategoryListCtrl::ColumnAt(int x) const
{
    int right = 0;
    for (int column = 0; column < columnCount(); ++column) {
        right += columnWidth(column);
        if (right >= x)
            return column;
    }
    return COLUMN_CHECK;
}

void CCategoryListCtrl::TapRow(int row, int x)
{
    QTreeWidgetItem* item = topLevelItem(row);
    if (!item)
        return;
    const int column = ColumnAt(x);
    if (column == COLUMN_TITLE || column == COLUMN_STATUS) {
        setCurrentItem(item);
        if (m_pOwnerView)
            m_pOwnerView->OpenCategory(row);
        return;
    }
    CheckRow(row);
}

void CCategoryListCtrl::CheckRow(int row)
{
    QTreeWidgetItem* item = topLevelItem(row);
    if (item->text(COLUMN_CHECK) == kChecked)
        return;
    for (int other = 0; other < topLevelItemCount(); ++other)
        if (topLevelItem(other)->text(COLUMN_CHECK) == kChecked)
            topLevelItem(other)->setText(COLUMN_CHECK, kUnchecked);
    m_checkedRows.assign(1, static_cast<unsigned>(row));
    item->setText(COLUMN_CHECK, kChecked);
    emit CheckedRowsChanged();
}

void CCategoryListCtrl::mousePressEvent(QMouseEvent* event)
{
    // The row under the tap, also right of every column; a tap below the
    // rows does nothing.
    const QPoint at = event->position().toPoint();
    const QModelIndex index = indexAt(QPoint(1, at.y()));
    if (!index.isValid())
        return;
    TapRow(index.row(), at.x() + horizontalOffset());
    // A tap that opened the category: the rest of a double-click is not
    // taken for a double tap on the view that opened.
    if (!isVisible())
        EndClickHere(*event);
}
