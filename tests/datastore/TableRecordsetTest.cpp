// The recordset base: reading, adding, updating and deleting rows by position.
#include <gtest/gtest.h>

#include "tests/datastore/DataStoreFixture.h"
#include "tests/datastore/SampleTable.h"
#include "tests/support/ScriptedUi.h"

namespace {

// Drives the recordset base class through a sample table class, with a new Sample table for each
// test. Rows are mostly put in and checked with plain SQL, so reading and writing are judged apart
// from each other. Open or Execute fetches a result, GetRow copies one row into the bound members
// and makes it current, and Update or Delete then acts on that row. After AddNew, Update inserts
// instead. A second class bound to some of the same columns serves the checks on copying and
// listing columns by name.
class TableRecordsetTest : public DataStoreTest {
protected:
    void SetUp() override { RunSql(INSPECTION_DATABASE, std::string("CREATE TABLE Sample (") + SAMPLE_COLUMNS + ")"); }
    // The values go in by position, so all six must be given: Number comes first, Text fourth and
    // Flag fifth. Text needs its own SQL quotes.
    void Insert(const std::string& values)
    {
        RunSql(INSPECTION_DATABASE, "INSERT INTO Sample VALUES (" + values + ")");
    }
    long long Count() { return QueryInteger(INSPECTION_DATABASE, "SELECT COUNT(*) FROM Sample"); }
};

TEST_F(TableRecordsetTest, NullColumnsReadAsTheEmptyValueOfTheirType)
{
    Insert("NULL, NULL, NULL, NULL, NULL, NULL");
    CSampleTable table;
    // The members start with other values, so a column that GetRow leaves alone can be told from
    // one it clears.
    table.Number = 5;
    table.Width = 5.5;
    table.Text = L"x";
    table.Flag = -1;
    table.Stamp.wYear = 1999;
    ASSERT_TRUE(table.Open());
    table.GetRow(0);
    ASSERT_TRUE(table.HasCurrentRow());
    EXPECT_EQ(table.Number, 0);
    EXPECT_EQ(table.Width, 0.0);
    EXPECT_EQ(table.Text.ToUtf8(), "");
    EXPECT_EQ(table.Flag, 0);
    // A NULL byte column reads as a single zero byte, not as an empty array.
    EXPECT_EQ(table.Bytes, CByteArray(1, 0));
    EXPECT_EQ(table.Stamp.wYear, 1999);  // a NULL date is not converted
}

TEST_F(TableRecordsetTest, BooleansReadMinusOneAndWriteTheirLowSixteenBits)
{
    Insert("1, 0, NULL, '', 1, NULL");
    Insert("2, 0, NULL, '', -1, NULL");
    Insert("3, 0, NULL, '', 5, NULL");
    Insert("4, 0, NULL, '', 0, NULL");
    CSampleTable table;
    // The order ties row i to expected[i]; any stored value but 0 reads as -1, so 5 does too.
    table.m_strSQL = L"SELECT * FROM Sample ORDER BY Number";
    ASSERT_TRUE(table.Open());
    const int expected[] = {-1, -1, -1, 0};
    for (int i = 0; i < 4; ++i) {
        table.GetRow(i);
        EXPECT_EQ(table.Flag, expected[i]) << i;
    }
    table.GetRow(0);
    // The member held -1 after reading, yet 1 is stored as 1: writing does not turn it back into
    // -1.
    table.Flag = 1;
    ASSERT_TRUE(table.Update());
    table.GetRow(1);
    table.Flag = -1;
    ASSERT_TRUE(table.Update());
    EXPECT_EQ(QueryInteger(INSPECTION_DATABASE, "SELECT Flag FROM Sample WHERE Number = 1"), 1);
    // The sixteen bits keep their sign, so -1 is not stored as 65535.
    EXPECT_EQ(QueryInteger(INSPECTION_DATABASE, "SELECT Flag FROM Sample WHERE Number = 2"), -1);
}

TEST_F(TableRecordsetTest, ValuesRoundTripExactly)
{
    CSampleTable table;
    table.AddNew();
    table.Number = -7;
    // 1.28 has no exact binary form, so the equality below holds only if no digits are lost on the
    // way.
    table.Width = 1.28;
    table.Text = L"It's 100% \"done\" \\ naïve Ελλάδα";
    // The leading zero would end the data at once if the bytes were handled as zero-terminated
    // text.
    table.Bytes = {0, 1, 255};
    table.Stamp.wYear = 2023;
    table.Stamp.wMonth = 12;
    table.Stamp.wDay = 31;
    table.Stamp.wHour = 23;
    table.Stamp.wMinute = 59;
    table.Stamp.wSecond = 58;
    ASSERT_TRUE(table.Update());
    // Dates are stored as text with the year first and two digits for each later part, so they
    // also sort in time order.
    EXPECT_EQ(QueryText(INSPECTION_DATABASE, "SELECT Stamp FROM Sample"), "2023-12-31 23:59:58");

    CSampleTable reader;
    ASSERT_TRUE(reader.Open());
    reader.GetRow(0);
    EXPECT_EQ(reader.Number, -7);
    EXPECT_EQ(reader.Width, 1.28);
    EXPECT_EQ(reader.Text, table.Text);
    EXPECT_EQ(reader.Bytes, table.Bytes);
    EXPECT_EQ(reader.Stamp.wDay, 31);
    EXPECT_EQ(reader.Stamp.wSecond, 58);
}

TEST_F(TableRecordsetTest, GetRowPastTheEndKeepsMembersAndLeavesNoRowToWrite)
{
    Insert("1, 0, NULL, 'only', 0, NULL");
    CSampleTable table;
    ASSERT_TRUE(table.Open());
    table.GetRow(0);
    table.AddNew();
    table.Text = L"kept";
    // The result has one row, so position 1 is past its end. The call drops the insert that AddNew
    // began and the current row, but leaves the members alone.
    table.GetRow(1);
    EXPECT_EQ(table.m_bNewRecord, 0);
    EXPECT_FALSE(table.HasCurrentRow());
    EXPECT_EQ(table.Text.ToUtf8(), "kept");
    EXPECT_FALSE(table.Update());
    EXPECT_FALSE(table.Delete());
    // One row, still holding 'only', shows that "kept" was neither inserted nor written over the
    // old row.
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(QueryText(INSPECTION_DATABASE, "SELECT Text FROM Sample"), "only");
}

TEST_F(TableRecordsetTest, AddNewSetsDefaultsAndUpdateAfterItInsertsOnce)
{
    CSampleTable table;
    ASSERT_TRUE(table.Open());
    // These values are set so that AddNew has something to reset; the byte array is the one it
    // keeps.
    table.Number = 9;
    table.Text = L"old";
    table.Bytes = {7};
    table.AddNew();
    EXPECT_EQ(table.Number, 0);
    EXPECT_EQ(table.Text.ToUtf8(), "");
    EXPECT_EQ(table.Bytes, CByteArray{7});  // left as it was
    EXPECT_GE(table.Stamp.wYear, 2024);     // the current time
    table.Text = L"first";
    ASSERT_TRUE(table.Update());
    // A successful insert ends the new-record state and makes the inserted row current. Without
    // that, the second Update below would add a second row.
    EXPECT_EQ(table.m_bNewRecord, 0);
    EXPECT_TRUE(table.HasCurrentRow());
    table.Text = L"second";
    ASSERT_TRUE(table.Update());  // updates the row just added
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(QueryText(INSPECTION_DATABASE, "SELECT Text FROM Sample"), "second");
}

TEST_F(TableRecordsetTest, AWriteByOneObjectIsSeenByAnotherObjectsOpenResult)
{
    Insert("1, 0, NULL, 'a', 0, NULL");
    Insert("2, 0, NULL, 'b', 0, NULL");
    CSampleTable reader;
    ASSERT_TRUE(reader.Open());
    CSampleTable writer;
    // The 2 in braces is bound to the question mark, so the writer holds only the second row, at
    // position 0 of its own result.
    ASSERT_TRUE(writer.Execute(L"SELECT * FROM Sample WHERE Number = ?", {2}));
    writer.GetRow(0);
    writer.Text = L"changed";
    ASSERT_TRUE(writer.Update());
    // The reader's result was opened before the change, so GetRow must fetch the row's present
    // values and not a copy taken by Open.
    reader.GetRow(1);
    EXPECT_EQ(reader.Text.ToUtf8(), "changed");
    reader.Text = L"again";  // and the reader can write the row it holds
    ASSERT_TRUE(reader.Update());
    EXPECT_EQ(QueryText(INSPECTION_DATABASE, "SELECT Text FROM Sample WHERE Number = 2"), "again");
}

TEST_F(TableRecordsetTest, ExecuteLeavesTheObjectsOwnTextForOpen)
{
    for (int i = 1; i <= 3; ++i)
        Insert(std::to_string(i) + ", 0, NULL, 't', 0, NULL");
    CSampleTable table;
    // Numbers 2 and 3 are above 1, hence two records. The statement given to Execute is not kept
    // in m_strSQL.
    ASSERT_TRUE(table.Execute(L"SELECT * FROM Sample WHERE Number > ?", {1}));
    EXPECT_EQ(table.GetRecordCount(), 2);
    EXPECT_TRUE(table.m_strSQL.IsEmpty());
    ASSERT_TRUE(table.Open());
    EXPECT_EQ(table.GetRecordCount(), 3);
    // With m_strSQL empty, Open builds the statement from the table name and leaves it there.
    EXPECT_EQ(table.m_strSQL.ToUtf8(), "SELECT * FROM Sample");
}

TEST_F(TableRecordsetTest, OpenIsFalseOnlyForAMissingTable)
{
    CSampleTable table;
    table.m_strSQL = L"SELECT * FROM Nowhere";
    EXPECT_FALSE(table.Open());
    // A missing table can be told from other failures by this code.
    EXPECT_EQ(table.GetLastResult(), DB_E_NOTABLE);
    EXPECT_EQ(table.GetRecordCount(), 0);
    table.m_strSQL = L"SELECT * FROM Sample WHERE";
    // A statement with a syntax error still gives true and no rows, so only GetLastResult tells it
    // from an empty table.
    EXPECT_TRUE(table.Open());
    EXPECT_EQ(table.GetLastResult(), E_FAIL);
    EXPECT_EQ(table.GetRecordCount(), 0);
    EXPECT_FALSE(table.Execute(L"SELECT * FROM Nowhere"));
}

TEST_F(TableRecordsetTest, DeleteRemovesTheCurrentRow)
{
    Insert("1, 0, NULL, 'a', 0, NULL");
    Insert("2, 0, NULL, 'b', 0, NULL");
    CSampleTable table;
    table.m_strSQL = L"SELECT * FROM Sample ORDER BY Number";
    ASSERT_TRUE(table.Open());
    table.GetRow(0);
    // Delete also takes the row out of the open result: the count falls from 2 to 1 and 'b' moves
    // up to position 0.
    ASSERT_TRUE(table.Delete());
    EXPECT_FALSE(table.Delete());  // no current row any more
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(table.GetRecordCount(), 1);
    table.GetRow(0);
    EXPECT_EQ(table.Text.ToUtf8(), "b");
}

TEST_F(TableRecordsetTest, FailedWritesAreReportedAndReturned)
{
    Insert("1, 0, NULL, 'a', 0, NULL");
    // The triggers abort any update or delete of a Sample row, so the writes fail inside the
    // database and its text must reach the message.
    RunSql(INSPECTION_DATABASE,
           "CREATE TRIGGER NoChange BEFORE UPDATE ON Sample BEGIN SELECT RAISE(ABORT, 'refused by trigger'); END;"
           "CREATE TRIGGER NoDelete BEFORE DELETE ON Sample BEGIN SELECT RAISE(ABORT, 'refused by trigger'); END;");
    ScriptedUi ui;
    CSampleTable table;
    ASSERT_TRUE(table.Open());
    table.GetRow(0);
    table.Text = L"b";
    EXPECT_FALSE(table.Update());
    // Reads the row again so that Delete starts from a current row, whatever the failed Update
    // left behind.
    table.GetRow(0);
    EXPECT_FALSE(table.Delete());
    EXPECT_FALSE(table.Execute(L"DELETE FROM Sample WHERE Number = ?", {1}));
    const auto messages = ui.Messages();
    // Each of the three refused writes gives one message, in the order of the calls.
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_GE(messages[0].text.Find(L"could not be saved in table Sample"), 0);
    EXPECT_GE(messages[0].text.Find(L"refused by trigger"), 0);
    EXPECT_GE(messages[1].text.Find(L"could not be deleted from table Sample"), 0);
    EXPECT_GE(messages[2].text.Find(L"A change to table Sample could not be made"), 0);
    EXPECT_EQ(QueryText(INSPECTION_DATABASE, "SELECT Text FROM Sample"), "a");
}

TEST_F(TableRecordsetTest, UpdatingARowDeletedElsewhereFailsAndSaysSo)
{
    Insert("1, 0, NULL, 'a', 0, NULL");
    ScriptedUi ui;
    CSampleTable table;
    ASSERT_TRUE(table.Open());
    table.GetRow(0);
    // The row goes away behind the object's back. An SQL update that matches no row is no error to
    // the database, so the recordset has to notice it by itself.
    RunSql(INSPECTION_DATABASE, "DELETE FROM Sample");
    table.Text = L"lost?";
    EXPECT_FALSE(table.Update());
    ASSERT_EQ(ui.Messages().size(), 1u);
    // The failed update must not bring the row back as a new one.
    EXPECT_EQ(Count(), 0);
}

TEST_F(TableRecordsetTest, GetPositionCountsFromOne)
{
    Insert("1, 0, NULL, 'a', 0, NULL");
    CSampleTable table;
    ASSERT_TRUE(table.Open());
    // Before a row is read the position is -1. GetRow takes 0 for the first row, while GetPosition
    // then answers 1.
    EXPECT_EQ(table.GetPosition(), -1);
    table.GetRow(0);
    EXPECT_EQ(table.GetPosition(), 1);
}

}  // namespace

