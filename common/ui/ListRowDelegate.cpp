/*
 * Paints list cells by hand instead of through the base delegate. paint fills the cell, sets pen
 * and font and passes on to the drawing method for the column's kind; these may change the painter
 * freely, since paint restores it afterwards. Texts are shortened by FitText, with widths measured
 * in the cell's own font. A drop-down cell is split into a text and a mark area, the text area
 * being computed from the mark's so that the two stay apart.
 */
#include "common/ui/ListRowDelegate.h"

#include <algorithm>

#include <QHeaderView>
#include <QPainter>
#include <QTreeWidget>

namespace {

// The longest text a shortened copy starts from.
constexpr int kMaxFitChars = 259;
// A drop-down cell: the text's inset, the mark's size and place.
constexpr int kDropTextInset = 6;
constexpr int kDropMarkWidth = 9;
constexpr int kDropMarkFromRight = 23;  // the mark's left edge from the cell's right
constexpr int kMarkGap = 4;             // between the text and the mark
constexpr int kLeastDropDownWidth = 11;
constexpr int kCheckSize = 11;
const QString kChecked = QStringLiteral("true");
const wchar_t kEllipsis[] = L"\u2026";

}  // namespace

QRect RatingMarkRect(const QRect& cell)
{
    // The extra 1 makes right() - left() equal 9. A cell from x 0 to 99 and y 0 to 19 has its mark
    // from x 76 to 85 and y 7 to 11.
    return QRect(cell.right() - kDropMarkFromRight, cell.center().y() - 2, kDropMarkWidth + 1, 5);
}

QRect RatingTextRect(const QRect& cell)
{
    // In a cell from x 0 to 99 the text runs from 6 to 71, which leaves pixels 72 to 75 free
    // before the mark at 76.
    return QRect(QPoint(cell.left() + kDropTextInset, cell.top()),
                 QPoint(RatingMarkRect(cell).left() - kMarkGap - 1, cell.bottom()));
}

CListRowDelegate::CListRowDelegate(Style style, QObject* parent)
    : QStyledItemDelegate(parent), m_style(std::move(style))
{
}

void CListRowDelegate::SetUpList(QTreeWidget& list, Style style)
{
    list.setRootIsDecorated(false);
    // Lets the view take one row's height for the rest, which holds as long as sizeHint's height
    // depends on the font alone.
    list.setUniformRowHeights(true);
    list.setItemsExpandable(false);
    list.setSelectionMode(QAbstractItemView::SingleSelection);
    list.setSelectionBehavior(QAbstractItemView::SelectRows);
    list.setAllColumnsShowFocus(true);
    list.header()->setSectionsMovable(false);
    // A view does not own its delegate; the list as parent deletes it.
    list.setItemDelegate(new CListRowDelegate(std::move(style), &list));
}

QSize CListRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // A font 14 pixels high gives the 20-pixel minimum, one of 22 gives 26.
    size.setHeight(std::max(kRowHeight, option.fontMetrics.height() + 4));
    return size;
}

void CListRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const bool focused = option.state & QStyle::State_HasFocus || option.state & QStyle::State_Active;
    const bool selected = option.state & QStyle::State_Selected && (!m_style.highlightNeedsFocus || focused);
    painter->save();
    painter->fillRect(option.rect, option.palette.color(selected ? QPalette::Highlight : QPalette::Base));
    painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(option.font);
    const Column& column = ColumnOf(index.column());
    switch (column.kind) {
    case Column::TEXT:
        PaintText(*painter, option, index, column);
        break;
    case Column::DROP_DOWN:
        PaintDropDown(*painter, option, CString::FromQString(index.data(Qt::DisplayRole).toString()));
        break;
    case Column::CHECK_BOX:
        PaintCheckBox(*painter, option, index.data(Qt::DisplayRole).toString());
        break;
    }
    painter->restore();
}

const CListRowDelegate::Column& CListRowDelegate::ColumnOf(int column) const
{
    static const Column plain;
    if (m_style.columns.empty())
        return plain;
    return m_style.columns[std::min<size_t>(column, m_style.columns.size() - 1)];
}

