// Reads the current values of a table's rows by rowid for a keyset result.
// Rows read in order, forwards or backwards, are fetched a few at a time (up
// to READ_AHEAD in one statement), a row read out of order near the last one
// with a few around it, and served from there until any write, commit or rollback through a
// connection of this process to the file (CDbConnection's change count); a
// write by another program is seen from the next fetch on. A write through
// the result itself that changed only its own row keeps the rest: that row
// alone is read again.
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/database/DbConnection.h"
#include "platform/database/DbStatement.h"
#include "platform/database/DbValue.h"

class CKeysetReader {
public:
    static constexpr int READ_AHEAD = 64;
    // The rows a read out of order near the last one fetches, the asked one
    // among them.
    static constexpr int AROUND_JUMP = 8;

    // Prepares the reads of `table`; `Columns` then describes its columns.
    HRESULT Prepare(CDbConnection& connection, const CString& table, CString& error, CDbConnection::SchemaCheck check);
    void Close();
    // The statement whose columns 1.. are the table's columns.
    const CDbStatement& Columns() const { return m_statements[0]; }

    // The values of position `row` of `rowids`, valid until the next call;
    // nothing when that row no longer exists.
    const std::vector<CDbValue>* Read(const std::vector<std::int64_t>& rowids, int row, CString& error);
    // The same for a write that compares with the row: what was read ahead
    // while it is current and, in the connection's open transaction, no
    // other program can have written since; else the row read alone, the
    // rows read ahead left as they are.
    const std::vector<CDbValue>* Current(const std::vector<std::int64_t>& rowids, int row, CString& error);
    // Forget what was read ahead (the positions of the rows changed).
    void Forget() { m_first = -1; }
    // Position `row` was written through the result and the write changed
    // that one row; `changesBefore` is the change count read just before it.
    // When nothing else changed the file meanwhile, the rest read ahead stays.
    void KeepAfterOwnWrite(int row, std::uint64_t changesBefore);

private:
    bool Fetch(const std::vector<std::int64_t>& rowids, int row, int count, CString& error);
    // The first position and the number of positions the fetch for `row` reads.
    void WindowFor(int row, int rowCount, int& first, int& count);
    bool ReadAgain(std::int64_t rowid, int at, CString& error);
    // Whether position `row` lies within what was read ahead.
    bool IsAhead(int row) const;
    // Position `row` from what was read ahead (read again when written since).
    const std::vector<CDbValue>* ReadAhead(const std::vector<std::int64_t>& rowids, int row, CString& error);
    // The row's columns into `values`; false, with the reason, when it is gone.
    bool ReadOne(std::int64_t rowid, std::vector<CDbValue>& values, CString& error);
    CDbStatement* StatementFor(const std::vector<std::int64_t>& rowids, int row, int count, CString& error);

    CDbConnection* m_connection = nullptr;
    CString m_table;
    // m_statements[k]: SELECT rowid, * FROM table WHERE rowid IN (2^k placeholders)
    std::array<CDbStatement, 7> m_statements;
    CDbStatement m_range;      // ... WHERE rowid BETWEEN ? AND ?, for rows stored close together
    int m_first = -1;          // position of m_where[0]; -1: nothing read ahead
    std::vector<int> m_where;  // by position: index into m_rows, -1 for a row gone
    std::vector<std::vector<CDbValue>> m_rows;
    std::vector<std::pair<std::int64_t, int>> m_fetched;  // rowid and index into m_rows, by rowid
    std::vector<bool> m_stale;                            // by index into m_rows: written since, read it again
    std::vector<CDbValue> m_alone;                        // the row Current read alone
    std::uint64_t m_changeCount = 0;
    int m_lastRow = -2;
    int m_batch = 1;
};
