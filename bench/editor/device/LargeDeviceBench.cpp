// What an inspector does on a device of years of inspections, at 20,000 and
// at 200,000 steps (LargeDevice.h), each against raw SQLite doing the same
// work in the same run, and how each grows from the small device to the
// large one (an operation on one inspection should cost the same on both):
//  - the merge of an imported inspection of 3,000 steps (aim: 3 or less),
//    and the same with its import: the export file read and staged first;
//  - the step sheet moved to the next step (aim: 2 or less);
//  - Duplicate Inspection of a 3,000-step inspection (aim: 3 or less);
//  - Delete Inspection of it (aim: 3 or less), and Delete All Inspections
//    (200 and 2,000 inspections), the progress windows included (aim: 3 or less);
//  - the inspection list opened (aim: 3 or less);
//  - the switch to the category list, which finds the current inspection
//    among all (aim: 3 or less), and a category copied with fresh steps,
//    numbered past every number in use (growth only);
//  - start-up to the first window on the large device, the start-up checks
//    and the index step included, against a bare window, each a process of
//    its own (aim: 3 or less): as the last run left the files (their
//    fingerprints recorded at its end, so the quick check is not run again),
//    and after a change from outside (no record: the quick check reads the
//    whole file);
//  - the index step on a large file of the previous version (the first
//    start) and on one that has its indexes (every start after);
//  - the end of a run on the large device: the quick check again when the
//    run changed the file, the fingerprints alone when it did not.
// The merge, duplicate and delete run in a transaction rolled back after
// each, outside the timing, on both sides; the sheet commits every move.
// With --previous-version the program's side works on the device as the
// previous version left it (no identifier indexes), for the figures before.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <QApplication>
#include <QMainWindow>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "bench/editor/SheetMoves.h"
#include "bench/editor/device/LargeDevice.h"
#include "bench/editor/device/RawDeviceWork.h"
#include "bench/support/BenchDevice.h"
#include "bench/support/BenchUi.h"
#include "bench/support/QtBenchMain.h"
#include "bench/support/RatioReporter.h"
#include "bench/support/RawRows.h"
#include "common/ui/ProgressDlg.h"
#include "common/ui/RollbackNotice.h"
#include "bench/support/BenchSql.h"
#include "datastore/Connections.h"
#include "datastore/DataFileCheck.h"
#include "datastore/DbTransaction.h"
#include "datastore/IdentifierIndexes.h"
#include "datastore/InspectionTable.h"
#include "datastore/StepTable.h"
#include "editor/frame/DatabasePaths.h"
#include "editor/frame/MoravelDoc.h"
#include "editor/frame/TarnwickApp.h"
#include "editor/lists/InspectionDuplicate.h"
#include "editor/lists/InspectionOverview.h"
#include "editor/step/CommentsPage.h"
#include "editor/step/StepPropertySheet.h"
#include "exchange/InspectionImport.h"
#include "platform/files/DeviceFolder.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/UiHook.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kStartUpChild = "--start-up-child=";
constexpr const char* kBareWindowChild = "--bare-window-child";
constexpr const char* kCleanEndChild = "--clean-end-child=";
constexpr const char* kForgetCheckChild = "--forget-check-child=";
constexpr const char* kPreviousVersion = "--previous-version";

bool g_previousVersion = false;
const char* g_program = nullptr;

// Questions are answered Yes, as the user who asked for the delete does,
// and a file to open is the export file.
class YesUi : public BenchUi {
public:
    int MessageBox(QWidget* owner, const CString& text, const CString& caption, UINT flags) override
    {
        if ((flags & 0xF) == MB_YESNO)
            return IDYES;
        return BenchUi::MessageBox(owner, text, caption, flags);
    }
    bool ChooseFile(const FileChooserRequest&, CString& answer) override
    {
        answer = CString::FromUtf8("\\My Documents\\" + ExportFile().filename().string());
        return true;
    }
};

