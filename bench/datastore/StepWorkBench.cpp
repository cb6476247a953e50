// The recordset layer on Step rows against raw SQLite prepared statements
// doing the same work on the same file in the same run; the ratios at the end.
//  - Walk: every row read through GetRow; raw steps one SELECT over the table
//    and reads each column.
//  - Walk and write: read a row, change one field, Update, next row, all in
//    one transaction rolled back at the end. The recordset writes every bound
//    column back (that is what Update does), so raw reads each row and runs
//    the same UPDATE of all columns by rowid, in one transaction too.
//  - Rows read backwards and scattered: the same rows read out of order,
//    against the walk in order (backwards) and against raw lookups of one row
//    by rowid each (scattered).
//  - Add: the real AddNew of the numbered table (its identifier from the
//    counter, then the insert) in one transaction; raw runs the same counter
//    update and insert per row, in one transaction.
//  - Step list: a category's steps by step number (the query of every step
//    list) with each row read, in a database of 10,000 and one of 100,000
//    steps in 40 categories, each category's rows spread through the whole
//    file (the case a small page cache serves worst); per row the cost should
//    grow no faster than the rows.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/support/BenchDevice.h"
#include "bench/support/BenchSql.h"
#include "bench/support/RatioReporter.h"
#include "datastore/Connections.h"
#include "datastore/DbTransaction.h"
#include "datastore/StepTable.h"
#include "platform/files/DeviceFolder.h"

namespace {

constexpr int WALK_ROWS = 10000;
constexpr int INSERT_ROWS = 1000;
constexpr int COLUMNS = 17;
constexpr int CATEGORIES = 40;

std::filesystem::path g_root;

std::filesystem::path HostPath(int rows)
{
    return g_root / "My Documents" / ("Steps" + std::to_string(rows) + ".cdb");
}

// Points the inspection database at the file of `rows` steps; the table
// objects made after this use it.
void UseDatabase(int rows)
{
    g_strInspectionPath = CString::FromUtf8("\\My Documents\\Steps" + std::to_string(rows) + ".cdb");
    g_strTemplatePath = g_strInspectionPath;  // only the inspection database is used
}

void Check(int rc, sqlite3* db)
{
    if (rc == SQLITE_OK || rc == SQLITE_DONE || rc == SQLITE_ROW)
        return;
    std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
    std::exit(1);
}

// An inspection database of `rows` steps, row i in category i % CATEGORIES.
void MakeDatabase(int rows)
{
    const std::filesystem::path file = HostPath(rows);
    RunSql(file, SchemaText("inspection.sql"));
    RunSql(file, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(rows) +
                     ") INSERT INTO Step SELECT 1000 + i, '1.' || i, 'Step title ' || i, i % " +
                     std::to_string(CATEGORIES) +
                     ", 'Satisfactory', 'A comment of moderate length about what was seen at step ' || i,"
                     " 'Asphalt;Wood;', 'Condition', '', 'Asphalt;Wood;Metal;', 2000 + i, 0, 'Roof', -1, '', '', 0 "
                     "FROM n;"
                     "INSERT INTO UniqueID (TableName, NextID) VALUES ('Step', 900000)");
}

void MakeDevice()
{
    g_root = MakeBenchDevice();
    MakeDatabase(WALK_ROWS);
    MakeDatabase(10 * WALK_ROWS);
    UseDatabase(WALK_ROWS);
}

// A raw connection to the file of WALK_ROWS steps, closed when it goes.
class RawDatabase {
public:
    RawDatabase() { sqlite3_open(HostPath(WALK_ROWS).string().c_str(), &m_db); }
    ~RawDatabase()
    {
        for (sqlite3_stmt* statement : m_statements)
            sqlite3_finalize(statement);
        sqlite3_close(m_db);
    }
    sqlite3* Handle() const { return m_db; }
    sqlite3_stmt* Prepare(const char* sql)
    {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(m_db, sql, -1, &statement, nullptr), m_db);
        m_statements.push_back(statement);
        return statement;
    }
    void Run(const char* sql) { Check(sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr), m_db); }

private:
    sqlite3* m_db = nullptr;
    std::vector<sqlite3_stmt*> m_statements;
};

// What a read of every column costs raw: its value looked at.
long long ReadColumns(sqlite3_stmt* statement, int first)
{
    long long sum = 0;
    for (int c = first; c < first + COLUMNS; ++c) {
        if (sqlite3_column_type(statement, c) == SQLITE_TEXT)
            sum += sqlite3_column_bytes(statement, c) + (sqlite3_column_text(statement, c) ? 1 : 0);
        else
            sum += sqlite3_column_int(statement, c);
    }
    return sum;
}

// The position of the i-th row of a scattered read: every row once, far
// from the one before.
int Scattered(int i, int count)
{
    return static_cast<int>((static_cast<long long>(i) * 7919) % count);
}

