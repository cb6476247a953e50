// A small tokenizer for the SQL texts the program runs: words, quoted names,
// string literals, numbers and single punctuation characters.
#pragma once

#include <vector>

#include "platform/text/CString.h"

struct SqlToken {
    enum class Kind { Word, QuotedName, Literal, Number, Symbol };
    Kind kind;
    int start;  // index into the text
    int length;
    CString text;  // as written

    bool IsWord(const wchar_t* word) const { return kind == Kind::Word && text.CompareNoCase(word) == 0; }
    bool IsSymbol(wchar_t symbol) const { return kind == Kind::Symbol && text.GetAt(0) == symbol; }
    bool IsName() const { return kind == Kind::Word || kind == Kind::QuotedName; }
};

std::vector<SqlToken> TokenizeSql(const CString& sql);
