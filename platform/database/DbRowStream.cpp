#include "platform/database/DbRowStream.h"

#include <sqlite3.h>

CDbRowStream::CDbRowStream(std::shared_ptr<CDbConnection> connection) : m_connection(std::move(connection))
{
}

HRESULT CDbRowStream::Open(const CString& sql, const CDbParams& params)
{
    m_lastError.Empty();
    // Lent by the connection's pool when the same text ran before; the
    // columns are read only from rows, so the schema need not be read first.
    const HRESULT hr = m_connection->PrepareQuery(sql, m_statement, m_lastError, CDbConnection::SchemaCheck::Skip);
    if (FAILED(hr))
        return hr;
    if (!m_statement.Bind(params, m_lastError)) {
        m_statement.Finalize();
        return E_FAIL;
    }
    return S_OK;
}

bool CDbRowStream::Next()
{
    if (!m_statement.IsPrepared())
        return false;
    const int rc = m_statement.Step();
    if (rc == SQLITE_ROW) {
        m_statement.ReadColumns(0, m_values);
        return true;
    }
    if (rc != SQLITE_DONE)
        m_lastError = m_connection->EngineMessage();
    m_statement.Finalize();  // ends the read; a lent statement goes back to the pool
    return false;
}
