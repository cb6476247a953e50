// Dialog 198, "Spelling Error": one misspelt word of a comment, shown in its
// context, with the speller's suggestions and six answers.
#pragma once

#include <QDialog>

#include "platform/text/Collections.h"
#include "platform/text/CString.h"
#include "platform/text/WinTypes.h"

class QLabel;
class QListWidget;
class QPushButton;
class QTextBrowser;

// The answers, as the speller reads them from the dialog.
enum SpellAction {
    SPELL_CHANGE = 0,
    SPELL_IGNORE = 1,
    SPELL_IGNORE_ALL = 2,
    SPELL_EDIT = 3,
    SPELL_ADD = 4,
    SPELL_STOP = 5,
};

class CSpellingErrorDlg : public QDialog {
    Q_OBJECT
public:
    enum { IDD = 198 };
    enum ControlId {
        IDC_TITLE = 1049,
        IDC_SUGGESTIONS = 1096,
        IDC_CHANGE = 1044,
        IDC_IGNORE = 1075,
        IDC_IGNORE_ALL = 1076,
        IDC_ADD = 1025,
        IDC_EDIT = 1028,
        IDC_STOP = 1060,
    };

    // The word runs from wordStart to wordEnd (inclusive) in the text; the
    // suggestion at index bestSuggestion is the one selected when the
    // dialog opens, wherever the sorted list shows it.
    CSpellingErrorDlg(QWidget* parent, const CString& title, const CString& text, const CStringArray* suggestions,
                      int wordStart, int wordEnd, int bestSuggestion = 0);

    // OnInitDialog, then the dialog modally through the dialog runner.
    int DoModal();

    // The answer; a dialog closed without one of the six buttons answers Stop.
    int GetAction() const { return m_nAction; }
    // What Change puts in place of the word: the selected suggestion (the
    // best one unless the user chose another), else the first one shown;
    // Change is not offered without suggestions.
    CString GetReplacement() const { return m_strReplacement; }

    // The comment as the viewer gets it: HTML with the text around the word
    // and the word escaped, the word in bold.
    static CString MakeCommentHtml(const CString& text, int wordStart, int wordEnd);

protected:
    virtual BOOL OnInitDialog();
    void OnChange();
    void OnIgnore();
    void OnIgnoreAll();
    void OnEdit();
    void OnAdd();
    void OnStop();
    // Escape and the window's close button.
    void reject() override;
    // Scrolls the viewer to the word.
    void showEvent(QShowEvent* event) override;

private:
    QPushButton* AddButton(int id, const QString& text, const QRect& dialogUnits, void (CSpellingErrorDlg::*handler)());
    // The list as tall as every suggestion the engine gives needs, the
    // buttons below it moved down and the dialog grown by as much.
    void FitListToAllSuggestions();
    void ShowFlaggedWord();
    void Answer(int action, int result);

    int m_nAction = SPELL_STOP;
    CString m_strTitle;
    CString m_strText;
    CString m_strReplacement;
    const CStringArray* m_pSuggestions;
    int m_nWordStart;
    int m_nWordEnd;
    int m_nBestSuggestion;

    QLabel* m_pTitle;
    QTextBrowser* m_pViewer;
    QListWidget* m_pList;
    QPushButton* m_pChange;
};