int Steps(const benchmark::State& state)
{
    return static_cast<int>(state.range(0));
}

// The program's side works on this file.
fs::path OursFile(int steps)
{
    return g_previousVersion ? PreviousVersionFile(steps) : DeviceFile(steps);
}

// `work` timed, each run in a transaction rolled back untimed.
template <typename Work>
void RolledBack(benchmark::State& state, Work work)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto batch = std::make_unique<CDbTransaction>(INSPECTION_DATABASE);
        state.ResumeTiming();
        work();
        state.PauseTiming();
        batch.reset();
        state.ResumeTiming();
    }
}

template <typename Work>
void RawRolledBack(benchmark::State& state, Work work)
{
    RawDatabase db(DeviceFile(Steps(state)));
    for (auto _ : state) {
        state.PauseTiming();
        db.Run("BEGIN IMMEDIATE");
        state.ResumeTiming();
        work(db);
        state.PauseTiming();
        db.Run("ROLLBACK");
        state.ResumeTiming();
    }
}

void BM_Merge(benchmark::State& state)
{
    UseInspectionFile(OursFile(Steps(state)));
    CInspectionOverview view;
    RolledBack(state, [&] { view.MergeInspection(TARGET_INSPECTION, STAGED_INSPECTION); });
}

void BM_MergeRaw(benchmark::State& state)
{
    RawRolledBack(state, [](RawDatabase& db) { RawMerge(db, TARGET_INSPECTION, STAGED_INSPECTION); });
}

// Import Inspection of the export file, then the merge of what it staged.
void BM_ImportAndMerge(benchmark::State& state)
{
    UseInspectionFile(OursFile(Steps(state)));
    YesUi yes;
    UiHook* before = SetUiHook(&yes);
    CInspectionOverview view;
    RolledBack(state, [&] {
        ImportInspectionFile();
        CDbValue staged;
        GetConnection(INSPECTION_DATABASE)->QueryValue(L"SELECT MAX(InspectionID) FROM MERGE_Inspection", {}, staged);
        if (!view.MergeInspection(TARGET_INSPECTION, static_cast<int>(staged.AsInteger())))
            state.SkipWithError("the merge failed");
    });
    SetUiHook(before);
}

void BM_ImportAndMergeRaw(benchmark::State& state)
{
    RawRolledBack(
        state, [](RawDatabase& db) { RawMerge(db, TARGET_INSPECTION, static_cast<int>(RawImport(db, ExportFile()))); });
}

void BM_Duplicate(benchmark::State& state)
{
    UseInspectionFile(OursFile(Steps(state)));
    CInspectionTable source;
    source.SelectByID(WORKED_INSPECTION);
    RolledBack(state, [&] {
        source.GetRow(0);
        CProgressDlg progress;
        progress.Create(nullptr);
        ChangeAllOrNothing(INSPECTION_DATABASE, L"The inspection could not be duplicated.",
                           [&] { return DuplicateInspection(source, L"2024-copy", &progress); });
        progress.DestroyWindow();
    });
}

void BM_DuplicateRaw(benchmark::State& state)
{
    RawRolledBack(state, [](RawDatabase& db) { RawDuplicate(db, WORKED_INSPECTION, "2024-copy"); });
}

// The Delete Inspection command on the worked inspection, the row after
// the background inspections in the list.
void BM_Delete(benchmark::State& state)
{
    UseInspectionFile(OursFile(Steps(state)));
    YesUi yes;
    UiHook* before = SetUiHook(&yes);
    {
        CMoravelDoc doc;
        const int row = Steps(state) / BACKGROUND_STEPS_PER_INSPECTION;
        RolledBack(state, [&] { doc.DeleteSelectedInspection(1, row); });
    }
    SetUiHook(before);
}

void BM_DeleteRaw(benchmark::State& state)
{
    RawRolledBack(state, [](RawDatabase& db) { RawDelete(db, WORKED_INSPECTION); });
}

