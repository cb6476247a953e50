/*
 * Runs an SQL text and offers its rows by position, either as a keyset (rowids fixed at opening,
 * values fetched through m_reader) or as a snapshot (values copied at once). Open tries the keyset
 * first and falls back to the snapshot when the rowids cannot be had. Row writes need a keyset:
 * they find the row by its rowid and name columns by their position in m_fields. Their prepared
 * statements outlive a result and are reused only while m_nFieldsRead is unchanged, so whatever
 * reads a table's fields anew must raise that count.
 */
#include "platform/database/DbRecordset.h"

#include <sqlite3.h>

#include <algorithm>

#include "platform/database/DbTypes.h"
#include "platform/database/KeysetQuery.h"

namespace {

// A column without a declared type (an expression) takes the type of its
// first value.
int FieldTypeOfValue(const CDbValue& value)
{
    if (value.IsInteger())
        return DB_TYPE_INTEGER;
    if (value.IsReal())
        return DB_TYPE_DOUBLE;
    if (value.IsText())
        return DB_TYPE_TEXT;
    if (value.IsBlob())
        return DB_TYPE_LONG_BINARY;
    // Reached for NULL: an expression column whose first value is NULL becomes a variant, even if
    // later rows hold numbers.
    return DB_TYPE_VARIANT;
}

}  // namespace

CString QuoteSqlName(const CString& name)
{
    CString quoted = name;
    // A quote inside the name is doubled so that it does not end the name early: a"b becomes
    // "a""b".
    quoted.Replace(L"\"", L"\"\"");
    return L"\"" + quoted + L"\"";
}

CDbRecordset::CDbRecordset(std::shared_ptr<CDbConnection> connection) : m_connection(std::move(connection))
{
}

CDbRecordset::~CDbRecordset() = default;

// Drops the rows but keeps the last table's fields, the prepared row writes and the analysed text
// for the next result. m_lastError stays too, because Fail closes after the message has been set.
void CDbRecordset::Close()
{
    m_mode = Mode::Closed;
    m_fields.clear();
    m_table.Empty();
    m_rowids.clear();
    m_rows.clear();
    m_reader.Close();
}

HRESULT CDbRecordset::Fail(HRESULT hr)
{
    Close();
    return hr;
}

HRESULT CDbRecordset::FailWithEngineMessage()
{
    // The message is taken before Fail closes the reader, and the result code is then derived from
    // that message.
    m_lastError = m_connection->EngineMessage();
    return Fail(ResultOfEngineError(m_lastError));
}

HRESULT CDbRecordset::Open(const CString& sql, const CDbParams& params)
{
    Close();
    m_lastError.Empty();
    // The analysis depends on the text alone, so opening the same text with other parameters
    // reuses it.
    if (m_openedSql != sql) {
        m_bKeysetText = FindKeysetQuery(sql, m_keyset);
        m_openedSql = sql;
    }
    if (m_bKeysetText) {
        const HRESULT hr = OpenKeyset(m_keyset, params);
        if (hr != S_FALSE)
            return hr;  // S_FALSE: the table's rowid is not visible; read a snapshot
    }
    CDbStatement statement;
    const HRESULT hr = m_connection->PrepareQuery(sql, statement, m_lastError);
    if (FAILED(hr))
        return Fail(hr);
    if (!statement.Bind(params, m_lastError))
        return Fail();
    // Without columns there is nothing to hold: the statement is run to its end below, and S_OK is
    // returned with the result still closed.
    if (statement.ColumnCount() > 0)
        return OpenSnapshot(statement);
    int rc;
    while ((rc = statement.Step()) == SQLITE_ROW) {
    }
    return rc == SQLITE_DONE ? S_OK : FailWithEngineMessage();
}

HRESULT CDbRecordset::OpenRows(const CString& table, std::vector<std::int64_t> rowids)
{
    Close();
    m_lastError.Empty();
    const HRESULT hr = PrepareTable(table, CDbConnection::SchemaCheck::ReadVersion);
    if (FAILED(hr))
        return Fail(hr);
    // The rowids are taken over unchecked; one whose row is gone still counts as a record, and
    // reading it gives nothing.
    m_rowids = std::move(rowids);
    m_mode = Mode::Keyset;
    return S_OK;
}

