// The list of inspections to send: a report-view list that draws its own
// rows (texts shortened with "..." to fit their columns) and marks or
// unmarks a row with "*" in its first column when the row is tapped.
#pragma once

#include <cstdint>
#include <vector>

#include <QTreeWidget>

#include "platform/text/CString.h"

class QFontMetrics;

class CSendListCtrl : public QTreeWidget {
    Q_OBJECT
public:
    explicit CSendListCtrl(QWidget* parent = nullptr);

    void InsertColumn(int column, const QString& heading, int width);
    // A row at the end with its item data and column texts; its index.
    int InsertItem(std::int32_t itemData, const std::vector<CString>& texts);
    void DeleteAllItems();
    int GetItemCount() const;
    CString GetItemText(int row, int column) const;
    void SetItemText(int row, int column, const CString& text);
    std::int32_t GetItemData(int row) const;
    // The mark column: "*" becomes empty, anything else "*".
    void ToggleMark(int row);
    // The list's client width, kept on every size change.
    int GetClientWidth() const { return m_nClientWidth; }

protected:
    // A tap on a row toggles its mark, then selects it as usual.
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int m_nClientWidth = 0;
};

// The text as it fits a cell of that width less the margin: unchanged when it
// fits, else cut from the end (to 259 characters at most, never below one)
// until it fits with 16 pixels to spare, and "..." appended.
CString FitCellText(const QFontMetrics& metrics, const CString& text, int cellWidth, int margin);
