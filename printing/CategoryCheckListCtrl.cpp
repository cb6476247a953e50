/*
 * Shows category names beside a drawn check box and keeps the caller's array of chosen names in
 * step with it. The check column's text, "true" or "false", is the check state: Fill sets it from
 * the chosen names, the delegate paints it as a box, and ToggleRow changes it together with the
 * array. The list holds a pointer to that array, not a copy, so the array must live as long as
 * rows can be toggled.
 */
#include "printing/CategoryCheckListCtrl.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

constexpr int kCheckColumn = 0;
constexpr int kNameColumn = 1;
constexpr int kCheckSize = 11;
constexpr int kMaxShownCharacters = 259;

const QString kTrue = QStringLiteral("true");
const QString kFalse = QStringLiteral("false");

// Draws the check column as a box, ticked for "true", and the other columns'
// texts shortened with "..." to fit.
class CheckListDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Works on a copy because option is const; the text is taken out of the copy so that the
        // style paints no text of its own.
        QStyleOptionViewItem item(option);
        initStyleOption(&item, index);
        const QString text = item.text;
        item.text.clear();
        // The selection shows on the highlight colours only while the list has the focus.
        const bool highlighted = (option.state & QStyle::State_Selected) && option.widget && option.widget->hasFocus();
        if (!highlighted)
            item.state &= ~QStyle::State_Selected;
        // The item's background only: the base paint would take the text
        // from the model again and draw "true" or "false" in the check column.
        QStyle* style = option.widget ? option.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, option.widget);
        painter->save();
        painter->setPen(option.palette.color(highlighted ? QPalette::HighlightedText : QPalette::Text));
        if (index.column() == kCheckColumn) {
            // With a size of 11 the corner lies 5 pixels up and left of the centre: a centre at x
            // 12 gives a box from 7 to 17.
            const QPoint corner = option.rect.center() - QPoint(kCheckSize / 2, kCheckSize / 2);
            const QRect box(corner, QSize(kCheckSize, kCheckSize));
            // A one-pixel outline covers one pixel more than its rectangle's width and height, so
            // the rectangle is made 10 wide to draw 11.
            painter->drawRect(box.adjusted(0, 0, -1, -1));
            if (text == kTrue) {
                painter->drawLine(box.left() + 2, box.center().y(), box.center().x() - 1, box.bottom() - 2);
                painter->drawLine(box.center().x() - 1, box.bottom() - 2, box.right() - 2, box.top() + 2);
            }
        } else {
            const QRect area = option.rect.adjusted(2, 0, -2, 0);
            painter->drawText(area, Qt::AlignLeft | Qt::AlignVCenter,
                              FitWithEllipsis(text, option.fontMetrics, area.width()));
        }
        painter->restore();
    }
};

}  // namespace

QString FitWithEllipsis(const QString& text, const QFontMetrics& metrics, int width)
{
    QString shown = text.left(kMaxShownCharacters);
    if (metrics.horizontalAdvance(shown) <= width)
        return shown;
    const QString dots = QStringLiteral("...");
    // The dots count towards the width. If each letter takes 10 pixels and the dots together 10,
    // eight letters in a width of 50 are cut to four. A width too small even for the dots still
    // gives "...".
    while (!shown.isEmpty() && metrics.horizontalAdvance(shown + dots) > width)
        shown.chop(1);
    return shown + dots;
}

CCategoryCheckListCtrl::CCategoryCheckListCtrl(QWidget* parent) : QTreeWidget(parent)
{
    setColumnCount(2);
    setHeaderLabels({QString(), QStringLiteral("Category")});
    header()->resizeSection(kCheckColumn, 25);
    header()->resizeSection(kNameColumn, 170);
    header()->setDefaultAlignment(Qt::AlignLeft);
    setRootIsDecorated(false);
    // The view does not take ownership of a delegate; the list as its parent deletes it.
    setItemDelegate(new CheckListDelegate(this));
}

void CCategoryCheckListCtrl::Fill(const CStringArray& allNames, CStringArray& chosenNames)
{
    // Chosen names that are not in allNames get no row and stay in the array untouched.
    m_pChosen = &chosenNames;
    clear();
    for (const CString& name : allNames) {
        const bool chosen =
            std::any_of(chosenNames.begin(), chosenNames.end(), [&](const CString& each) { return each == name; });
        addTopLevelItem(new QTreeWidgetItem({chosen ? kTrue : kFalse, name.ToQString()}));
    }
}

bool CCategoryCheckListCtrl::IsRowChecked(int row) const
{
    const QTreeWidgetItem* item = topLevelItem(row);
    return item && item->text(kCheckColumn) == kTrue;
}

void CCategoryCheckListCtrl::ToggleRow(int row)
{
    QTreeWidgetItem* item = topLevelItem(row);
    // Does nothing for a row that does not exist, or before Fill has given the list an array.
    if (!item || !m_pChosen)
        return;
    const CString name = CString::FromQString(item->text(kNameColumn));
    if (item->text(kCheckColumn) == kFalse) {
        m_pChosen->Add(name);
        item->setText(kCheckColumn, kTrue);
        return;
    }
    for (int i = 0; i < m_pChosen->GetSize(); ++i) {
        if (m_pChosen->GetAt(i) == name) {
            m_pChosen->RemoveAt(i);
            break;
        }
    }
    // The row is unchecked even when the loop found no equal name in the array.
    item->setText(kCheckColumn, kFalse);
}

void CCategoryCheckListCtrl::mousePressEvent(QMouseEvent* event)
{
    // A press below the last row hits no item and goes to the base class alone.
    if (QTreeWidgetItem* item = itemAt(event->position().toPoint()))
        ToggleRow(indexOfTopLevelItem(item));
    QTreeWidget::mousePressEvent(event);
}
