// The category list's control: a check column of which at most one row is
// checked, the category title and its status. A tap on the title or the
// status opens the category; a tap on the check column, or right of every
// column, checks the row.
#pragma once

#include <vector>

#include <QTreeWidget>

#include "platform/text/CString.h"

class CCategoryView;

class CCategoryListCtrl : public QTreeWidget {
    Q_OBJECT
public:
    enum Column { COLUMN_CHECK = 0, COLUMN_TITLE = 1, COLUMN_STATUS = 2 };

    explicit CCategoryListCtrl(QWidget* parent = nullptr);

    void SetOwnerView(CCategoryView* pView) { m_pOwnerView = pView; }
    // The checked rows (at most one).
    const std::vector<unsigned>& GetCheckedRows() const { return m_checkedRows; }

    // Empties the list and adds one unchecked row per title and status; the
    // checks go with the rows.
    void FillRows(const std::vector<std::pair<CString, CString>>& rows);
    void SetStatus(int row, const CString& status);
    CString GetStatus(int row) const;
    int GetTopIndex() const;
    // The rows a command acts on: the checked rows, else the selected row;
    // none when neither is.
    std::vector<unsigned> RowsToActOn() const;

signals:
    // A row was checked, or the list filled anew (no row checked).
    void CheckedRowsChanged();

public:
    // A tap at x (pixels from the left edge of the first column) on the row.
    void TapRow(int row, int x);
    // The column a tap at x falls in: the first whose right edge is at or
    // right of x; a tap right of every column counts as the check column.
    int ColumnAt(int x) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void CheckRow(int row);

    std::vector<unsigned> m_checkedRows;
    CCategoryView* m_pOwnerView = nullptr;
};
