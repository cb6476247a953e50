// An open SQLite database file, set up to behave as the handheld's engine:
// opened read-write and never created, double-quoted texts are names (never
// string literals), rollback journal, and a busy time-out longer than any
// rebuild. Transactions nest as savepoints. Each connection keeps a page
// cache of PAGE_CACHE_KB, enough to hold a large inspection database whole
// (the engine's default of 2 MB makes step-list queries on one grow faster
// than its rows); the cache takes memory only as pages are read.
//
// After some errors (a full disk, an I/O error, no memory) the engine rolls
// the whole transaction back by itself, and every later statement would run
// outside any transaction and be kept at once. The connection notices that:
// it then refuses every write, and every new transaction or savepoint, until
// the caller has rolled back its outermost transaction.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/database/DbStatement.h"
#include "platform/database/DbStatementPool.h"
#include "platform/database/DbValue.h"
#include "platform/text/CString.h"

struct sqlite3;

class CDbConnection final : private CDbStepWatch {
public:
    static constexpr int BUSY_TIMEOUT_MS = 60000;
    static constexpr int PAGE_CACHE_KB = 64 * 1024;

    // Opens an existing database file. On failure returns nothing and says
    // why in `error` (missing, not a database, read-only ...).
    static std::shared_ptr<CDbConnection> Open(const std::filesystem::path& file, CString& error);
    // The rollback journal ("<file>-journal") and write-ahead log
    // ("<file>-wal") beside a database file that hold anything: the engine
    // applies them to the file when it opens it.
    static std::vector<std::filesystem::path> JournalsBeside(const std::filesystem::path& file);
    ~CDbConnection();
    CDbConnection(const CDbConnection&) = delete;
    CDbConnection& operator=(const CDbConnection&) = delete;

    const std::filesystem::path& GetPath() const { return m_path; }
    sqlite3* Handle() const { return m_db; }
    // The engine's message for the last call that failed on this connection;
    // for a write refused after the engine ended the transaction, that.
    CString EngineMessage() const;

    // Counts the writes, commits and rollbacks made through every connection
    // of this process to the same file; a result that read rows ahead reads
    // them again once it changed. Read it before reading rows.
    std::uint64_t GetChangeCount() const { return m_changes->load(std::memory_order_acquire); }
    // Counts a write made by a statement that does not count its own runs.
    void CountWrite() { m_changes->fetch_add(1, std::memory_order_acq_rel); }

    // Prepares one statement; CREATE TABLE and ALTER TABLE ... ADD get their
    // text columns declared COLLATE NOCASE. The result code is S_OK,
    // DB_E_NOTABLE or E_FAIL, with the engine's message in `error`.
    HRESULT Prepare(const CString& sql, CDbStatement& statement, CString& error);
    // Whether PrepareQuery reads the schema version first. A statement
    // prepared on an old schema reports the old columns until it runs, then
    // the new ones: Skip is for a statement whose columns are read only once
    // it ran, or one prepared right after another that read the version.
    enum class SchemaCheck { ReadVersion, Skip };
    // The same for a text that is likely run again: a query is lent from the
    // connection's pool when one of that text is idle there, and goes back
    // there when `statement` finalizes it (see DbStatementPool.h).
    HRESULT PrepareQuery(const CString& sql, CDbStatement& statement, CString& error,
                         SchemaCheck check = SchemaCheck::ReadVersion);
    // Whether the engine plans the two queries alike, loop for loop (EXPLAIN
    // QUERY PLAN), so that rows tied in their order come from both in the
    // same order. Kept for each pair of texts while the schema stays; reads
    // the schema version (false when it cannot).
    bool PlansAlike(const CString& sql, const CString& otherSql);
    // The schema version the connection read last (-1 before it read one).
    int GetReadSchemaVersion() const { return m_pool->FollowedVersion(); }
    // The queries idle in the pool.
    std::size_t IdleQueryCount() const { return m_pool->IdleCount(); }
    // Runs one statement that returns no rows.
    HRESULT Run(const CString& sql, const CDbParams& params = {});
    // The first column of the first row of a query; NULL when there is none.
    HRESULT QueryValue(const CString& sql, const CDbParams& params, CDbValue& value);
    // Run and the first row of a query (empty when there is none) for
    // statements run very often: each SQL text is prepared once and the
    // statement kept by the connection for its next runs.
    HRESULT RunKept(const CString& sql, const CDbParams& params);
    HRESULT QueryRowKept(const CString& sql, const CDbParams& params, std::vector<CDbValue>& row);
    // The engine's message of the last failure of Run or QueryValue.
    const CString& GetLastError() const { return m_lastError; }

    // The engine's quick check of the whole file, which reads every page and
    // writes nothing. False, with what it found in `problem`, when the file
    // is damaged. The check holds a read lock, so no writer changes the file
    // meanwhile; once it is taken, knownToPass (when given) is asked first,
    // and true from it passes the file unread.
    bool QuickCheck(CString& problem, const std::function<bool()>& knownToPass = {});
    // The fingerprint of the file's bytes (FileFingerprint.h), read through
    // the engine's own handle: a descriptor of another, when closed, would
    // drop every lock the engine holds on the file. Empty when it cannot be
    // read.
    std::string FileFingerprint();
    // Whether the database has a table or view of that name (any letter case).
    bool HasTable(const CString& name);

    // Transactions: the outermost one takes the write lock at once (so two
    // connections never deadlock on an upgrade), inner ones are savepoints.
    bool BeginTransaction();
    bool CommitTransaction();
    void RollbackTransaction();
    int GetTransactionDepth() const { return m_depth; }
    // Whether the engine ended the open transaction after an error; nothing
    // is written until RollbackTransaction has left every level.
    bool IsTransactionLost() const { return m_bLost; }

private:
    CDbConnection(sqlite3* db, std::filesystem::path path);
    bool MayWrite() override;
    void NoteFailedStep() override;
    // Notes that the engine ended the open transaction by itself.
    void CheckTransactionKept();
    CString LostTransactionMessage() const;
    bool RunControl(const char* sql);
    // The kept statement of the text, reset; nothing when it does not prepare.
    CDbStatement* KeptStatement(const CString& sql, HRESULT& hr);
    HRESULT RunPrepared(CDbStatement& statement, const CDbParams& params);
    HRESULT FirstRow(CDbStatement& statement, const CDbParams& params, std::vector<CDbValue>& row);

    sqlite3* m_db;
    std::filesystem::path m_path;
    std::shared_ptr<std::atomic<std::uint64_t>> m_changes;
    CString m_lastError;
    int m_depth = 0;
    bool m_bLost = false;                         // the engine ended the open transaction
    CString m_strLostReason;                      // the error it ended it on
    bool m_bRefused = false;                      // the last write was refused for that
    std::map<std::wstring, CDbStatement> m_kept;  // by SQL text
    std::shared_ptr<CDbStatementPool> m_pool;
    struct PlanComparison {
        std::wstring otherSql;
        int schemaVersion;
        bool alike;
    };
    std::unordered_map<std::wstring, PlanComparison> m_plansAlike;  // by the first text
};

// The result code for an engine message: DB_E_NOTABLE for a missing table.
HRESULT ResultOfEngineError(const CString& message);
