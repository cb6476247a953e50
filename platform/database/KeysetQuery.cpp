#include "platform/database/KeysetQuery.h"

#include "platform/database/SqlLexer.h"

namespace {

// Words that may follow the table of "SELECT * FROM T" when T is the only source.
bool EndsSingleSource(const SqlToken& token)
{
    return token.IsSymbol(L';') || token.IsWord(L"WHERE") || token.IsWord(L"ORDER") || token.IsWord(L"LIMIT");
}

// Whether "SELECT * FROM T ..." ends in ORDER BY T's rowid (";" allowed)
// and is no compound: its rows then stand in one order whatever the engine
// reads them by, so the rowids alone can be read in that order.
bool OrderedByRowid(const std::vector<SqlToken>& t, const CString& table)
{
    for (const SqlToken& token : t)
        if (token.IsWord(L"UNION") || token.IsWord(L"INTERSECT") || token.IsWord(L"EXCEPT"))
            return false;
    size_t n = t.size();
    if (t[n - 1].IsSymbol(L';'))
        --n;
    if (n < 3 || !t[n - 1].IsWord(L"rowid"))
        return false;
    size_t by = n - 2;
    if (n >= 5 && t[n - 2].IsSymbol(L'.') && t[n - 3].IsName() && t[n - 3].text.CompareNoCase(table) == 0)
        by = n - 4;
    return t[by].IsWord(L"BY") && by >= 1 && t[by - 1].IsWord(L"ORDER");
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
