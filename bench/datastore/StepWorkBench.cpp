// Walking and adding Step rows through the recordset layer, against the same
// work done with raw SQLite prepared statements. Prints both and the ratio.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "bench/support/BenchDevice.h"
#include "bench/support/BenchSql.h"
#include "datastore/Connections.h"
#include "datastore/DbTransaction.h"
#include "datastore/StepTable.h"
#include "platform/files/DeviceFolder.h"

namespace {

constexpr int WALK_ROWS = 10000;
constexpr int INSERT_ROWS = 1000;

std::filesystem::path g_database;

void Check(int rc, sqlite3* db)
{
    if (rc == SQLITE_OK || rc == SQLITE_DONE || rc == SQLITE_ROW) return;
    std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
    std::exit(1);
}

// A device folder holding an inspection database of WALK_ROWS steps.
void MakeDevice()
{
    const std::filesystem::path root = MakeBenchDevice();
    g_database = root / "My Documents" / "Inspection_Data.cdb";
    g_strInspectionPath = L"\\My Documents\\Inspection_Data.cdb";
    g_strTemplatePath = g_strInspectionPath;  // only the inspection database is used

    RunSql(g_database, SchemaText("inspection.sql"));
    RunSql(g_database,
           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000) "
           "INSERT INTO Step SELECT 1000 + i, '1.' || i, 'Step title ' || i, i % 40, 'Satisfactory',"
           " 'A comment of moderate length about what was seen at step ' || i, 'Asphalt;Wood;',"
           " 'Condition', '', 'Asphalt;Wood;Metal;', 2000 + i, 0, 'Roof', -1, '', '', 0 FROM n");
}

void BM_WalkWithGetRow(benchmark::State& state)
{
    CStepTable steps;
    for (auto _ : state) {
        steps.Open();
        const int count = steps.GetRecordCount();
        for (int i = 0; i < count; ++i) steps.GetRow(i);
        benchmark::DoNotOptimize(steps.StepID);
    }
    state.SetItemsProcessed(state.iterations() * WALK_ROWS);
}

void BM_WalkRaw(benchmark::State& state)
{
    sqlite3* db = nullptr;
    sqlite3_open(g_database.string().c_str(), &db);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT * FROM Step", -1, &stmt, nullptr);
    for (auto _ : state) {
        long long sum = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            for (int c = 0; c < 17; ++c) {
                if (sqlite3_column_type(stmt, c) == SQLITE_TEXT)
                    sum += sqlite3_column_bytes(stmt, c);
                else
                    sum += sqlite3_column_int(stmt, c);
            }
        }
        sqlite3_reset(stmt);
        benchmark::DoNotOptimize(sum);
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    state.SetItemsProcessed(state.iterations() * WALK_ROWS);
}

void BM_InsertWithAddNew(benchmark::State& state)
{
    CStepTable steps;
    for (auto _ : state) {
        CDbTransaction batch(steps);  // rolled back: the table keeps its size
        for (int i = 0; i < INSERT_ROWS; ++i) {
            steps.CTableRecordset::AddNew();  // the engine's work, without a counter per row
            steps.StepID = 900000 + i;
            steps.StepTitle = L"Added step";
            steps.Comments = L"A comment of moderate length for an added step";
            steps.Update();
        }
    }
    state.SetItemsProcessed(state.iterations() * INSERT_ROWS);
}

void BM_InsertRaw(benchmark::State& state)
{
    sqlite3* db = nullptr;
    sqlite3_open(g_database.string().c_str(), &db);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO Step VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)", -1, &stmt, nullptr);
    for (auto _ : state) {
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (int i = 0; i < INSERT_ROWS; ++i) {
            for (int c = 1; c <= 17; ++c) sqlite3_bind_text(stmt, c, "", 0, SQLITE_STATIC);
            sqlite3_bind_int(stmt, 1, 900000 + i);
            sqlite3_bind_text(stmt, 3, "Added step", -1, SQLITE_STATIC);
            sqlite3_bind_text(stmt, 6, "A comment of moderate length for an added step", -1, SQLITE_STATIC);
            for (int c : {4, 11, 12, 14, 17}) sqlite3_bind_int(stmt, c, 0);
            Check(sqlite3_step(stmt), db);
            sqlite3_reset(stmt);
        }
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    state.SetItemsProcessed(state.iterations() * INSERT_ROWS);
}

BENCHMARK(BM_WalkWithGetRow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WalkRaw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InsertWithAddNew)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InsertRaw)->Unit(benchmark::kMillisecond);

// The console report, keeping each benchmark's time per iteration.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void PrintRatio(const char* what, const std::string& ours, const std::string& raw)
    {
        if (times.count(ours) && times.count(raw) && times[raw] > 0)
            std::printf("%s: recordset / raw SQLite = %.2f (aim: 3 or less)\n", what, times[ours] / times[raw]);
    }
    std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    MakeDevice();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("Walk of 10,000 rows", "BM_WalkWithGetRow", "BM_WalkRaw");
    reporter.PrintRatio("Insert of 1,000 rows", "BM_InsertWithAddNew", "BM_InsertRaw");
    RemoveBenchDevice(GetDeviceRoot());
    benchmark::Shutdown();
    return 0;
}
