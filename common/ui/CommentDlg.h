// Dialog 154, the comment editor: one comment text of the inspection edited
// outside the step sheet, chosen by the mode: the comment of a category (1),
// the inspection's general comment (2) or a step's comment (3). It offers
// the prepared comments of the matching template, punctuation buttons,
// "Add->" to keep the text as a prepared comment and "Pict #" for a picture
// tag. OK writes the text into the mode's record; any other way of closing
// it writes nothing.
#pragma once

#include <QDialog>

#include "platform/text/CString.h"
#include "platform/text/WinTypes.h"

class CCategoryTable;
class CInspectionTable;
class CStepTable;
class QComboBox;
class QPlainTextEdit;

class CCommentDlg : public QDialog {
    Q_OBJECT
public:
    enum { IDD = 154 };
    enum ControlId {
        IDC_COMMENT_COMBO = 1036,
        IDC_ADD_COMMENT = 1025,
        IDC_COMMENT_EDIT = 1031,
        IDC_CLEAR = 1057,
        IDC_PERIOD = 1076,
        IDC_COMMA = 1077,
        IDC_SPACE = 1078,
        IDC_PICTURE_NUMBER = 1105,
    };
    enum Mode { CATEGORY_COMMENT = 1, GENERAL_COMMENT = 2, STEP_COMMENT = 3 };

    // Made with no parent window.
    CCommentDlg();

    // Caption, picklist and text from the record of the mode, then the
    // dialog modally through the dialog runner: IDOK when the text was
    // written, else IDCANCEL.
    int DoModal();

    int m_nMode = 0;
    CCategoryTable* m_pCategoryRecord = nullptr;      // mode 1: positioned at the category
    CInspectionTable* m_pInspectionRecord = nullptr;  // mode 2: positioned at the inspection
    CStepTable* m_pStepRecord = nullptr;              // mode 3: positioned at the step to edit
    CString m_strText;                                // the comment, with CR LF line ends

    // OK, and Enter when the dialog takes it: the text into the record's
    // comment column, the row written, the dialog closed.
    void accept() override;

    // The picked comment, its placeholders filled, joined at the kept
    // caret: two blanks after ".", none after a blank, one otherwise;
    // before the whole text while no caret was kept.
    void OnSelchangeCommentCombo(int index);
    // The edit lost the focus: its selection is kept for the insertions.
    void OnKillfocusCommentEdit();
    void OnAddComment();
    void OnClear();
    void OnPeriod() { InsertAtCaret(L"."); }
    void OnComma() { InsertAtCaret(L","); }
    void OnSpace() { InsertAtCaret(L" "); }
    void OnPictureNumber();
    // Replaces the kept selection (or goes before the whole text while no
    // caret was kept); the caret follows the inserted text.
    void InsertAtCaret(const CString& text);

protected:
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The picklist's comments of the mode's template.
    void FillPicklist();
    // A new prepared comment linked to the mode's template.
    bool AddCommentWithLink(const CString& text);
    // The edit's text replaced; the caret set at `caret` and kept.
    void ShowText(const QString& text, int caret);

    QComboBox* m_pCombo;
    QPlainTextEdit* m_pEdit;
    int m_nSelStart = -1;
    int m_nSelEnd = -1;
};
