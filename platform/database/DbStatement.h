// One prepared SQLite statement, finalized when the object goes.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/database/DbValue.h"
#include "platform/text/CString.h"

struct sqlite3;
struct sqlite3_stmt;
class CDbStatementPool;

// What the connection that prepared a statement learns of its runs.
class CDbStepWatch {
public:
    // Whether a statement that writes may run now; a refused one is not run.
    virtual bool MayWrite() = 0;
    // A run that ended with an error code.
    virtual void NoteFailedStep() = 0;

protected:
    ~CDbStepWatch() = default;
};

class CDbStatement {
public:
    CDbStatement() = default;
    ~CDbStatement();
    CDbStatement(CDbStatement&& other) noexcept;
    CDbStatement& operator=(CDbStatement&& other) noexcept;
    CDbStatement(const CDbStatement&) = delete;
    CDbStatement& operator=(const CDbStatement&) = delete;

    // Prepares the first statement of `sql`. Fails, with `error` set, when
    // the text does not compile or holds more than one statement.
    bool Prepare(sqlite3* db, const CString& sql, CString& error);
    bool IsPrepared() const { return m_stmt != nullptr; }
    void Finalize();
    // A statement that writes counts each run in `changes` when it ends.
    void CountChangesIn(std::atomic<std::uint64_t>* changes);
    // Runs are told to `watch`, which may refuse writes.
    void ReportStepsTo(CDbStepWatch* watch) { m_watch = watch; }
    // Holds `statement`, lent by a pool, in place of what it held.
    void Hold(sqlite3_stmt* statement);
    // Finalizing then gives the statement back to `pool`, while the pool
    // lives, as one of `sql` prepared under schema `version`.
    void GiveBackTo(std::weak_ptr<CDbStatementPool> pool, std::string sql, int version);

    // Binds the values to the "?" placeholders in order; the counts must agree.
    bool Bind(const CDbParams& params, CString& error);
    void BindValue(int index, const CDbValue& value);  // index from 0
    void BindInteger(int index, std::int64_t value);

    // SQLITE_ROW, SQLITE_DONE or an error code; SQLITE_ABORT, without
    // running, for a write the watch refused.
    int Step();
    void Reset();

    int ColumnCount() const;
    CDbValue Column(int column) const;
    // The same into `value`, reusing the text buffer a text value holds.
    void ReadColumn(int column, CDbValue& value) const;
    // Columns `first` on of the row into `values`, resized to fit, the same way.
    void ReadColumns(int first, std::vector<CDbValue>& values) const;
    std::int64_t ColumnInteger(int column) const;
    CString ColumnName(int column) const;
    CString ColumnDeclaredType(int column) const;
    // The table a result column is taken from; empty for expressions.
    CString ColumnTable(int column) const;
    // Whether the statement writes nothing (a SELECT).
    bool IsReadOnly() const;

private:
    void NoteChange();

    sqlite3_stmt* m_stmt = nullptr;
    std::atomic<std::uint64_t>* m_changes = nullptr;  // for statements that write
    CDbStepWatch* m_watch = nullptr;
    bool m_bRunning = false;                 // a write stepped but not ended
    std::weak_ptr<CDbStatementPool> m_pool;  // where a lent statement goes back
    std::string m_poolSql;
    int m_poolVersion = 0;
};
