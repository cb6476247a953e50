// The queries a connection prepared and may lend again. Preparing a query
// costs more than running it on a few rows, and the recordsets open the same
// few texts again and again (each category's steps, each read-ahead batch).
// A statement given back is kept reset and unbound, and lent again for the
// same SQL text while the database's schema is the one it was prepared
// under: a query prepared before an ALTER TABLE would report the old columns
// until it next runs. The schema version is read at each lending of a query
// whose columns are read before it runs, so a change made through another
// connection or by another program is seen too;
// the connection then loads the schema again, as a query prepared on the
// schema it holds would also report the old columns.
// One connection's pool, used on that connection's thread.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

class CDbStatementPool {
public:
    // Idle statements beyond this are finalized when given back.
    static constexpr std::size_t MAX_IDLE = 128;

    explicit CDbStatementPool(sqlite3* db) : m_db(db) {}
    ~CDbStatementPool();  // finalizes the idle statements
    CDbStatementPool(const CDbStatementPool&) = delete;
    CDbStatementPool& operator=(const CDbStatementPool&) = delete;

    // Reads the database's schema version into `version`. When it moved
    // since the last call, the idle statements are finalized and the
    // connection loads the schema again. False when it cannot be read
    // (nothing is then lent).
    bool FollowSchema(int& version);
    // The version the last FollowSchema read; -1 before the first.
    int FollowedVersion() const { return m_version; }
    // An idle statement of `sql`, now lent; nothing when there is none.
    sqlite3_stmt* Lend(const std::string& sql);
    // Takes back a statement of `sql` prepared under schema `version`; one
    // of another schema, or past MAX_IDLE, is finalized.
    void TakeBack(std::string sql, sqlite3_stmt* statement, int version);
    std::size_t IdleCount() const { return m_idle.size(); }

private:
    void FinalizeIdle();

    sqlite3* m_db;
    sqlite3_stmt* m_schemaQuery = nullptr;  // PRAGMA schema_version
    int m_version = -1;                     // the schema followed; that of the idle statements
    std::unordered_multimap<std::string, sqlite3_stmt*> m_idle;
};
