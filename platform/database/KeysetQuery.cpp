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

// Whether one of the ORDER BY terms in t[first, end) is a result column's
// position ("ORDER BY 2").
bool AnyTermIsPosition(const std::vector<SqlToken>& t, size_t first, size_t end)
{
    int depth = 0;
    size_t termStart = first;
    for (size_t i = first; i <= end; ++i) {
        const bool termEnds = i == end || (depth == 0 && t[i].IsSymbol(L','));
        if (i < end && t[i].IsSymbol(L'('))
            ++depth;
        else if (i < end && t[i].IsSymbol(L')'))
            --depth;
        if (!termEnds)
            continue;
        if (i == termStart + 1 && t[termStart].kind == SqlToken::Kind::Number)
            return true;
        termStart = i + 1;
    }
    return false;
}

// Whether the ORDER BY terms in t[first, end) end in T's rowid and none
// is a result column's position.
bool TermsEndInRowid(const std::vector<SqlToken>& t, size_t first, size_t end, const CString& table)
{
    size_t last = end - 1;  // the last term's first token
    if (end - first >= 3 && t[end - 2].IsSymbol(L'.') && t[end - 3].IsName() &&
        t[end - 3].text.CompareNoCase(table) == 0)
        last = end - 3;
    if (!t[end - 1].IsWord(L"rowid") || (last > first && !t[last - 1].IsSymbol(L',')))
        return false;
    return !AnyTermIsPosition(t, first, last);
}

// The statement's tokens but a closing ";".
size_t StatementEnd(const std::vector<SqlToken>& t)
{
    return t[t.size() - 1].IsSymbol(L';') ? t.size() - 1 : t.size();
}

bool IsCompound(const std::vector<SqlToken>& t)
{
    for (const SqlToken& token : t)
        if (token.IsWord(L"UNION") || token.IsWord(L"INTERSECT") || token.IsWord(L"EXCEPT"))
            return true;
    return false;
}

// Whether the query's rows are its sources' rows one for one, in an order
// that names no result column's position, so that a query reading T's rowid
// alone gives the same rows.
bool RowidAloneGivesTheRows(const std::vector<SqlToken>& t)
{
    if (IsCompound(t))
        return false;
    for (const SqlToken& token : t)
        if (token.IsWord(L"GROUP") || token.IsWord(L"HAVING") || token.IsWord(L"WINDOW") || token.IsWord(L"DISTINCT"))
            return false;
    const size_t n = StatementEnd(t);
    const size_t order = OuterOrderBy(t, n);
    return order == n || !AnyTermIsPosition(t, order + 2, n);
}

// Whether "SELECT * FROM T ..." ends in an ORDER BY whose last term is T's
// rowid (";" allowed; "ORDER BY rowid", "ORDER BY CategoryNumber, rowid")
// and is no compound: as no two rows share a rowid, its rows then stand in
// one order whatever the engine reads them by, so the rowids alone can be
// read in that order.
bool OrderedByRowid(const std::vector<SqlToken>& t, const CString& table)
{
    if (IsCompound(t))
        return false;
    const size_t n = StatementEnd(t);
    const size_t order = OuterOrderBy(t, n);
    return order + 2 < n && TermsEndInRowid(t, order + 2, n, table);
}

}  // namespace

bool FindKeysetQuery(const CString& sql, KeysetQuery& query)
{
    const std::vector<SqlToken> t = TokenizeSql(sql);
    if (t.size() < 4 || !t[0].IsWord(L"SELECT"))
        return false;
    size_t lastOfColumns;  // the last token of "*" or "T.*"
    if (t[1].IsSymbol(L'*') && t[2].IsWord(L"FROM") && t[3].IsName()) {
        if (t.size() > 4 && !EndsSingleSource(t[4]))
            return false;
        query.table = t[3].text;
        lastOfColumns = 1;
    } else if (t.size() >= 5 && t[1].IsName() && t[2].IsSymbol(L'.') && t[3].IsSymbol(L'*') && t[4].IsWord(L"FROM")) {
        query.table = t[1].text;
        lastOfColumns = 3;
    } else {
        return false;
    }
    const int columnsStart = t[1].start;
    const int columnsEnd = t[lastOfColumns].start + t[lastOfColumns].length;
    const CString rowidAlone = sql.Left(columnsStart) + query.table + L".rowid" + sql.Mid(columnsEnd);
    query.narrowSql.Empty();
    if (lastOfColumns == 1 && OrderedByRowid(t, query.table)) {
        query.rowidSql = rowidAlone;
        return true;
    }
    const int afterSelect = t[0].start + t[0].length;
    query.rowidSql = sql.Left(afterSelect) + L" " + query.table + L".rowid," + sql.Mid(afterSelect);
    if (RowidAloneGivesTheRows(t))
        query.narrowSql = rowidAlone;
    return true;
}
