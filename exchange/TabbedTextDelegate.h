// Draws list lines whose parts are separated by tab characters, each part
// starting at its tab stop (pixels from the item's left edge).
#pragma once

#include <QStyledItemDelegate>
#include <vector>

class TabbedTextDelegate : public QStyledItemDelegate {
public:
    TabbedTextDelegate(std::vector<int> tabStopPixels, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The left edge of part i of a line; past the last stop, parts follow
    // the last stop at the distance between the last two.
    int PartLeft(int i) const;

private:
    std::vector<int> m_stops;
};
