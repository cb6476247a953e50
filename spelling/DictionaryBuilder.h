// Making a dictionary from a plain word list: letter codes for the letters
// the list uses, pair codes for its most frequent letter pairs, roots found
// by taking suffixes off with the engine's own rules, and a final check that
// the engine accepts every word of the list. Building uses the process-wide
// engine tables, so it belongs in the builder tool and in tests.
#pragma once

#include <string>
#include <vector>

#include "platform/text/CString.h"
#include "spelling/DictionaryImageWriter.h"
#include "spelling/LexTables.h"

struct DictionaryBuildReport {
    int inputWords = 0;
    int uncodableWords = 0;  // with a character that is no letter of the dictionary
    int tooLongWords = 0;    // too long for the word check
    int letters = 0;
    int pairCodes = 0;
    int roots = 0;
    int entryCount = 0;
    int stringBytes = 0;
};

// The lex tables for a list of ANSI words: the letters a-z, "'" and every
// other letter the words use, upper case coded as lower case; pair codes for
// the most frequent pairs, as many as the code space holds.
LexTables MakeLexTables(const std::vector<std::string>& words);

class CDictionaryBuilder {
public:
    // The words in the ANSI code page, in any order and case.
    explicit CDictionaryBuilder(std::vector<std::string> words);

    // The bytes of the dictionary file; false with a reason when the words do
    // not fit or a word of the list would not be accepted.
    bool Build(std::string& image, CString& error);

    const DictionaryBuildReport& GetReport() const { return m_report; }
    // The roots and flags of the last build, in the order they were kept.
    const std::vector<DictionaryRoot>& GetRoots() const { return m_roots; }

private:
    std::vector<std::string> KeepCodableWords();
    void MunchRoots(const std::vector<std::string>& words);
    bool VerifyAccepted(const std::vector<std::string>& words, CString& error) const;

    std::vector<std::string> m_words;
    std::vector<DictionaryRoot> m_roots;
    DictionaryBuildReport m_report;
};
