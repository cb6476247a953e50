#include "editor/lists/RowListCtrl.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include "editor/lists/ListColumnFit.h"

namespace {

// The longest text a shortened copy starts from.
constexpr int kMaxFitChars = 259;
// Rows are as tall as the list's 20-pixel row images.
constexpr int kRowHeight = 20;
// Where the first column's text starts and how far the others are inset.
constexpr int kLabelLeft = 2;
constexpr int kLabelOffset = 4;
constexpr int kCellInset = 6;
constexpr int kCellOffset = 12;

class RowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(std::max(kRowHeight, option.fontMetrics.height() + 4));
        return size;
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool highlighted = option.state & QStyle::State_Selected;
        painter->save();
        painter->fillRect(option.rect, option.palette.color(highlighted ? QPalette::Highlight : QPalette::Base));
        painter->setPen(option.palette.color(highlighted ? QPalette::HighlightedText : QPalette::Text));
        painter->setFont(option.font);
        const CString text = CString::FromQString(index.data(Qt::DisplayRole).toString());
        if (!text.IsEmpty()) {
            const QFontMetrics& metrics = option.fontMetrics;
            const auto measure = [&metrics](const CString& t) { return metrics.horizontalAdvance(t.ToQString()); };
            const bool first = index.column() == 0;
            QRect cell = option.rect;
            if (first) cell.setLeft(cell.left() + kLabelLeft);
            else cell.adjust(kCellInset, 0, -kCellInset, 0);
            const int offset = first ? kLabelOffset : kCellOffset;
            // The first column's label is measured without its left margin;
            // the offsets make room for the margins and insets.
            const int width = first ? cell.width() : option.rect.width();
            const CString shown = CRowListCtrl::FitText(text, width, offset, measure);
            Qt::Alignment alignment = Qt::AlignLeft;
            if (!first && shown == text)
                alignment = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt()) & Qt::AlignHorizontal_Mask;
            if (!alignment) alignment = Qt::AlignLeft;
            painter->drawText(cell, int(alignment | Qt::AlignVCenter | Qt::TextSingleLine), shown.ToQString());
        }
        painter->restore();
    }
};

}  // namespace

CRowListCtrl::CRowListCtrl(QWidget* parent) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setAllColumnsShowFocus(true);
    setItemsExpandable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setItemDelegate(new RowDelegate(this));
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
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
        fits.push_back({columns[i].width, columns[i].fitsEntries, i == 0 ? kLabelLeft + kLabelOffset : kCellOffset});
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
    if (m_pColumnFit) m_pColumnFit->Refit();
}

void CRowListCtrl::DeleteAllItems()
{
    clear();
    m_nSelectedRow = -1;
}

int CRowListCtrl::GetSelectedCount() const { return static_cast<int>(selectedItems().size()); }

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
    if (QTreeWidgetItem* item = topLevelItem(row)) scrollToItem(item, QAbstractItemView::PositionAtTop);
}

void CRowListCtrl::OnSelectionChanged()
{
    // The index stays when the selection is only cleared, as the handheld's did.
    const QList<QTreeWidgetItem*> selected = selectedItems();
    if (!selected.isEmpty()) m_nSelectedRow = indexOfTopLevelItem(selected.front());
}

CString CRowListCtrl::FitText(const CString& text, int width, int offset, const TextWidth& measure, int ellipsisWidth)
{
    if (text.IsEmpty() || measure(text) + offset <= width) return text;
    CString shortened = text.Left(kMaxFitChars);
    while (shortened.GetLength() > 1 && measure(shortened) + offset + ellipsisWidth > width)
        shortened = shortened.Left(shortened.GetLength() - 1);
    return shortened + L"...";
}
