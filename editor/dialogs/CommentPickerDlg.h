// Dialog 176 "Comment Picker": several entries of a list picked in a chosen
// order. A tap on an unpicked row gives it the next number (and marks it
// "On Summary"); a tap on the mark of a picked row toggles it; any other
// tap on a picked row takes its number back and closes the gap. "Delete"
// closes as OK with the delete flag set.
#pragma once

#include "common/ui/HandheldDialog.h"
#include "editor/lists/RowListCtrl.h"
#include "platform/text/Collections.h"

// The picker's list: "Seq #", "On Summary" (drawn as a check mark) and the
// entry's first 254 characters.
class CCommentPickerListCtrl : public CRowListCtrl {
    Q_OBJECT
public:
    enum Column { COLUMN_NUMBER = 0, COLUMN_SUMMARY = 1, COLUMN_TEXT = 2 };
    static constexpr int kShownLength = 254;

    explicit CCommentPickerListCtrl(QWidget* parent = nullptr);

    void SetEntries(const CStringArray& entries);
    // A tap on the row in the column.
    void TapRow(int row, int column);
    int PickedCount() const { return m_nCounter; }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    int m_nCounter = 0;  // numbers handed out
};

class CCommentPickerDlg : public CHandheldDialog {
    Q_OBJECT
public:
    enum { IDD = 176 };
    enum ControlId { IDC_LIST = 1077, IDC_DELETE = 1044 };

    explicit CCommentPickerDlg(QWidget* parent = nullptr);

    void SetComments(const CStringArray& entries);
    // The picked entries, whole, in number order, with their marks
    // ("true" or "false"); appended to the outputs.
    void GetOrderedSelection(CStringArray& texts, CStringArray& marks) const;

    bool m_bDelete = false;      // closed by "Delete"
    bool m_bHideDelete = false;  // set by the caller

    CCommentPickerListCtrl& List() const { return *m_pList; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    bool OnDialogCommand(int id) override;

private:
    CStringArray m_entries;
    CStringArray m_numbers;
    CStringArray m_marks;
    CCommentPickerListCtrl* m_pList;
    QPushButton* m_pDelete;
};
