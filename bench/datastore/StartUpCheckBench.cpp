// The start-up check of a data file (the engine's quick check, read-only)
// on an inspection database of about 20 MB, against reading the same file's
// bytes once; each check opens the file afresh, as start-up does, so the
// connection's page cache starts empty (the system's file cache is warm on
// both sides).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "bench/support/BenchSql.h"
#include "platform/database/DbConnection.h"

namespace {

constexpr std::uintmax_t kFileBytes = 20u * 1024 * 1024;

// An inspection database of at least kFileBytes: the schema and steps with
// comments of a few hundred characters.
const std::filesystem::path& CheckedFile()
{
    static const std::filesystem::path file = [] {
        static const std::filesystem::path path = std::filesystem::temp_directory_path() / "moravel-startup-check.cdb";
        std::filesystem::remove(path);
        std::atexit([] { std::filesystem::remove(path); });
        RunSql(path, SchemaText("inspection.sql"));
        std::string steps = "BEGIN;";
        for (int i = 0; i < 50000; ++i)
            steps += "INSERT INTO Step (StepID, StepNumber, StepTitle, CategoryID, Comments) VALUES (" +
                     std::to_string(i) + ", '" + std::to_string(i % 25) + "', 'Step', " + std::to_string(i / 25) +
                     ", '" + std::string(400, static_cast<char>('a' + i % 26)) + "');";
        RunSql(path, steps + "COMMIT;");
        if (std::filesystem::file_size(path) < kFileBytes) {
            std::fprintf(stderr, "the checked file is smaller than 20 MB\n");
            std::exit(1);
        }
        return path;
    }();
    return file;
}

void BM_QuickCheck20MB(benchmark::State& state)
{
    const std::filesystem::path& file = CheckedFile();
    for (auto _ : state) {
        CString error, problem;
        std::shared_ptr<CDbConnection> connection = CDbConnection::Open(file, error);
        if (!connection || !connection->QuickCheck(problem))
            state.SkipWithError("the file did not pass");
    }
    state.counters["MB"] = static_cast<double>(std::filesystem::file_size(file)) / (1024.0 * 1024.0);
}

void BM_ReadFileBytes20MB(benchmark::State& state)
{
    const std::filesystem::path& file = CheckedFile();
    std::vector<char> buffer(1 << 20);
    for (auto _ : state) {
        std::ifstream in(file, std::ios::binary);
        while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount() > 0)
            benchmark::DoNotOptimize(buffer.data());
    }
}

BENCHMARK(BM_QuickCheck20MB)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadFileBytes20MB)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
