// The speller's walk over one step comment: each word that the engine and the
// ignore list do not accept goes to the Spelling Error dialog.
#include "datastore/StepTable.h"
#include "common/ui/AppWindow.h"
#include "common/ui/CommentDlg.h"
#include "platform/ui/MessageBox.h"
#include "spelling/SpellChecker.h"
#include "spelling/ui/SpellingErrorDlg.h"

namespace {

// The comment editor on the step, starting from the text as the walk left it.
// True when it was closed with OK, which wrote the row.
bool EditStepComment(CStepTable& step, const CString& text)
{
    step.Comments = text;
    CCommentDlg dlg;
    dlg.m_nMode = CCommentDlg::STEP_COMMENT;
    dlg.m_pStepRecord = &step;
    return dlg.DoModal() == IDOK;
}

}  // namespace

BOOL CSpellChecker::CheckStep(CStepTable& step)
{
    CString text = step.Comments;
    int length = text.GetLength();
    CString word;
    BOOL changed = FALSE;
    BOOL stop = FALSE;
    bool editedAndSaved = false;  // the comment is done: the check goes on with the next one
    for (int i = 0; i < length && !stop && !editedAndSaved; ++i) {
        if (IsSpellingWordChar(text[i])) {
            word += text[i];
            if (i < length - 1)
                continue;
            i = length;  // the word ends with the text
        }
        if (!word.IsEmpty() && !IsWordOK(word)) {
            const int wordStart = i - word.GetLength();
            GetSuggestions(word);
            CSpellingErrorDlg dlg(GetAppMainWindow(), step.StepNumber + L". " + step.StepTitle, text, &m_suggestions,
                                  wordStart, i - 1, GetBestSuggestion());
            dlg.DoModal();
            switch (dlg.GetAction()) {
            case SPELL_CHANGE: {
                const CString replacement = dlg.GetReplacement();
                text = text.Left(wordStart) + replacement + text.Mid(i);
                i += replacement.GetLength() - word.GetLength();
                length = text.GetLength();
                changed = TRUE;
                break;
            }
            case SPELL_IGNORE:
                break;
            case SPELL_IGNORE_ALL:
                m_ignoreList.Add(word);
                break;
            case SPELL_ADD: {
                CString problem;
                if (!AddWord(word, &problem))
                    MessageBox(GetAppMainWindow(), problem, L"Spell Check", MB_OK | MB_ICONEXCLAMATION);
                break;
            }
            case SPELL_EDIT:
                // Closed with OK the check goes on with the next comment;
                // with Cancel it ends, the changes made before kept.
                editedAndSaved = EditStepComment(step, text);
                stop = editedAndSaved ? FALSE : TRUE;
                break;
            default:
                stop = TRUE;
                break;
            }
        }
        word.Empty();
    }
    // An edit confirmed in the comment editor is already written and stays.
    if (changed && !editedAndSaved) {
        step.Comments = text;
        step.Update();
    }
    return stop;
}
