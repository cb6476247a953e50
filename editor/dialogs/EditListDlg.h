// Dialog 146: edits every choice of one picker and, on OK, rewrites the
// picker's rows in list order.
#pragma once

#include <memory>

#include "common/ui/HandheldDialog.h"

class CPickersTable;
class QListWidget;

class CEditListDlg : public CHandheldDialog {
    Q_OBJECT
public:
    enum { IDD = 146 };
    enum ControlId { IDC_LIST = 1029, IDC_ADD = 1025, IDC_DELETE = 1026, IDC_EDIT = 1028 };

    explicit CEditListDlg(QWidget* parent = nullptr);
    ~CEditListDlg() override;

    // Stores the picker name and selects the picker's rows.
    void SetPicker(const CString& pickerName);

    CString m_strSelected;  // the text of the selected entry
    CString m_strPickerName;

protected:
    bool OnInitDialog() override;
    // Deletes every row of the picker and adds one row per entry, in list
    // order, all in one transaction; a failure keeps the old rows, says so
    // and leaves the dialog open.
    void OnOK() override;
    bool OnDialogCommand(int id) override;

    void OnAdd();
    void OnDelete();
    void OnEdit();
    void OnSelchangeList();

private:
    // The picker's rows replaced by the list's; false when a write failed
    // (the caller's transaction then takes everything back).
    bool RewritePicker();

    QListWidget* m_List;
    std::unique_ptr<CPickersTable> m_pPickers;
};
