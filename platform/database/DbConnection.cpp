#include "platform/database/DbConnection.h"

#include <sqlite3.h>

#include <string>

#include "platform/database/DbTypes.h"
#include "platform/database/DdlCollation.h"

namespace {

CString EngineMessage(sqlite3* db) { return CString::FromUtf8(sqlite3_errmsg(db)); }

}  // namespace

HRESULT ResultOfEngineError(const CString& message)
{
    return message.Find(L"no such table") >= 0 ? DB_E_NOTABLE : E_FAIL;
}

std::shared_ptr<CDbConnection> CDbConnection::Open(const std::filesystem::path& file, CString& error)
{
    const CString name = CString::FromUtf8(file.string());
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = L"The file " + name + L" does not exist.";
        return nullptr;
    }
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX;
    if (sqlite3_open_v2(file.string().c_str(), &db, flags, nullptr) != SQLITE_OK) {
        error = L"The file " + name + L" cannot be opened: " + (db ? EngineMessage(db) : CString(L"out of memory"));
        sqlite3_close(db);
        return nullptr;
    }
    std::shared_ptr<CDbConnection> connection(new CDbConnection(db, file));
    if (sqlite3_db_readonly(db, "main") == 1) {
        error = L"The file " + name + L" is read-only.";
        return nullptr;
    }
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    sqlite3_busy_timeout(db, BUSY_TIMEOUT_MS);
    // Reading the schema also tells a database from any other file.
    if (!connection->RunControl("PRAGMA journal_mode=DELETE") ||
        !connection->RunControl("SELECT count(*) FROM sqlite_master")) {
        error = L"The file " + name + L" is not a usable database: " + connection->m_lastError;
        return nullptr;
    }
    return connection;
}

CDbConnection::~CDbConnection() { sqlite3_close_v2(m_db); }

HRESULT CDbConnection::Prepare(const CString& sql, CDbStatement& statement, CString& error)
{
    if (statement.Prepare(m_db, AddTextCollation(sql), error)) return S_OK;
    return ResultOfEngineError(error);
}

HRESULT CDbConnection::Run(const CString& sql, const CDbParams& params)
{
    CDbStatement statement;
    HRESULT hr = Prepare(sql, statement, m_lastError);
    if (FAILED(hr)) return hr;
    if (!statement.Bind(params, m_lastError)) return E_FAIL;
    int rc;
    while ((rc = statement.Step()) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) {
        m_lastError = EngineMessage(m_db);
        return ResultOfEngineError(m_lastError);
    }
    return S_OK;
}

HRESULT CDbConnection::QueryValue(const CString& sql, const CDbParams& params, CDbValue& value)
{
    value = CDbValue();
    CDbStatement statement;
    HRESULT hr = Prepare(sql, statement, m_lastError);
    if (FAILED(hr)) return hr;
    if (!statement.Bind(params, m_lastError)) return E_FAIL;
    const int rc = statement.Step();
    if (rc == SQLITE_ROW) {
        value = statement.Column(0);
        return S_OK;
    }
    if (rc == SQLITE_DONE) return S_OK;
    m_lastError = EngineMessage(m_db);
    return ResultOfEngineError(m_lastError);
}

bool CDbConnection::RunControl(const char* sql)
{
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    m_lastError = EngineMessage(m_db);
    return false;
}

bool CDbConnection::BeginTransaction()
{
    const std::string sql = m_depth == 0 ? "BEGIN IMMEDIATE" : "SAVEPOINT level" + std::to_string(m_depth);
    if (!RunControl(sql.c_str())) return false;
    ++m_depth;
    return true;
}

bool CDbConnection::CommitTransaction()
{
    if (m_depth == 0) return false;
    const std::string sql = m_depth == 1 ? "COMMIT" : "RELEASE level" + std::to_string(m_depth - 1);
    if (!RunControl(sql.c_str())) {
        RollbackTransaction();
        return false;
    }
    --m_depth;
    return true;
}

void CDbConnection::RollbackTransaction()
{
    if (m_depth == 0) return;
    --m_depth;
    if (m_depth == 0) {
        RunControl("ROLLBACK");
    } else {
        const std::string name = "level" + std::to_string(m_depth);
        RunControl(("ROLLBACK TO " + name).c_str());
        RunControl(("RELEASE " + name).c_str());
    }
}
