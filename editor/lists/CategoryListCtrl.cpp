#include "editor/lists/CategoryListCtrl.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include "common/ui/ClickThrough.h"

#include "editor/lists/CategoryView.h"
#include "editor/lists/ListColumnFit.h"
#include "editor/lists/RowListCtrl.h"

namespace {

constexpr int kRowHeight = 20;
constexpr int kCheckSize = 11;
constexpr int kCellInset = 6;
constexpr int kCellOffset = 12;
const QString kChecked = QStringLiteral("true");
const QString kUnchecked = QStringLiteral("false");

class CategoryDelegate : public QStyledItemDelegate {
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
        const bool selected = (option.state & QStyle::State_Selected) && (option.state & QStyle::State_HasFocus ||
                                                                           option.state & QStyle::State_Active);
        painter->save();
        painter->fillRect(option.rect, option.palette.color(selected ? QPalette::Highlight : QPalette::Base));
        painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        const QString text = index.data(Qt::DisplayRole).toString();
        if (index.column() == CCategoryListCtrl::COLUMN_CHECK) {
            const QRect box(option.rect.center().x() - kCheckSize / 2, option.rect.center().y() - kCheckSize / 2,
                            kCheckSize, kCheckSize);
            painter->setPen(option.palette.color(QPalette::Text));
            painter->drawRect(box.adjusted(0, 0, -1, -1));
            if (text == kChecked) {
                QPen mark(option.palette.color(QPalette::Text), 2);
                painter->setPen(mark);
                painter->drawLine(box.left() + 2, box.center().y(), box.center().x() - 1, box.bottom() - 3);
                painter->drawLine(box.center().x() - 1, box.bottom() - 3, box.right() - 2, box.top() + 2);
            }
        } else if (!text.isEmpty()) {
            const QFontMetrics& metrics = option.fontMetrics;
            const auto measure = [&metrics](const CString& t) { return metrics.horizontalAdvance(t.ToQString()); };
            const CString shown = CRowListCtrl::FitText(CString::FromQString(text), option.rect.width(), kCellOffset,
                                                        measure, measure(L"..."));
            painter->drawText(option.rect.adjusted(kCellInset, 0, -kCellInset, 0),
                              Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown.ToQString());
        }
        painter->restore();
    }
};

}  // namespace

CCategoryListCtrl::CCategoryListCtrl(QWidget* parent) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setItemsExpandable(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setAllColumnsShowFocus(true);
    setItemDelegate(new CategoryDelegate(this));
    setColumnCount(3);
    setHeaderLabels({QStringLiteral("*"), QStringLiteral("Category"), QStringLiteral("Status")});
    headerItem()->setTextAlignment(COLUMN_CHECK, Qt::AlignCenter);
    header()->setSectionsMovable(false);
    // The title takes the list's width that the check and the status leave.
    new CListColumnFit(*this, {{25}, {125}, {100}}, COLUMN_TITLE);
}

void CCategoryListCtrl::FillRows(const std::vector<std::pair<CString, CString>>& rows)
{
    clear();
    m_checkedRows.clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<int>(rows.size()));
    for (const auto& [title, status] : rows)
        items.append(new QTreeWidgetItem(QStringList{kUnchecked, title.ToQString(), status.ToQString()}));
    addTopLevelItems(items);
}

void CCategoryListCtrl::SetStatus(int row, const CString& status)
{
    if (QTreeWidgetItem* item = topLevelItem(row)) item->setText(COLUMN_STATUS, status.ToQString());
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
        if (right >= x) return column;
    }
    return COLUMN_CHECK;
}

void CCategoryListCtrl::TapRow(int row, int x)
{
    QTreeWidgetItem* item = topLevelItem(row);
    if (!item) return;
    const int column = ColumnAt(x);
    if (column == COLUMN_TITLE || column == COLUMN_STATUS) {
        setCurrentItem(item);
        if (m_pOwnerView) m_pOwnerView->OpenCategory(row);
        return;
    }
    CheckRow(row);
}

void CCategoryListCtrl::CheckRow(int row)
{
    QTreeWidgetItem* item = topLevelItem(row);
    if (item->text(COLUMN_CHECK) == kChecked) return;
    for (int other = 0; other < topLevelItemCount(); ++other)
        if (topLevelItem(other)->text(COLUMN_CHECK) == kChecked) topLevelItem(other)->setText(COLUMN_CHECK, kUnchecked);
    m_checkedRows.assign(1, static_cast<unsigned>(row));
    item->setText(COLUMN_CHECK, kChecked);
}

void CCategoryListCtrl::mousePressEvent(QMouseEvent* event)
{
    // The row under the tap, also right of every column; a tap below the
    // rows does nothing.
    const QPoint at = event->position().toPoint();
    const QModelIndex index = indexAt(QPoint(1, at.y()));
    if (!index.isValid()) return;
    TapRow(index.row(), at.x() + horizontalOffset());
    // A tap that opened the category: the rest of a double-click is not
    // taken for a double tap on the view that opened.
    if (!isVisible()) EndClickHere(*event);
}
