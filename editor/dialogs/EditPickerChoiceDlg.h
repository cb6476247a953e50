// Dialog 174: asks for one choice text of a picker, for the Edit List
// dialog.
#pragma once

#include "common/ui/HandheldDialog.h"

class QLabel;
class QLineEdit;

class CEditPickerChoiceDlg : public CHandheldDialog {
    Q_OBJECT
public:
    enum { IDD = 174 };
    enum ControlId { IDC_PROMPT = 1074, IDC_VALUE = 1027 };

    explicit CEditPickerChoiceDlg(QWidget* parent = nullptr);

    void SetTexts(const CString& caption, const CString& prompt, const CString& value);
    // For a new value: the value starts empty.
    void SetTexts(const CString& caption, const CString& prompt);

    CString m_strPrompt;
    CString m_strValue;

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    QLabel* m_prompt;
    QLineEdit* m_value;
};
