// Page "Comments" (dialog 150) of the step sheet: the step's comment text
// with the prepared comments of its template (grouped, filtered by the
// rating), punctuation buttons, "Add Com" to keep the text as a prepared
// comment, "++" to pick several comments in order (or remove them from the
// template's list), shortcuts typed before "@" expanded, "^" placeholders
// filled and "Pict#" for a picture tag. The text is kept with the stored
// CR LF line ends; the kept caret is a position in that text.
#pragma once

#include <vector>

#include "editor/step/CommentPicklist.h"
#include "editor/step/StepPage.h"
#include "platform/text/Collections.h"

class QPlainTextEdit;

class CCommentsPage : public CStepPage {
    Q_OBJECT
public:
    enum { IDD = 150 };
    enum ControlId {
        IDC_COMMENT_EDIT = 1031,
        IDC_COMMENT_COMBO = 1036,
        IDC_ADD_COMMENT = 1025,
        IDC_PERIOD = 1076,
        IDC_COMMA = 1077,
        IDC_SPACE = 1078,
        IDC_CLEAR = 1057,
        IDC_COMMENT_PICKER = 1044,
        IDC_AT = 1079,
        IDC_REPLACE_PLACEHOLDERS = 1075,
        IDC_PICTURE_NUMBER = 1105,
    };

    explicit CCommentsPage(CStepPropertySheet& sheet);

    void OnSetActive() override;
    void DoDataExchange(bool save) override;
    void LoadStep(const CStepTable& step) override;

    // Combo 1036 from the sheet's picklist (built once per step), the
    // entries the working rating shows.
    void FillCommentList();
    // The picked entry inserted at the kept caret.
    void OnSelchangeCommentCombo(int index);
    void OnKillfocusCommentEdit();
    void OnSetfocusCommentEdit();
    // Shortcut expansion at the caret.
    void OnChangeCommentEdit();
    void OnAddComment();
    void OnClear();
    void OnCommentPicker();
    void OnPeriod() { InsertAtCaret(L"."); }
    void OnComma() { InsertAtCaret(L","); }
    void OnSpace() { InsertAtCaret(L" "); }
    void OnAt();
    void OnReplacePlaceholders();
    void OnPictureNumber();

    // The text replaces the kept selection (or goes before the whole
    // comment while none is kept); the caret follows it.
    void InsertAtCaret(const CString& text);
    // A prepared comment joined at the kept caret after the separator (a
    // blank line with BlankLineBetweenComments, else two blanks); at the
    // very start, or while no caret is kept, before the whole comment
    // without one.
    void InsertComment(const CString& picked);
    // The kept selection, positions in the stored text.
    void SetKeptSelection(int start, int end);
    int KeptSelectionStart() const { return m_nSelStart; }

    const CString& CommentText() const { return m_strComment; }

protected:
    void OnRatingChanged() override { FillCommentList(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The comment shown with the caret at the kept selection's end.
    void ShowComment();
    // The texts of the entries combo 1036 shows.
    CStringArray ShownEntries() const;
    // Marks the picked entries' links removed; false at the first failed write.
    bool DeletePicked(const CStringArray& picked);

    CString m_strComment;
    CString m_strSummary;
    int m_nStepTemplateID = 0;
    int m_nSelStart = -1;
    int m_nSelEnd = -1;
    bool m_bChangingText = false;  // our own edits do not expand shortcuts
    QPlainTextEdit* m_pEdit;
    QComboBox* m_pPicklist;
    std::vector<int> m_shownEntries;  // picklist index of each combo item
};