HRESULT CDbRecordset::RunKept(const CString& sql, const CDbParams& params)
{
    Close();
    m_lastError.Empty();
    const HRESULT hr = m_connection->RunKept(sql, params);
    if (FAILED(hr))
        m_lastError = m_connection->GetLastError();
    return hr;
}

// S_FALSE tells Open to read a snapshot instead. It is returned only before any rowid is stored;
// once the parameters are being bound, a failure is final and goes to the caller.
HRESULT CDbRecordset::OpenKeyset(const KeysetQuery& keyset, const CDbParams& params)
{
    // The rowids alone, where the engine reads them as it reads the full rows
    // (a sort then moves the rowids and its terms, not every column).
    const bool narrow = !keyset.narrowSql.IsEmpty() && m_connection->PlansAlike(keyset.narrowSql, keyset.rowidSql);
    CDbStatement statement;
    // A failure to prepare the derived rowid query is not reported, since Open then prepares the
    // original text and reports that outcome.
    CString ignored;
    if (FAILED(m_connection->PrepareQuery(narrow ? keyset.narrowSql : keyset.rowidSql, statement, ignored,
                                          narrow ? CDbConnection::SchemaCheck::Skip
                                                 : CDbConnection::SchemaCheck::ReadVersion)))
        return S_FALSE;
    // The engine names the table the first column comes from; an empty name means the column is
    // not a plain table column, so its values cannot serve as rowids.
    const CString table = statement.ColumnTable(0);
    // The schema version was read for the rowid query just now.
    if (table.IsEmpty() || FAILED(PrepareTable(table, CDbConnection::SchemaCheck::Skip))) {
        Close();
        return S_FALSE;
    }
    if (!statement.Bind(params, m_lastError))
        return Fail();
    int rc;
    while ((rc = statement.Step()) == SQLITE_ROW)
        m_rowids.push_back(statement.ColumnInteger(0));
    if (rc != SQLITE_DONE)
        return FailWithEngineMessage();
    m_mode = Mode::Keyset;
    return S_OK;
}

// Readies the reader and m_fields for a table but leaves the mode alone; callers set it to Keyset
// once nothing more can fail there.
HRESULT CDbRecordset::PrepareTable(const CString& table, CDbConnection::SchemaCheck check)
{
    const HRESULT hr = m_reader.Prepare(*m_connection, table, m_lastError, check);
    if (FAILED(hr))
        return hr;
    m_table = table;
    // Read just now (or by the query before): the version the fields are of.
    const int version = m_connection->GetReadSchemaVersion();
    // An unknown version (-1) never counts as a match, so the fields are then read again each
    // time.
    if (version < 0 || version != m_nFieldsVersion || m_fieldsTable != table) {
        m_tableFields.clear();
        const CDbStatement& columns = m_reader.Columns();
        // Column 0 of the reader's statement is skipped, so field position 0 is its column 1.
        for (int i = 1; i < columns.ColumnCount(); ++i)
            m_tableFields.push_back(
                Field{columns.ColumnName(i), FieldTypeOfDeclaredType(columns.ColumnDeclaredType(i))});
        m_fieldsTable = table;
        m_nFieldsVersion = version;
        // This makes the kept update, insert and delete statements stale at once, because Serves
        // compares their fieldsRead with this count.
        ++m_nFieldsRead;
    }
    // A copy, since Close empties m_fields while m_tableFields has to last into the next result.
    m_fields = m_tableFields;
    return S_OK;
}

HRESULT CDbRecordset::OpenSnapshot(CDbStatement& statement)
{
    const int columns = statement.ColumnCount();
    int rc;
    while ((rc = statement.Step()) == SQLITE_ROW)
        statement.ReadColumns(0, m_rows.emplace_back());
    if (rc != SQLITE_DONE)
        return FailWithEngineMessage();
    // Types are settled after the rows are read, because a column without a declared type looks at
    // the first row: COUNT(*) giving 3 becomes an integer column. With no rows, the empty
    // declaration decides.
    for (int i = 0; i < columns; ++i) {
        const CString declared = statement.ColumnDeclaredType(i);
        int type = FieldTypeOfDeclaredType(declared);
        if (declared.IsEmpty() && !m_rows.empty())
            type = FieldTypeOfValue(m_rows.front()[static_cast<size_t>(i)]);
        m_fields.push_back(Field{statement.ColumnName(i), type});
    }
    m_mode = Mode::Snapshot;
    return S_OK;
}

