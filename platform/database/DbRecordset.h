// The result of one SQL text on one connection, as the handheld's keyset
// cursor gave it. A query whose rows are rows of one table (see KeysetQuery.h)
// fixes their rowids when it is opened; each read then gives the row's current
// values (see KeysetReader.h), and rows can be updated and deleted. Any other query is a read-only
// snapshot. A statement that returns no rows leaves the result closed.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/database/DbConnection.h"
#include "platform/database/DbStatement.h"
#include "platform/database/DbValue.h"
#include "platform/database/KeysetQuery.h"
#include "platform/database/KeysetReader.h"
#include "platform/text/CString.h"

class CDbRecordset {
public:
    explicit CDbRecordset(std::shared_ptr<CDbConnection> connection);
    ~CDbRecordset();
    CDbRecordset(const CDbRecordset&) = delete;
    CDbRecordset& operator=(const CDbRecordset&) = delete;

    // Closes the previous result and runs `sql` with `params` bound to its
    // "?" placeholders. S_OK, DB_E_NOTABLE or E_FAIL (message: GetLastError).
    HRESULT Open(const CString& sql, const CDbParams& params = {});
    // Closes the previous result and opens the rows of `table` with these
    // rowids, in this order, as a keyset: for rows a query of its own just
    // read (with their rowids), so that they are not looked for again.
    HRESULT OpenRows(const CString& table, std::vector<std::int64_t> rowids);
    // The same for a statement that returns no rows and is run again and
    // again (a delete for each category of an inspection): the connection
    // prepares its text once and keeps the statement (CDbConnection::RunKept).
    HRESULT RunKept(const CString& sql, const CDbParams& params);
    void Close();

    bool IsOpen() const { return m_mode != Mode::Closed; }
    // Whether rows of this result can be written (a keyset over one table).
    bool IsUpdatable() const { return m_mode == Mode::Keyset; }
    // The table whose rows a keyset result holds.
    const CString& GetSourceTable() const { return m_table; }

    int GetRecordCount() const;
    int GetFieldCount() const { return static_cast<int>(m_fields.size()); }
    int GetFieldType(int field) const;  // DbTypes.h numbers
    CString GetFieldName(int field) const;

    // The current values of row `row` (from 0), valid until the next call.
    // Nothing when the row is past the end or was deleted since the result
    // opened.
    const std::vector<CDbValue>* ReadRow(int row);
    // The same into `values`; false, `values` untouched, when there is none.
    bool ReadRow(int row, std::vector<CDbValue>& values);
    // Writes `values` into the columns at positions `fields` of row `row`:
    // those that differ (compared exactly with the row as it was read inside
    // the open transaction, else as it stands); a row that holds them all
    // already is left unwritten.
    bool UpdateRow(int row, const std::vector<int>& fields, const CDbParams& values);
    // Deletes row `row` from its table and from this result.
    bool DeleteRow(int row);
    // Inserts a row into `table` and makes it a row of this result (the
    // result becomes a keyset of `table` when it was anything else); returns
    // its row index, or -1.
    int InsertRow(const CString& table, const std::vector<int>& fields, const CDbParams& values);

    const CString& GetLastError() const { return m_lastError; }
    const std::shared_ptr<CDbConnection>& GetConnection() const { return m_connection; }

private:
    enum class Mode { Closed, Keyset, Snapshot };
    struct Field {
        CString name;
        int type;
    };

    HRESULT OpenKeyset(const KeysetQuery& keyset, const CDbParams& params);
    HRESULT OpenSnapshot(CDbStatement& statement);
    HRESULT PrepareTable(const CString& table, CDbConnection::SchemaCheck check);
    HRESULT Fail(HRESULT hr = E_FAIL);
    HRESULT FailWithEngineMessage();
    bool ValidFields(const std::vector<int>& fields, const CDbParams& values);
    // True when the result is a keyset and row one of its rows; else false
    // with the reason in m_lastError.
    bool ChangeableRow(int row);
    CString ColumnList(const std::vector<int>& fields) const;
    // The kept row writes, prepared again only for other fields or when the
    // table's fields were read again (another table, or its schema changed:
    // a position may name another column then).
    CDbStatement* PrepareUpdate(const std::vector<int>& fields);
    bool PrepareInsert(const std::vector<int>& fields);
    bool PrepareDelete();

    std::shared_ptr<CDbConnection> m_connection;
    Mode m_mode = Mode::Closed;
    std::vector<Field> m_fields;
    // The fields of the last table read, kept while its schema version stays.
    std::vector<Field> m_tableFields;
    CString m_fieldsTable;
    int m_nFieldsVersion = -1;
    CString m_table;                            // keyset: the source table, as the engine names it
    std::vector<std::int64_t> m_rowids;         // keyset rows
    std::vector<std::vector<CDbValue>> m_rows;  // snapshot rows
    CKeysetReader m_reader;                     // keyset: the rows' current values
    // Counts the reads of a table's fields; the row writes below are of the
    // fields read under m_nFieldsRead.
    int m_nFieldsRead = 0;
    // The row writes, kept from one result to the next (a table object that
    // selects and writes one row after another prepares each once).
    struct KeptWrite {
        CDbStatement statement;
        std::vector<int> fields;
        int fieldsRead = -1;
        std::uint64_t lastUse = 0;
        bool Serves(const std::vector<int>& wanted, int fieldsRead) const;
    };
    // An update writes the columns that change, so a few sets of them are kept.
    std::array<KeptWrite, 4> m_updates;
    std::uint64_t m_nWrites = 0;
    std::vector<int> m_changedFields;
    std::vector<const CDbValue*> m_changedValues;
    KeptWrite m_insert;
    KeptWrite m_delete;
    // What the last text opened is, kept for the next Open of the same text.
    CString m_openedSql;
    bool m_bKeysetText = false;
    KeysetQuery m_keyset;
    CString m_lastError;
};

// A name for SQL text, in double quotes.
CString QuoteSqlName(const CString& name);