void BM_WalkWithGetRow(benchmark::State& state)
{
    CStepTable steps;
    for (auto _ : state) {
        steps.Open();
        const int count = steps.GetRecordCount();
        for (int i = 0; i < count; ++i)
            steps.GetRow(i);
        benchmark::DoNotOptimize(steps.StepID);
    }
    state.SetItemsProcessed(state.iterations() * WALK_ROWS);
}

void BM_WalkRaw(benchmark::State& state)
{
    RawDatabase raw;
    sqlite3_stmt* select = raw.Prepare("SELECT * FROM Step");
    for (auto _ : state) {
        long long sum = 0;
        while (sqlite3_step(select) == SQLITE_ROW)
            sum += ReadColumns(select, 0);
        sqlite3_reset(select);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * WALK_ROWS);
}

void BM_WalkAndWriteWithUpdate(benchmark::State& state)
{
    CStepTable steps;
    for (auto _ : state) {
        CDbTransaction batch(steps);  // rolled back: the table keeps its values
        steps.Open();
        const int count = steps.GetRecordCount();
        for (int i = 0; i < count; ++i) {
            steps.GetRow(i);
            steps.StepTitle = L"Changed title";
            steps.Update();
        }
    }
    state.SetItemsProcessed(state.iterations() * WALK_ROWS);
}

void BM_WalkAndWriteRaw(benchmark::State& state)
{
    RawDatabase raw;
    sqlite3_stmt* select = raw.Prepare("SELECT rowid, * FROM Step");
    sqlite3_stmt* update =
        raw.Prepare("UPDATE Step SET StepID=?, StepNumber=?, StepTitle=?, CategoryID=?, InspectResult=?, Comments=?, "
                    "Materials=?, ResultType=?, StepField8=?, MaterialChoices=?, StepTemplateID=?, StepFlag11=?, "
                    "MajorSystem=?, StepInfoExists=?, SummaryComment=?, BitmapPath=?, PictureBefore=? WHERE rowid=?");
    for (auto _ : state) {
        raw.Run("BEGIN IMMEDIATE");
        while (sqlite3_step(select) == SQLITE_ROW) {
            for (int c = 1; c <= COLUMNS; ++c)
                sqlite3_bind_value(update, c, sqlite3_column_value(select, c));
            sqlite3_bind_text(update, 3, "Changed title", -1, SQLITE_STATIC);
            sqlite3_bind_int64(update, COLUMNS + 1, sqlite3_column_int64(select, 0));
            Check(sqlite3_step(update), raw.Handle());
            sqlite3_reset(update);
        }
        sqlite3_reset(select);
        raw.Run("ROLLBACK");
    }
    state.SetItemsProcessed(state.iterations() * WALK_ROWS);
}

void BM_WalkBackwardsWithGetRow(benchmark::State& state)
{
    CStepTable steps;
    for (auto _ : state) {
        steps.Open();
        for (int i = steps.GetRecordCount() - 1; i >= 0; --i)
            steps.GetRow(i);
        benchmark::DoNotOptimize(steps.StepID);
    }
    state.SetItemsProcessed(state.iterations() * WALK_ROWS);
}

void BM_ReadScatteredWithGetRow(benchmark::State& state)
{
    CStepTable steps;
    for (auto _ : state) {
        steps.Open();
        const int count = steps.GetRecordCount();
        for (int i = 0; i < count; ++i)
            steps.GetRow(Scattered(i, count));
        benchmark::DoNotOptimize(steps.StepID);
    }
    state.SetItemsProcessed(state.iterations() * WALK_ROWS);
}

