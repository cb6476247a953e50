#include "platform/database/KeysetQuery.h"

#include "platform/database/SqlLexer.h"

namespace {

// Words that may follow the table of "SELECT * FROM T" when T is the only source.
bool EndsSingleSource(const SqlToken& token)
{
    return token.IsSymbol(L';') || token.IsWord(L"WHERE") || token.IsWord(L"ORDER") || token.IsWord(L"LIMIT");
}

// Where the ORDER BY of the outermost query starts (the index of ORDER);
// `end` when it has none.
size_t OuterOrderBy(const std::vector<SqlToken>& t, size_t end)
{
    size_t found = end;
    int depth = 0;
    for (size_t i = 0; i + 1 < end; ++i) {
        if (t[i].IsSymbol(L'('))
            ++depth;
        else if (t[i].IsSymbol(L')'))
            --depth;
        else if (depth == 0 && t[i].IsWord(L"ORDER") && t[i + 1].IsWord(L"BY"))
            found = i;
    }
    return found;
}

// Whether the ORDER BY terms in t[first, end) end in T's rowid and none
// is a result column's position ("ORDER BY 2").
bool TermsEndInRowid(const std::vector<SqlToken>& t, size_t first, size_t end, const CString& table)
{
    size_t last = end - 1;  // the last term's first token
    if (end - first >= 3 && t[end - 2].IsSymbol(L'.') && t[end - 3].IsName() &&
        t[end - 3].text.CompareNoCase(table) == 0)
        last = end - 3;
    if (!t[end - 1].IsWord(L"rowid") || (last > first && !t[last - 1].IsSymbol(L',')))
        return false;
    int depth = 0;
    size_t termStart = first;
    for (size_t i = first; i < last; ++i) {
        if (t[i].IsSymbol(L'('))
            ++depth;
        else if (t[i].IsSymbol(L')'))
            --depth;
        if (depth != 0 || !t[i].IsSymbol(L','))
            continue;
        if (i == termStart + 1 && t[termStart].kind == SqlToken::Kind::Number)
            return false;
        termStart = i + 1;
    }
    return true;
}

// Whether "SELECT * FROM T ..." ends in an ORDER BY whose last term is T's
// rowid (";" allowed; "ORDER BY rowid", "ORDER BY CategoryNumber, rowid")
// and is no compound: as no two rows share a rowid, its rows then stand in
// one order whatever the engine reads them by, so the rowids alone can be
// read in that order.
bool OrderedByRowid(const std::vector<SqlToken>& t, const CString& table)
{
    for (const SqlToken& token : t)
        if (token.IsWord(L"UNION") || token.IsWord(L"INTERSECT") || token.IsWord(L"EXCEPT"))
            return false;
    size_t n = t.size();
    if (t[n - 1].IsSymbol(L';'))
        --n;
    const size_t order = OuterOrderBy(t, n);
    return order + 2 < n && TermsEndInRowid(t, order + 2, n, table);
}

}  // namespace

bool FindKeysetQuery(const CString& sql, KeysetQuery& query)
{
    const std::vector<SqlToken> t = TokenizeSql(sql);
    if (t.size() < 4 || !t[0].IsWord(L"SELECT"))
        return false;
    if (t[1].IsSymbol(L'*') && t[2].IsWord(L"FROM") && t[3].IsName()) {
        if (t.size() > 4 && !EndsSingleSource(t[4]))
            return false;
        query.table = t[3].text;
        if (OrderedByRowid(t, query.table)) {
            const int star = t[1].start;
            query.rowidSql = sql.Left(star) + query.table + L".rowid" + sql.Mid(star + t[1].length);
            return true;
        }
    } else if (t.size() >= 5 && t[1].IsName() && t[2].IsSymbol(L'.') && t[3].IsSymbol(L'*') && t[4].IsWord(L"FROM")) {
        query.table = t[1].text;
    } else {
        return false;
    }
    const int afterSelect = t[0].start + t[0].length;
    query.rowidSql = sql.Left(afterSelect) + L" " + query.table + L".rowid," + sql.Mid(afterSelect);
    return true;
}
