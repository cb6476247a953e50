// Raw SQLite anchors the editor benches share: reading every row of a set of
// queries, and writing one row back whole, as a save through a result does.
#pragma once

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

struct RawQuery {
    const std::filesystem::path* database;
    const char* sql;
};

// The queries prepared, each on its own connection.
class RawReads {
public:
    explicit RawReads(const std::vector<RawQuery>& queries);
    ~RawReads();
    RawReads(const RawReads&) = delete;
    RawReads& operator=(const RawReads&) = delete;
    // Reads every row of each query, as the screen reads its columns.
    long long ReadAll();

private:
    std::vector<sqlite3*> m_dbs;
    std::vector<sqlite3_stmt*> m_statements;
};

// Every column of one row written back with its own values, as a save
// through a result writes them.
class RowRewrite {
public:
    RowRewrite(sqlite3* db, const std::string& table, const std::string& key);
    ~RowRewrite();
    RowRewrite(const RowRewrite&) = delete;
    RowRewrite& operator=(const RowRewrite&) = delete;
    void Run(sqlite3_int64 id);

private:
    void Fail() const;

    sqlite3* m_db;
    sqlite3_stmt* m_read = nullptr;
    sqlite3_stmt* m_write = nullptr;
};

// The step sheet's move to the other of two steps, raw: in one transaction of
// a rollback journal, the step left written back whole, its category's
// unrated steps counted and the category written back whole; then the reads
// that show a step.
struct RawSheetMove {
    const std::filesystem::path* inspections;
    int category;
    sqlite3_int64 steps[2];
    std::vector<RawQuery> reads;
};
void RunRawSheetMoves(benchmark::State& state, const RawSheetMove& move);
