/*
 * Cuts an SQL text into tokens in one pass from left to right, dropping white space and line
 * comments. Each token keeps its start and length in the original text, so callers can cut from
 * that text or insert into it.
 */
#include "platform/database/SqlLexer.h"

#include <cwctype>

namespace {

bool IsWordChar(wchar_t c)
{
    return std::iswalnum(c) || c == L'_' || c == L'$' || c > 0x7F;
}

// The end of a quoted run opened by `open` at `i`; a doubled closing
// character stands for itself.
int QuotedEnd(const std::wstring& s, int i, wchar_t close)
{
    const int n = static_cast<int>(s.size());
    for (int j = i + 1; j < n; ++j) {
        if (s[j] != close)
            continue;
        // In 'it''s' the quote at index 3 is followed by another, so both are skipped and the end
        // is 7. A bracketed name has no such doubling.
        if (close != L']' && j + 1 < n && s[j + 1] == close) {
            ++j;
            continue;
        }
        return j + 1;
    }
    // A run that is never closed takes the rest of the text.
    return n;
}

}  // namespace

std::vector<SqlToken> TokenizeSql(const CString& sql)
{
    const std::wstring& s = sql.str();
    const int n = static_cast<int>(s.size());
    std::vector<SqlToken> tokens;
    int i = 0;
    while (i < n) {
        const wchar_t c = s[i];
        if (std::iswspace(c)) {
            ++i;
            continue;
        }
        if (c == L'-' && i + 1 < n && s[i + 1] == L'-') {  // comment to the end of the line
            while (i < n && s[i] != L'\n')
                ++i;
            continue;
        }
        int end = i + 1;
        SqlToken::Kind kind = SqlToken::Kind::Symbol;
        if (c == L'\'') {
            kind = SqlToken::Kind::Literal;
            end = QuotedEnd(s, i, L'\'');
        } else if (c == L'"' || c == L'`' || c == L'[') {
            kind = SqlToken::Kind::QuotedName;
            end = QuotedEnd(s, i, c == L'[' ? L']' : c);
        } else if (std::iswdigit(c)) {
            // Digits are word characters too, so this test must come before the word test.
            kind = SqlToken::Kind::Number;
            while (end < n && (std::iswalnum(s[end]) || s[end] == L'.'))
                ++end;
        } else if (IsWordChar(c)) {
            kind = SqlToken::Kind::Word;
            while (end < n && IsWordChar(s[end]))
                ++end;
        }
        tokens.push_back(
            SqlToken{kind, i, end - i, CString(s.substr(static_cast<size_t>(i), static_cast<size_t>(end - i)))});
        i = end;
    }
    return tokens;
}
