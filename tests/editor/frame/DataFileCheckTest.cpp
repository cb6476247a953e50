// Start-up with data files that fail their check (the check itself is
// tested beside it, in the data store's tests): the message is shown and the
// files are asked for again in the locate dialog, whether or not an earlier
// run recorded them as passing; the record of the files that passed is kept
// between runs; older files are updated and get their indexes.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <functional>

#include "datastore/Connections.h"
#include "datastore/DataFileCheck.h"
#include "datastore/IdentifierIndexes.h"
#include "datastore/OptionsTable.h"
#include "editor/frame/DatabasePaths.h"
#include "editor/frame/MainFrame.h"
#include "editor/frame/TarnwickApp.h"
#include "resources/CommandIds.h"
#include "tests/editor/EditorFixture.h"
#include "tests/support/DeviceDatabases.h"
#include "tests/support/StatementRecorder.h"

namespace fs = std::filesystem;

namespace {

// Paths relative to the test device's root, with forward slashes, as the device helpers take them.
// The program's own paths to the same files use backslashes, as in the locate dialog test.
constexpr const char* kTemplateFile = "My Documents/Template_Data.cdb";
constexpr const char* kInspectionFile = "My Documents/Inspection_Data.cdb";

// Public, for the cases' functions.
class DataFileCheckTest : public EditorTest {
public:
    using EditorTest::RunSql;
    using TempDeviceTest::device;

    void DamagePages(const char* file) { DamageDatabasePages(device, file); }
    // The version is kept in the template file only, yet it decides for both files: "9.9" is
    // refused as newer, "4.0" leads to the update question, and "5.0" is what the fixture starts
    // with. The text goes into the statement as it is, so it must not hold a quote.
    void SetDataVersion(const std::string& version)
    {
        RunSql(TEMPLATE_DATABASE, "UPDATE Options SET DataVersion = '" + version + "'");
    }
    // A run that opens the data files and ends as the program ends.
    void RunAndEnd()
    {
        CTarnwickApp app;
        // A failed ASSERT leaves only this function; the calling test goes on, with its failure
        // already noted.
        ASSERT_TRUE(app.OpenDatabases());
        app.ExitInstance();
    }
    static CheckedFingerprints FingerprintsOfFiles()
    {
        // The tests compare this whole list with ReadCheckedFingerprints, so the order, template
        // file first, must match the one used there.
        return {GetConnection(TEMPLATE_DATABASE)->FileFingerprint(),
                GetConnection(INSPECTION_DATABASE)->FileFingerprint()};
    }
};

// Files the check refuses, of each kind of message.
using SpoiledFile = std::pair<const char*, std::function<void(DataFileCheckTest&)>>;
// The first member becomes part of the test's name, so it may hold only letters, digits and
// underscores. The second spoils the file through the fixture it is given.
const SpoiledFile kSpoiledFiles[] = {
    {"DamagedInspectionFile", [](DataFileCheckTest& t) { t.DamagePages(kInspectionFile); }},
    {"NoStepTable", [](DataFileCheckTest& t) { t.RunSql(INSPECTION_DATABASE, "DROP TABLE Step"); }},
    {"NewerVersion", [](DataFileCheckTest& t) { t.SetDataVersion("9.9"); }},
};

// With true, a run ended cleanly before the file was spoiled.
class SpoiledFileTest : public DataFileCheckTest, public ::testing::WithParamInterface<std::tuple<SpoiledFile, bool>> {
public:
    void Spoil() { std::get<0>(GetParam()).second(*this); }
};

}  // namespace

TEST_P(SpoiledFileTest, IsNamedLeftAsItWasAndAskedForAgain)
{
    if (std::get<1>(GetParam())) {
        RunAndEnd();
    }
    Spoil();
    CloseThreadConnections();  // nothing read before the spoiling is kept
    DiscardOptions();
    CheckedFingerprints unused;
    // The expected message comes from the check itself, run with an empty record so that neither
    // file counts as already passed. The start below must show the same text even when a clean
    // earlier run has recorded the files.
    const CString problem = CheckDataFiles({}, unused);
    ASSERT_FALSE(problem.IsEmpty());
    CloseThreadConnections();
    // The bytes are taken after the spoiling and with the connections closed, so any later
    // difference is the work of the start under test.
    const std::string templateBytes = device.ReadFile(kTemplateFile);
    const std::string inspectionBytes = device.ReadFile(kInspectionFile);
    // Cancelling the locate dialog is what lets OpenDatabases give up; it has to be queued before
    // the start that opens the dialog.
    ui.QueueDialog(PressCancel);

    CTarnwickApp app;
    EXPECT_FALSE(app.OpenDatabases());

    const auto messages = ui.Messages();
    ASSERT_EQ(messages.size(), 1u);  // no update question, nothing else
    EXPECT_EQ(messages[0].text, problem);
    EXPECT_EQ(ui.DialogTitles(), std::vector<CString>{L"Error finding structure"});
    CloseThreadConnections();
    // Compared with == inside EXPECT_TRUE, so a failure does not print two whole database files as
    // EXPECT_EQ would.
    EXPECT_TRUE(device.ReadFile(kTemplateFile) == templateBytes);
    EXPECT_TRUE(device.ReadFile(kInspectionFile) == inspectionBytes);
}

