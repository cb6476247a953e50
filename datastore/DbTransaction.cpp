/*
 * Ties a transaction to an object's lifetime: the constructors delegate to the one that begins it,
 * and the destructor rolls back what was not committed. Commit and Rollback clear m_bActive first,
 * so after one the other does nothing. KeepAllOrNothing runs a callback inside such an object.
 */
#include "datastore/DbTransaction.h"

#include "datastore/Connections.h"
#include "datastore/DataError.h"
#include "datastore/TableRecordset.h"

CDbTransaction::CDbTransaction(int database) : CDbTransaction(::GetConnection(database))
{
}

CDbTransaction::CDbTransaction(const CTableRecordset& table) : CDbTransaction(table.GetConnection())
{
}

CDbTransaction::CDbTransaction(std::shared_ptr<CDbConnection> connection) : m_connection(std::move(connection))
{
    BeginHoldingDataErrors();
    m_bActive = m_connection->BeginTransaction();
    if (!m_bActive)
        m_strError = m_connection->GetLastError();
}

CDbTransaction::~CDbTransaction()
{
    Rollback();
    EndHoldingDataErrors();
}

BOOL CDbTransaction::Commit()
{
    if (!m_bActive)
        return FALSE;
    m_bActive = false;
    if (m_connection->CommitTransaction())
        return TRUE;
    m_strError = m_connection->GetLastError();
    return FALSE;
}

void CDbTransaction::Rollback()
{
    if (!m_bActive)
        return;
    m_bActive = false;
    m_connection->RollbackTransaction();
}

bool KeepAllOrNothing(int database, CString& why, const std::function<bool()>& change)
{
    CDbTransaction transaction(database);
    if (transaction.IsActive() && change() && transaction.Commit())
        return true;
    // Acts only when change returned false; otherwise the transaction is already inactive.
    transaction.Rollback();
    // Read before the destructor ends the holding of data errors.
    why = transaction.GetError() + TakeLastDataError();
    return false;
}
