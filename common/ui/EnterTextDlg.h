// Dialog 172 "Enter Text": the value for one "^" placeholder of a comment,
// typed or put together from the choices of the picker it names; OK takes
// it, Cancel (or Escape) gives none.
#pragma once

#include "common/ui/HandheldDialog.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;

class CEnterTextDlg : public CHandheldDialog {
    Q_OBJECT
public:
    enum { IDD = 172 };
    enum ControlId { IDC_VALUE = 1038, IDC_COMMENT = 1031, IDC_LABEL = 1090, IDC_CHOICES = 1029 };

    explicit CEnterTextDlg(QWidget* parent = nullptr);

    CString m_strPickerName;  // the placeholder's name; empty for a bare "^"
    CString m_strValue;       // emptied when the dialog opens
    CString m_strComment;     // the comment being filled, shown read-only
    CString m_strLabel;

    // The chosen choice, without a leading "[...]" part, added to the
    // value ("first, second").
    void OnSelchangeChoiceCombo(int index);

protected:
    bool OnInitDialog() override;
    // OK takes the value as typed.
    void OnOK() override;
    // Enter in the value box adds a line break; Ctrl+Enter is OK.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* m_label;
    QPlainTextEdit* m_value;
    QComboBox* m_choices;
    QPlainTextEdit* m_comment;
};
