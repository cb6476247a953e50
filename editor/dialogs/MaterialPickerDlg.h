// Dialog 207: asks for the free text of an "Other:" material or the text
// added to a material ending in ":+", built from picker choices.
#pragma once

#include "editor/dialogs/PromptDialog.h"

class CMaterialPickerDlg : public CPromptDialog {
    Q_OBJECT
public:
    enum { IDD = 207 };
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
    void OnSelchangeChoiceCombo(int index) override;

private:
    void DoDataExchange(bool bSaveAndValidate);
};
