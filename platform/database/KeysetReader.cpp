#include "platform/database/KeysetReader.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/database/DbRecordset.h"

namespace {

// The fetches read a row's columns once it ran; m_statements[0] alone gives
// the table's columns.
constexpr CDbConnection::SchemaCheck NO_CHECK = CDbConnection::SchemaCheck::Skip;

// The rows of the table that meet the condition, each with its rowid first.
CString RowsWhere(const CString& table, const CString& condition)
{
    return L"SELECT rowid, * FROM " + QuoteSqlName(table) + L" WHERE " + condition;
}

}  // namespace

HRESULT CKeysetReader::Prepare(CDbConnection& connection, const CString& table, CString& error,
                               CDbConnection::SchemaCheck check)
{
    Close();
    m_connection = &connection;
    m_table = table;
    return m_connection->PrepareQuery(RowsWhere(table, L"rowid IN (?)"), m_statements[0], error, check);
}

void CKeysetReader::Close()
{
    for (CDbStatement& statement : m_statements)
        statement.Finalize();
    m_range.Finalize();
    m_rows.clear();
    m_stale.clear();
    m_where.clear();
    m_first = -1;
    m_lastRow = -2;
    m_batch = 1;
}

namespace {

// Whether the rows lie in rowid order with few others between them, so that
// one range scan reads them faster than a lookup each.
bool StoredTogether(const std::vector<std::int64_t>& rowids, int row, int count)
{
    for (int i = row + 1; i < row + count; ++i)
        if (rowids[static_cast<size_t>(i)] <= rowids[static_cast<size_t>(i - 1)])
            return false;
    return rowids[static_cast<size_t>(row + count - 1)] - rowids[static_cast<size_t>(row)] < 2 * count;
}

}  // namespace

CDbStatement* CKeysetReader::StatementFor(const std::vector<std::int64_t>& rowids, int row, int count, CString& error)
{
    if (count > 1 && StoredTogether(rowids, row, count)) {
        if (!m_range.IsPrepared() &&
            FAILED(m_connection->PrepareQuery(RowsWhere(m_table, L"rowid BETWEEN ? AND ?"), m_range, error, NO_CHECK)))
            return nullptr;
        m_range.BindInteger(0, rowids[static_cast<size_t>(row)]);
        m_range.BindInteger(1, rowids[static_cast<size_t>(row + count - 1)]);
        return &m_range;
    }
    size_t k = 0;
    while ((1 << k) < count)
        ++k;
    CDbStatement& statement = m_statements[k];
    if (!statement.IsPrepared()) {
        CString marks = L"?";
        for (int i = 1; i < (1 << k); ++i)
            marks += L",?";
        if (FAILED(m_connection->PrepareQuery(RowsWhere(m_table, L"rowid IN (" + marks + L")"), statement, error,
                                              NO_CHECK)))
            return nullptr;
    }
    for (int i = 0; i < count; ++i)
        statement.BindInteger(i, rowids[static_cast<size_t>(row + i)]);
    return &statement;
}

bool CKeysetReader::Fetch(const std::vector<std::int64_t>& rowids, int row, int count, CString& error)
{
    m_first = -1;
    CDbStatement* statement = StatementFor(rowids, row, count, error);
    if (!statement)
        return false;
    // The rows of the last fetch are filled again, keeping their text buffers.
    m_fetched.clear();
    size_t filled = 0;
    int rc;
    while ((rc = statement->Step()) == SQLITE_ROW) {
        m_fetched.emplace_back(statement->ColumnInteger(0), static_cast<int>(filled));
        if (filled == m_rows.size())
            m_rows.emplace_back();
        statement->ReadColumns(1, m_rows[filled++]);
    }
    if (rc != SQLITE_DONE)
        error = m_connection->EngineMessage();
    statement->Reset();
    if (rc != SQLITE_DONE)
        return false;
    m_rows.resize(filled);
    m_stale.assign(filled, false);
    std::sort(m_fetched.begin(), m_fetched.end());
    m_where.assign(static_cast<size_t>(count), -1);
    for (int i = 0; i < count; ++i) {  // a row may stand at several positions (joins)
        const std::int64_t rowid = rowids[static_cast<size_t>(row + i)];
        const auto it = std::lower_bound(m_fetched.begin(), m_fetched.end(), std::make_pair(rowid, -1));
        if (it != m_fetched.end() && it->first == rowid)
            m_where[static_cast<size_t>(i)] = it->second;
    }
    m_first = row;
    return true;
}

