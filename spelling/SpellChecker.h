// The speller's link to the engine: it loads the dictionary and the personal
// word list of the first edition folder that has a usable dictionary, answers
// whether a word is good, gives the suggestions for a misspelt one and adds
// words to the personal word file. One instance per process; the step walk
// with the Spelling Error dialog builds on these members.
#pragma once

#include "platform/text/Collections.h"
#include "platform/text/CString.h"
#include "platform/text/WinTypes.h"

class CStepTable;

class CSpellChecker {
public:
    // Loads the engine's tables; what did not load is kept for the Spell
    // Check to say (GetDictionaryProblem, TakeWordListProblem).
    CSpellChecker();
    virtual ~CSpellChecker();

    // TRUE when the engine accepts the word (checked as typed) or the ignore
    // list holds it, compared without regard to case.
    BOOL IsWordOK(const CString& word);
    // m_suggestions, refilled for the word.
    const CStringArray& GetSuggestions(const CString& word);
    // The index in m_suggestions of the engine's likeliest word (0 when
    // there are none), as the last GetSuggestions found it.
    int GetBestSuggestion() const { return m_nBestSuggestion; }
    // Appends the word to the personal word file of the folder whose
    // dictionary loaded (or of the first edition folder, made when missing)
    // and to m_ignoreList. When the file does not open or the word cannot be
    // written whole (a full disk), neither happens: false, and the problem
    // says so, naming the word and the file.
    bool AddWord(const CString& word, CString* problem = nullptr);

    // Checks the words of the step's Comments, the record positioned on the
    // step, with the Spelling Error dialog for each unknown word; writes the
    // row when the text changed. TRUE when the user chose Stop, or Edit...
    // and then cancelled the comment editor, which ends the whole spell
    // check; an edit confirmed with OK ends the walk of this comment only.
    // Built with the dialog in spelling/ui, which links the data store.
    BOOL CheckStep(CStepTable& step);

    // The edition folder whose dictionary loaded, -1 when none did.
    int GetDictionaryFolder() const { return m_dictionaryFolder; }
    // Why no dictionary loaded, naming the file; empty when one did.
    const CString& GetDictionaryProblem() const { return m_strDictionaryProblem; }
    // Why the personal word list loaded only in part, naming the file; then
    // empty, so that it is said once.
    CString TakeWordListProblem();

    CStringArray m_suggestions;  // of the current misspelt word, in the order found
    CStringArray m_ignoreList;   // Ignore All and Add words, for the rest of the run

private:
    void LoadWordList(int folder);

    int m_dictionaryFolder = -1;
    int m_nBestSuggestion = 0;
    CString m_strDictionaryProblem;
    CString m_strWordListProblem;
};

// A character that belongs to a word in the speller's walk: a letter of any
// script (whatever the process locale) or the apostrophe.
bool IsSpellingWordChar(wchar_t ch);