int CListRowDelegate::EllipsisWidth(const QFontMetrics& metrics) const
{
    // Never less than the font needs, so that the ellipsis shows whole.
    return std::max(m_style.ellipsisWidth, metrics.horizontalAdvance(QString::fromWCharArray(kEllipsis)));
}

void CListRowDelegate::PaintText(QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                                 const Column& column) const
{
    const CString text = CString::FromQString(index.data(Qt::DisplayRole).toString());
    if (text.IsEmpty())
        return;
    const QFontMetrics& metrics = option.fontMetrics;
    const auto measure = [&metrics](const CString& t) { return metrics.horizontalAdvance(t.ToQString()); };
    // FitText sees only the padding, not the margins used for drawing below; the padding has to
    // cover both margins for a fitted text to stay between them.
    const CString shown = FitText(text, option.rect.width(), column.padding, measure, EllipsisWidth(metrics));
    Qt::Alignment alignment = Qt::AlignLeft;
    // A shortened text stays left. An item without an alignment of its own yields 0 here, which
    // the next test turns into left.
    if (column.itemAlignment && shown == text)
        alignment = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt()) & Qt::AlignHorizontal_Mask;
    if (!alignment)
        alignment = Qt::AlignLeft;
    painter.drawText(option.rect.adjusted(column.leftMargin, 0, -column.rightMargin, 0),
                     int(alignment | Qt::AlignVCenter | Qt::TextSingleLine), shown.ToQString());
}

void CListRowDelegate::PaintDropDown(QPainter& painter, const QStyleOptionViewItem& option, const CString& text) const
{
    if (option.rect.width() < kLeastDropDownWidth)
        return;
    const QFontMetrics& metrics = option.fontMetrics;
    const auto measure = [&metrics](const CString& t) { return metrics.horizontalAdvance(t.ToQString()); };
    const QRect textArea = RatingTextRect(option.rect);
    const CString shown = FitText(text, textArea.width(), 0, measure, EllipsisWidth(metrics));
    painter.drawText(textArea, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, shown.ToQString());
    const QRect markArea = RatingMarkRect(option.rect);
    const QPoint mark[] = {markArea.topLeft(), markArea.topRight(), {markArea.center().x(), markArea.bottom()}};
    painter.setBrush(painter.pen().color());
    painter.drawPolygon(mark, 3);
}

void CListRowDelegate::PaintCheckBox(QPainter& painter, const QStyleOptionViewItem& option, const QString& text)
{
    const QRect box(option.rect.center().x() - kCheckSize / 2, option.rect.center().y() - kCheckSize / 2, kCheckSize,
                    kCheckSize);
    // The text colour is used even in a selected row, replacing the pen that paint chose.
    painter.setPen(option.palette.color(QPalette::Text));
    // drawRect with a one-pixel pen covers one pixel more than the size given, so 10 by 10 fills
    // the 11-pixel box.
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    if (text != kChecked)
        return;
    painter.setPen(QPen(option.palette.color(QPalette::Text), 2));
    // In a box from 0 to 10 the tick goes from (2, 5) down to (4, 7) and up to (8, 2).
    painter.drawLine(box.left() + 2, box.center().y(), box.center().x() - 1, box.bottom() - 3);
    painter.drawLine(box.center().x() - 1, box.bottom() - 3, box.right() - 2, box.top() + 2);
}

CString CListRowDelegate::FitText(const CString& text, int width, int offset, const TextWidth& measure,
                                  int ellipsisWidth)
{
    if (text.IsEmpty() || measure(text) + offset <= width)
        return text;
    CString shortened = text.Left(kMaxFitChars);
    // With characters 10 pixels wide, an ellipsis of 10, no offset and a width of 45, six
    // characters need 60; the loop stops at three, as 30 + 10 fits. Starting from at most 259
    // characters bounds the measuring, and one character is kept even if it does not fit.
    while (shortened.GetLength() > 1 && measure(shortened) + offset + ellipsisWidth > width)
        shortened = shortened.Left(shortened.GetLength() - 1);
    return shortened + kEllipsis;
}
