// Dialog 167: asks for a name, with suggestions from a picker and a count;
// used to duplicate and rename categories, steps and inspections.
#pragma once

#include "editor/dialogs/PromptDialog.h"

class QCheckBox;
class QLabel;

class CNamePromptDlg : public CPromptDialog {
    Q_OBJECT
public:
    enum { IDD = 167 };
    enum ControlId {
        IDC_NAME = IDC_TEXT,
        IDC_WITH_DATA = 1111,
        IDC_HOW_MANY_LABEL = 1137,
        IDC_COUNT = 1101,
    };
    static constexpr int kMaxNameLength = 50;

    explicit CNamePromptDlg(QWidget* parent = nullptr);

    // Sets the prompt and the caption, and the count back to 1.
    void SetPrompt(const CString& prompt, const CString& caption);

    CString m_strPickerName;  // suggestions come from this picker; none when empty
    CString m_strName;
    CString m_strPrompt;
    int m_nCount = 1;
    // Whether "How Many" is shown and read (the callers that make copies).
    bool m_bAsksCount = false;
    BOOL m_bWithData = FALSE;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    // The chosen suggestion, without a bracketed prefix, replaces the name.
    void OnSelchangeChoiceCombo(int index) override;

private:
    // To the controls, or (bSaveAndValidate) from them; false when the count
    // is not an integer.
    bool DoDataExchange(bool bSaveAndValidate);

    QCheckBox* m_withData;
    QLabel* m_howMany;
    QLineEdit* m_count;
};
