// Draws and sizes the rows of the program's report lists: rows at least as
// tall as their 20-pixel row images, the whole row highlighted while
// selected, and per column a text shortened with "…" where it does not
// fit, a text with a drop-down mark, or a check box.
#pragma once

#include <functional>
#include <vector>

#include <QStyledItemDelegate>

#include "platform/text/CString.h"

class QTreeWidget;

class CListRowDelegate : public QStyledItemDelegate {
public:
    static constexpr int kRowHeight = 20;

    struct Column {
        enum Kind {
            TEXT,
            DROP_DOWN,  // the text centred beside a drop-down mark
            CHECK_BOX,  // a box, ticked where the cell reads "true"
        };
        Kind kind = TEXT;
        // A text's left and right margins inside its cell, and what the
        // cell takes from its width when the text is fitted.
        int leftMargin = 0;
        int rightMargin = 0;
        int padding = 0;
        // The item's own alignment while its text shows in full, else left.
        bool itemAlignment = false;
    };
    struct Style {
        std::vector<Column> columns;  // the last serves the columns beyond
        // The selection highlights only while the list has the focus or its
        // window is active.
        bool highlightNeedsFocus = false;
        // The least room fitting keeps for "…"; never less than the font needs.
        int ellipsisWidth = 0;
    };

    CListRowDelegate(Style style, QObject* parent);
    // Sets a list up as a report list (flat rows of one height, one row
    // selected at a time and highlighted whole, columns that stay in place)
    // drawn by a delegate of the style.
    static void SetUpList(QTreeWidget& list, Style style);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The text to draw in a cell `width` pixels wide: the text itself when
    // its width plus `offset` fits; else its longest prefix (at least one
    // character, of at most 259) whose width plus offset plus `ellipsisWidth`
    // fits, followed by "…".
    using TextWidth = std::function<int(const CString&)>;
    static CString FitText(const CString& text, int width, int offset, const TextWidth& measure, int ellipsisWidth);

private:
    const Column& ColumnOf(int column) const;
    void PaintText(QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                   const Column& column) const;
    void PaintDropDown(QPainter& painter, const QStyleOptionViewItem& option, const CString& text) const;
    static void PaintCheckBox(QPainter& painter, const QStyleOptionViewItem& option, const QString& text);
    int EllipsisWidth(const QFontMetrics& metrics) const;

    Style m_style;
};

// Where a drop-down cell shows its text (centred, shortened with "…" where
// it is too long) and, clear of it, the drop-down mark.
QRect RatingTextRect(const QRect& cell);
QRect RatingMarkRect(const QRect& cell);
