// A sync of 50 inspections against the tests' sync server on loopback,
// every reply sent whole, with the session's own time-outs: the time the
// user waits from OK to the end, each way and both. The first argument is
// what is received: 0 nothing, 1 everyday inspections, 2 the same with a
// general comment of 2,000 bytes (a reply long enough to travel in several
// segments), 3 inspections of types this device lacks (type names and IDs
// it does not have, or a name and the ID of another). The second is
// whether the 50 marked inspections are sent. Counters: inspections stored
// and sent.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/support/BenchDevice.h"
#include "bench/support/BenchSql.h"
#include "bench/support/BenchUi.h"
#include "bench/support/QtBenchMain.h"
#include "datastore/Connections.h"
#include "datastore/InspectionTable.h"
#include "platform/database/DbConnection.h"
#include "exchange/SyncSession.h"
#include "exchange/SyncSettings.h"
#include "platform/ui/UiHook.h"
#include "tests/support/DeviceDatabases.h"
#include "tests/support/FakeSyncServer.h"

namespace fs = std::filesystem;

namespace {

constexpr int kInspections = 50;
constexpr int kFirstSentId = 1000;

std::filesystem::path MakeSyncDevice()
{
    const fs::path root = MakeBenchDevice();
    InstallStarterDatabases(root);
    std::string rows = "BEGIN;";
    for (int i = 0; i < kInspections; ++i)
        rows += "INSERT INTO Inspection (InspectionID, InspectionNum, DwellingAddress, ClientName, GeneralComment,"
                " DocType, DocTypeID, InspectionDate) VALUES (" +
                std::to_string(kFirstSentId + i) + ", 'OUT-" + std::to_string(i) +
                "', '12 Birch Lane', 'Margaret Oyelaran-Whitfield', 'Roof and attic seen from the ladder.',"
                " 'Residential 4 Column', 1, '2026-12-19 00:00:00');";
    RunSql(root / "My Documents" / "Inspection_Data.cdb", rows + "COMMIT;");
    return root;
}

enum Received { kNothing, kEveryday, kLongComments, kTypesLacked };

SyncScript FiftyInspections(int received)
{
    SyncScript script;
    if (received == kNothing)
        return script;
    script.recvReply = "CONT " + std::to_string(kInspections) + "\r";
    // Types this device lacks, and names with the ID of another type.
    const std::pair<const char*, std::int32_t> lacked[] = {
        {"Office Commercial", 70000}, {"RatingType", 1}, {"Full Narrative", 1}, {"", -1}, {"", 0}};
    for (int i = 0; i < kInspections; ++i) {
        std::vector<std::string> answers =
            received == kTypesLacked ? InspectionAnswers("SRV-" + std::to_string(10100 + i), "Cy Beaumont",
                                                         lacked[i % 5].second, "12/19/2026 10:30", lacked[i % 5].first)
                                     : InspectionAnswers("SRV-" + std::to_string(10100 + i), "Cy Beaumont", 1,
                                                         "12/19/2026", "Residential 4 Column");
        if (received == kLongComments)
            answers[5] = std::string(2000, 'c');
        script.inspections.push_back(std::move(answers));
    }
    return script;
}

void ForgetReceived()
{
    if (GetConnection(INSPECTION_DATABASE)->Run(L"DELETE FROM Inspection WHERE InspectionNum LIKE 'SRV-%'") != S_OK)
        std::abort();
}

int StoredReceived()
{
    CInspectionTable rows;
    return rows.Execute(L"SELECT * FROM Inspection WHERE InspectionNum LIKE 'SRV-%'", {}) ? rows.GetRecordCount() : -1;
}

void BM_Sync50(benchmark::State& state)
{
    BenchUi ui;
    SetUiHook(&ui);
    const int received = static_cast<int>(state.range(0));
    std::vector<std::int32_t> toSend;
    if (state.range(1) != 0)
        for (int i = 0; i < kInspections; ++i)
            toSend.push_back(kFirstSentId + i);
    size_t sent = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ForgetReceived();
        state.ResumeTiming();
        FakeSyncServer server(FiftyInspections(received));
        SyncSettings settings;
        settings.userName = L"inspector";
        settings.password = L"s3cret";
        settings.address = L"127.0.0.1";
        settings.port = server.Port();
        if (!StoreSyncSettings(settings))
            state.SkipWithError("the settings could not be stored");
        CSyncSession session(received == kNothing ? -1 : 2, toSend);
        session.Run();
        const std::vector<std::string>& transcript = server.Transcript();
        sent = static_cast<size_t>(std::count(transcript.begin(), transcript.end(), "DONE\x04"));
        const size_t expected =
            2 + (received == kNothing ? 0 : 1 + 13 * kInspections) + (toSend.empty() ? 0 : 1 + 12 * toSend.size()) + 1;
        if (!session.Succeeded() || transcript.size() != expected)
            state.SkipWithError("the sync did not go through");
    }
    state.counters["stored"] = StoredReceived();
    state.counters["sent"] = static_cast<double>(sent);
    SetUiHook(nullptr);
}
BENCHMARK(BM_Sync50)
    ->ArgNames({"received", "send"})
    ->Args({kEveryday, 0})
    ->Args({kNothing, 1})
    ->Args({kEveryday, 1})
    ->Args({kLongComments, 1})
    ->Args({kTypesLacked, 0})
    ->Args({kTypesLacked, 1})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    return RunQtBenchmarks(argc, argv, MakeSyncDevice);
}