namespace {

// A second table class binding some of the sample's columns, in another order
// and letter case, with one of its own.
class CPartialSample : public CTableRecordset {
public:
    // The ordinals are this class's own positions, not those of the sample's columns. Copying
    // therefore has to match by name, and the differing letter case shows that case is ignored.
    CPartialSample() : CTableRecordset(INSPECTION_DATABASE)
    {
        m_strTableName = L"Sample";
        AddBinding(new CColumnBinding(&Text, 0, VT_BSTR, L"TEXT"));
        AddBinding(new CColumnBinding(&Flag, 1, VT_BOOL, L"flag"));
        AddBinding(new CColumnBinding(&Stamp, 2, VT_DATE, L"Stamp"));
        AddBinding(new CColumnBinding(&Own, 3, VT_I4, L"Own"));
        AddBinding(new CColumnBinding(&Bytes, 4, VT_ARRAY_UI1, L"Bytes"));
    }

    CString Text;
    int Flag = 0;
    SYSTEMTIME Stamp;
    // Not zero, so a column left untouched can be told from one that was reset.
    int Own = 5;
    CByteArray Bytes;
};

TEST_F(TableRecordsetTest, CopiesTheColumnsBothBindByNameButThoseLeftOut)
{
    CSampleTable source;
    source.Number = 12;
    source.Text = L"Roof";
    source.Flag = -1;
    source.Stamp.wYear = 2024;
    source.Bytes = {7, 8};

    CPartialSample copy;
    // Neither object is opened; values go from member to member. The lower-case "bytes" leaves out
    // the column bound as "Bytes", so this list ignores case as well.
    copy.CopyColumnsFrom(source, {L"bytes"});
    EXPECT_EQ(copy.Text, L"Roof");
    EXPECT_EQ(copy.Flag, -1);
    EXPECT_EQ(copy.Stamp.wYear, 2024);
    EXPECT_EQ(copy.Own, 5) << "a column the source lacks keeps its value";
    EXPECT_TRUE(copy.Bytes.empty()) << "a column left out keeps its value";

    CSampleTable back;
    back.Width = 2.5;
    // In the other direction, Number and Width have no partner in the copy and keep what they had,
    // 0 and 2.5. Own has no partner here and is passed over.
    back.CopyColumnsFrom(copy, {});
    EXPECT_EQ(back.Text, L"Roof");
    EXPECT_EQ(back.Number, 0);
    EXPECT_EQ(back.Width, 2.5);
}

TEST_F(TableRecordsetTest, ColumnsButListsTheBindingsInPositionOrder)
{
    const CPartialSample table;
    std::vector<CString> names;
    // Positions 2 and 3 are left out despite their letter case, so 0, 1 and 4 remain, with the
    // names spelt as they were bound.
    for (const CColumnBinding* column : table.ColumnsBut({L"stamp", L"OWN"}))
        names.push_back(column->m_strName);
    EXPECT_EQ(names, (std::vector<CString>{L"TEXT", L"flag", L"Bytes"}));
}

}  // namespace