INSTANTIATE_TEST_SUITE_P(StartUp, SpoiledFileTest,
                         ::testing::Combine(::testing::ValuesIn(kSpoiledFiles), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<SpoiledFile, bool>>& info) {
                             // Gives names such as NoStepTable and NoStepTableAfterACleanEnd;
                             // without the ending the two runs of one case would share a name,
                             // which the framework does not accept.
                             return std::string(std::get<0>(info.param).first) +
                                    (std::get<1>(info.param) ? "AfterACleanEnd" : "");
                         });

TEST_F(DataFileCheckTest, AFileLeftAsTheLastRunCheckedItIsNotReadThroughAgain)
{
    EXPECT_EQ(ReadCheckedFingerprints(), CheckedFingerprints{});
    RunAndEnd();
    const CheckedFingerprints recorded = ReadCheckedFingerprints();
    EXPECT_EQ(recorded, FingerprintsOfFiles());
    EXPECT_FALSE(recorded[TEMPLATE_DATABASE].empty());
    EXPECT_FALSE(recorded[INSPECTION_DATABASE].empty());

    // The next start and end read neither file through.
    StatementRecorder templates(GetConnection(TEMPLATE_DATABASE)->Handle());
    // Each recorder is tied to the handle of the connection open now. Closing the thread's
    // connections before the last check below would cut it off from the statements it should see.
    StatementRecorder inspections(GetConnection(INSPECTION_DATABASE)->Handle());
    {
        CTarnwickApp app;
        ASSERT_TRUE(app.OpenDatabases());
        // Asked once after the opening and again after the exit, since the files can be read
        // through at either moment.
        EXPECT_FALSE(QuickCheckRan(templates, inspections));
        app.ExitInstance();
    }
    EXPECT_FALSE(QuickCheckRan(templates, inspections));
    EXPECT_EQ(ReadCheckedFingerprints(), recorded);
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(DataFileCheckTest, AFileChangedDuringTheRunIsCheckedAtItsEnd)
{
    RunAndEnd();
    CTarnwickApp app;
    ASSERT_TRUE(app.OpenDatabases());
    // An ordinary row: the file stays good but its fingerprint no longer fits the record, so the
    // end of the run has to check it again before recording the new one.
    RunSql(INSPECTION_DATABASE, "INSERT INTO Step (StepID, StepTitle) VALUES (1001, 'Roof covering')");
    // Made only after OpenDatabases, so they see just the statements of the exit.
    StatementRecorder templates(GetConnection(TEMPLATE_DATABASE)->Handle());
    StatementRecorder inspections(GetConnection(INSPECTION_DATABASE)->Handle());
    app.ExitInstance();
    EXPECT_TRUE(QuickCheckRan(templates, inspections));
    EXPECT_EQ(ReadCheckedFingerprints(), FingerprintsOfFiles());
}

TEST_F(DataFileCheckTest, AFileDamagedDuringTheRunIsNotRecordedAndIsNamedAtTheNextStart)
{
    RunAndEnd();
    const CheckedFingerprints before = ReadCheckedFingerprints();
    {
        CTarnwickApp app;
        ASSERT_TRUE(app.OpenDatabases());
        CloseThreadConnections();  // the damage comes from outside the program
        DamagePages(kInspectionFile);
        app.ExitInstance();
    }
    const CheckedFingerprints after = ReadCheckedFingerprints();
    // The files are recorded one by one: the untouched template file keeps its entry, while the
    // damaged file's earlier entry is cleared, so the next start cannot take it as passed.
    EXPECT_EQ(after[TEMPLATE_DATABASE], before[TEMPLATE_DATABASE]);
    EXPECT_EQ(after[INSPECTION_DATABASE], "");
    EXPECT_TRUE(ui.Messages().empty());  // the end says nothing; the next start does

    ui.QueueDialog(PressCancel);
    CTarnwickApp app;
    EXPECT_FALSE(app.OpenDatabases());
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_NE(ui.Messages()[0].text.Find(L"Inspection_Data.cdb is damaged"), -1) << ui.Messages()[0].text.ToUtf8();
}

TEST_F(DataFileCheckTest, TheLocateDialogTakesAGoodFileInPlaceOfADamagedOne)
{
    // The copy must be made before the damage. It is the file the dialog names below by its path
    // on the device.
    fs::copy_file(device.HostPath(kInspectionFile), device.HostPath("My Documents/Backup.cdb"));
    DamagePages(kInspectionFile);
    CloseThreadConnections();
    // The function runs when the locate dialog opens, and fills in the path before pressing OK as
    // a user would.
    ui.QueueDialog([](QDialog& dialog) {
        FindControl<QLineEdit>(dialog, 1079)->setText(QStringLiteral("\\My Documents\\Backup.cdb"));
        return PressOk(dialog);
    });
    CTarnwickApp app;
    EXPECT_TRUE(app.OpenDatabases());
    EXPECT_EQ(app.m_strInspectionPath, CString(L"\\My Documents\\Backup.cdb"));
    // The chosen path must reach both the application's member and the global.
    EXPECT_EQ(g_strInspectionPath, CString(L"\\My Documents\\Backup.cdb"));
    // The single message is the one about the damaged file; the file taken in its place raises
    // none.
    EXPECT_EQ(ui.Messages().size(), 1u);
}

TEST_F(DataFileCheckTest, AnOlderFileGetsTheTablesTheUpdateMakes)
{
    SetDataVersion("4.0");
    // A missing table does not get an older file refused when the update creates that table. The
    // file is accepted once the update question is answered with OK.
    RunSql(INSPECTION_DATABASE, "DROP TABLE Field");
    CloseThreadConnections();
    DiscardOptions();
    ui.QueueAnswer(IDOK);
    CTarnwickApp app;
    EXPECT_TRUE(app.OpenDatabases());
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].caption, CString(L"Update Required"));
    EXPECT_TRUE(GetConnection(INSPECTION_DATABASE)->HasTable(L"Field"));
}

