// The words of a template database's texts: the starter dictionary is built
// from the word list and these, so that the program's own starter texts pass
// the spell check.
#pragma once

#include <filesystem>
#include <vector>

#include "platform/text/CString.h"

// The words of a text as the speller's walk takes them: runs of letters and
// apostrophes.
std::vector<CString> SpellingWordsOf(const CString& text);

// Every distinct word, in the order first met, of the texts an inspection
// takes from the template database: category and step titles, default
// category comments, step information, materials, picklist comments, picker
// and rating choices and the expansions of the text shortcuts.
bool ReadTemplateWords(const std::filesystem::path& database, std::vector<CString>& words, CString& error);

// The word as a dictionary keeps it: capitalised at its first letter only
// (as at the start of a title or a sentence) it is kept in lower case, which
// passes in every case; any other word as it is.
CString DictionaryFormOf(const CString& word);
