// One multi-row change on this thread's connection to a database: all of it
// is kept (Commit) or none of it (destroyed without Commit, or a failed
// Commit). Transactions nest: an inner one is a savepoint of the outer.
#pragma once

#include <functional>
#include <memory>

#include "platform/database/DbConnection.h"
#include "platform/text/CString.h"
#include "platform/text/WinTypes.h"

class CTableRecordset;

class CDbTransaction {
public:
    // On this thread's connection to the database.
    explicit CDbTransaction(int database);
    // On the connection the table object works on.
    explicit CDbTransaction(const CTableRecordset& table);
    explicit CDbTransaction(std::shared_ptr<CDbConnection> connection);
    ~CDbTransaction();
    CDbTransaction(const CDbTransaction&) = delete;
    CDbTransaction& operator=(const CDbTransaction&) = delete;

    // Whether the transaction began (the database may stay locked by another
    // thread for longer than the busy time-out).
    bool IsActive() const { return m_bActive; }
    BOOL Commit();
    void Rollback();
    // The engine's message when beginning or committing failed.
    const CString& GetError() const { return m_strError; }

private:
    std::shared_ptr<CDbConnection> m_connection;
    bool m_bActive = false;
    CString m_strError;
};

// Runs `change` in one transaction of this thread's connection to the
// database: kept when it returns true and the commit succeeds, else rolled
// back, `why` then holding the engine's message and the first failure
// reported meanwhile. True when kept.
bool KeepAllOrNothing(int database, CString& why, const std::function<bool()>& change);
