// The data files' check before start-up writes to them: a damaged file, one
// without a table the program needs and one made by a newer version are
// named in a message, whether or not they passed an earlier check; what the
// message says of the file's bytes is true, also when the database engine
// applied a journal left beside it; a file whose bytes passed before is not
// read through again.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <functional>

#include "datastore/Connections.h"
#include "datastore/DataFileCheck.h"
#include "tests/datastore/DataStoreFixture.h"
#include "tests/support/DeviceDatabases.h"
#include "tests/support/StatementRecorder.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kTemplateFile = "My Documents/Template_Data.cdb";
constexpr const char* kInspectionFile = "My Documents/Inspection_Data.cdb";

// Public, for the cases' functions.
class DataFileCheckTest : public DataStoreTest {
public:
    using DataStoreTest::RunSql;
    using TempDeviceTest::device;

    // The starter databases in place of the fixture's empty files.
    DataFileCheckTest() { InstallFreshFiles(); }
    // The starter databases in place of the files and any journal beside them.
    void InstallFreshFiles()
    {
        for (int database : {TEMPLATE_DATABASE, INSPECTION_DATABASE})
            for (const char* suffix : {"", "-wal", "-shm", "-journal"})
                fs::remove(HostFile(database).string() + suffix);
        InstallStarterDatabases(device);
    }

    void DamagePages(const char* file) { DamageDatabasePages(device, file); }
    void SetDataVersion(const std::string& version)
    {
        RunSql(TEMPLATE_DATABASE, "UPDATE Options SET DataVersion = '" + version + "'");
    }
    // The check as start-up runs it, nothing read before it kept.
    CString Check(const CheckedFingerprints& passedBefore = {})
    {
        CloseThreadConnections();
        CheckedFingerprints passed;
        const CString problem = CheckDataFiles(passedBefore, passed);
        CloseThreadConnections();
        return problem;
    }

