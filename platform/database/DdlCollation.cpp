/*
 * Rewrites CREATE TABLE and ALTER TABLE ... ADD statements by inserting text at offsets found in
 * their tokens, so the rest of the statement keeps its exact spelling. AddTextCollation tokenizes
 * the statement and picks a scanner by its first words; the scanner cuts out the column
 * definitions and asks CollationPoint for an offset in each. The offsets index the original text,
 * so they are all gathered before anything is inserted.
 */
#include "platform/database/DdlCollation.h"

#include <algorithm>
#include <vector>

#include "platform/database/DbTypes.h"
#include "platform/database/SqlLexer.h"

namespace {

using Tokens = std::vector<SqlToken>;

bool IsConstraintWord(const SqlToken& token)
{
    for (const wchar_t* word : {L"CONSTRAINT", L"PRIMARY", L"NOT", L"NULL", L"UNIQUE", L"CHECK", L"DEFAULT", L"COLLATE",
                                L"REFERENCES", L"GENERATED", L"AS", L"FOREIGN"})
        if (token.IsWord(word))
            return true;
    return false;
}

bool IsTableConstraintStart(const SqlToken& token)
{
    for (const wchar_t* word : {L"CONSTRAINT", L"PRIMARY", L"UNIQUE", L"CHECK", L"FOREIGN"})
        if (token.IsWord(word))
            return true;
    return false;
}

// For the column definition tokens[first, last): where " COLLATE NOCASE"
// goes, or -1 when the column is no text column or names its collation.
int CollationPoint(const CString& sql, const Tokens& tokens, size_t first, size_t last)
{
    // A table constraint such as PRIMARY KEY (A) stands in the same comma list as the columns, so
    // it is told apart by its first word.
    if (first >= last || IsTableConstraintStart(tokens[first]))
        return -1;
    // The type runs from the second token to the first constraint word: in Name VARCHAR(20) NOT
    // NULL it is VARCHAR(20).
    size_t typeEnd = first + 1;
    while (typeEnd < last && !IsConstraintWord(tokens[typeEnd]))
        ++typeEnd;
    if (typeEnd == first + 1)
        return -1;  // no declared type
    const int typeStart = tokens[first + 1].start;
    const CString type = sql.Mid(typeStart, tokens[typeEnd - 1].start + tokens[typeEnd - 1].length - typeStart);
    if (!IsTextDeclaredType(type))
        return -1;
    for (size_t i = typeEnd; i < last; ++i)
        if (tokens[i].IsWord(L"COLLATE"))
            return -1;
    return tokens[last - 1].start + tokens[last - 1].length;
}

void CreateTablePoints(const CString& sql, const Tokens& tokens, std::vector<int>& points)
{
    size_t open = 0;
    while (open < tokens.size() && !tokens[open].IsSymbol(L'(')) {
        if (tokens[open].IsWord(L"AS"))
            return;  // CREATE TABLE ... AS SELECT
        ++open;
    }
    // Only commas at depth 1 part definitions; the one in DECIMAL(10,2) is at depth 2. In CREATE
    // TABLE T (A TEXT, B INTEGER) the first segment is tokens 4 and 5, and its point is offset 22,
    // just before the comma.
    int depth = 0;
    size_t segment = open + 1;
    for (size_t i = open; i < tokens.size(); ++i) {
        if (tokens[i].IsSymbol(L'(')) {
            ++depth;
        } else if (tokens[i].IsSymbol(L')')) {
            if (--depth == 0) {
                const int point = CollationPoint(sql, tokens, segment, i);
                if (point >= 0)
                    points.push_back(point);
                return;
            }
        } else if (depth == 1 && tokens[i].IsSymbol(L',')) {
            const int point = CollationPoint(sql, tokens, segment, i);
            if (point >= 0)
                points.push_back(point);
            segment = i + 1;
        }
    }
}

void AlterTableAddPoints(const CString& sql, const Tokens& tokens, std::vector<int>& points)
{
    size_t add = 0;
    while (add < tokens.size() && !tokens[add].IsWord(L"ADD"))
        ++add;
    if (add == tokens.size())
        return;
    size_t first = add + 1;
    if (first < tokens.size() && tokens[first].IsWord(L"COLUMN"))
        ++first;
    // An added column has no closing parenthesis to end it, so trailing semicolons are dropped to
    // keep the insertion before them.
    size_t last = tokens.size();
    while (last > first && tokens[last - 1].IsSymbol(L';'))
        --last;
    const int point = CollationPoint(sql, tokens, first, last);
    if (point >= 0)
        points.push_back(point);
}

}  // namespace

CString AddTextCollation(const CString& sql)
{
    const Tokens tokens = TokenizeSql(sql);
    if (tokens.size() < 3)
        return sql;
    std::vector<int> points;
    if (tokens[0].IsWord(L"CREATE")) {
        size_t i = 1;
        if (tokens[i].IsWord(L"TEMP") || tokens[i].IsWord(L"TEMPORARY"))
            ++i;
        if (i < tokens.size() && tokens[i].IsWord(L"TABLE"))
            CreateTablePoints(sql, tokens, points);
    } else if (tokens[0].IsWord(L"ALTER") && tokens[1].IsWord(L"TABLE")) {
        AlterTableAddPoints(sql, tokens, points);
    }
    CString result = sql;
    // Inserting from the highest offset down leaves the lower ones valid, as each insertion shifts
    // only the text after it.
    std::sort(points.rbegin(), points.rend());
    for (const int point : points)
        result.Insert(point, L" COLLATE NOCASE");
    return result;
}
