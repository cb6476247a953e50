// Writing the bytes of a dictionary file from its lex tables and its roots.
#pragma once

#include <string>
#include <vector>

#include "platform/text/CString.h"
#include "spelling/LexTables.h"

// A word of the main table (ANSI) with its suffix flags.
struct DictionaryRoot {
    std::string word;
    WORD flags = 0;
};

// A dictionary with the lex tables and no words.
std::string MakeLexOnlyImage(const LexTables& lex);

// The whole file. Each root goes to its home entry (the hash of its codes
// modulo the entry count) when that is free, the others to free entries
// chained from their home; entry 0 holds no word. The roots are coded by the
// engine, so this loads the lex tables into it. False with a reason when the
// roots do not fit the 16-bit limits of the file.
bool MakeDictionaryImage(const LexTables& lex, const std::vector<DictionaryRoot>& roots, std::string& image,
                         CString& error);
