// The list row delegate's style: a selection that highlights always or only
// while the list has the focus, and a column that keeps the item's own
// alignment while its text shows in full.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStandardItemModel>

#include "common/ui/ListRowDelegate.h"

namespace {

using Column = CListRowDelegate::Column;

constexpr int kCellWidth = 200;
const QColor kBase(Qt::white);
const QColor kHighlight(Qt::blue);

// One cell of `text` painted by a delegate of `style` in the given state.
QImage PaintCell(const CListRowDelegate::Style& style, const QString& text, QStyle::State state,
                 Qt::Alignment alignment = Qt::AlignLeft, int width = kCellWidth)
{
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), text);
    model.setData(model.index(0, 0), int(alignment), Qt::TextAlignmentRole);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, width, CListRowDelegate::kRowHeight);
    option.state = state;
    option.font = QApplication::font();
    option.fontMetrics = QFontMetrics(option.font);
    option.palette.setColor(QPalette::Base, kBase);
    option.palette.setColor(QPalette::Highlight, kHighlight);
    option.palette.setColor(QPalette::Text, Qt::black);
    option.palette.setColor(QPalette::HighlightedText, Qt::white);
    QImage image(option.rect.size(), QImage::Format_RGB32);
    image.fill(Qt::red);
    QPainter painter(&image);
    CListRowDelegate(style, nullptr).paint(&painter, option, model.index(0, 0));
    return image;
}

// The leftmost and rightmost columns holding a dark pixel (the text's ink).
std::pair<int, int> InkColumns(const QImage& image)
{
    int left = image.width();
    int right = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return {left, right};
}

TEST(ListRowDelegate, TheSelectionHighlightsAlwaysOrOnlyWithTheFocus)
{
    struct Case {
        bool needsFocus;
        QStyle::State state;
        bool highlighted;
    } const cases[] = {
        {false, QStyle::State_Selected, true},
        {false, QStyle::State_None, false},
        {true, QStyle::State_Selected, false},
        {true, QStyle::State_Selected | QStyle::State_HasFocus, true},
        {true, QStyle::State_Selected | QStyle::State_Active, true},
        {true, QStyle::State_Active, false},
    };
    for (const Case& c : cases) {
        const QImage cell = PaintCell({{Column{}}, c.needsFocus}, QString(), c.state);
        EXPECT_EQ(QColor(cell.pixel(1, 1)), c.highlighted ? kHighlight : kBase)
            << c.needsFocus << " state " << int(c.state);
    }
}

TEST(ListRowDelegate, AColumnKeepsTheItemsAlignmentWhileItsTextShowsInFull)
{
    const Column left{Column::TEXT, 6, 6, 12};
    Column aligned = left;
    aligned.itemAlignment = true;
    const QString text = QStringLiteral("Rusty");
    const int textWidth = QFontMetrics(QApplication::font()).horizontalAdvance(text);
    const int narrow = textWidth + 6;  // too narrow for the text and its padding: shortened

    EXPECT_LT(InkColumns(PaintCell({{left}}, text, QStyle::State_None, Qt::AlignRight)).first, kCellWidth / 2);
    EXPECT_GT(InkColumns(PaintCell({{aligned}}, text, QStyle::State_None, Qt::AlignRight)).first, kCellWidth / 2);
    EXPECT_LT(InkColumns(PaintCell({{aligned}}, text, QStyle::State_None, Qt::AlignRight)).second, kCellWidth - 6);
    // Shortened, the text starts at the left margin again.
    const auto [inkLeft, inkRight] =
        InkColumns(PaintCell({{aligned}}, text, QStyle::State_None, Qt::AlignRight, narrow));
    EXPECT_GE(inkLeft, 6);
    EXPECT_LT(inkLeft, 6 + 3);
    EXPECT_LT(inkRight, narrow - 6);
}

}  // namespace
