#include "platform/database/DbStatement.h"

#include <sqlite3.h>

#include <utility>

namespace {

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

CDbStatement::CDbStatement(CDbStatement&& other) noexcept
    : m_stmt(std::exchange(other.m_stmt, nullptr)), m_changes(std::exchange(other.m_changes, nullptr)),
      m_watch(std::exchange(other.m_watch, nullptr)), m_bRunning(std::exchange(other.m_bRunning, false))
{
}

CDbStatement& CDbStatement::operator=(CDbStatement&& other) noexcept
{
    if (this != &other) {
        Finalize();
        m_stmt = std::exchange(other.m_stmt, nullptr);
        m_changes = std::exchange(other.m_changes, nullptr);
        m_watch = std::exchange(other.m_watch, nullptr);
        m_bRunning = std::exchange(other.m_bRunning, false);
    }
    return *this;
}

void CDbStatement::Finalize()
{
    if (m_stmt)
        sqlite3_finalize(m_stmt);
    if (m_bRunning)
        NoteChange();
    m_stmt = nullptr;
    m_changes = nullptr;
    m_watch = nullptr;
}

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
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(db, utf8.c_str(), static_cast<int>(utf8.size()), &m_stmt, &tail) != SQLITE_OK) {
        error = TextOf(sqlite3_errmsg(db));
        Finalize();
        return false;
    }
    if (!m_stmt) {
        error = L"the SQL text holds no statement";
        return false;
    }
    if (!OnlyBlanksAndSemicolons(tail)) {
        error = L"the SQL text holds more than one statement";
        Finalize();
        return false;
    }
    return true;
}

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
    const int position = index + 1;
    if (value.IsInteger()) {
        sqlite3_bind_int64(m_stmt, position, value.AsInteger());
    } else if (value.IsReal()) {
        sqlite3_bind_double(m_stmt, position, value.AsReal());
    } else if (value.IsText()) {
        const std::string utf8 = value.AsText().ToUtf8();
        sqlite3_bind_text(m_stmt, position, utf8.data(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
    } else if (value.IsBlob()) {
        const CByteArray bytes = value.AsBlob();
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
    if (m_watch && !m_bRunning && !IsReadOnly() && !m_watch->MayWrite())
        return SQLITE_ABORT;
    const int rc = sqlite3_step(m_stmt);
    if (m_watch && rc != SQLITE_ROW && rc != SQLITE_DONE)
        m_watch->NoteFailedStep();
    if (m_changes) {
        if (rc == SQLITE_ROW)
            m_bRunning = true;  // RETURNING rows: the change ends with the statement
        else
            NoteChange();
    }
    return rc;
}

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

CDbValue CDbStatement::Column(int column) const
{
    switch (sqlite3_column_type(m_stmt, column)) {
    case SQLITE_INTEGER:
        return CDbValue(static_cast<long long>(sqlite3_column_int64(m_stmt, column)));
    case SQLITE_FLOAT:
        return CDbValue(sqlite3_column_double(m_stmt, column));
    case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
        const int length = sqlite3_column_bytes(m_stmt, column);
        return CDbValue(CString::FromUtf8(std::string_view(text ? text : "", static_cast<size_t>(length))));
    }
    case SQLITE_BLOB: {
        const auto* bytes = static_cast<const BYTE*>(sqlite3_column_blob(m_stmt, column));
        const int length = sqlite3_column_bytes(m_stmt, column);
        return CDbValue(bytes ? CByteArray(bytes, bytes + length) : CByteArray());
    }
    default:
        return CDbValue();
    }
}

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

CString CDbStatement::ColumnTable(int column) const
{
    return TextOf(sqlite3_column_table_name(m_stmt, column));
}

bool CDbStatement::IsReadOnly() const
{
    return m_stmt && sqlite3_stmt_readonly(m_stmt) != 0;
}