// Delete All Inspections, answered Yes: every inspection with a progress
// window of its own, then a new empty one.
void BM_DeleteAll(benchmark::State& state)
{
    UseInspectionFile(OursFile(Steps(state)));
    YesUi yes;
    UiHook* before = SetUiHook(&yes);
    {
        CMoravelDoc doc;
        RolledBack(state, [&] { doc.OnDeleteAllInspections(); });
    }
    SetUiHook(before);
}

void BM_DeleteAllRaw(benchmark::State& state)
{
    RawRolledBack(state, [](RawDatabase& db) { RawDeleteAll(db); });
}

void BM_SheetNext(benchmark::State& state)
{
    UseInspectionFile(OursFile(Steps(state)));
    CStepTable steps;
    steps.SelectByCategory(WORKED_FIRST_CATEGORY);
    CStepPropertySheet sheet(nullptr);
    sheet.m_nInspectionID = WORKED_INSPECTION;
    sheet.SetSteps(&steps, 0, steps.GetRecordCount());
    MoveBetweenTwoSteps(state, sheet);
}

void BM_SheetNextRaw(benchmark::State& state)
{
    static fs::path inspections, templates;
    inspections = DeviceFile(Steps(state));
    templates = TemplateFile();
    RunRawSheetMoves(
        state, {&inspections,
                WORKED_FIRST_CATEGORY,
                {SHEET_FIRST_STEP, SHEET_FIRST_STEP + 1},
                {{&inspections, "SELECT * FROM Step WHERE StepID = 9000000"},
                 {&templates, "SELECT * FROM MaterialTemplate WHERE StepID = 7000 ORDER BY MaterialOrder"},
                 {&templates, "SELECT Comments.* FROM Comments INNER JOIN StepComment ON Comments.ID ="
                              " StepComment.CommentID WHERE StepComment.StepID = 7000 ORDER BY GroupName, Comments"},
                 {&templates, "SELECT ChoiceName FROM RatingChoices INNER JOIN RatingType ON"
                              " RatingChoices.RatingTypeID = RatingType.ID WHERE RatingType.RatingType = 'Condition'"},
                 {&inspections, "SELECT MaterialVoids FROM Inspection WHERE InspectionID = 900001"},
                 {&templates, "SELECT * FROM StepTemplate WHERE ID = 7000"}}});
}

// The document on the worked inspection, the row after the background ones.
void SelectWorkedInspection(CMoravelDoc& doc, benchmark::State& state)
{
    doc.SelectInspection(Steps(state) / BACKGROUND_STEPS_PER_INSPECTION);
    if (doc.CurrentInspectionID() != WORKED_INSPECTION)
        state.SkipWithError("the worked inspection is not where it should be");
}

// Switching to the category list: the current inspection written, found
// again among all the inspections and written once more.
void BM_CategoryListSwitch(benchmark::State& state)
{
    UseInspectionFile(OursFile(Steps(state)));
    CMoravelDoc doc;
    SelectWorkedInspection(doc, state);
    for (auto _ : state)
        doc.RepositionInspection();
}

