// Dialog 204: the comment editors confirm or change the next picture number
// before they insert a picture tag. The number never goes below 1.
#pragma once

#include "common/ui/HandheldDialog.h"

class QLineEdit;

class CPictureNumberDlg : public CHandheldDialog {
    Q_OBJECT
public:
    enum { IDD = 204 };
    enum ControlId { IDC_NUMBER = 1107, IDC_PLUS = 1044, IDC_MINUS = 1108, IDC_RESET_COUNTER = 1106 };

    explicit CPictureNumberDlg(QWidget* parent = nullptr);

    int m_nNumber = 0;  // set by the caller, read after OK

    void OnResetCounter();
    void OnPlus();
    void OnMinus();
    // Leaving the edit: its text read as an unsigned number, at least 1.
    void OnKillfocusNumber();

protected:
    bool OnInitDialog() override;
    // Refused while the edit holds no integer.
    void OnOK() override;
    bool OnDialogCommand(int id) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowNumber();

    QLineEdit* m_number;
};
