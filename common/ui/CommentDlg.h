// Dialog 154, the comment editor: one comment text of the inspection edited
// in a multi-line box and written into its record when closed with OK; any
// other way of closing it writes nothing.
//
// So far it edits the general comment of the inspection (mode 2, opened by
// the Comment command on the first setup page) and the comment of a step
// (mode 3, the spelling checker's "Edit..."). The pick list, the punctuation,
// "Add->" and "Pict #" buttons and the category mode are still to come with
// the views that open the editor.
#pragma once

#include <QDialog>

#include "platform/text/CString.h"
#include "platform/text/WinTypes.h"

class CInspectionTable;
class CStepTable;
class QPlainTextEdit;

class CCommentDlg : public QDialog {
    Q_OBJECT
public:
    enum { IDD = 154 };
    enum ControlId { IDC_COMMENT_EDIT = 1031 };
    enum Mode { GENERAL_COMMENT = 2, STEP_COMMENT = 3 };

    // Made with no parent window.
    CCommentDlg();

    // Caption and text from the record of the mode, then the dialog modally
    // through the dialog runner: IDOK when the text was written, else IDCANCEL.
    int DoModal();

    int m_nMode = 0;
    CInspectionTable* m_pInspectionRecord = nullptr;  // mode 2: positioned at the inspection
    CStepTable* m_pStepRecord = nullptr;              // mode 3: positioned at the step to edit
    CString m_strText;                    // the comment, with CR LF line ends

    // OK, and Enter when the dialog takes it: the text into the record's
    // comment column, the row written, the dialog closed.
    void accept() override;

protected:
    virtual BOOL OnInitDialog();
    virtual void OnOK();

private:
    QPlainTextEdit* m_pEdit;
};