TEST_F(DataFileCheckTest, AFileWithoutIdentifierIndexesGetsThemWithoutAWordAndKeepsItsVersion)
{
    // The row is there to show that adding the indexes leaves the data alone: its number and title
    // joined give "1001Roof covering" at the end.
    RunSql(INSPECTION_DATABASE, "INSERT INTO Step (StepID, StepTitle) VALUES (1001, 'Roof covering');"
                                "DROP INDEX StepByID; DROP INDEX CategoryByID");
    RunSql(TEMPLATE_DATABASE, "DROP INDEX StepTemplateByID");
    CloseThreadConnections();
    DiscardOptions();
    CTarnwickApp app;
    EXPECT_TRUE(app.OpenDatabases());
    EXPECT_TRUE(ui.Messages().empty());
    for (int database : {TEMPLATE_DATABASE, INSPECTION_DATABASE})
        EXPECT_TRUE(MissingIdentifierIndexes(*GetConnection(database), database).empty()) << database;
    // Adding indexes is not an update of the data version, so no question is asked and the version
    // stays as it was.
    EXPECT_EQ(QueryText(TEMPLATE_DATABASE, "SELECT DataVersion FROM Options"), "5.0");
    EXPECT_EQ(QueryText(INSPECTION_DATABASE, "SELECT group_concat(StepID || StepTitle) FROM Step"),
              "1001Roof covering");
}

TEST_F(DataFileCheckTest, AFileThatCannotTakeTheIndexesIsUsedWithoutThemAndWithoutAWord)
{
    // SQLite keeps tables and indexes in one set of names, so a table called CategoryByID makes
    // the creation of that index fail. StepByID could still be made, but the count of 0 below
    // shows that one failure leaves out both.
    RunSql(INSPECTION_DATABASE, "DROP INDEX StepByID; DROP INDEX CategoryByID; CREATE TABLE CategoryByID (x integer)");
    CloseThreadConnections();
    DiscardOptions();
    CTarnwickApp app;
    EXPECT_TRUE(app.OpenDatabases());
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_EQ(QueryInteger(INSPECTION_DATABASE, "SELECT COUNT(*) FROM sqlite_master WHERE name = 'StepByID'"), 0);
}

using DataFileCheckDeathTest = DataFileCheckTest;

// The framework runs suites whose name ends in DeathTest before the others.
TEST_F(DataFileCheckDeathTest, FileExitRecordsTheFilesBeforeTheProgramEnds)
{
    // The statement runs in a child process, which the exit command must end with code 0. If
    // InitInstance fails, the block runs to its end without exiting, and that fails the test too.
    EXPECT_EXIT(
        {
            CTarnwickApp app;
            if (app.InitInstance())
                app.GetMainFrame()->OnCommand(cmd::Exit);
        },
        ::testing::ExitedWithCode(0), "");
    // Read in the parent after the child is gone, so the record can only have come through what
    // the child stored before it ended.
    const CheckedFingerprints recorded = ReadCheckedFingerprints();
    EXPECT_EQ(recorded, FingerprintsOfFiles());
    EXPECT_FALSE(recorded[INSPECTION_DATABASE].empty());
}