void BM_ReadScatteredRaw(benchmark::State& state)
{
    RawDatabase raw;
    sqlite3_stmt* keys = raw.Prepare("SELECT rowid FROM Step");
    sqlite3_stmt* row = raw.Prepare("SELECT * FROM Step WHERE rowid = ?");
    for (auto _ : state) {
        std::vector<sqlite3_int64> rowids;
        while (sqlite3_step(keys) == SQLITE_ROW)
            rowids.push_back(sqlite3_column_int64(keys, 0));
        sqlite3_reset(keys);
        const int count = static_cast<int>(rowids.size());
        long long sum = 0;
        for (int i = 0; i < count; ++i) {
            sqlite3_bind_int64(row, 1, rowids[static_cast<size_t>(Scattered(i, count))]);
            if (sqlite3_step(row) == SQLITE_ROW)
                sum += ReadColumns(row, 0);
            sqlite3_reset(row);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * WALK_ROWS);
}

void BM_AddWithAddNew(benchmark::State& state)
{
    CStepTable steps;
    for (auto _ : state) {
        CDbTransaction batch(steps);  // rolled back: the table and its counter keep their state
        for (int i = 0; i < INSERT_ROWS; ++i) {
            steps.AddNew();  // the identifier from the counter
            steps.StepTitle = L"Added step";
            steps.Comments = L"A comment of moderate length for an added step";
            steps.Update();
        }
    }
    state.SetItemsProcessed(state.iterations() * INSERT_ROWS);
}

void BM_AddRaw(benchmark::State& state)
{
    RawDatabase raw;
    sqlite3_stmt* counter =
        raw.Prepare("UPDATE UniqueID SET NextID = NextID + 1 WHERE TableName = 'Step' RETURNING NextID");
    sqlite3_stmt* insert = raw.Prepare("INSERT INTO Step VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    for (auto _ : state) {
        raw.Run("BEGIN IMMEDIATE");
        for (int i = 0; i < INSERT_ROWS; ++i) {
            Check(sqlite3_step(counter), raw.Handle());
            const sqlite3_int64 id = sqlite3_column_int64(counter, 0);
            sqlite3_reset(counter);
            for (int c = 1; c <= COLUMNS; ++c)
                sqlite3_bind_text(insert, c, "", 0, SQLITE_STATIC);
            sqlite3_bind_int64(insert, 1, id);
            sqlite3_bind_text(insert, 3, "Added step", -1, SQLITE_STATIC);
            sqlite3_bind_text(insert, 6, "A comment of moderate length for an added step", -1, SQLITE_STATIC);
            for (int c : {4, 11, 12, 14, 17})
                sqlite3_bind_int(insert, c, 0);
            Check(sqlite3_step(insert), raw.Handle());
            sqlite3_reset(insert);
        }
        raw.Run("ROLLBACK");
    }
    state.SetItemsProcessed(state.iterations() * INSERT_ROWS);
}

// The first run of a size pays for opening and first reading the file; the
// timed runs are the ones a user meets after that.
void BM_StepList(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    UseDatabase(rows);
    {
        CStepTable warm;
        warm.SelectByCategory(0);
        CStepTable steps;
        int category = 0;
        for (auto _ : state) {
            steps.SelectByCategory(category++ % CATEGORIES);
            for (int i = 0; i < steps.GetRecordCount(); ++i)
                steps.GetRow(i);
            benchmark::DoNotOptimize(steps.StepID);
        }
        state.SetItemsProcessed(state.iterations() * rows / CATEGORIES);
    }
    CloseThreadConnections();
    UseDatabase(WALK_ROWS);
}

constexpr auto MS = benchmark::kMillisecond;
BENCHMARK(BM_WalkWithGetRow)->Unit(MS)->UseRealTime();
BENCHMARK(BM_WalkRaw)->Unit(MS)->UseRealTime();
BENCHMARK(BM_WalkAndWriteWithUpdate)->Unit(MS)->UseRealTime();
BENCHMARK(BM_WalkAndWriteRaw)->Unit(MS)->UseRealTime();
BENCHMARK(BM_WalkBackwardsWithGetRow)->Unit(MS)->UseRealTime();
BENCHMARK(BM_ReadScatteredWithGetRow)->Unit(MS)->UseRealTime();
BENCHMARK(BM_ReadScatteredRaw)->Unit(MS)->UseRealTime();
BENCHMARK(BM_AddWithAddNew)->Unit(MS)->UseRealTime();
BENCHMARK(BM_AddRaw)->Unit(MS)->UseRealTime();
BENCHMARK(BM_StepList)->Arg(WALK_ROWS)->Arg(10 * WALK_ROWS)->Unit(MS)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    MakeDevice();
    RatioReporter reporter;
    reporter.AddRatio("Walk of 10,000 rows", "BM_WalkWithGetRow", "BM_WalkRaw", "3 or less");
    reporter.AddRatio("Walk writing each row, one transaction each side", "BM_WalkAndWriteWithUpdate",
                      "BM_WalkAndWriteRaw", "3 or less");
    reporter.AddRatio("Rows read backwards against in order", "BM_WalkBackwardsWithGetRow", "BM_WalkWithGetRow",
                      "about 1");
    reporter.AddRatio("Rows read scattered against raw lookups by rowid", "BM_ReadScatteredWithGetRow",
                      "BM_ReadScatteredRaw", "3 or less");
    reporter.AddRatio("Add of 1,000 rows with their identifiers, one transaction each side", "BM_AddWithAddNew",
                      "BM_AddRaw", "3 or less");
    reporter.AddRatio("Step list, 100,000 rows against 10,000, per row", "BM_StepList/100000", "BM_StepList/10000",
                      "1 or less", 10.0);
    reporter.AddRatio("Start-up quick check of a 20 MB file against reading its bytes", "BM_QuickCheck20MB",
                      "BM_ReadFileBytes20MB", "10 or less");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    RemoveBenchDevice(GetDeviceRoot());
    benchmark::Shutdown();
    return 0;
}