int CDbRecordset::GetRecordCount() const
{
    switch (m_mode) {
    case Mode::Keyset:
        return static_cast<int>(m_rowids.size());
    case Mode::Snapshot:
        return static_cast<int>(m_rows.size());
    default:
        return 0;
    }
}

int CDbRecordset::GetFieldType(int field) const
{
    return field >= 0 && field < GetFieldCount() ? m_fields[static_cast<size_t>(field)].type : DB_TYPE_EMPTY;
}

CString CDbRecordset::GetFieldName(int field) const
{
    return field >= 0 && field < GetFieldCount() ? m_fields[static_cast<size_t>(field)].name : CString();
}

const std::vector<CDbValue>* CDbRecordset::ReadRow(int row)
{
    if (row < 0 || row >= GetRecordCount())
        return nullptr;
    // A snapshot row is handed out from m_rows itself; a keyset row goes through the reader, which
    // gets the whole rowid list and the position.
    if (m_mode == Mode::Snapshot)
        return &m_rows[static_cast<size_t>(row)];
    return m_reader.Read(m_rowids, row, m_lastError);
}

bool CDbRecordset::ReadRow(int row, std::vector<CDbValue>& values)
{
    const std::vector<CDbValue>* found = ReadRow(row);
    if (found)
        values = *found;
    return found != nullptr;
}

bool CDbRecordset::ValidFields(const std::vector<int>& fields, const CDbParams& values)
{
    // Must pass before PrepareUpdate, ColumnList or any binding, since those index m_fields and
    // pair values with fields without checks of their own.
    if (fields.size() != values.size()) {
        m_lastError = L"the fields and values do not pair";
        return false;
    }
    for (const int field : fields) {
        if (field < 0 || field >= GetFieldCount()) {
            m_lastError.Format(L"table %s has no column at position %d", m_table.GetString(), field);
            return false;
        }
    }
    return true;
}

CString CDbRecordset::ColumnList(const std::vector<int>& fields) const
{
    CString list;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            list += L",";
        list += QuoteSqlName(m_fields[static_cast<size_t>(fields[i])].name);
    }
    return list;
}

bool CDbRecordset::ChangeableRow(int row)
{
    if (m_mode != Mode::Keyset) {
        m_lastError = L"the result cannot be updated";
        return false;
    }
    if (row < 0 || row >= GetRecordCount()) {
        m_lastError = L"there is no current row";
        return false;
    }
    return true;
}

bool CDbRecordset::KeptWrite::Serves(const std::vector<int>& wanted, int read) const
{
    // The order of the fields matters, as values are bound by position: a statement for {1,2} does
    // not serve {2,1}.
    return statement.IsPrepared() && fieldsRead == read && fields == wanted;
}

CDbStatement* CDbRecordset::PrepareUpdate(const std::vector<int>& fields)
{
    // Looks for a statement of exactly these fields and, in the same pass, for the slot with the
    // lowest lastUse. Slots not used yet have 0 and are therefore taken first.
    KeptWrite* kept = &m_updates.front();
    for (KeptWrite& update : m_updates) {
        if (update.Serves(fields, m_nFieldsRead)) {
            update.lastUse = ++m_nWrites;
            return &update.statement;
        }
        if (update.lastUse < kept->lastUse)
            kept = &update;  // the one used longest ago makes room
    }
    // Marked stale before preparing, so that a failure leaves a slot that cannot be picked:
    // m_nFieldsRead starts at 0 and only grows, so it never equals -1.
    kept->fieldsRead = -1;
    CString sql = L"UPDATE " + QuoteSqlName(m_table) + L" SET ";
    for (size_t i = 0; i < fields.size(); ++i) {
        CString parameter;
        // Parameters are numbered from 1 and the rowid comes last: two fields give SET
        // "a"=?1,"b"=?2 WHERE rowid = ?3.
        parameter.Format(L"?%d", static_cast<int>(i) + 1);
        sql += (i > 0 ? L"," : L"") + QuoteSqlName(m_fields[static_cast<size_t>(fields[i])].name) + L"=" + parameter;
    }
    CString rowParameter;
    rowParameter.Format(L"?%d", static_cast<int>(fields.size()) + 1);
    sql += L" WHERE rowid = " + rowParameter;
    if (FAILED(m_connection->Prepare(sql, kept->statement, m_lastError)))
        return nullptr;
    kept->fields = fields;
    kept->fieldsRead = m_nFieldsRead;
    kept->lastUse = ++m_nWrites;
    return &kept->statement;
}

