/*
 * Carries one SQLite statement from preparing or borrowing, through binding, stepping and reading,
 * to its end. Step asks the watch before a write begins, tells it of error codes, and moves a
 * shared change counter when a writing run ends. Finalize is the common end: it gives a lent
 * statement back to its pool or destroys an owned one, and counts a write left between rows.
 * Column values can be read only while Step's last answer was a row.
 */
#include "platform/database/DbStatement.h"

#include <sqlite3.h>

#include <algorithm>
#include <utility>

#include "platform/database/DbStatementPool.h"
#include "platform/text/Utf8.h"

namespace {

// SQLite gives a null name for what has none, such as the declared type of an expression; that
// becomes an empty text.
CString TextOf(const char* utf8)
{
    return utf8 ? CString::FromUtf8(utf8) : CString();
}

bool OnlyBlanksAndSemicolons(const char* text)
{
    for (; text && *text; ++text) {
        const char c = *text;
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != ';')
            return false;
    }
    return true;
}

}  // namespace

CDbStatement::~CDbStatement()
{
    Finalize();
}

// The source is left without statement, counter or pending run, so its destructor neither ends the
// statement a second time nor counts its change.
CDbStatement::CDbStatement(CDbStatement&& other) noexcept
    : m_stmt(std::exchange(other.m_stmt, nullptr)), m_changes(std::exchange(other.m_changes, nullptr)),
      m_watch(std::exchange(other.m_watch, nullptr)), m_bRunning(std::exchange(other.m_bRunning, false)),
      m_pool(std::move(other.m_pool)), m_poolSql(std::move(other.m_poolSql)), m_poolVersion(other.m_poolVersion)
{
    other.m_pool.reset();
}

CDbStatement& CDbStatement::operator=(CDbStatement&& other) noexcept
{
    if (this != &other) {
        // What this object held must end before its members are overwritten, or its statement
        // would leak and its pending change go uncounted.
        Finalize();
        m_stmt = std::exchange(other.m_stmt, nullptr);
        m_changes = std::exchange(other.m_changes, nullptr);
        m_watch = std::exchange(other.m_watch, nullptr);
        m_bRunning = std::exchange(other.m_bRunning, false);
        m_pool = std::exchange(other.m_pool, {});
        m_poolSql = std::move(other.m_poolSql);
        m_poolVersion = other.m_poolVersion;
    }
    return *this;
}

// Also drops the counter and the watch, so both must be set again after each Prepare or Hold,
// which begin by calling this. With nothing held it only clears the members.
void CDbStatement::Finalize()
{
    if (m_stmt) {
        // Locking keeps the pool alive during the hand-back; when the pool has already gone, the
        // statement is finalized here instead.
        if (const std::shared_ptr<CDbStatementPool> pool = m_pool.lock())
            pool->TakeBack(std::move(m_poolSql), m_stmt, m_poolVersion);
        else
            sqlite3_finalize(m_stmt);
    }
    // Counted after the statement has ended above and before m_changes is cleared below, as
    // NoteChange needs the pointer.
    if (m_bRunning)
        NoteChange();
    m_stmt = nullptr;
    m_changes = nullptr;
    m_watch = nullptr;
    m_pool.reset();
}

// Takes over the statement. GiveBackTo, CountChangesIn and ReportStepsTo must come after this
// call, since Finalize clears what they set.
void CDbStatement::Hold(sqlite3_stmt* statement)
{
    Finalize();
    m_stmt = statement;
}

// The text must be the very key that the pool's Lend looks up, and the version lets the pool turn
// away a statement of an older schema.
void CDbStatement::GiveBackTo(std::weak_ptr<CDbStatementPool> pool, std::string sql, int version)
{
    m_pool = std::move(pool);
    m_poolSql = std::move(sql);
    m_poolVersion = version;
}

// Needs the statement already in place: without one, or with one that only reads, the counter
// stays null and steps leave it alone.
void CDbStatement::CountChangesIn(std::atomic<std::uint64_t>* changes)
{
    m_changes = m_stmt && !sqlite3_stmt_readonly(m_stmt) ? changes : nullptr;
}