void CKeysetReader::WindowFor(int row, int rowCount, int& first, int& count)
{
    if (row == m_lastRow + 1 || row == m_lastRow - 1) {
        m_batch = std::min(m_batch * 2, READ_AHEAD);
        first = row == m_lastRow + 1 ? row : std::max(row - m_batch + 1, 0);
    } else {
        // A jump near the last row fetches the rows around it; a far one (rows
        // read scattered) only the row.
        m_batch = std::abs(row - m_lastRow) <= READ_AHEAD ? AROUND_JUMP : 1;
        first = std::max(row - m_batch / 2, 0);
    }
    count = std::min(m_batch, rowCount - first);
}

bool CKeysetReader::ReadOne(std::int64_t rowid, std::vector<CDbValue>& values, CString& error)
{
    CDbStatement& statement = m_statements[0];
    statement.BindInteger(0, rowid);
    const int rc = statement.Step();
    const bool found = rc == SQLITE_ROW;
    if (found)
        statement.ReadColumns(1, values);
    else
        error = rc == SQLITE_DONE ? CString(L"the row no longer exists") : m_connection->EngineMessage();
    statement.Reset();
    return found;
}

bool CKeysetReader::ReadAgain(std::int64_t rowid, int at, CString& error)
{
    if (!ReadOne(rowid, m_rows[static_cast<size_t>(at)], error))
        return false;
    m_stale[static_cast<size_t>(at)] = false;
    return true;
}

bool CKeysetReader::IsAhead(int row) const
{
    return m_first >= 0 && row >= m_first && row < m_first + static_cast<int>(m_where.size());
}

const std::vector<CDbValue>* CKeysetReader::ReadAhead(const std::vector<std::int64_t>& rowids, int row, CString& error)
{
    const int at = m_where[static_cast<size_t>(row - m_first)];
    if (at < 0) {
        error = L"the row no longer exists";
        return nullptr;
    }
    if (m_stale[static_cast<size_t>(at)] && !ReadAgain(rowids[static_cast<size_t>(row)], at, error))
        return nullptr;
    return &m_rows[static_cast<size_t>(at)];
}

const std::vector<CDbValue>* CKeysetReader::Current(const std::vector<std::int64_t>& rowids, int row, CString& error)
{
    // What was read ahead is what the file holds only while this connection's
    // transaction keeps other programs from writing (its start counted a
    // change, so the rows were read within it); a write by another program
    // is not counted here.
    const bool othersKeptOut = m_connection->GetTransactionDepth() > 0 && !m_connection->IsTransactionLost() &&
                               !sqlite3_get_autocommit(m_connection->Handle());
    const bool ahead = IsAhead(row);
    if (othersKeptOut && ahead && m_connection->GetChangeCount() == m_changeCount) {
        return ReadAhead(rowids, row, error);
    }
    return ReadOne(rowids[static_cast<size_t>(row)], m_alone, error) ? &m_alone : nullptr;
}

void CKeysetReader::KeepAfterOwnWrite(int row, std::uint64_t changesBefore)
{
    const std::uint64_t changes = m_connection->GetChangeCount();
    if (m_first < 0 || m_changeCount != changesBefore || changes != changesBefore + 1)
        return;
    m_changeCount = changes;
    if (!IsAhead(row))
        return;
    const int at = m_where[static_cast<size_t>(row - m_first)];
    if (at >= 0)
        m_stale[static_cast<size_t>(at)] = true;
}

const std::vector<CDbValue>* CKeysetReader::Read(const std::vector<std::int64_t>& rowids, int row, CString& error)
{
    const std::uint64_t changes = m_connection->GetChangeCount();
    const bool ahead = IsAhead(row);
    if (!ahead || changes != m_changeCount) {
        // Rows read between writes made elsewhere (a copy or a merge reading
        // one result and writing through another) are read a few at a time
        // again, not a whole read-ahead for each.
        if (ahead)
            m_batch = 1;
        int first = row, count = 1;
        WindowFor(row, static_cast<int>(rowids.size()), first, count);
        m_changeCount = changes;
        if (!Fetch(rowids, first, count, error))
            return nullptr;
    }
    m_lastRow = row;
    return ReadAhead(rowids, row, error);
}
