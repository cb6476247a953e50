/*
 * Paints an item in two passes. The style first draws the item with its text taken out, so that
 * background and selection keep the normal look, and then the tab-separated parts are drawn over
 * it. PartLeft gives both edges of a part's cell, measured from the left of the style's text area.
 */
#include "exchange/TabbedTextDelegate.h"

#include <QApplication>
#include <QPainter>

TabbedTextDelegate::TabbedTextDelegate(std::vector<int> tabStopPixels, QObject* parent)
    : QStyledItemDelegate(parent), m_stops(std::move(tabStopPixels))
{
}

int TabbedTextDelegate::PartLeft(int i) const
{
    if (m_stops.empty())
        return 0;
    const int last = static_cast<int>(m_stops.size()) - 1;
    if (i <= last)
        return m_stops[i];
    // With stops 0, 50 and 120, part 3 lands at 120 + 1 * 70 = 190. A single stop gives no
    // distance, so later parts share its position.
    const int spacing = last > 0 ? m_stops[last] - m_stops[last - 1] : 0;
    return m_stops[last] + (i - last) * spacing;
}

void TabbedTextDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    const QString line = background.text;
    background.text.clear();
    const QStyle* style = background.widget ? background.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, background.widget);

    const QRect textArea = style->subElementRect(QStyle::SE_ItemViewItemText, &background, background.widget);
    painter->save();
    painter->setPen(
        option.palette.color(option.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    const QStringList parts = line.split(QLatin1Char('\t'));
    for (int i = 0; i < parts.size(); ++i) {
        const int left = textArea.left() + PartLeft(i);
        // The 2 pixels keep neighbouring parts apart; the last part runs to the area's right edge.
        const int right = i + 1 < parts.size() ? textArea.left() + PartLeft(i + 1) - 2 : textArea.right();
        // Stops that coincide would give a negative width, hence the floor of 0.
        const QRect cell(left, textArea.top(), std::max(0, right - left), textArea.height());
        painter->setClipRect(cell);
        painter->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, parts[i]);
    }
    painter->restore();
}
