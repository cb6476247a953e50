// The structure update over both databases.
#include <gtest/gtest.h>

#include "datastore/Connections.h"
#include "datastore/FieldTable.h"
#include "datastore/IdentifierIndexes.h"
#include "datastore/StructureUpgrade.h"
#include "tests/datastore/DataStoreFixture.h"
#include "tests/support/FullDisk.h"
#include "tests/support/ScriptedUi.h"

namespace {

// Records the calls of the update, so tests can check which table was announced last and how many
// steps were completed.
class RecordedProgress : public CStructureProgress {
public:
    void SetStatus(const CString& tableName) override { statuses.push_back(tableName.ToUtf8()); }
    void StepIt() override { ++steps; }

    std::vector<std::string> statuses;
    int steps = 0;
};

class StructureUpgradeTest : public DataStoreTest {
protected:
    // Each test starts from complete schemas and then drops or shortens tables to get the older
    // state it needs.
    void SetUp() override
    {
        LoadSchema(TEMPLATE_DATABASE);
        LoadSchema(INSPECTION_DATABASE);
    }
    std::string Columns(int database, const std::string& table, int from = 0)
    {
        // cid counts columns from 0, so from = 12 lists what follows the first twelve.
        return QueryText(database, "SELECT group_concat(name || ' ' || lower(type), ',') FROM pragma_table_info('" +
                                       table + "') WHERE cid >= " + std::to_string(from));
    }
};

TEST_F(StructureUpgradeTest, ShowsEveryTableInOrderAndEndsAtTheLastStep)
{
    RecordedProgress progress;
    EXPECT_TRUE(UpdateStructure(&progress));
    // The number of steps actually taken has to equal the constant; adding a table to the update
    // means changing both it and the list below.
    EXPECT_EQ(progress.steps, STRUCTURE_UPDATE_STEPS);
    // The order is part of the check. UniqueID appears twice because both databases have a table
    // of that name.
    const std::vector<std::string> expected = {"Inspection",
                                               "Category",
                                               "Step",
                                               "Field",
                                               "CategoryComment",
                                               "CategoryStep",
                                               "CategoryTemplate",
                                               "Comments",
                                               "InspectionType",
                                               "InspectionTypeCategory",
                                               "InspectionTypeComment",
                                               "MaterialComment",
                                               "MaterialTemplate",
                                               "Pickers",
                                               "RatingChoices",
                                               "RatingType",
                                               "StepComment",
                                               "StepTemplate",
                                               "FieldTemplate",
                                               "UniqueID",
                                               "UniqueID",
                                               "ExpandedText"};
    EXPECT_EQ(progress.statuses, expected);
}

TEST_F(StructureUpgradeTest, CreatesAMissingFieldTable)
{
    EXPECT_EQ(CFieldTable().GetCreateTableSQL().ToUtf8(),
              "CREATE TABLE Field (ID integer,CategoryID integer,AssignedValue Text,SequenceNumber integer,"
              "FieldType integer,FieldLabel varchar(80));");
    RunSql(INSPECTION_DATABASE, "DROP TABLE Field");
    EXPECT_TRUE(UpdateStructure());
    EXPECT_EQ(Columns(INSPECTION_DATABASE, "Field"),
              "ID integer,CategoryID integer,AssignedValue text,SequenceNumber integer,FieldType integer,"
              "FieldLabel varchar(80)");
    // Shows that the new text column ignores case, which the list of column types cannot tell.
    RunSql(INSPECTION_DATABASE, "INSERT INTO Field (AssignedValue) VALUES ('Yes')");
    EXPECT_EQ(QueryInteger(INSPECTION_DATABASE, "SELECT COUNT(*) FROM Field WHERE AssignedValue = 'YES'"), 1);
}

TEST_F(StructureUpgradeTest, GivesTheTablesItMakesAndTheOthersTheirIdentifierIndexes)
{
    // Two different situations: dropping Field takes its indexes with it, while Step stays and
    // loses only the two indexes named here. The update has to restore both kinds.
    RunSql(INSPECTION_DATABASE, "DROP TABLE Field; DROP INDEX StepByID; DROP INDEX StepByCategory");
    RunSql(TEMPLATE_DATABASE, "DROP TABLE FieldTemplate; DROP INDEX CommentsByID");
    EXPECT_TRUE(UpdateStructure());
    for (int database : {TEMPLATE_DATABASE, INSPECTION_DATABASE})
        EXPECT_TRUE(MissingIdentifierIndexes(*GetConnection(database), database).empty()) << database;
    // The inner query sorts the names first, so the joined text does not depend on the order in
    // which the indexes were made.
    EXPECT_EQ(QueryText(INSPECTION_DATABASE, "SELECT group_concat(name, ' ') FROM (SELECT name FROM sqlite_master"
                                             " WHERE type = 'index' AND tbl_name IN ('Field', 'Step') ORDER BY name)"),
              "FieldByCategory FieldByID StepByCategory StepByID");
}

TEST_F(StructureUpgradeTest, ExtendsATwelveColumnStepTable)
{
    // The older table has only the first twelve columns. The row put into it must still be there
    // after the missing ones are added.
    RunSql(INSPECTION_DATABASE, "DROP TABLE Step;" + OlderSchemaTable(INSPECTION_DATABASE, "Step", 12) +
                                    "; INSERT INTO Step (StepID, StepTitle) VALUES (1001, 'Roof covering')");
    EXPECT_TRUE(UpdateStructure());
    // The five added columns come in schema order behind the existing twelve.
    EXPECT_EQ(Columns(INSPECTION_DATABASE, "Step", 12),
              "MajorSystem text,StepInfoExists bit,SummaryComment text,BitmapPath text,PictureBefore bit");
    EXPECT_EQ(QueryText(INSPECTION_DATABASE, "SELECT StepTitle FROM Step WHERE StepID = 1001"), "Roof covering");
}

TEST_F(StructureUpgradeTest, CreatesEveryTableOfEmptyDatabasesWithTheirCounters)
{
    // With the counter table gone, the highest identifier in use has to supply the new counter:
    // 1400 gives Inspection=1400.
    RunSql(INSPECTION_DATABASE, "DROP TABLE UniqueID; INSERT INTO Inspection (InspectionID) VALUES (1400)");
    RunSql(TEMPLATE_DATABASE, "DROP TABLE UniqueID; DROP TABLE ExpandedText");
    EXPECT_TRUE(UpdateStructure());
    // The whole table is joined into one text, so this also shows that no other counter row was
    // made.
    EXPECT_EQ(QueryText(INSPECTION_DATABASE, "SELECT group_concat(TableName || '=' || NextID) FROM UniqueID"),
              "Inspection=1400");
    EXPECT_EQ(QueryInteger(TEMPLATE_DATABASE, "SELECT COUNT(*) FROM sqlite_master WHERE name IN "
                                              "('UniqueID', 'ExpandedText')"),
              2);
}

TEST_F(StructureUpgradeTest, AFailedTableRollsBackTheWholeUpdate)
{
    // A Step that is a view can be read but never extended.
    RunSql(INSPECTION_DATABASE, "DROP TABLE Step;" + OlderSchemaTable(INSPECTION_DATABASE, "Step", 12) +
                                    "; ALTER TABLE Step RENAME TO OldStep; CREATE VIEW Step AS SELECT * FROM OldStep;"
                                    "DROP TABLE Field");
    ScriptedUi ui;
    RecordedProgress progress;
    // A table that cannot be extended makes the update return false; the process goes on.
    EXPECT_FALSE(UpdateStructure(&progress));
    // The update stops at the Step table, the first that fails.
    EXPECT_EQ(progress.statuses.back(), "Step");
    // Inspection and Category were completed. Step was announced but failed before its own step
    // was counted.
    EXPECT_EQ(progress.steps, 2);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_NE(ui.Messages()[0].text.Find(L"could not be updated. Nothing was changed."), -1);
    // Field was dropped above and comes after Step in the order of the update, so it must still be
    // missing.
    EXPECT_EQ(QueryInteger(INSPECTION_DATABASE, "SELECT COUNT(*) FROM sqlite_master WHERE name = 'Field'"), 0);
}

TEST_F(StructureUpgradeTest, OnAFullDiskTheUpdateIsWholeOrLeavesBothFilesAsTheyWere)
{
    // Columns to add in both files (a table that cannot be created on a full
    // disk ends the process, as any table that cannot be created does).
    RunSql(INSPECTION_DATABASE, "DROP TABLE Step;" + OlderSchemaTable(INSPECTION_DATABASE, "Step", 12));
    RunSql(TEMPLATE_DATABASE, "DROP TABLE StepTemplate;" + OlderSchemaTable(TEMPLATE_DATABASE, "StepTemplate", 5));
    // Both dumps are taken from the database files themselves and joined, so a change in either
    // file shows up in one comparison.
    const std::string before = DumpDatabase(HostFile(INSPECTION_DATABASE)) + DumpDatabase(HostFile(TEMPLATE_DATABASE));
    ScriptedUi ui;
    long rolledBack = 0;
    // Declared outside the lambdas, so that the check after each run and the ones at the end see
    // the result of the latest run.
    BOOL updated = FALSE;
    SweepFailingWrites(
        [&] { updated = UpdateStructure(); },
        [&](bool failed) {
            // A run in which no write failed has nothing to roll back; its result is checked after
            // the sweep.
            if (!failed)
                return false;
            const std::string after =
                DumpDatabase(HostFile(INSPECTION_DATABASE)) + DumpDatabase(HostFile(TEMPLATE_DATABASE));
            // The two files are committed one after the other, so a failure between the commits
            // can leave the first one changed. In that case the message has to say so.
            if (after != before) {
                // Only a failed commit of the template file, after the inspection file's, keeps a part.
                EXPECT_NE(ui.Messages().back().text.Find(L"the inspection data file was brought up to date"), -1)
                    << ui.Messages().back().text.ToUtf8();
                return false;
            }
            // Counted before the checks because the number of messages is compared with it.
            ++rolledBack;
            EXPECT_FALSE(updated);
            // The same ScriptedUi serves the whole sweep, so messages add up: after the third
            // rolled-back run there must be three.
            EXPECT_EQ(ui.Messages().size(), static_cast<size_t>(rolledBack));  // one message a run
            EXPECT_NE(ui.Messages().back().text.Find(L"Nothing was changed."), -1)
                << ui.Messages().back().text.ToUtf8();
            // True is returned only where both files are as they were, so another run would start
            // from the same state.
            return true;
        });
    // Without this check the test would also pass if no write had ever failed before the update
    // went through.
    EXPECT_GT(rolledBack, 0);
    // When the sweep ended with a partly kept update there is no complete structure to check,
    // hence the condition.
    if (updated) {
        EXPECT_EQ(Columns(INSPECTION_DATABASE, "Step", 12),
                  "MajorSystem text,StepInfoExists bit,SummaryComment text,BitmapPath text,PictureBefore bit");
        // StepTemplate was cut to five columns above, so more than five means that the template
        // file was extended too.
        EXPECT_GT(QueryInteger(TEMPLATE_DATABASE, "SELECT COUNT(*) FROM pragma_table_info('StepTemplate')"), 5);
    }
}

}  // namespace
