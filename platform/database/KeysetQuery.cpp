#include "platform/database/KeysetQuery.h"

#include "platform/database/SqlLexer.h"

namespace {

// Words that may follow the table of "SELECT * FROM T" when T is the only source.
bool EndsSingleSource(const SqlToken& token)
{
    return token.IsSymbol(L';') || token.IsWord(L"WHERE") || token.IsWord(L"ORDER") || token.IsWord(L"LIMIT");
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
    } else if (t.size() >= 5 && t[1].IsName() && t[2].IsSymbol(L'.') && t[3].IsSymbol(L'*') && t[4].IsWord(L"FROM")) {
        query.table = t[1].text;
    } else {
        return false;
    }
    const int afterSelect = t[0].start + t[0].length;
    query.rowidSql = sql.Left(afterSelect) + L" " + query.table + L".rowid," + sql.Mid(afterSelect);
    return true;
}
