// Dialog 207: asks for the free text of an "Other:" material or the text
// added to a material ending in ":+", built from picker choices.
#pragma once

#include "common/ui/HandheldDialog.h"

class QComboBox;
class QLabel;
class QLineEdit;

class CMaterialPickerDlg : public CHandheldDialog {
    Q_OBJECT
public:
    enum { IDD = 207 };
    enum ControlId {
        IDC_PROMPT = 1074,
        IDC_TEXT = 1063,
        IDC_CHOICE_COMBO = 1029,
        IDC_CANCEL_BUTTON = 1002,
    };
    static constexpr int kMaxTextLength = 50;

    explicit CMaterialPickerDlg(QWidget* parent = nullptr);

    void SetPrompt(const CString& prompt, const CString& caption);

    CString m_strPickerName;  // a picker, or an inline list such as "(North,South)"
    CString m_strText;
    CString m_strPrompt;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    // The chosen suggestion, without a bracketed prefix, is appended to the
    // text, after ", " when the text is not empty.
    void OnSelchangeChoiceCombo(int index);

private:
    void DoDataExchange(bool bSaveAndValidate);

    QLabel* m_prompt;
    QLineEdit* m_text;
    QComboBox* m_choices;
};
