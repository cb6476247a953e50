// The report list of the inspection list and the review view: columns with
// headings, whole-row highlight, and cell texts that do not fit their column
// shortened with "…". Rows are filled once per load.
#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include <QTreeWidget>

#include "common/ui/ListRowDelegate.h"
#include "platform/text/CString.h"

struct RowListColumn {
    const wchar_t* heading;
    int width;  // pixels: the least width on a desktop window
    // As wide as the column's longest entry (and not less than width).
    bool fitsEntries = false;
    Qt::Alignment alignment = Qt::AlignLeft;
};

struct RowListRow {
    std::vector<CString> texts;  // one per column
    int itemData = 0;
};

// The rows of a list's fills, kept from one fill to the next: each row's
// texts take the new values in place, so that filling a list again with
// texts no longer than before needs no new text buffers.
class CRowListRows {
public:
    // Begins the next fill's rows.
    void Clear() { m_count = 0; }
    void Add(std::initializer_list<std::reference_wrapper<const CString>> texts, int itemData);
    // The rows added since Clear.
    const std::vector<RowListRow>& Rows();

private:
    std::vector<RowListRow> m_rows;
    size_t m_count = 0;
};

class CListColumnFit;

class CRowListCtrl : public QTreeWidget {
    Q_OBJECT
public:
    explicit CRowListCtrl(QWidget* parent = nullptr);
    ~CRowListCtrl() override;

    // The text column takes the list's width that the others leave.
    void SetColumns(const std::vector<RowListColumn>& columns, int textColumn);
    // Shows exactly these rows, as if the list were emptied and the rows
    // added in one go (the items standing are reused); no row is selected.
    void FillRows(const std::vector<RowListRow>& rows);
    void DeleteAllItems();

    // The row last selected (-1 while none is): what the view's commands
    // act on.
    int GetSelectedRow() const { return m_nSelectedRow; }
    int GetSelectedCount() const;
    int GetItemData(int row) const;
    CString GetItemText(int row, int column) const;
    int GetTopIndex() const;
    // Scrolls so that the row stands at the top, as far as the list goes.
    void ShowRowAtTop(int row);

    // The least room the list's cells keep for "…" when they shorten a text.
    static constexpr int kEllipsisRoom = 16;
    // A cell's text as the list draws it (see CListRowDelegate::FitText).
    using TextWidth = CListRowDelegate::TextWidth;
    static CString FitText(const CString& text, int width, int offset, const TextWidth& measure,
                           int ellipsisWidth = kEllipsisRoom)
    {
        return CListRowDelegate::FitText(text, width, offset, measure, ellipsisWidth);
    }

signals:
    void RowClicked(int row);
    void RowDoubleClicked(int row);

private:
    void OnSelectionChanged();
    // The columns' alignments on the item's first `columns` columns.
    void SetAlignments(QTreeWidgetItem& item, int columns) const;
    // What the item standing at row `index` shows as the last fill left it;
    // nothing for a new item or when the items changed since.
    const RowListRow* ShownRow(const QTreeWidgetItem& item, int index) const;

    int m_nSelectedRow = -1;
    std::vector<RowListRow> m_shown;                   // the rows of the last fill
    bool m_bShownKnown = false;                        // whether the items still show them
    std::vector<QMetaObject::Connection> m_itemWatch;  // item changes that clear m_bShownKnown
    std::vector<Qt::Alignment> m_alignments;
    CListColumnFit* m_pColumnFit = nullptr;
};
