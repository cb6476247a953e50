// A sync of 50 inspections each way against the tests' sync server on
// loopback, every reply sent whole, with the session's own time-outs: the
// time the user waits from OK to the end. Arg 1 gives every received
// inspection a general comment of 2,000 bytes, a reply long enough to travel
// in several segments.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/support/BenchDevice.h"
#include "bench/support/BenchSql.h"
#include "bench/support/BenchUi.h"
#include "bench/support/QtBenchMain.h"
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

SyncScript FiftyInspections(bool longComments)
{
    SyncScript script;
    script.recvReply = "CONT " + std::to_string(kInspections) + "\r";
    for (int i = 0; i < kInspections; ++i) {
        std::vector<std::string> answers =
            InspectionAnswers("SRV-" + std::to_string(10100 + i), "Cy Beaumont", 1, "12/19/2026");
        answers[6] = "Residential 4 Column";
        if (longComments)
            answers[5] = std::string(2000, 'c');
        script.inspections.push_back(std::move(answers));
    }
    return script;
}

void BM_Sync50EachWay(benchmark::State& state)
{
    BenchUi ui;
    SetUiHook(&ui);
    std::vector<std::int32_t> toSend;
    for (int i = 0; i < kInspections; ++i)
        toSend.push_back(kFirstSentId + i);
    for (auto _ : state) {
        FakeSyncServer server(FiftyInspections(state.range(0) != 0));
        SyncSettings settings;
        settings.userName = L"inspector";
        settings.password = L"s3cret";
        settings.address = L"127.0.0.1";
        settings.port = server.Port();
        if (!StoreSyncSettings(settings))
            state.SkipWithError("the settings could not be stored");
        CSyncSession session(2, toSend);
        session.Run();
        const size_t requests = server.Transcript().size();
        if (!session.Succeeded() || requests != 3 + 13 * kInspections + 1 + 12 * kInspections + 1)
            state.SkipWithError("the sync did not go through");
    }
    SetUiHook(nullptr);
}
BENCHMARK(BM_Sync50EachWay)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    return RunQtBenchmarks(argc, argv, MakeSyncDevice);
}