void CDbStatement::NoteChange()
{
    m_bRunning = false;
    if (m_changes)
        m_changes->fetch_add(1, std::memory_order_acq_rel);
}

bool CDbStatement::Prepare(sqlite3* db, const CString& sql, CString& error)
{
    Finalize();
    m_changes = nullptr;
    const std::string utf8 = sql.ToUtf8();
    // Will point into utf8 just past the first statement, so utf8 must live until the tail is
    // checked.
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(db, utf8.c_str(), static_cast<int>(utf8.size()), &m_stmt, &tail) != SQLITE_OK) {
        error = TextOf(sqlite3_errmsg(db));
        Finalize();
        return false;
    }
    // Empty text or a lone comment compiles without error but yields no statement.
    if (!m_stmt) {
        error = L"the SQL text holds no statement";
        return false;
    }
    // A tail such as "; ;" passes, while a second SELECT after the semicolon is refused.
    if (!OnlyBlanksAndSemicolons(tail)) {
        error = L"the SQL text holds more than one statement";
        Finalize();
        return false;
    }
    return true;
}

// A wrong count is refused before anything is bound. The statement must be new or reset, because
// SQLite takes no bindings between a step and its reset.
bool CDbStatement::Bind(const CDbParams& params, CString& error)
{
    const int expected = sqlite3_bind_parameter_count(m_stmt);
    if (expected != static_cast<int>(params.size())) {
        error.Format(L"the SQL text takes %d values, %d were given", expected, static_cast<int>(params.size()));
        return false;
    }
    for (size_t i = 0; i < params.size(); ++i)
        BindValue(static_cast<int>(i), params[i]);
    return true;
}

