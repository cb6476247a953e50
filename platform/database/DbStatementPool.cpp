/*
 * Keeps idle statements by SQL text, all belonging to one followed schema version. Lend removes a
 * statement from the map, so two borrowers never share one, and TakeBack files it again.
 * FollowSchema empties the map when the version moved; statements out on loan then are caught
 * later, by the version they bring back.
 */
#include "platform/database/DbStatementPool.h"

#include <sqlite3.h>

#include <utility>

CDbStatementPool::~CDbStatementPool()
{
    FinalizeIdle();
    sqlite3_finalize(m_schemaQuery);
}

void CDbStatementPool::FinalizeIdle()
{
    for (const auto& [sql, statement] : m_idle)
        sqlite3_finalize(statement);
    m_idle.clear();
}

bool CDbStatementPool::FollowSchema(int& version)
{
    if (!m_schemaQuery && sqlite3_prepare_v2(m_db, "PRAGMA schema_version", -1, &m_schemaQuery, nullptr) != SQLITE_OK)
        return false;
    const bool read = sqlite3_step(m_schemaQuery) == SQLITE_ROW;
    if (read)
        version = sqlite3_column_int(m_schemaQuery, 0);
    sqlite3_reset(m_schemaQuery);
    if (!read)
        return false;
    if (version != m_version) {
        FinalizeIdle();
        // A query of the schema table checks the schema the connection holds
        // against the file's, and loads it again when they differ.
        if (sqlite3_exec(m_db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK)
            return false;
        // Set only once the reload succeeded, so after a failure the next call tries again.
        m_version = version;
    }
    return true;
}

sqlite3_stmt* CDbStatementPool::Lend(const std::string& sql)
{
    const auto found = m_idle.find(sql);
    if (found == m_idle.end())
        return nullptr;
    sqlite3_stmt* statement = found->second;
    m_idle.erase(found);
    return statement;
}

void CDbStatementPool::TakeBack(std::string sql, sqlite3_stmt* statement, int version)
{
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (version != m_version || m_idle.size() >= MAX_IDLE) {
        sqlite3_finalize(statement);
        return;
    }
    m_idle.emplace(std::move(sql), statement);
}