bool CDbRecordset::UpdateRow(int row, const std::vector<int>& fields, const CDbParams& values)
{
    if (!ChangeableRow(row))
        return false;
    if (!ValidFields(fields, values))
        return false;
    // Only the columns whose values change are written, and a row whose
    // values are already these not at all: the engine would rewrite the
    // entries of its indexed columns (a write to the file, and a failure on
    // a full disk) for values that stay.
    const std::vector<CDbValue>* stored = fields.empty() ? nullptr : m_reader.Current(m_rowids, row, m_lastError);
    // With no fields the row is not read at all; stored stays null, the loop below does not run,
    // and the call succeeds without a write.
    if (!fields.empty() && !stored)
        return false;
    m_changedFields.clear();
    m_changedValues.clear();
    for (size_t i = 0; i < fields.size(); ++i) {
        const auto field = static_cast<size_t>(fields[i]);
        // With stored values (1, "a", 5), writing "b" and 5 to positions 1 and 2 leaves only
        // position 1 to update.
        if (field < stored->size() && (*stored)[field].SameAs(values[i]))
            continue;
        m_changedFields.push_back(fields[i]);
        // Points into the caller's values, so it is good only during this call; the next update
        // clears the list before using it.
        m_changedValues.push_back(&values[i]);
    }
    if (m_changedFields.empty())
        return true;
    CDbStatement* update = PrepareUpdate(m_changedFields);
    if (!update)
        return false;
    for (size_t i = 0; i < m_changedValues.size(); ++i)
        update->BindValue(static_cast<int>(i), *m_changedValues[i]);
    // Binding counts from 0, so the index after the last value is the rowid's parameter.
    update->BindInteger(static_cast<int>(m_changedValues.size()), m_rowids[static_cast<size_t>(row)]);
    sqlite3* const db = m_connection->Handle();
    // Both counts must be taken before the step. The engine's total also includes rows changed by
    // triggers, which sqlite3_changes leaves out, so a rise of exactly 1 shows that this row alone
    // changed.
    const std::uint64_t changesBefore = m_connection->GetChangeCount();
    const sqlite3_int64 rowsChangedBefore = sqlite3_total_changes64(db);
    const int rc = update->Step();
    // Gone since it was read: deleted by another program.
    const bool written = rc == SQLITE_DONE && sqlite3_changes(db) > 0;
    if (rc != SQLITE_DONE)
        m_lastError = m_connection->EngineMessage();
    else if (!written)
        m_lastError = L"the row no longer exists";
    // A statement that has been stepped must be reset before it can be bound again, so this
    // happens on failure as well.
    update->Reset();
    // Nothing but this row changed (no trigger, no second row): the rest read ahead is still current.
    if (written && sqlite3_total_changes64(db) == rowsChangedBefore + 1)
        m_reader.KeepAfterOwnWrite(row, changesBefore);
    return written;
}

bool CDbRecordset::PrepareDelete()
{
    // The text depends on the table alone: m_delete.fields is never filled, so the empty list
    // matches and the count of field reads decides.
    if (m_delete.Serves({}, m_nFieldsRead))
        return true;
    m_delete.fieldsRead = -1;
    if (FAILED(m_connection->Prepare(L"DELETE FROM " + QuoteSqlName(m_table) + L" WHERE rowid = ?", m_delete.statement,
                                     m_lastError)))
        return false;
    m_delete.fieldsRead = m_nFieldsRead;
    return true;
}