void CDbStatement::BindValue(int index, const CDbValue& value)
{
    // SQLite numbers placeholders from 1, so index 0 goes to position 1.
    const int position = index + 1;
    if (value.IsInteger()) {
        sqlite3_bind_int64(m_stmt, position, value.AsInteger());
    } else if (value.IsReal()) {
        sqlite3_bind_double(m_stmt, position, value.AsReal());
    } else if (value.IsText()) {
        const std::string utf8 = value.AsText().ToUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed as utf8 dies at the end of
        // this branch.
        sqlite3_bind_text(m_stmt, position, utf8.data(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
    } else if (value.IsBlob()) {
        const CByteArray bytes = value.AsBlob();
        // An empty vector may have a null data pointer, which sqlite3_bind_blob would store as
        // NULL; a zero-length zeroblob stays a blob.
        if (bytes.empty())
            sqlite3_bind_zeroblob(m_stmt, position, 0);
        else
            sqlite3_bind_blob(m_stmt, position, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    } else {
        sqlite3_bind_null(m_stmt, position);
    }
}

void CDbStatement::BindInteger(int index, std::int64_t value)
{
    sqlite3_bind_int64(m_stmt, index + 1, value);
}

int CDbStatement::Step()
{
    // Asked only when no run is pending, so a counted write that returns rows is not refused
    // halfway. A refusal returns before sqlite3_step and is not reported as a failed step.
    if (m_watch && !m_bRunning && !IsReadOnly() && !m_watch->MayWrite())
        return SQLITE_ABORT;
    const int rc = sqlite3_step(m_stmt);
    if (m_watch && rc != SQLITE_ROW && rc != SQLITE_DONE)
        m_watch->NoteFailedStep();
    // An INSERT with RETURNING that gives two rows steps ROW, ROW, DONE and counts once, at DONE.
    // An error also ends the run and is counted.
    if (m_changes) {
        if (rc == SQLITE_ROW)
            m_bRunning = true;  // RETURNING rows: the change ends with the statement
        else
            NoteChange();
    }
    return rc;
}

// Clears the bindings too, so a placeholder not bound again reads as NULL. A write left between
// its rows ends here and is counted.
void CDbStatement::Reset()
{
    if (!m_stmt)
        return;
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
    if (m_bRunning)
        NoteChange();
}

int CDbStatement::ColumnCount() const
{
    return m_stmt ? sqlite3_column_count(m_stmt) : 0;
}

namespace {

// A column's value as CDbStatement::ReadColumn gives it; the caller holds
// the connection's lock.
void ReadValue(sqlite3_value* column, CDbValue& value)
{
    switch (sqlite3_value_type(column)) {
    case SQLITE_INTEGER:
        value = CDbValue(static_cast<long long>(sqlite3_value_int64(column)));
        break;
    case SQLITE_FLOAT:
        value = CDbValue(sqlite3_value_double(column));
        break;
    case SQLITE_TEXT: {
        // The text is fetched before its length, as fetching may convert it to UTF-8 and the
        // length must be that of the converted bytes.
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(column));
        const int length = sqlite3_value_bytes(column);
        Utf8ToWide(std::string_view(text ? text : "", static_cast<size_t>(length)), value.MakeText().str());
        break;
    }
    case SQLITE_BLOB: {
        const auto* bytes = static_cast<const BYTE*>(sqlite3_value_blob(column));
        const int length = sqlite3_value_bytes(column);
        // SQLite gives a null pointer for a blob of no bytes; the value is then an empty blob,
        // still distinct from NULL.
        value = CDbValue(bytes ? CByteArray(bytes, bytes + length) : CByteArray());
        break;
    }
    default:
        value = CDbValue();
        break;
    }
}

// Holds the connection's lock, so that a row's values are read under one
// hold instead of one per call.
class ConnectionLock {
public:
    // Values from sqlite3_column_value are unprotected and may be read only under this mutex. It
    // is recursive, so SQLite calls that take it themselves still work inside the hold.
    explicit ConnectionLock(sqlite3_stmt* stmt) : m_mutex(sqlite3_db_mutex(sqlite3_db_handle(stmt)))
    {
        sqlite3_mutex_enter(m_mutex);
    }
    ~ConnectionLock() { sqlite3_mutex_leave(m_mutex); }
    ConnectionLock(const ConnectionLock&) = delete;
    ConnectionLock& operator=(const ConnectionLock&) = delete;

private:
    sqlite3_mutex* m_mutex;
};

}  // namespace

CDbValue CDbStatement::Column(int column) const
{
    CDbValue value;
    ReadColumn(column, value);
    return value;
}

void CDbStatement::ReadColumn(int column, CDbValue& value) const
{
    const ConnectionLock lock(m_stmt);
    ReadValue(sqlite3_column_value(m_stmt, column), value);
}

void CDbStatement::ReadColumns(int first, std::vector<CDbValue>& values) const
{
    const ConnectionLock lock(m_stmt);
    const int count = sqlite3_column_count(m_stmt);
    // With four columns and first 1, three values remain and column 1 lands in values[0]; a first
    // past the end gives none. Elements that stay keep their text buffers for the next row.
    values.resize(static_cast<size_t>(std::max(count - first, 0)));
    for (int column = first; column < count; ++column)
        ReadValue(sqlite3_column_value(m_stmt, column), values[static_cast<size_t>(column - first)]);
}

// SQLite converts the value itself, so a NULL reads as 0.
std::int64_t CDbStatement::ColumnInteger(int column) const
{
    return sqlite3_column_int64(m_stmt, column);
}

CString CDbStatement::ColumnName(int column) const
{
    return TextOf(sqlite3_column_name(m_stmt, column));
}

CString CDbStatement::ColumnDeclaredType(int column) const
{
    return TextOf(sqlite3_column_decltype(m_stmt, column));
}

// Needs an SQLite built with column metadata; the name is that of the table itself, not an alias
// from the query.
CString CDbStatement::ColumnTable(int column) const
{
    return TextOf(sqlite3_column_table_name(m_stmt, column));
}

bool CDbStatement::IsReadOnly() const
{
    return m_stmt && sqlite3_stmt_readonly(m_stmt) != 0;
}