void BM_CategoryListSwitchRaw(benchmark::State& state)
{
    sqlite3* db = nullptr;
    sqlite3_open(DeviceFile(Steps(state)).string().c_str(), &db);
    sqlite3_exec(db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    {
        RowRewrite inspection(db, "Inspection", "InspectionID");
        for (auto _ : state) {
            inspection.Run(WORKED_INSPECTION);
            inspection.Run(WORKED_INSPECTION);
        }
    }
    sqlite3_close(db);
}

// A copy of the worked inspection's first category with fresh steps from
// the templates, numbered past every category number in use.
void BM_CategoryCopy(benchmark::State& state)
{
    UseInspectionFile(OursFile(Steps(state)));
    CMoravelDoc doc;
    SelectWorkedInspection(doc, state);
    RolledBack(state, [&] { doc.AddCategoryCopies(0, L"Section copy", 1, 1, L"Section copy"); });
}

void BM_InspectionList(benchmark::State& state)
{
    UseInspectionFile(OursFile(Steps(state)));
    CMoravelDoc doc;
    CInspectionOverview view;
    view.AttachDocument(&doc);
    view.OnActivateView(true);  // the first activation sets the list up
    for (auto _ : state)
        view.OnActivateView(true);
}

void BM_InspectionListRaw(benchmark::State& state)
{
    const fs::path file = DeviceFile(Steps(state));
    RawReads reads({{&file, "SELECT InspectionID, ClientName, DwellingAddress, DwellingCSZ, InspectionNum"
                            " FROM Inspection ORDER BY rowid"}});
    for (auto _ : state)
        benchmark::DoNotOptimize(reads.ReadAll());
}

// The index step on a copy of the large device as the previous version
// left it, each run on a fresh copy.
void BM_IndexStepFirstTime(benchmark::State& state)
{
    const fs::path copy = PreviousVersionFile(LARGE_DEVICE_STEPS).replace_extension(".copy");
    for (auto _ : state) {
        state.PauseTiming();
        fs::copy_file(PreviousVersionFile(LARGE_DEVICE_STEPS), copy, fs::copy_options::overwrite_existing);
        CString error;
        std::shared_ptr<CDbConnection> connection = CDbConnection::Open(copy, error);
        state.ResumeTiming();
        if (!AddIdentifierIndexes(connection, INSPECTION_DATABASE))
            state.SkipWithError("the indexes were not added");
        state.PauseTiming();
        connection.reset();
        state.ResumeTiming();
    }
    state.counters["MB_before"] = static_cast<double>(fs::file_size(PreviousVersionFile(LARGE_DEVICE_STEPS))) / 1e6;
    state.counters["MB_after"] = static_cast<double>(fs::file_size(copy)) / 1e6;
    fs::remove(copy);
}

void BM_IndexStepAfterwards(benchmark::State& state)
{
    CString error;
    std::shared_ptr<CDbConnection> connection = CDbConnection::Open(DeviceFile(LARGE_DEVICE_STEPS), error);
    for (auto _ : state)
        if (!AddIdentifierIndexes(connection, INSPECTION_DATABASE))
            state.SkipWithError("the step failed");
}

void BM_EndOfRun(benchmark::State& state)
{
    const bool changed = state.range(0) != 0;
    const fs::path file = DeviceFile(LARGE_DEVICE_STEPS);
    UseInspectionFile(file);
    const CheckedFingerprints passed = CheckedFingerprintsAtEnd({});
    int run = 0;
    for (auto _ : state) {
        if (changed) {
            state.PauseTiming();
            RunSql(file, "UPDATE Inspection SET InspectionField4 = 'run " + std::to_string(++run) +
                             "' WHERE rowid = (SELECT MIN(rowid) FROM Inspection)");
            state.ResumeTiming();
        }
        if (CheckedFingerprintsAtEnd(passed)[INSPECTION_DATABASE].empty())
            state.SkipWithError("the file did not pass");
    }
    state.SetLabel(changed ? "changed by the run: checked again" : "unchanged: fingerprints only");
}

// The bench program started again with one argument, waited for.
bool SpawnAndWait(const std::string& argument)
{
    char* argv[] = {const_cast<char*>(g_program), const_cast<char*>(argument.c_str()), nullptr};
    pid_t child = 0;
    int status = 0;
    return posix_spawn(&child, g_program, nullptr, nullptr, argv, environ) == 0 &&
           ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Each iteration times one child; untimedBefore, when given, runs first
// outside the timing.
void RunChild(benchmark::State& state, const std::string& argument, const std::string& untimedBefore = {})
{
    for (auto _ : state) {
        if (!untimedBefore.empty()) {
            state.PauseTiming();
            const bool done = SpawnAndWait(untimedBefore);
            state.ResumeTiming();
            if (!done) {
                state.SkipWithError("the child before failed");
                return;
            }
        }
        if (!SpawnAndWait(argument)) {
            state.SkipWithError("the child failed");
            return;
        }
    }
}

void BM_StartUp(benchmark::State& state)
{
    const std::string root = GetDeviceRoot().string();
    if (!SpawnAndWait(kCleanEndChild + root))
        state.SkipWithError("the run before did not end cleanly");
    RunChild(state, kStartUpChild + root);
}

void BM_StartUpAfterOutsideChange(benchmark::State& state)
{
    const std::string root = GetDeviceRoot().string();
    RunChild(state, kStartUpChild + root, kForgetCheckChild + root);
}

void BM_BareWindow(benchmark::State& state)
{
    RunChild(state, kBareWindowChild);
}

// In the child: the program's start-up on the device folder to its first
// window shown; with endRun, the run then ends as the program ends it.
int StartUpChild(int argc, char** argv, const char* root, bool endRun)
{
    QApplication application(argc, argv);
    SetDeviceRoot(root);
    BenchUi ui;
    SetUiHook(&ui);
    CTarnwickApp app;
    if (!app.InitInstance())
        std::_Exit(2);
    if (endRun)
        app.ExitInstance();
    else
        QApplication::processEvents();
    std::_Exit(0);
}

// In the child: no record of a check, as after a change from outside.
int ForgetCheckChild(const char* root)
{
    SetDeviceRoot(root);
    if (!OpenMoravelKey())
        std::_Exit(2);
    WriteCheckedFingerprints({});
    std::_Exit(0);
}

int BareWindowChild(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.resize(640, 480);
    window.show();
    QApplication::processEvents();
    std::_Exit(0);
}

constexpr auto MS = benchmark::kMillisecond;
#define ON_BOTH_DEVICES(bench)                                                                                         \
    BENCHMARK(bench)->Arg(SMALL_DEVICE_STEPS)->Arg(LARGE_DEVICE_STEPS)->Unit(MS)->UseRealTime()
ON_BOTH_DEVICES(BM_Merge);
ON_BOTH_DEVICES(BM_MergeRaw);
ON_BOTH_DEVICES(BM_ImportAndMerge);
ON_BOTH_DEVICES(BM_ImportAndMergeRaw);
ON_BOTH_DEVICES(BM_SheetNext);
ON_BOTH_DEVICES(BM_SheetNextRaw);
ON_BOTH_DEVICES(BM_Duplicate);
ON_BOTH_DEVICES(BM_DuplicateRaw);
ON_BOTH_DEVICES(BM_Delete);
ON_BOTH_DEVICES(BM_DeleteRaw);
ON_BOTH_DEVICES(BM_DeleteAll);
ON_BOTH_DEVICES(BM_DeleteAllRaw);
ON_BOTH_DEVICES(BM_CategoryListSwitch);
ON_BOTH_DEVICES(BM_CategoryListSwitchRaw);
ON_BOTH_DEVICES(BM_CategoryCopy);
ON_BOTH_DEVICES(BM_InspectionList);
ON_BOTH_DEVICES(BM_InspectionListRaw);
BENCHMARK(BM_IndexStepFirstTime)->Iterations(3)->Unit(MS)->UseRealTime();
BENCHMARK(BM_IndexStepAfterwards)->Unit(MS)->UseRealTime();
BENCHMARK(BM_EndOfRun)->Arg(0)->Arg(1)->Unit(MS)->UseRealTime();
BENCHMARK(BM_StartUp)->Unit(MS)->UseRealTime();
BENCHMARK(BM_StartUpAfterOutsideChange)->Unit(MS)->UseRealTime();
BENCHMARK(BM_BareWindow)->Unit(MS)->UseRealTime();

// The ratios of one operation against raw at both sizes, and its growth.
void AddOperation(RatioReporter& reporter, const std::string& label, const std::string& bench, const std::string& aim,
                  bool growthAim)
{
    for (int steps : {SMALL_DEVICE_STEPS, LARGE_DEVICE_STEPS}) {
        const std::string size = "/" + std::to_string(steps);
        reporter.AddRatio(label + ", " + std::to_string(steps) + " steps", bench + size, bench + "Raw" + size, aim);
    }
    reporter.AddRatio(label + ", 200,000 steps against 20,000", bench + "/" + std::to_string(LARGE_DEVICE_STEPS),
                      bench + "/" + std::to_string(SMALL_DEVICE_STEPS), growthAim ? "1.5 or less" : "as it comes");
}

fs::path MakeDevice()
{
    const fs::path root = MakeBenchDevice();
    BuildLargeDevices(root);
    return root;
}

}  // namespace

int main(int argc, char** argv)
{
    g_program = argv[0];
    UseOffscreenPlatform();
    if (argc == 2 && std::strncmp(argv[1], kStartUpChild, std::strlen(kStartUpChild)) == 0)
        return StartUpChild(argc, argv, argv[1] + std::strlen(kStartUpChild), false);
    if (argc == 2 && std::strcmp(argv[1], kBareWindowChild) == 0)
        return BareWindowChild(argc, argv);
    if (argc == 2 && std::strncmp(argv[1], kCleanEndChild, std::strlen(kCleanEndChild)) == 0)
        return StartUpChild(argc, argv, argv[1] + std::strlen(kCleanEndChild), true);
    if (argc == 2 && std::strncmp(argv[1], kForgetCheckChild, std::strlen(kForgetCheckChild)) == 0)
        return ForgetCheckChild(argv[1] + std::strlen(kForgetCheckChild));
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], kPreviousVersion) == 0) {
            g_previousVersion = true;
            for (int j = i; j + 1 < argc; ++j)
                argv[j] = argv[j + 1];
            --argc;
            break;
        }
    BenchUi ui;
    SetUiHook(&ui);
    RatioReporter reporter;
    AddOperation(reporter, "Merge of an imported inspection of 3,000 steps", "BM_Merge", "3 or less", true);
    AddOperation(reporter, "Import and merge of an exported inspection of 3,000 steps, the file read included",
                 "BM_ImportAndMerge", "3 or less", true);
    AddOperation(reporter, "Step sheet moved to the next step", "BM_SheetNext", "2 or less", true);
    AddOperation(reporter, "Duplicate Inspection of 3,000 steps", "BM_Duplicate", "3 or less", true);
    AddOperation(reporter, "Delete Inspection of 3,000 steps", "BM_Delete", "3 or less", true);
    // Delete All deletes every inspection of the device: it grows with them.
    AddOperation(reporter, "Delete All Inspections", "BM_DeleteAll", "3 or less", false);
    AddOperation(reporter, "Inspection list opened", "BM_InspectionList", "3 or less", false);
    // The switch reads the list of inspections again (their row numbers) to
    // find the current one among them, so it grows with the list as opening
    // the list does.
    AddOperation(reporter, "Switch to the category list", "BM_CategoryListSwitch", "3 or less", false);
    reporter.AddRatio("Category copied with fresh steps, 200,000 steps against 20,000",
                      "BM_CategoryCopy/" + std::to_string(LARGE_DEVICE_STEPS),
                      "BM_CategoryCopy/" + std::to_string(SMALL_DEVICE_STEPS), "1.5 or less");
    reporter.AddRatio("Start-up to the first window on the 200,000-step device as the last run left it, against a "
                      "bare window",
                      "BM_StartUp", "BM_BareWindow", "3 or less");
    reporter.AddRatio("Start-up to the first window on the 200,000-step device after a change from outside, against "
                      "a bare window",
                      "BM_StartUpAfterOutsideChange", "BM_BareWindow", "as it comes");
    const int result = RunQtBenchmarks(argc, argv, &MakeDevice, &reporter);
    SetUiHook(nullptr);
    return result;
}