    // The inspection file as a writer left it that was stopped in the
    // middle of an update: the pages it had written, and beside them the
    // rollback journal that holds what they were. The engine puts them back
    // when it opens the file.
    void LeaveRollbackJournal()
    {
        RunSql(INSPECTION_DATABASE,
               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
               "INSERT INTO Step (StepID, Comments) SELECT 5000 + i, printf('%.300c', 'x') FROM n");
        LeaveWriteInProgress(INSPECTION_DATABASE, "",
                             "PRAGMA cache_size = 2; BEGIN; UPDATE Step SET Comments = upper(Comments)", "-journal");
    }
    // The file in write-ahead mode with the last write still in the log
    // beside it, which the engine applies when it opens the file.
    void LeaveWriteAheadLog(const std::string& sql, int database = INSPECTION_DATABASE)
    {
        LeaveWriteInProgress(database, "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0", sql, "-wal");
    }

private:
    // Runs the SQL on the file and, before the connection ends, copies the
    // file and its journal, which then take the place of both.
    void LeaveWriteInProgress(int database, const std::string& setUp, const std::string& sql, const char* journalSuffix)
    {
        const fs::path file = HostFile(database);
        fs::path journal = file;
        journal += journalSuffix;
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        for (const std::string& statement : {setUp, sql})
            ASSERT_EQ(sqlite3_exec(db, statement.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << statement;
        ASSERT_TRUE(fs::exists(journal)) << journal;
        const fs::path savedFile = device.HostPath("saved.cdb");
        const fs::path savedJournal = device.HostPath("saved.cdb-journal");
        fs::copy_file(file, savedFile);
        fs::copy_file(journal, savedJournal);
        sqlite3_close(db);
        fs::remove(journal);
        fs::rename(savedFile, file);
        fs::rename(savedJournal, journal);
    }
};

struct SpoiledFile {
    const char* name;
    std::function<void(DataFileCheckTest&)> spoil;
    const wchar_t* file;  // the handheld path the message names
    const wchar_t* why;   // and what it says of it
};

void PrintTo(const SpoiledFile& spoiled, std::ostream* out)
{
    *out << spoiled.name;
}

const SpoiledFile kSpoiledFiles[] = {
    {"DamagedInspectionFile", [](DataFileCheckTest& t) { t.DamagePages(kInspectionFile); },
     L"\\My Documents\\Inspection_Data.cdb", L"is damaged"},
    {"DamagedTemplateFile", [](DataFileCheckTest& t) { t.DamagePages(kTemplateFile); },
     L"\\My Documents\\Template_Data.cdb", L"is damaged"},
    {"EmptyInspectionFile", [](DataFileCheckTest& t) { t.device.WriteFile(kInspectionFile, ""); },
     L"\\My Documents\\Inspection_Data.cdb", L"has no table Inspection"},
    {"NoStepTable", [](DataFileCheckTest& t) { t.RunSql(INSPECTION_DATABASE, "DROP TABLE Step"); },
     L"\\My Documents\\Inspection_Data.cdb", L"has no table Step"},
    {"NoCounterTable", [](DataFileCheckTest& t) { t.RunSql(INSPECTION_DATABASE, "DROP TABLE UniqueID"); },
     L"\\My Documents\\Inspection_Data.cdb", L"has no table UniqueID"},
    {"OlderWithoutAStagingTable",
     [](DataFileCheckTest& t) {
         t.SetDataVersion("4.0");
         t.RunSql(INSPECTION_DATABASE, "DROP TABLE MERGE_Step");
     },
     L"\\My Documents\\Inspection_Data.cdb", L"has no table MERGE_Step"},
    {"NotADatabase", [](DataFileCheckTest& t) { t.device.WriteFile(kTemplateFile, std::string(8192, 'x')); },
     L"\\My Documents\\Template_Data.cdb", L"cannot be opened"},
    {"NewerVersion", [](DataFileCheckTest& t) { t.SetDataVersion("9.9"); }, L"\\My Documents\\Template_Data.cdb",
     L"made by a newer version of Moravel"},
};

// With true, both files passed a check before they were spoiled, and the
// check is given what passed then.
class SpoiledFileTest : public DataFileCheckTest, public ::testing::WithParamInterface<std::tuple<SpoiledFile, bool>> {
public:
    const SpoiledFile& Spoiled() const { return std::get<0>(GetParam()); }
};

}  // namespace

TEST_P(SpoiledFileTest, IsNamedAndLeftAsItWas)
{
    CheckedFingerprints passedBefore;
    if (std::get<1>(GetParam())) {
        CloseThreadConnections();
        ASSERT_EQ(CheckDataFiles({}, passedBefore), CString());
        ASSERT_FALSE(passedBefore[INSPECTION_DATABASE].empty());
    }
    Spoiled().spoil(*this);
    const std::string templateBytes = device.ReadFile(kTemplateFile);
    const std::string inspectionBytes = device.ReadFile(kInspectionFile);

    const CString problem = Check(passedBefore);
    EXPECT_NE(problem.Find(Spoiled().file), -1) << problem.ToUtf8();
    EXPECT_NE(problem.Find(Spoiled().why), -1) << problem.ToUtf8();
    EXPECT_TRUE(device.ReadFile(kTemplateFile) == templateBytes);
    EXPECT_TRUE(device.ReadFile(kInspectionFile) == inspectionBytes);
}

INSTANTIATE_TEST_SUITE_P(StartUp, SpoiledFileTest,
                         ::testing::Combine(::testing::ValuesIn(kSpoiledFiles), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<SpoiledFile, bool>>& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "AfterAPassedCheck" : "");
                         });