bool CDbRecordset::DeleteRow(int row)
{
    if (!ChangeableRow(row) || !PrepareDelete())
        return false;
    const std::int64_t rowid = m_rowids[static_cast<size_t>(row)];
    CDbStatement& statement = m_delete.statement;
    statement.BindInteger(0, rowid);
    const int rc = statement.Step();
    if (rc != SQLITE_DONE)
        m_lastError = m_connection->EngineMessage();
    // A delete that finds no row also ends with SQLITE_DONE; only the change count tells the two
    // apart.
    const bool deleted = rc == SQLITE_DONE && sqlite3_changes(m_connection->Handle()) > 0;
    statement.Reset();
    if (rc != SQLITE_DONE)
        return false;
    // The rowid stays in the list here, so the positions of the other rows do not move.
    if (!deleted) {
        m_lastError = L"the row no longer exists";
        return false;
    }
    // Removes every occurrence, as OpenRows may have been given a rowid twice: deleting row 0 of
    // {5,7,5} leaves {7}. Later rows move down, so positions a caller holds beyond this one no
    // longer fit.
    m_rowids.erase(std::remove(m_rowids.begin(), m_rowids.end(), rowid), m_rowids.end());
    // The rows behind the deleted one now stand at lower positions, so nothing the reader holds
    // for the old positions may be used.
    m_reader.Forget();
    return true;
}

bool CDbRecordset::PrepareInsert(const std::vector<int>& fields)
{
    // One insert is kept, not several as for updates, so alternating between two sets of fields
    // prepares the text each time.
    if (m_insert.Serves(fields, m_nFieldsRead))
        return true;
    m_insert.fieldsRead = -1;
    CString sql = L"INSERT INTO " + QuoteSqlName(m_table);
    // SQLite accepts no empty column list, so a row without given values needs this form of its
    // own.
    if (fields.empty()) {
        sql += L" DEFAULT VALUES";
    } else {
        sql += L" (" + ColumnList(fields) + L") VALUES (";
        for (size_t i = 0; i < fields.size(); ++i)
            sql += i > 0 ? L",?" : L"?";
        sql += L")";
    }
    if (FAILED(m_connection->Prepare(sql, m_insert.statement, m_lastError)))
        return false;
    // Counted by InsertRow: a new row alone changes none of the rows read ahead.
    m_insert.statement.CountChangesIn(nullptr);
    m_insert.fields = fields;
    m_insert.fieldsRead = m_nFieldsRead;
    return true;
}

int CDbRecordset::InsertRow(const CString& table, const std::vector<int>& fields, const CDbParams& values)
{
    // The same table, in any letter case, keeps the present rows and gains one. Otherwise the old
    // result is closed and a keyset starts that holds only rows inserted from here on.
    if (m_mode != Mode::Keyset || (m_table != table && m_table.CompareNoCase(table) != 0)) {
        Close();
        if (FAILED(PrepareTable(table, CDbConnection::SchemaCheck::ReadVersion))) {
            Close();
            return -1;
        }
        m_mode = Mode::Keyset;
    }
    // Checked only now because the positions refer to the fields of the table just prepared, not
    // to those of the earlier result.
    if (!ValidFields(fields, values))
        return -1;
    if (!PrepareInsert(fields))
        return -1;
    CDbStatement& insert = m_insert.statement;
    for (size_t i = 0; i < values.size(); ++i)
        insert.BindValue(static_cast<int>(i), values[i]);
    sqlite3* const db = m_connection->Handle();
    const sqlite3_int64 rowsChangedBefore = sqlite3_total_changes64(db);
    const int rc = insert.Step();
    // The row this statement added, whatever a trigger it fired added; none
    // when a trigger skipped it (the rowid is then an earlier insert's).
    const bool added = rc == SQLITE_DONE && sqlite3_changes(db) > 0;
    const std::int64_t rowid = sqlite3_last_insert_rowid(db);
    if (rc != SQLITE_DONE)
        m_lastError = m_connection->EngineMessage();
    else if (!added)
        m_lastError = L"the row was not added";
    insert.Reset();
    // A new row under a new rowid changes none of the rows results read ahead
    // (a copy reading one result and adding rows through another reads each
    // row once); a trigger that changed others makes them read again.
    if (sqlite3_total_changes64(db) != rowsChangedBefore + (added ? 1 : 0))
        m_connection->CountWrite();
    if (!added)
        return -1;
    // The new row goes to the end, whatever order the query had: with three rows present it
    // becomes row 3.
    m_rowids.push_back(rowid);
    return static_cast<int>(m_rowids.size()) - 1;
}
