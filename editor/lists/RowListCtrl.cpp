#include "editor/lists/RowListCtrl.h"

#include <QHeaderView>

#include "editor/lists/ListColumnFit.h"

namespace {

// Where the first column's text starts, how far the others are inset, and
// what each column's drawing adds to a text.
constexpr int kLabelLeft = 2;
constexpr int kLabelPadding = 6;
constexpr int kCellInset = 6;
constexpr int kCellPadding = 12;

CListRowDelegate::Style RowStyle()
{
    using Column = CListRowDelegate::Column;
    return {{{Column::TEXT, kLabelLeft, 0, kLabelPadding}, {Column::TEXT, kCellInset, kCellInset, kCellPadding, true}},
            false,
            CRowListCtrl::kEllipsisRoom};
}

}  // namespace

CRowListCtrl::CRowListCtrl(QWidget* parent) : QTreeWidget(parent)
{
    CListRowDelegate::SetUpList(*this, RowStyle());
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    header()->setStretchLastSection(false);
    connect(this, &QTreeWidget::itemSelectionChanged, this, &CRowListCtrl::OnSelectionChanged);
    connect(this, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { emit RowClicked(indexOfTopLevelItem(item)); });
    connect(this, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { emit RowDoubleClicked(indexOfTopLevelItem(item)); });
}

void CRowListCtrl::SetColumns(const std::vector<RowListColumn>& columns, int textColumn)
{
    setColumnCount(static_cast<int>(columns.size()));
    QStringList headings;
    std::vector<CListColumnFit::Column> fits;
    m_alignments.clear();
    for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
        headings << QString::fromWCharArray(columns[i].heading);
        // What the delegate adds to a cell's text: the first column's
        // margin and offset, the others' insets.
        fits.push_back({columns[i].width, columns[i].fitsEntries, i == 0 ? kLabelPadding : kCellPadding});
        m_alignments.push_back(columns[i].alignment);
    }
    setHeaderLabels(headings);
    for (int i = 0; i < static_cast<int>(columns.size()); ++i)
        headerItem()->setTextAlignment(i, Qt::AlignLeft | Qt::AlignVCenter);
    delete m_pColumnFit;
    m_pColumnFit = new CListColumnFit(*this, std::move(fits), textColumn);
}

void CRowListCtrl::FillRows(const std::vector<RowListRow>& rows)
{
    DeleteAllItems();
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<int>(rows.size()));
    for (const RowListRow& row : rows) {
        auto* item = new QTreeWidgetItem();
        for (int column = 0; column < static_cast<int>(row.texts.size()); ++column) {
            item->setText(column, row.texts[column].ToQString());
            if (column < static_cast<int>(m_alignments.size()))
                item->setTextAlignment(column, m_alignments[column]);
        }
        item->setData(0, Qt::UserRole, row.itemData);
        items.append(item);
    }
    addTopLevelItems(items);
    if (m_pColumnFit)
        m_pColumnFit->Refit();
}

void CRowListCtrl::DeleteAllItems()
{
    clear();
    m_nSelectedRow = -1;
}

int CRowListCtrl::GetSelectedCount() const
{
    return static_cast<int>(selectedItems().size());
}

int CRowListCtrl::GetItemData(int row) const
{
    const QTreeWidgetItem* item = topLevelItem(row);
    return item ? item->data(0, Qt::UserRole).toInt() : 0;
}

CString CRowListCtrl::GetItemText(int row, int column) const
{
    const QTreeWidgetItem* item = topLevelItem(row);
    return item ? CString::FromQString(item->text(column)) : CString();
}

int CRowListCtrl::GetTopIndex() const
{
    const QModelIndex top = indexAt(QPoint(1, 1));
    return top.isValid() ? top.row() : 0;
}

void CRowListCtrl::ShowRowAtTop(int row)
{
    if (QTreeWidgetItem* item = topLevelItem(row))
        scrollToItem(item, QAbstractItemView::PositionAtTop);
}

void CRowListCtrl::OnSelectionChanged()
{
    // The index stays when the selection is only cleared, as the handheld's did.
    const QList<QTreeWidgetItem*> selected = selectedItems();
    if (!selected.isEmpty())
        m_nSelectedRow = indexOfTopLevelItem(selected.front());
}