namespace {

struct JournalCase {
    const char* name;
    std::function<void(DataFileCheckTest&)> leave;  // what is beside the file, if anything
    bool changed;                                   // whether opening the file changes its bytes
    const wchar_t* journal;                         // the journal the message names
};

const JournalCase kJournalCases[] = {
    {"NoJournal", [](DataFileCheckTest&) {}, false, nullptr},
    {"RollbackJournal", [](DataFileCheckTest& t) { t.LeaveRollbackJournal(); }, true, L"Inspection_Data.cdb-journal"},
    {"WriteAheadLog", [](DataFileCheckTest& t) { t.LeaveWriteAheadLog("INSERT INTO Step (StepID) VALUES (77)"); }, true,
     L"Inspection_Data.cdb-wal"},
    // A journal of a write that ended: nothing in it to put back.
    {"EmptiedJournal",
     [](DataFileCheckTest& t) {
         t.device.WriteFile("My Documents/Inspection_Data.cdb-journal", std::string(512, '\0'));
     },
     false, nullptr},
};

void PrintTo(const JournalCase& journal, std::ostream* out)
{
    *out << journal.name;
}

class JournalTest : public DataFileCheckTest, public ::testing::WithParamInterface<JournalCase> {};

}  // namespace

// A file without a needed table that the engine changed as it opened it,
// applying the journal found beside it: the message says so and no longer
// that the file is unchanged.
TEST_P(JournalTest, TheMessageSaysWhetherTheEngineChangedTheFile)
{
    RunSql(INSPECTION_DATABASE, "DROP TABLE Field");
    GetParam().leave(*this);
    const std::string before = device.ReadFile(kInspectionFile);

    const CString problem = Check();
    EXPECT_NE(problem.Find(L"has no table Field"), -1) << problem.ToUtf8();
    EXPECT_EQ(device.ReadFile(kInspectionFile) != before, GetParam().changed);
    EXPECT_EQ(problem.Find(L"Moravel has not changed it") == -1, GetParam().changed) << problem.ToUtf8();
    if (GetParam().journal) {
        EXPECT_NE(problem.Find(GetParam().journal), -1) << problem.ToUtf8();
        EXPECT_NE(problem.Find(L"bytes have changed"), -1) << problem.ToUtf8();
    }
}

INSTANTIATE_TEST_SUITE_P(StartUp, JournalTest, ::testing::ValuesIn(kJournalCases),
                         [](const ::testing::TestParamInfo<JournalCase>& info) {
                             return std::string(info.param.name);
                         });

// Files of a newer version that the engine changed as it opened them,
// applying the journal found beside them: the message names the journal of
// each file so changed, and says the files are unchanged only when neither was.
TEST_F(DataFileCheckTest, ANewerVersionMessageNamesTheJournalOfEachFileTheEngineChanged)
{
    const struct {
        const char* name;
        bool templates;
        bool inspections;
    } cases[] = {
        {"neither", false, false}, {"templates", true, false}, {"inspections", false, true}, {"both", true, true}};
    for (const auto& c : cases) {
        InstallFreshFiles();
        if (c.templates)
            LeaveWriteAheadLog("UPDATE Options SET DataVersion = '9.9'", TEMPLATE_DATABASE);
        else
            SetDataVersion("9.9");
        if (c.inspections)
            LeaveWriteAheadLog("INSERT INTO Step (StepID) VALUES (77)");
        const CString problem = Check();
        const std::string said = c.name + std::string(": ") + problem.ToUtf8();
        EXPECT_NE(problem.Find(L"made by a newer version of Moravel"), -1) << said;
        EXPECT_EQ(problem.Find(L"Template_Data.cdb-wal") != -1, c.templates) << said;
        EXPECT_EQ(problem.Find(L"Inspection_Data.cdb-wal") != -1, c.inspections) << said;
        EXPECT_EQ(problem.Find(L"Moravel has not changed them.") != -1, !c.templates && !c.inspections) << said;
    }
}

