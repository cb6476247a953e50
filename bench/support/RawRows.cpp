/*
 * Does the database work of an editor screen with plain SQLite calls, as a yardstick. RawReads and
 * RowRewrite prepare their statements once, so that the timed loops only bind, step and reset.
 * RunRawSheetMoves combines them: a transaction that rewrites a step and its category on one
 * connection, then the reads on their own connections.
 */
#include "bench/support/RawRows.h"

#include <cstdio>
#include <cstdlib>

RawReads::RawReads(const std::vector<RawQuery>& queries)
{
    for (const RawQuery& query : queries) {
        sqlite3* db = nullptr;
        sqlite3_open(query.database->string().c_str(), &db);
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, query.sql, -1, &stmt, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
            std::exit(1);
        }
        m_dbs.push_back(db);
        m_statements.push_back(stmt);
    }
}

RawReads::~RawReads()
{
    // Statements go before their connections, because sqlite3_close refuses a connection that
    // still has statements.
    for (sqlite3_stmt* stmt : m_statements)
        sqlite3_finalize(stmt);
    for (sqlite3* db : m_dbs)
        sqlite3_close(db);
}

long long RawReads::ReadAll()
{
    long long bytes = 0;
    for (sqlite3_stmt* stmt : m_statements) {
        while (sqlite3_step(stmt) == SQLITE_ROW)
            for (int c = 0, n = sqlite3_column_count(stmt); c < n; ++c)
                bytes += sqlite3_column_bytes(stmt, c);
        // Rewinds the query, so the next ReadAll starts at its first row.
        sqlite3_reset(stmt);
    }
    return bytes;
}

RowRewrite::RowRewrite(sqlite3* db, const std::string& table, const std::string& key) : m_db(db)
{
    // The rowid is put first, so the table's own columns are numbered from 1, like SQL parameters.
    const std::string read = "SELECT rowid, * FROM " + table + " WHERE " + key + " = ?";
    sqlite3_prepare_v2(db, read.c_str(), -1, &m_read, nullptr);
    // For columns a and b the result has three columns and the statement becomes "UPDATE T SET
    // a=?,b=? WHERE rowid = ?".
    std::string sql = "UPDATE " + table + " SET ";
    for (int c = 1, n = sqlite3_column_count(m_read); c < n; ++c)
        sql += std::string(c > 1 ? "," : "") + sqlite3_column_name(m_read, c) + "=?";
    sqlite3_prepare_v2(db, (sql + " WHERE rowid = ?").c_str(), -1, &m_write, nullptr);
}

RowRewrite::~RowRewrite()
{
    sqlite3_finalize(m_read);
    sqlite3_finalize(m_write);
}

// Reads the row and writes it back while the read still stands on it, since the values are bound
// straight from its columns. A key that finds no row ends the program.
void RowRewrite::Run(sqlite3_int64 id)
{
    sqlite3_bind_int64(m_read, 1, id);
    if (sqlite3_step(m_read) != SQLITE_ROW)
        Fail();
    const int n = sqlite3_column_count(m_read);
    // Column c goes to parameter c, and the rowid to the last one, n.
    for (int c = 1; c < n; ++c)
        sqlite3_bind_value(m_write, c, sqlite3_column_value(m_read, c));
    sqlite3_bind_int64(m_write, n, sqlite3_column_int64(m_read, 0));
    if (sqlite3_step(m_write) != SQLITE_DONE || sqlite3_changes(m_db) != 1)
        Fail();
    // Both must be reset before the next Run, as SQLite rejects binding to a statement that is
    // still in progress.
    sqlite3_reset(m_write);
    sqlite3_reset(m_read);
}

void RowRewrite::Fail() const
{
    std::fprintf(stderr, "row rewrite: %s\n", sqlite3_errmsg(m_db));
    std::exit(1);
}

void RunRawSheetMoves(benchmark::State& state, const RawSheetMove& move)
{
    sqlite3* db = nullptr;
    sqlite3_open(move.inspections->string().c_str(), &db);
    // The journal mode cannot be changed inside a transaction, so it is set before the loop.
    sqlite3_exec(db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    {
        // This inner block makes the two rewrites finalize their statements before the connection
        // is closed below.
        RowRewrite step(db, "Step", "StepID");
        RowRewrite category(db, "Category", "CategoryID");
        sqlite3_stmt* unrated = nullptr;
        sqlite3_prepare_v2(db,
                           "SELECT Step.* FROM Step INNER JOIN Category ON Step.CategoryID = Category.CategoryID"
                           " WHERE Step.InspectResult < ' ' AND Category.CategoryID = ? ORDER BY StepNumber",
                           -1, &unrated, nullptr);
        RawReads reads(move.reads);
        int left = 1;  // the first move leaves the first step
        for (auto _ : state) {
            // Alternates 0, 1, 0, so successive moves save different steps.
            left = 1 - left;
            if (sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK)
                std::exit(1);
            step.Run(move.steps[left]);
            sqlite3_bind_int(unrated, 1, move.category);
            // The rows are only stepped through, since finding them is the work to be timed.
            while (sqlite3_step(unrated) == SQLITE_ROW) {
            }
            sqlite3_reset(unrated);
            category.Run(move.category);
            if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
                std::exit(1);
            // The reads come after COMMIT because their separate connections see only committed
            // rows.
            benchmark::DoNotOptimize(reads.ReadAll());
        }
        sqlite3_finalize(unrated);
    }
    sqlite3_close(db);
}
