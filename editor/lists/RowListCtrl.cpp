/*
 * Fills a text-only list from rows handed to it, rewriting just the cells that differ from the
 * last fill. CRowListRows collects the rows, and FillRows compares each with the copy in m_shown,
 * writes the differences into the reused items and tells the column fit which columns to measure
 * again. That copy counts only while m_bShownKnown is true: item changes reported by the model
 * clear it, and the next fill then goes through each cell. SetColumns comes before the first fill,
 * because the alignments and the column fit are made there. The selected row is kept apart, in
 * m_nSelectedRow.
 */
#include "editor/lists/RowListCtrl.h"

#include <algorithm>

#include <QHeaderView>

#include "editor/lists/ListColumnFit.h"
#include "editor/lists/ListRefill.h"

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

// The texts come as references, so a braced list of strings is copied just once, into the row's
// own strings. After a fill of 3 rows and Clear, the first Add finds m_count 0 against 3 kept rows
// and overwrites row 0.
void CRowListRows::Add(std::initializer_list<std::reference_wrapper<const CString>> texts, int itemData)
{
    if (m_count == m_rows.size())
        m_rows.emplace_back();
    RowListRow& row = m_rows[m_count++];
    row.texts.resize(texts.size());
    std::copy(texts.begin(), texts.end(), row.texts.begin());
    row.itemData = itemData;
}

const std::vector<RowListRow>& CRowListRows::Rows()
{
    // Rows left from a longer fill are cut off here: 5 rows, then Clear and 3 Adds, leave 3. The
    // returned reference shows the kept rows themselves, so a later Add changes what it shows.
    m_rows.resize(m_count);
    return m_rows;
}

CRowListCtrl::CRowListCtrl(QWidget* parent) : QTreeWidget(parent)
{
    CListRowDelegate::SetUpList(*this, RowStyle());
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Spare width belongs to the text column named in SetColumns, which need not be the last one.
    header()->setStretchLastSection(false);
    connect(this, &QTreeWidget::itemSelectionChanged, this, &CRowListCtrl::OnSelectionChanged);
    connect(this, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { emit RowClicked(indexOfTopLevelItem(item)); });
    connect(this, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { emit RowDoubleClicked(indexOfTopLevelItem(item)); });
    // The items changed other than by a fill: what they show is no longer known.
    const auto forget = [this] { m_bShownKnown = false; };
    QAbstractItemModel* items = model();
    m_itemWatch = {connect(items, &QAbstractItemModel::dataChanged, this, forget),
                   connect(items, &QAbstractItemModel::rowsInserted, this, forget),
                   connect(items, &QAbstractItemModel::rowsRemoved, this, forget),
                   connect(items, &QAbstractItemModel::rowsMoved, this, forget),
                   connect(items, &QAbstractItemModel::columnsInserted, this, forget),
                   connect(items, &QAbstractItemModel::columnsRemoved, this, forget),
                   connect(items, &QAbstractItemModel::layoutChanged, this, forget),
                   connect(items, &QAbstractItemModel::modelReset, this, forget)};
}

// Qt drops these connections by itself only in QObject's destructor. Until then a model signal
// sent while the tree is torn down would write to m_bShownKnown after its life has ended.
CRowListCtrl::~CRowListCtrl()
{
    // The items go with the tree after this object's members.
    for (const QMetaObject::Connection& connection : m_itemWatch)
        disconnect(connection);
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
    // Rows already in the list take the new alignments now, without waiting for a fill.
    for (int row = 0; row < topLevelItemCount(); ++row)
        SetAlignments(*topLevelItem(row), topLevelItem(row)->columnCount());
    delete m_pColumnFit;
    m_pColumnFit = new CListColumnFit(*this, std::move(fits), textColumn);
}

void CRowListCtrl::SetAlignments(QTreeWidgetItem& item, int columns) const
{
    // The smaller count wins: a row of 3 texts under 2 columns gets alignments for columns 0 and
    // 1, and before SetColumns nothing is set.
    for (int column = 0; column < std::min(columns, static_cast<int>(m_alignments.size())); ++column)
        item.setTextAlignment(column, m_alignments[static_cast<size_t>(column)]);
}

void CRowListCtrl::FillRows(const std::vector<RowListRow>& rows)
{
    // Reset by hand, because OnSelectionChanged ignores an emptied selection and would keep the
    // old index.
    m_nSelectedRow = -1;
    const int count = static_cast<int>(rows.size());
    // The columns whose entries may have changed: all when rows come or go.
    std::vector<bool> changed(static_cast<size_t>(columnCount()), topLevelItemCount() != count);
    const auto mark = [&changed](int column) {
        if (column < static_cast<int>(changed.size()))
            changed[static_cast<size_t>(column)] = true;
    };
    RefillTopLevelItems(*this, count, [&](QTreeWidgetItem& item, int index) {
        const RowListRow& row = rows[static_cast<size_t>(index)];
        const int columns = static_cast<int>(row.texts.size());
        const RowListRow* shown = ShownRow(item, index);
        if (!shown)  // a new row, or one whose state is not known; the others have the alignments
            SetAlignments(item, columns);
        for (int column = 0; column < columns; ++column) {
            const CString& text = row.texts[static_cast<size_t>(column)];
            // With the row count unchanged, {"A", "5"} refilled as {"A", "7"} skips column 0 and
            // writes column 1, so only column 1 is marked for measuring.
            if (shown && column < static_cast<int>(shown->texts.size()) &&
                shown->texts[static_cast<size_t>(column)] == text)
                continue;
            if (SetItemText(item, column, text))
                mark(column);
        }
        for (int column = columns; column < item.columnCount(); ++column) {  // a row with fewer texts
            item.setData(column, Qt::DisplayRole, QVariant());
            item.setData(column, Qt::TextAlignmentRole, QVariant());
            mark(column);
        }
        if (!shown || shown->itemData != row.itemData)
            item.setData(0, Qt::UserRole, row.itemData);
    });
    m_shown = rows;
    // Set after the refill, since item changes made during it may clear the flag through the
    // watch.
    m_bShownKnown = true;
    if (m_pColumnFit)
        m_pColumnFit->RefitAfterFill(changed);
}

const RowListRow* CRowListCtrl::ShownRow(const QTreeWidgetItem& item, int index) const
{
    // An item not yet put into the tree has no tree widget, so its index must not be matched with
    // an old row.
    if (!m_bShownKnown || !item.treeWidget() || index >= static_cast<int>(m_shown.size()))
        return nullptr;
    return &m_shown[static_cast<size_t>(index)];
}

void CRowListCtrl::DeleteAllItems()
{
    // Clearing resets the model, which also clears m_bShownKnown, so the next fill compares with
    // nothing.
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
    // A missing row gives 0, the same as a row stored with 0.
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
    // GetSelectedRow can therefore still name a row while GetSelectedCount is 0. With several rows
    // selected, the first in Qt's list counts.
    if (!selected.isEmpty())
        m_nSelectedRow = indexOfTopLevelItem(selected.front());
}