// A damaged file the engine changed while applying a journal says the same.
TEST_F(DataFileCheckTest, ADamagedFileChangedByItsJournalSaysSo)
{
    LeaveRollbackJournal();
    DamagePages(kInspectionFile);
    const CString problem = Check();
    EXPECT_NE(problem.Find(L"Inspection_Data.cdb is damaged"), -1) << problem.ToUtf8();
    EXPECT_NE(problem.Find(L"Inspection_Data.cdb-journal"), -1) << problem.ToUtf8();
    EXPECT_EQ(problem.Find(L"Moravel has not changed it"), -1) << problem.ToUtf8();
}

TEST_F(DataFileCheckTest, AFileWhoseBytesPassedBeforeIsNotReadThroughAgain)
{
    CheckedFingerprints passed;
    ASSERT_EQ(CheckDataFiles({}, passed), CString());
    EXPECT_EQ(passed[TEMPLATE_DATABASE], GetConnection(TEMPLATE_DATABASE)->FileFingerprint());
    EXPECT_EQ(passed[INSPECTION_DATABASE], GetConnection(INSPECTION_DATABASE)->FileFingerprint());
    StatementRecorder templates(GetConnection(TEMPLATE_DATABASE)->Handle());
    StatementRecorder inspections(GetConnection(INSPECTION_DATABASE)->Handle());
    CheckedFingerprints again;
    EXPECT_EQ(CheckDataFiles(passed, again), CString());
    EXPECT_FALSE(QuickCheckRan(templates, inspections));
    EXPECT_EQ(again, passed);
    EXPECT_EQ(CheckedFingerprintsAtEnd(passed), passed);
    EXPECT_FALSE(QuickCheckRan(templates, inspections));
}

TEST_F(DataFileCheckTest, AtTheEndAChangedFileIsCheckedAgainAndADamagedOneIsNotRecorded)
{
    CheckedFingerprints passed;
    ASSERT_EQ(CheckDataFiles({}, passed), CString());
    RunSql(INSPECTION_DATABASE, "INSERT INTO Step (StepID, StepTitle) VALUES (1001, 'Roof covering')");
    {
        StatementRecorder templates(GetConnection(TEMPLATE_DATABASE)->Handle());
        StatementRecorder inspections(GetConnection(INSPECTION_DATABASE)->Handle());
        const CheckedFingerprints atEnd = CheckedFingerprintsAtEnd(passed);
        EXPECT_TRUE(QuickCheckRan(templates, inspections));
        EXPECT_EQ(atEnd[TEMPLATE_DATABASE], passed[TEMPLATE_DATABASE]);
        EXPECT_EQ(atEnd[INSPECTION_DATABASE], GetConnection(INSPECTION_DATABASE)->FileFingerprint());
        EXPECT_NE(atEnd[INSPECTION_DATABASE], passed[INSPECTION_DATABASE]);
    }
    CloseThreadConnections();
    DamagePages(kInspectionFile);
    const CheckedFingerprints atEnd = CheckedFingerprintsAtEnd(passed);
    EXPECT_EQ(atEnd[TEMPLATE_DATABASE], passed[TEMPLATE_DATABASE]);
    EXPECT_EQ(atEnd[INSPECTION_DATABASE], "");
}

TEST(DataVersionAge, NewerOnlyWhenItsNumbersAreAbove)
{
    const std::pair<const wchar_t*, DataVersionAge> cases[] = {
        {L"5.0", DataVersionAge::Current}, {L"5.00", DataVersionAge::Older},  {L"", DataVersionAge::Older},
        {L"4.0", DataVersionAge::Older},   {L"4.9.9", DataVersionAge::Older}, {L"abc", DataVersionAge::Older},
        {L"9.9a", DataVersionAge::Older},  {L"5.0.1", DataVersionAge::Newer}, {L"5.1", DataVersionAge::Newer},
        {L"9.9", DataVersionAge::Newer},   {L"6", DataVersionAge::Newer},     {L"10.0", DataVersionAge::Newer},
    };
    for (const auto& [version, age] : cases)
        EXPECT_EQ(AgeOfDataVersion(version), age) << CString(version).ToUtf8();
}
