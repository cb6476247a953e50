// CreateTable and the structure check OpenOrCreate.
#include <gtest/gtest.h>

#include "datastore/Connections.h"
#include "tests/datastore/DataStoreFixture.h"
#include "tests/datastore/SampleTable.h"
#include "tests/support/ScriptedUi.h"

namespace {

class StructureCheckTest : public DataStoreTest {
protected:
    // "name type" of each column, in position order.
    std::string Columns(const std::string& table)
    {
        // The type is put in lower case, so "Long Varbinary" reads back as "long varbinary" here
        // while column names keep their case.
        return QueryText(INSPECTION_DATABASE,
                         "SELECT group_concat(name || ' ' || lower(type), ',') FROM pragma_table_info('" + table +
                             "')");
    }
};

TEST_F(StructureCheckTest, CreateTableTextUsesDeclaredOrGeneratedNames)
{
    EXPECT_EQ(CSampleTable(true).GetCreateTableSQL().ToUtf8(),
              "CREATE TABLE Sample (Number integer,Width double,Stamp datetime,Text varchar(255),Flag bit,"
              "Bytes Long Varbinary);");
    // A generated name is a word for the type followed by the column's position from 0. The
    // generated text type is written "varchar (255)", with a space that the declared one does not
    // have.
    EXPECT_EQ(CSampleTable(false).GetCreateTableSQL().ToUtf8(),
              "CREATE TABLE Sample (Number0 integer,Double1 double,DateTime2 datetime,String3 varchar (255),"
              "YesNo4 bit,Binary5 Long Varbinary);");
}

TEST_F(StructureCheckTest, CreatesAMissingTableWithTextColumnsWithoutCase)
{
    CSampleTable table;
    EXPECT_TRUE(table.OpenOrCreate());
    EXPECT_EQ(Columns("Sample"),
              "Number integer,Width double,Stamp datetime,Text varchar(255),Flag bit,Bytes long varbinary");
    // The table information has no collation in it, so only a query can show that text is compared
    // without case.
    RunSql(INSPECTION_DATABASE, "INSERT INTO Sample (Text) VALUES ('Roof')");
    EXPECT_EQ(QueryInteger(INSPECTION_DATABASE, "SELECT COUNT(*) FROM Sample WHERE Text = 'ROOF'"), 1);
}

TEST_F(StructureCheckTest, AddsMissingTrailingColumnsInOrder)
{
    RunSql(INSPECTION_DATABASE,
           "CREATE TABLE Sample (Number integer, Width double); INSERT INTO Sample VALUES (3, 1.5)");
    // The bindings expect Number0 and Double1, yet the existing Number and Width are accepted and
    // keep their names: existing columns are matched by position and type.
    CSampleTable table(false);
    EXPECT_TRUE(table.OpenOrCreate());
    EXPECT_EQ(Columns("Sample"),
              "Number integer,Width double,DateTime2 datetime,String3 varchar (255),YesNo4 bit,Binary5 long varbinary");
    ASSERT_TRUE(table.Open());
    // Stale values, set on purpose: the old row has NULL in the added columns, and loading it must
    // reset the members to an empty text and 0.
    table.Text = L"x";
    table.Flag = -1;
    table.GetRow(0);
    EXPECT_EQ(table.Number, 3);
    EXPECT_EQ(table.Text.ToUtf8(), "");
    EXPECT_EQ(table.Flag, 0);
}

TEST_F(StructureCheckTest, AColumnThatCannotBeAddedIsReported)
{
    // A view opens like a table, but no column can be added to it.
    RunSql(INSPECTION_DATABASE,
           "CREATE TABLE Base (Number integer, Width double); CREATE VIEW Sample AS SELECT * FROM Base");
    ScriptedUi ui;
    CSampleTable table;
    EXPECT_FALSE(table.OpenOrCreate());
    const auto messages = ui.Messages();
    ASSERT_EQ(messages.size(), 1u);  // the first column that fails ends the check
    // Find gives the position of the text, or -1 when it is absent.
    EXPECT_GE(messages[0].text.Find(L"A change to table Sample could not be made"), 0);
}

using StructureDeathTest = StructureCheckTest;

// The alias keeps the fixture but gives the suite a name ending in DeathTest; GoogleTest runs such
// suites before the others.
TEST_F(StructureDeathTest, AColumnOfTheWrongTypeEndsTheProcess)
{
    RunSql(INSPECTION_DATABASE, "CREATE TABLE Sample (Number integer, Width varchar(20))");
    // The block runs in a child process, so its exit does not end the test run. The last argument
    // is a pattern searched for in what the child writes to standard error. Columns count from 0,
    // so column 1 is Width.
    EXPECT_EXIT(
        {
            ScriptedUi ui;
            CSampleTable table;
            table.OpenOrCreate();
        },
        ::testing::ExitedWithCode(1),
        "Column type mismatch in table: Sample column: 1\nMoravel is unable to recover from this error and will be "
        "terminated.  Please backup your data files and contact support@moravel.example.");
}

class IconTable : public CTableRecordset {
public:
    IconTable() : CTableRecordset(TEMPLATE_DATABASE)
    {
        m_strTableName = L"Options";
        // One byte-array column at position 0. The test below declares it as Text in the file,
        // which makes the types disagree.
        AddBinding(new CColumnBinding(&Icon, 0, VT_ARRAY_UI1, L"ReportIcon", L"Long Varbinary"));
    }
    CByteArray Icon;
};

TEST_F(StructureDeathTest, AMistransferredReportIconGetsTheTemplateFileMessage)
{
    RunSql(TEMPLATE_DATABASE, "CREATE TABLE Options (ReportIcon Text)");
    EXPECT_EXIT(
        {
            ScriptedUi ui;
            IconTable table;
            table.OpenOrCreate();
        },
        ::testing::ExitedWithCode(1), "check the 'ReportIcon' field under the 'Options' table.");
}

TEST_F(StructureDeathTest, ABindingOfAnUnknownTypeEndsTheProcess)
{
    // Position 6 comes right after the sample's own columns 0 to 5, and the message names that
    // number.
    EXPECT_EXIT(
        {
            ScriptedUi ui;
            CSampleTable table;
            table.AddBinding(new CColumnBinding(&table.Number, 6, 99));
            table.OpenOrCreate();
        },
        ::testing::ExitedWithCode(1), "Invalid column type in table: Sample column: 6\n Moravel is unable");
}

TEST_F(StructureDeathTest, AnUnopenableDatabaseEndsTheProcessNamingTheFile)
{
    // 600 bytes of 'x' do not start with the header of an SQLite file, so it exists but cannot be
    // read as a database.
    device.WriteFile("My Documents/Broken.cdb", std::string(600, 'x'));
    // Has to be set before the table object is made, because the constructor alone is expected to
    // end the process.
    g_strTemplatePath = L"\\My Documents\\Broken.cdb";
    EXPECT_EXIT(
        {
            ScriptedUi ui;
            CSampleTable table(true, TEMPLATE_DATABASE);
        },
        ::testing::ExitedWithCode(1), "The data file \\\\My Documents\\\\Broken.cdb cannot be opened");
}

}  // namespace
