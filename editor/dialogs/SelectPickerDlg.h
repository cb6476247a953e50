// Dialog 169: lists every picker name once, so that a comment editor can
// insert a placeholder for the chosen picker.
#pragma once

#include "common/ui/HandheldDialog.h"

class QListWidget;

class CSelectPickerDlg : public CHandheldDialog {
    Q_OBJECT
public:
    enum { IDD = 169 };
    enum ControlId { IDC_PICKER_LIST = 1065 };

    explicit CSelectPickerDlg(QWidget* parent = nullptr);

    CString m_strSelectedPicker;  // empty until an entry is chosen

protected:
    bool OnInitDialog() override;
    void OnSelchangeList();

private:
    QListWidget* m_list;
};
