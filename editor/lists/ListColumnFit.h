// Column widths of a report list on a desktop window: every column is at
// least its least width (the width the handheld gave it), a column that fits
// its entries is as wide as its longest entry and heading, and the text
// column takes the rest of the list's width, growing with the window. A
// width the user drags stays for as long as the list lives.
#pragma once

#include <vector>

#include <QFont>
#include <QObject>

class QTreeWidget;

class CListColumnFit : public QObject {
    Q_OBJECT
public:
    struct Column {
        int leastWidth;
        bool fitsEntries = false;
        int padding = 12;  // what the column's drawing adds to an entry's text
    };

    // Fits the list's columns now and whenever the list changes size.
    CListColumnFit(QTreeWidget& list, std::vector<Column> columns, int textColumn);

    void SetLeastWidth(int column, int width);
    // Fits the columns again; after the rows changed.
    void Refit();
    // The same after a fill that may have changed the entries of the
    // columns marked in `changed` only: the others keep the entry widths
    // measured last (while the list keeps its font).
    void RefitAfterFill(const std::vector<bool>& changed);

    // Whether the user dragged the column's width.
    bool IsDragged(int column) const { return m_dragged.at(column) > 0; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Fit();
    int FittedWidth(int column) const;
    int EntryWidth(int column) const;
    // The widest entry with the column's padding; 0 for a list without rows.
    int WidestEntry(int column) const;
    void OnSectionResized(int column, int newWidth);

    QTreeWidget& m_list;
    std::vector<Column> m_columns;
    std::vector<int> m_dragged;  // 0 while not dragged
    int m_textColumn;
    QWidget* m_pViewport;
    bool m_bSetting = false;
    mutable std::vector<int> m_widestEntries;  // as measured last, -1 until measured
    mutable QFont m_measuredFont;              // the list's font when they were measured
};
