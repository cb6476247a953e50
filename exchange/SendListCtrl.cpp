/*
 * Shows rows of text with a "*" mark that a press switches on and off. The mark is simply the text
 * of column 0, so GetItemText reads it like any other cell, and the caller's number for a row is
 * kept beside it under a separate data role. SendListDelegate paints every cell and shortens what
 * does not fit through FitCellText, without changing the stored text.
 */
#include "exchange/SendListCtrl.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include "common/ui/ListRowDelegate.h"

namespace {

constexpr int kItemDataRole = Qt::UserRole;
// Room kept for the dots of a shortened text.
constexpr int kDotsPixels = 16;

// Draws each cell as the list's own rows are drawn: the first column from 2
// pixels in, the others 6 pixels inside their cell, one line, vertically
// centred; a shortened text is always left-aligned.
class SendListDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        painter->save();
        painter->fillRect(option.rect, option.palette.color(selected ? QPalette::Highlight : QPalette::Base));
        painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        const CString text = CString::FromQString(index.data().toString());
        if (!text.IsEmpty()) {
            const bool first = index.column() == 0;
            const QRect textRect = first ? option.rect.adjusted(2, 0, 0, 0) : option.rect.adjusted(6, 0, -6, 0);
            // The first column's width is already 2 pixels smaller, the others pass the full cell
            // and a margin of 12 for the 6 pixels on each side. In a cell 100 pixels wide the text
            // may take 98 - 4 = 94 pixels, or 100 - 12 = 88.
            const CString fitted =
                FitCellText(option.fontMetrics, text, first ? textRect.width() : option.rect.width(), first ? 4 : 12);
            Qt::Alignment alignment = Qt::AlignLeft;
            // Only a text that was not shortened keeps its column's alignment. The mask drops the
            // vertical part, since centring is added when drawing.
            if (!first && fitted == text)
                alignment = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt()) & Qt::AlignHorizontal_Mask;
            // A cell without an alignment of its own yields 0 here and falls back to left.
            if (!alignment)
                alignment = Qt::AlignLeft;
            painter->drawText(textRect, int(alignment | Qt::AlignVCenter | Qt::TextSingleLine), fitted.ToQString());
        }
        painter->restore();
    }
};

}  // namespace

CString FitCellText(const QFontMetrics& metrics, const CString& text, int cellWidth, int margin)
{
    // Measures with the metrics of the cell being painted, so the cut follows the font in use.
    const auto width = [&metrics](const CString& part) { return metrics.horizontalAdvance(part.ToQString()); };
    return CListRowDelegate::FitText(text, cellWidth, margin, width, kDotsPixels);
}

CSendListCtrl::CSendListCtrl(QWidget* parent) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAllColumnsShowFocus(true);
    setColumnCount(0);
    setItemDelegate(new SendListDelegate(this));
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
}

void CSendListCtrl::InsertColumn(int column, const QString& heading, int width)
{
    // The count only grows, and must do so before the heading and width of the new column are set.
    if (columnCount() <= column)
        setColumnCount(column + 1);
    headerItem()->setText(column, heading);
    headerItem()->setTextAlignment(column, Qt::AlignLeft | Qt::AlignVCenter);
    setColumnWidth(column, width);
}

int CSendListCtrl::InsertItem(std::int32_t itemData, const std::vector<CString>& texts)
{
    // Constructing the item with the list as parent appends it and makes the list its owner.
    auto* item = new QTreeWidgetItem(this);
    item->setData(0, kItemDataRole, itemData);
    for (int column = 0; column < static_cast<int>(texts.size()); ++column) {
        item->setText(column, texts[column].ToQString());
        item->setTextAlignment(column, Qt::AlignLeft | Qt::AlignVCenter);
    }
    return indexOfTopLevelItem(item);
}

void CSendListCtrl::DeleteAllItems()
{
    // Removes the rows only; the columns and their headings stay.
    clear();
}

int CSendListCtrl::GetItemCount() const
{
    return topLevelItemCount();
}

CString CSendListCtrl::GetItemText(int row, int column) const
{
    const QTreeWidgetItem* item = topLevelItem(row);
    return item ? CString::FromQString(item->text(column)) : CString();
}

void CSendListCtrl::SetItemText(int row, int column, const CString& text)
{
    if (QTreeWidgetItem* item = topLevelItem(row))
        item->setText(column, text.ToQString());
}

std::int32_t CSendListCtrl::GetItemData(int row) const
{
    const QTreeWidgetItem* item = topLevelItem(row);
    // A row that does not exist also gives 0, so 0 alone does not prove that the row is there.
    return item ? item->data(0, kItemDataRole).toInt() : 0;
}

void CSendListCtrl::ToggleMark(int row)
{
    if (QTreeWidgetItem* item = topLevelItem(row))
        item->setText(0, item->text(0) == QStringLiteral("*") ? QString() : QStringLiteral("*"));
}

void CSendListCtrl::mousePressEvent(QMouseEvent* event)
{
    // The event position and itemAt both use viewport coordinates, so no conversion is needed. A
    // press below the last row finds no item and toggles nothing, but still reaches the base
    // class.
    if (QTreeWidgetItem* item = itemAt(event->position().toPoint()))
        ToggleMark(indexOfTopLevelItem(item));
    QTreeWidget::mousePressEvent(event);
}

void CSendListCtrl::resizeEvent(QResizeEvent* event)
{
    QTreeWidget::resizeEvent(event);
    // Taken from the viewport, so the frame and a visible vertical scroll bar are not counted.
    m_nClientWidth = viewport()->width();
}
