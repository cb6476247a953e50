// Keyset results, snapshots and writes through CDbRecordset.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <string>
#include <vector>

#include "platform/database/DbRecordset.h"
#include "platform/database/DbTypes.h"
#include "platform/database/DbWriteFault.h"
#include "tests/platform/database/EngineFixture.h"
#include "tests/support/CaseName.h"

namespace {

// No column is an integer primary key, so rowids are apart from the IDs: steps 100, 101 and 102
// have rowids 1, 2 and 3. Steps 100 and 101 belong to Roof, 102 to Attic, and Yard has none. The
// columns of Step after Comments start as NULL, and Title and Comments compare without case.
const char* const SCHEMA =
    "CREATE TABLE Category (CategoryID integer, Title varchar(255) COLLATE NOCASE, InspectionID integer);"
    "CREATE TABLE Step (StepID integer, CategoryID integer, Comments Text COLLATE NOCASE, Done bit, Width float,"
    " Stamp datetime, Picture Long Varbinary);"
    "CREATE TABLE Link (CategoryID integer, StepID integer);"
    "INSERT INTO Category VALUES (1, 'Roof', 10), (2, 'Attic', 10), (3, 'Yard', 11);"
    "INSERT INTO Step (StepID, CategoryID, Comments) VALUES (100, 1, 'a'), (101, 1, 'b'), (102, 2, 'c');"
    "INSERT INTO Link VALUES (1, 100), (1, 101), (2, 102);";

// Gives each test a new file filled from SCHEMA. Results opened on the shared connection see each
// other's uncommitted writes; tests that need an outside writer open a second connection or a
// plain SQLite handle.
class RecordsetTest : public EngineTest {
protected:
    void SetUp() override { connection = OpenWith(SCHEMA); }

    CString TextAt(CDbRecordset& result, int row, int column)
    {
        std::vector<CDbValue> values;
        return result.ReadRow(row, values) ? values[static_cast<size_t>(column)].AsText() : CString(L"<none>");
    }

    std::shared_ptr<CDbConnection> connection;
};

// The open fixes which rows the result has, while their values are read later. Step 101 is changed
// through a second result and must show the new text at position 1, and the added step 103 must
// not appear although it matches the query.
TEST_F(RecordsetTest, KeysetReadsCurrentValuesOfItsRows)
{
    CDbRecordset steps(connection);
    ASSERT_EQ(steps.Open(L"SELECT * FROM Step WHERE CategoryID = ? ORDER BY StepID", {1}), S_OK);
    ASSERT_TRUE(steps.IsUpdatable());
    ASSERT_EQ(steps.GetRecordCount(), 2);

    CDbRecordset other(connection);
    ASSERT_EQ(other.Open(L"SELECT * FROM Step WHERE StepID = ?", {101}), S_OK);
    ASSERT_TRUE(other.UpdateRow(0, {2}, {CDbValue(L"changed")}));
    // A row added since the open is not in the result; a changed one shows its new value.
    ASSERT_EQ(connection->Run(L"INSERT INTO Step (StepID, CategoryID) VALUES (103, 1)"), S_OK);
    EXPECT_EQ(steps.GetRecordCount(), 2);
    EXPECT_EQ(TextAt(steps, 1, 2).ToUtf8(), "changed");
}

TEST_F(RecordsetTest, RowsOpenedByTheirRowidsStandInTheOrderGivenAndCanBeWritten)
{
    // Category rowids: Roof 1, Attic 2, Yard 3.
    CDbRecordset categories(connection);
    // Rowid 3 before 1, so a result sorted by rowid would fail the checks on the names below.
    ASSERT_EQ(categories.OpenRows(L"Category", {3, 1}), S_OK);
    ASSERT_TRUE(categories.IsUpdatable());
    ASSERT_EQ(categories.GetRecordCount(), 2);
    EXPECT_EQ(TextAt(categories, 0, 1).ToUtf8(), "Yard");
    EXPECT_EQ(TextAt(categories, 1, 1).ToUtf8(), "Roof");
    // Position 1 is Roof, so the write must go by the rowid held at that position, not by the
    // position itself.
    ASSERT_TRUE(categories.UpdateRow(1, {1}, {CDbValue(L"Roof covering")}));
    CDbRecordset check(connection);
    ASSERT_EQ(check.Open(L"SELECT * FROM Category WHERE CategoryID = 1"), S_OK);
    EXPECT_EQ(TextAt(check, 0, 1).ToUtf8(), "Roof covering");

    EXPECT_TRUE(FAILED(categories.OpenRows(L"NoSuchTable", {1})));
    // The failed open also closes the result that was open before it.
    EXPECT_FALSE(categories.IsOpen());
}

// Steps 201 to 240 stand at positions 0 to 39. After eight reads in order the rows that follow may
// already be in memory; then step 209 at position 8 is changed and step 210 at position 9 deleted,
// and both must be seen on the next read.
TEST_F(RecordsetTest, RowsReadAheadAreReadAgainAfterAnyWrite)
{
    ASSERT_EQ(connection->Run(L"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40) "
                              L"INSERT INTO Step (StepID, Comments) SELECT 200 + i, 'old' FROM n"),
              S_OK);
    CString error;
    auto otherThreads = CDbConnection::Open(File(), error);  // as another thread's connection
    ASSERT_TRUE(otherThreads);
    // The first round writes through the reading connection, the second through another connection
    // of this process; both must make the rows held in memory stale.
    for (const bool sameConnection : {true, false}) {
        CDbRecordset steps(connection);
        ASSERT_EQ(steps.Open(L"SELECT * FROM Step WHERE StepID > 200 ORDER BY StepID"), S_OK);
        ASSERT_EQ(steps.GetRecordCount(), 40);
        for (int i = 0; i < 8; ++i)
            ASSERT_EQ(TextAt(steps, i, 2).ToUtf8(), "old");  // reading in order reads ahead
        CDbRecordset writer(sameConnection ? connection : otherThreads);
        // Two rows in stored order: 209 is row 0 and 210 is row 1.
        ASSERT_EQ(writer.Open(L"SELECT * FROM Step WHERE StepID IN (209, 210)"), S_OK);
        ASSERT_TRUE(writer.UpdateRow(0, {2}, {CDbValue(L"new")}));
        ASSERT_TRUE(writer.DeleteRow(1));
        EXPECT_EQ(TextAt(steps, 8, 2).ToUtf8(), "new") << sameConnection;
        EXPECT_EQ(TextAt(steps, 9, 2).ToUtf8(), "<none>") << sameConnection;
        EXPECT_EQ(TextAt(steps, 10, 2).ToUtf8(), "old");
        // Puts both rows back for the second round. Step 210 gets a new rowid, but ordering by
        // StepID returns it to position 9.
        ASSERT_EQ(connection->Run(L"UPDATE Step SET Comments = 'old' WHERE StepID = 209"), S_OK);
        ASSERT_EQ(connection->Run(L"INSERT INTO Step (StepID, Comments) VALUES (210, 'old')"), S_OK);
    }
}

// Rows 200 + 1 .. 200 + count with Comments "old".
void AddOldSteps(CDbConnection& connection, int count)
{
    // The recursion starts at 1 and goes on while i < count, so a count below 1 would still add
    // step 201. A failed assert leaves this helper only, not the test that called it.
    ASSERT_EQ(connection.Run(L"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                             L"INSERT INTO Step (StepID, Comments) SELECT 200 + i, 'old' FROM n",
                             {count}),
              S_OK);
}

// The forward walk expects "old" and writes "forth"; the backward walk expects "forth" and writes
// "back". A row served from memory after its write, or a write that landed on a neighbour, would
// show the wrong word.
TEST_F(RecordsetTest, WritingEachRowWhileWalkingReadsEveryRowsCurrentValues)
{
    AddOldSteps(*connection, 150);
    for (const bool backwards : {false, true}) {
        const CString value = backwards ? L"back" : L"forth";
        CDbRecordset steps(connection);
        ASSERT_EQ(steps.Open(L"SELECT * FROM Step WHERE StepID > 200 ORDER BY StepID"), S_OK);
        const int count = steps.GetRecordCount();
        for (int n = 0; n < count; ++n) {
            // With 150 rows the backward walk starts at 149 and ends at 0.
            const int i = backwards ? count - 1 - n : n;
            ASSERT_EQ(TextAt(steps, i, 2), backwards ? CString(L"forth") : CString(L"old")) << i;
            ASSERT_TRUE(steps.UpdateRow(i, {2}, {CDbValue(value)}));
            EXPECT_EQ(TextAt(steps, i, 2), value) << i;  // the written row is read again
        }
        // Read once more after the whole walk, in case a later write disturbed an earlier row.
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(TextAt(steps, i, 2), value) << i;
    }
}

TEST_F(RecordsetTest, AWriteThatChangesOtherRowsTooDropsWhatWasReadAhead)
{
    AddOldSteps(*connection, 20);
    // Fires on updates of Done alone, so the trigger's own update of Comments does not set it off
    // again.
    ASSERT_EQ(connection->Run(L"CREATE TRIGGER NextToo AFTER UPDATE OF Done ON Step "
                              L"BEGIN UPDATE Step SET Comments = 'touched' WHERE StepID = NEW.StepID + 1; END"),
              S_OK);
    CDbRecordset steps(connection);
    ASSERT_EQ(steps.Open(L"SELECT * FROM Step WHERE StepID > 200 ORDER BY StepID"), S_OK);
    for (int i = 0; i < 8; ++i)
        ASSERT_EQ(TextAt(steps, i, 2).ToUtf8(), "old");
    // Position 2 is step 203, so the trigger changes step 204 at position 3. The recordset wrote
    // one row itself and must still notice that a second one changed.
    ASSERT_TRUE(steps.UpdateRow(2, {3}, {CDbValue(-1)}));
    EXPECT_EQ(TextAt(steps, 3, 2).ToUtf8(), "touched");
    EXPECT_EQ(TextAt(steps, 4, 2).ToUtf8(), "old");
}

// Counts the statements that fetch rows of a result by their rowids.
class FetchCounter {
public:
    explicit FetchCounter(CDbConnection& connection) : m_db(connection.Handle())
    {
        // SQLite keeps one trace callback per connection, so a second tracer on the same
        // connection would replace this one. The callback gets `this`, so the counter must stay
        // where it is while it is registered.
        sqlite3_trace_v2(m_db, SQLITE_TRACE_STMT, &Note, this);
    }
    // Takes the callback off; otherwise the connection would go on calling it with a pointer to a
    // counter that is gone.
    ~FetchCounter() { sqlite3_trace_v2(m_db, 0, nullptr, nullptr); }
    int fetches = 0;

private:
    static int Note(unsigned, void* self, void* statement, void*)
    {
        // For this kind of event the third argument is the prepared statement. sqlite3_sql gives
        // its text with the parameters still unfilled.
        const std::string sql = sqlite3_sql(static_cast<sqlite3_stmt*>(statement));
        // These words must keep in step with the SQL the recordset fetches rows with; a fetch
        // worded otherwise is not counted.
        if (sql.find("rowid IN") != std::string::npos || sql.find("rowid BETWEEN") != std::string::npos)
            ++static_cast<FetchCounter*>(self)->fetches;
        return 0;
    }
    sqlite3* m_db;
};

// Each read is followed by an insert into the same table. If an insert dropped the rows read
// ahead, nearly each of the 40 reads would need a fetch of its own, far above the limit of 8.
TEST_F(RecordsetTest, RowsAddedElsewhereKeepWhatWasReadAhead)
{
    AddOldSteps(*connection, 40);
    CDbRecordset steps(connection);
    ASSERT_EQ(steps.Open(L"SELECT * FROM Step WHERE StepID > 200 ORDER BY StepID"), S_OK);
    CDbRecordset copies(connection);
    // No step has ID 0, so this is an empty result on Step that serves only to take the inserts.
    ASSERT_EQ(copies.Open(L"SELECT * FROM Step WHERE StepID = 0"), S_OK);
    FetchCounter counter(*connection);
    for (int i = 0; i < 40; ++i) {
        ASSERT_EQ(TextAt(steps, i, 2).ToUtf8(), "old") << i;
        // Fields 0 and 2 are StepID and Comments. The new IDs from 1000 up match the query of
        // `steps`, but its rows were fixed at the open. InsertRow returns the row's position, or a
        // negative number on failure.
        ASSERT_GE(copies.InsertRow(L"Step", {0, 2}, {CDbValue(1000 + i), CDbValue(L"copy")}), 0);
    }
    // Read ahead in growing batches, as without the copies.
    EXPECT_LE(counter.fetches, 8);
}

TEST_F(RecordsetTest, ARowAddedWithATriggerThatChangesOthersDropsWhatWasReadAhead)
{
    AddOldSteps(*connection, 20);
    // Here the insert itself changes an existing row, so unlike a plain insert it must not leave
    // the rows read ahead in use.
    ASSERT_EQ(connection->Run(L"CREATE TRIGGER Touch AFTER INSERT ON Step "
                              L"BEGIN UPDATE Step SET Comments = 'touched' WHERE StepID = 205; END"),
              S_OK);
    CDbRecordset steps(connection);
    ASSERT_EQ(steps.Open(L"SELECT * FROM Step WHERE StepID > 200 ORDER BY StepID"), S_OK);
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(TextAt(steps, i, 2).ToUtf8(), "old");
    CDbRecordset copies(connection);
    ASSERT_EQ(copies.Open(L"SELECT * FROM Step WHERE StepID = 0"), S_OK);
    ASSERT_GE(copies.InsertRow(L"Step", {0}, {CDbValue(1000)}), 0);
    // Step 205 stands at position 4, past the three rows read so far, so it may have been fetched
    // before the trigger ran.
    EXPECT_EQ(TextAt(steps, 4, 2).ToUtf8(), "touched");
}

// Takes the texts from front to back as the reference, then reads the same rows in other orders
// and compares by position. Sorting by Comments puts "step 10" before "step 3", so neighbours in
// the result are not neighbours in the table.
TEST_F(RecordsetTest, RowsReadInAnyOrderGiveTheirOwnValues)
{
    ASSERT_EQ(connection->Run(L"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
                              L"INSERT INTO Step (StepID, Comments) SELECT 1000 + i, 'step ' || i FROM n"),
              S_OK);
    // Every third row gone: the rows are no longer stored side by side.
    ASSERT_EQ(connection->Run(L"DELETE FROM Step WHERE StepID > 1000 AND StepID % 3 = 0"), S_OK);
    CDbRecordset steps(connection);
    ASSERT_EQ(steps.Open(L"SELECT * FROM Step WHERE StepID > 1000 ORDER BY Comments"), S_OK);
    const int count = steps.GetRecordCount();
    std::vector<CString> inOrder;
    for (int i = 0; i < count; ++i)
        inOrder.push_back(TextAt(steps, i, 2));
    // Backwards, in long strides, and by hand: small steps around a point, jumps to both ends, and
    // one row twice in a row.
    const std::vector<std::vector<int>> orders = {
        [&] {
            std::vector<int> rows;
            for (int i = count - 1; i >= 0; --i)
                rows.push_back(i);
            return rows;
        }(),
        [&] {
            std::vector<int> rows;
            // Deleting a third of 300 rows leaves 200, which shares no factor with 37, so the
            // strides 0, 37, 74, 111, 148, 185, 22 and so on visit each row once.
            for (int i = 0; i < count; ++i)
                rows.push_back(i * 37 % count);
            return rows;
        }(),
        {5, 4, 6, 3, 7, 2, 100, 99, 101, 0, count - 1, count - 2, 50, 50, 51},
    };
    for (const std::vector<int>& order : orders) {
        // A new result for each order, so no rows held from the order before can help or hinder.
        CDbRecordset again(connection);
        ASSERT_EQ(again.Open(L"SELECT * FROM Step WHERE StepID > 1000 ORDER BY Comments"), S_OK);
        for (const int row : order)
            ASSERT_EQ(TextAt(again, row, 2), inOrder[static_cast<size_t>(row)]) << row;
    }
}

// Row i's Picture (a column that keeps each value's kind): by i % 6 a long text, a short one with a letter past
// ASCII, NULL, an integer, a real or a blob, so that each read-ahead row
// takes a value of another kind, or of another length, than the row read
// before into its place.
TEST_F(RecordsetTest, RowsReadAheadTakeEachRowsOwnValueWhateverStoodBefore)
{
    // The recursion runs from 0 to 299, so StepID - 1000 is the row's position as well as the i
    // that decides its kind.
    ASSERT_EQ(connection->Run(L"WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 299) "
                              L"INSERT INTO Step (StepID, Picture) SELECT 1000 + i, CASE i % 6"
                              L" WHEN 0 THEN 'a long comment about row ' || i WHEN 1 THEN 'r\u00e9' || i"
                              L" WHEN 2 THEN NULL WHEN 3 THEN i WHEN 4 THEN i + 0.5 ELSE CAST('b' || i AS BLOB) END"
                              L" FROM n"),
              S_OK);
    // Checks the kind as well as the value, since a number left as text could still read as the
    // right number.
    const auto check = [](const CDbValue& value, int i) {
        const std::wstring n = std::to_wstring(i);
        switch (i % 6) {
        case 0:
            return value.IsText() && value.AsText().str() == L"a long comment about row " + n;
        case 1:
            return value.IsText() && value.AsText().str() == L"r\u00e9" + n;
        case 2:
            return value.IsNull();
        case 3:
            return value.IsInteger() && value.AsInteger() == i;
        case 4:
            // Adding a half to these small numbers is exact in binary, so == is enough.
            return value.IsReal() && value.AsReal() == i + 0.5;
        default:
            return value.IsBlob() && value.AsText().str() == L"b" + n;
        }
    };
    std::vector<int> order;
    for (int i = 0; i < 300; ++i)
        order.push_back(i);
    for (int i = 299; i >= 0; --i)
        order.push_back(i);
    // 7 and 300 share no factor, so this part too visits each row once: 0, 7, 14 and on to 294,
    // then 1.
    for (int i = 0; i < 300; ++i)
        order.push_back(i * 7 % 300);
    // One result serves all 900 reads, so that rows keep landing in places that held other values;
    // a new result per order would lose that.
    CDbRecordset steps(connection);
    ASSERT_EQ(steps.Open(L"SELECT * FROM Step WHERE StepID >= 1000 ORDER BY StepID"), S_OK);
    for (const int row : order) {
        // This form returns a pointer to the row's values, null when there is no row; the values
        // are used before the next read.
        const std::vector<CDbValue>* values = steps.ReadRow(row);
        ASSERT_TRUE(values) << row;
        // Column 6 is Picture.
        EXPECT_TRUE(check((*values)[6], row)) << row;
    }
}

// Step 100 is now linked to category 1 three times and step 101 once, so one rowid stands at
// positions 0, 1 and 2. A fetch by rowid gives such a row once, and the result must fill all three
// positions from it.
TEST_F(RecordsetTest, RowsOfAJoinStandAtEachOfTheirPositions)
{
    ASSERT_EQ(connection->Run(L"INSERT INTO Link VALUES (1, 100), (1, 100)"), S_OK);
    CDbRecordset steps(connection);
    ASSERT_EQ(steps.Open(L"SELECT Step.* FROM Step INNER JOIN Link ON Step.StepID = Link.StepID "
                         L"WHERE Link.CategoryID = 1 ORDER BY Step.StepID"),
              S_OK);
    ASSERT_EQ(steps.GetRecordCount(), 4);
    const char* expected[] = {"a", "a", "a", "b"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(TextAt(steps, i, 2).ToUtf8(), expected[i]) << i;
}

// With no row to look at, the types can come only from the column declarations: Text gives long
// text, bit a boolean, float a double and datetime a date.
TEST_F(RecordsetTest, FieldTypesComeFromDeclaredTypesOnAnEmptyResult)
{
    CDbRecordset steps(connection);
    ASSERT_EQ(steps.Open(L"SELECT * FROM Step WHERE StepID = -1"), S_OK);
    EXPECT_EQ(steps.GetRecordCount(), 0);
    ASSERT_EQ(steps.GetFieldCount(), 7);
    const int expected[] = {DB_TYPE_INTEGER, DB_TYPE_INTEGER, DB_TYPE_LONG_TEXT,  DB_TYPE_BOOLEAN,
                            DB_TYPE_DOUBLE,  DB_TYPE_DATE,    DB_TYPE_LONG_BINARY};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(steps.GetFieldType(i), expected[i]) << i;
}

// Roof joins two steps and Attic one, so the three rows are Roof, Roof, Attic. Since the fields
// are those of Category alone, each row still leads back to one stored row and can be written.
TEST_F(RecordsetTest, LeftNestedJoinIsAKeysetOfItsTable)
{
    CDbRecordset categories(connection);
    ASSERT_EQ(categories.Open(L"SELECT Category.* FROM (Step INNER JOIN Category ON Step.CategoryID = "
                              L"Category.CategoryID) WHERE Category.InspectionID = ? ORDER BY Category.CategoryID",
                              {10}),
              S_OK);
    ASSERT_TRUE(categories.IsUpdatable());
    EXPECT_EQ(categories.GetSourceTable().ToUtf8(), "Category");
    ASSERT_EQ(categories.GetRecordCount(), 3);  // one row per step
    EXPECT_EQ(categories.GetFieldCount(), 3);
    EXPECT_EQ(TextAt(categories, 1, 1).ToUtf8(), "Roof");
    // Position 2 is Attic, category 2, whose title is then read straight from the table.
    ASSERT_TRUE(categories.UpdateRow(2, {1}, {CDbValue(L"Loft")}));
    CDbValue title;
    ASSERT_EQ(connection->QueryValue(L"SELECT Title FROM Category WHERE CategoryID = 2", {}, title), S_OK);
    EXPECT_EQ(title.AsText().ToUtf8(), "Loft");
}

// The query gives its two rows for reading, but it is not taken as a keyset, so both the update
// and the delete must be refused.
TEST_F(RecordsetTest, RightNestedJoinIsAReadOnlySnapshot)
{
    CDbRecordset steps(connection);
    ASSERT_EQ(steps.Open(L"SELECT Step.* FROM Category INNER JOIN (Step INNER JOIN Link ON Step.StepID = Link.StepID) "
                         L"ON Link.CategoryID = Category.CategoryID WHERE Category.CategoryID = ?",
                         {1}),
              S_OK);
    EXPECT_FALSE(steps.IsUpdatable());
    EXPECT_EQ(steps.GetRecordCount(), 2);
    EXPECT_FALSE(steps.UpdateRow(0, {2}, {CDbValue(L"x")}));
    EXPECT_FALSE(steps.DeleteRow(0));
}

TEST_F(RecordsetTest, InsertJoinsTheResultAndDeleteLeavesIt)
{
    CDbRecordset steps(connection);
    ASSERT_EQ(steps.Open(L"SELECT * FROM Step WHERE CategoryID = 2"), S_OK);
    const int row = steps.InsertRow(L"Step", {0, 1, 2}, {CDbValue(200), CDbValue(2), CDbValue(L"new")});
    // The result held only step 102 at position 0, so the new row is appended at position 1.
    ASSERT_EQ(row, 1);
    EXPECT_EQ(TextAt(steps, 1, 2).ToUtf8(), "new");
    ASSERT_TRUE(steps.DeleteRow(0));
    EXPECT_EQ(steps.GetRecordCount(), 1);
    // Deleting position 0 closes the gap, and the added row moves down from 1 to 0.
    EXPECT_EQ(TextAt(steps, 0, 2).ToUtf8(), "new");
    CDbValue count;
    ASSERT_EQ(connection->QueryValue(L"SELECT COUNT(*) FROM Step WHERE CategoryID = 2", {}, count), S_OK);
    EXPECT_EQ(count.AsInteger(), 1);
}

TEST_F(RecordsetTest, InsertIntoAnotherTableMakesTheResultThatTable)
{
    CDbRecordset result(connection);
    // A count has no stored row behind it, so this result starts out with nothing that could be
    // updated.
    ASSERT_EQ(result.Open(L"SELECT COUNT(*) FROM Step"), S_OK);
    // The insert replaces the count with a result on Category that holds the new row alone, hence
    // position 0 and one record, not the four rows of the table.
    ASSERT_EQ(result.InsertRow(L"Category", {0, 1}, {CDbValue(4), CDbValue(L"Garage")}), 0);
    EXPECT_TRUE(result.IsUpdatable());
    EXPECT_EQ(result.GetRecordCount(), 1);
    EXPECT_EQ(TextAt(result, 0, 1).ToUtf8(), "Garage");
}

// The deleted row keeps its position and reads as missing, so the rows behind it do not move:
// position 1 still gives step 101.
TEST_F(RecordsetTest, ARowDeletedElsewhereReadsAsNone)
{
    CDbRecordset steps(connection);
    ASSERT_EQ(steps.Open(L"SELECT * FROM Step ORDER BY StepID"), S_OK);
    ASSERT_EQ(connection->Run(L"DELETE FROM Step WHERE StepID = 100"), S_OK);
    std::vector<CDbValue> values;
    EXPECT_FALSE(steps.ReadRow(0, values));
    EXPECT_TRUE(values.empty());
    EXPECT_FALSE(steps.UpdateRow(0, {2}, {CDbValue(L"x")}));
    EXPECT_TRUE(steps.ReadRow(1, values));
    // Three rows were opened, so position 3 is past the end and is refused, not an error in the
    // test's own indexing.
    EXPECT_FALSE(steps.ReadRow(3, values));
}

// A save that changes nothing leaves the file alone, indexed columns too
// (the engine would rewrite their index entries); a change of letter case
// alone is a change.
TEST_F(RecordsetTest, AnUpdateToTheStoredValuesWritesNothing)
{
    ASSERT_EQ(connection->Run(L"CREATE INDEX StepByID ON Step (StepID)"), S_OK);
    CDbRecordset steps(connection);
    ASSERT_EQ(steps.Open(L"SELECT * FROM Step ORDER BY StepID"), S_OK);
    const std::vector<int> fields = {0, 1, 2, 3};
    // Sets the write count back to zero, so what the setup wrote is not counted against the save.
    DbWriteFault::Clear();
    EXPECT_TRUE(steps.UpdateRow(0, fields, {CDbValue(100), CDbValue(1), CDbValue(L"a"), CDbValue()}));
    EXPECT_EQ(DbWriteFault::WritesCounted(), 0);

    // Under the column's own collation "a" and "A" are equal, so the comparison that decides
    // whether to write must not use it.
    EXPECT_TRUE(steps.UpdateRow(0, fields, {CDbValue(100), CDbValue(1), CDbValue(L"A"), CDbValue()}));
    EXPECT_GT(DbWriteFault::WritesCounted(), 0);
    EXPECT_EQ(TextAt(steps, 0, 2).ToUtf8(), "A");
    EXPECT_TRUE(steps.UpdateRow(0, {3}, {CDbValue(-1)}));
    EXPECT_EQ(TextAt(steps, 0, 3).ToUtf8(), "-1");

    ASSERT_EQ(connection->Run(L"DELETE FROM Step WHERE StepID = 101"), S_OK);
    // The values are those step 101 had when it was stored, yet the update must fail: a row that
    // is gone must not pass for one that needs no change.
    EXPECT_FALSE(steps.UpdateRow(1, fields, {CDbValue(101), CDbValue(1), CDbValue(L"b"), CDbValue()}));
    EXPECT_EQ(steps.GetLastError().ToUtf8(), "the row no longer exists");
    // The write counter belongs to no object of this test, so it is reset for whatever runs next.
    DbWriteFault::Clear();
}

// The statements the engine starts on the connection while it lives.
class StatementCount {
public:
    explicit StatementCount(CDbConnection& connection) : m_db(connection.Handle())
    {
        // Hands the callback the address of the count itself, which must stay valid until the
        // destructor takes the callback off. It uses the connection's single trace slot, so it
        // cannot run side by side with another tracer there.
        sqlite3_trace_v2(m_db, SQLITE_TRACE_STMT, &StatementCount::Started, &m_count);
    }
    ~StatementCount() { sqlite3_trace_v2(m_db, 0, nullptr, nullptr); }
    int Count() const { return m_count; }

private:
    static int Started(unsigned, void* count, void*, void*)
    {
        ++*static_cast<int*>(count);
        return 0;
    }
    sqlite3* m_db;
    int m_count = 0;
};

// A save in a transaction compares with the row as it was read in it: one
// that changes nothing runs no statement at all, one that changes a value
// runs the update alone.
TEST_F(RecordsetTest, ASaveOfTheValuesReadRunsNoStatement)
{
    // The transaction keeps the read lock, so no other program can commit a change to the rows
    // between the read and the save. That is why comparing in memory is enough here.
    ASSERT_TRUE(connection->BeginTransaction());
    CDbRecordset steps(connection);
    ASSERT_EQ(steps.Open(L"SELECT * FROM Step ORDER BY StepID"), S_OK);
    std::vector<CDbValue> row;
    ASSERT_TRUE(steps.ReadRow(0, row));
    const std::vector<int> fields = {0, 1, 2};
    {
        // In a block of its own, so that its destructor runs before the next counter is made; run
        // later, it would take off the new counter's callback.
        const StatementCount statements(*connection);
        EXPECT_TRUE(steps.UpdateRow(0, fields, {row[0], row[1], row[2]}));
        EXPECT_EQ(statements.Count(), 0);
    }
    {
        const StatementCount statements(*connection);
        EXPECT_TRUE(steps.UpdateRow(0, fields, {row[0], row[1], CDbValue(L"changed")}));
        EXPECT_EQ(statements.Count(), 1);
    }
    EXPECT_EQ(TextAt(steps, 0, 2).ToUtf8(), "changed");
    EXPECT_TRUE(connection->CommitTransaction());
}

// Another program's write since the rows were read ahead is not counted in
// this process: a save outside a transaction compares with the row as it
// stands, so the value given is written even where it equals the one read.
TEST_F(RecordsetTest, ASaveAfterAnotherProgramsWriteWritesTheValueGiven)
{
    // A plain SQLite handle plays the other program: its write goes past CDbConnection, which
    // therefore has nothing to count.
    sqlite3* otherProgram = nullptr;
    ASSERT_EQ(sqlite3_open(File().string().c_str(), &otherProgram), SQLITE_OK);
    CDbRecordset steps(connection);
    ASSERT_EQ(steps.Open(L"SELECT * FROM Step ORDER BY StepID"), S_OK);
    ASSERT_EQ(TextAt(steps, 0, 2).ToUtf8(), "a");
    ASSERT_EQ(TextAt(steps, 1, 2).ToUtf8(), "b");  // reading in order reads ahead
    ASSERT_EQ(
        sqlite3_exec(otherProgram, "UPDATE Step SET Comments = 'theirs' WHERE StepID = 100", nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(otherProgram);

    // The value equals the one read, but "theirs" is now stored. A comparison with the row in
    // memory would skip the write and leave "theirs" in place.
    EXPECT_TRUE(steps.UpdateRow(0, {2}, {CDbValue(L"a")}));
    CDbValue stored;
    ASSERT_EQ(connection->QueryValue(L"SELECT Comments FROM Step WHERE StepID = 100", {}, stored), S_OK);
    EXPECT_EQ(stored.AsText().ToUtf8(), "a");
}

// Inside a transaction, a write through another result of the connection
// since the rows were read ahead: a save of the value read then compares
// with the row as it stands, so it is written and not lost.
TEST_F(RecordsetTest, ASaveAfterAnotherResultsWriteInATransactionWritesTheValueGiven)
{
    ASSERT_TRUE(connection->BeginTransaction());
    CDbRecordset steps(connection);
    ASSERT_EQ(steps.Open(L"SELECT * FROM Step ORDER BY StepID"), S_OK);
    ASSERT_EQ(TextAt(steps, 0, 2).ToUtf8(), "a");
    ASSERT_EQ(TextAt(steps, 1, 2).ToUtf8(), "b");  // reading in order reads ahead
    // On the same connection, so the second result can write inside the open transaction without
    // waiting for a lock.
    CDbRecordset other(connection);
    ASSERT_EQ(other.Open(L"SELECT * FROM Step WHERE StepID = ?", {100}), S_OK);
    ASSERT_TRUE(other.UpdateRow(0, {2}, {CDbValue(L"theirs")}));

    // Being in a transaction is not enough to trust the row in memory: "a" was read before the
    // other result stored "theirs", so this save has to be written.
    EXPECT_TRUE(steps.UpdateRow(0, {2}, {CDbValue(L"a")}));
    EXPECT_TRUE(connection->CommitTransaction());
    CDbValue stored;
    ASSERT_EQ(connection->QueryValue(L"SELECT Comments FROM Step WHERE StepID = 100", {}, stored), S_OK);
    EXPECT_EQ(stored.AsText().ToUtf8(), "a");
    EXPECT_EQ(TextAt(steps, 0, 2).ToUtf8(), "a");
}

// The rowid of an added row is the one the insert itself made, whatever a
// trigger adds elsewhere; an insert a trigger skips adds no row to the result.
TEST_F(RecordsetTest, AnAddedRowIsTheOneTheInsertMade)
{
    ASSERT_EQ(connection->Run(L"CREATE TABLE Log (StepID integer)"), S_OK);
    // The trigger's two rows get rowids 1 and 2 in Log, while the new link gets rowid 4. Taking a
    // rowid from the trigger's inserts would show an old link, such as the one to step 100, in
    // place of step 500.
    ASSERT_EQ(connection->Run(L"CREATE TRIGGER Logged AFTER INSERT ON Link BEGIN"
                              L" INSERT INTO Log VALUES (new.StepID); INSERT INTO Log VALUES (new.StepID); END"),
              S_OK);
    // RAISE(IGNORE) drops the insert without an error, so a statement that succeeds does not prove
    // that a row was added.
    ASSERT_EQ(connection->Run(L"CREATE TRIGGER Skipped BEFORE INSERT ON Link WHEN new.StepID = 600 BEGIN"
                              L" SELECT RAISE(IGNORE); END"),
              S_OK);
    CDbRecordset links(connection);
    ASSERT_EQ(links.Open(L"SELECT * FROM Link ORDER BY StepID"), S_OK);
    const int added = links.InsertRow(L"Link", {0, 1}, {CDbValue(5), CDbValue(500)});
    // Three links stood at positions 0 to 2, so the added one is at 3.
    ASSERT_EQ(added, 3);
    EXPECT_EQ(TextAt(links, added, 1).ToUtf8(), "500");

    // No row was made, so the call returns -1 and must not append the row of the insert before it
    // a second time.
    EXPECT_EQ(links.InsertRow(L"Link", {0, 1}, {CDbValue(5), CDbValue(600)}), -1);
    EXPECT_EQ(links.GetRecordCount(), 4);
    EXPECT_EQ(TextAt(links, added, 1).ToUtf8(), "500");
}

// The row writes a result keeps name their columns by position: a reopen
// that finds the table made again with its columns in another order writes
// the columns now at those positions.
TEST_F(RecordsetTest, WritesAfterTheTableChangedNameTheColumnsNowAtTheirPositions)
{
    CDbRecordset steps(connection);
    const CString sql = L"SELECT * FROM Step WHERE StepID = 100";
    ASSERT_EQ(steps.Open(sql), S_OK);
    // This update and the insert below make the result build its row writes while position 2 is
    // still Comments.
    ASSERT_TRUE(steps.UpdateRow(0, {2}, {CDbValue(L"before")}));
    ASSERT_EQ(steps.InsertRow(L"Step", {0, 2}, {CDbValue(103), CDbValue(L"added")}), 1);
    ASSERT_EQ(connection->Run(L"DROP TABLE Step"), S_OK);
    // Comments and CategoryID change places, so position 2 now means CategoryID.
    ASSERT_EQ(connection->Run(L"CREATE TABLE Step (StepID integer, Comments Text, CategoryID integer)"), S_OK);
    ASSERT_EQ(connection->Run(L"INSERT INTO Step VALUES (100, 'kept', 1)"), S_OK);

    ASSERT_EQ(steps.Open(sql), S_OK);
    ASSERT_EQ(steps.GetFieldName(2).ToUtf8(), "CategoryID");
    // A write kept from before the reopen would put 7 into Comments; the checks below expect
    // "kept" there and 7 in CategoryID.
    EXPECT_TRUE(steps.UpdateRow(0, {2}, {CDbValue(7)}));
    EXPECT_EQ(steps.InsertRow(L"Step", {0, 2}, {CDbValue(104), CDbValue(9)}), 1);
    CDbRecordset stored(connection);
    ASSERT_EQ(stored.Open(L"SELECT StepID, Comments, CategoryID FROM Step ORDER BY StepID"), S_OK);
    ASSERT_EQ(stored.GetRecordCount(), 2);
    EXPECT_EQ(TextAt(stored, 0, 1).ToUtf8(), "kept");
    EXPECT_EQ(TextAt(stored, 0, 2).ToUtf8(), "7");
    // The second insert gave no Comments, so the column is NULL and reads as empty text.
    EXPECT_EQ(TextAt(stored, 1, 1).ToUtf8(), "");
    EXPECT_EQ(TextAt(stored, 1, 2).ToUtf8(), "9");
}

TEST_F(RecordsetTest, BoundTextRoundTripsExactly)
{
    // Quotes, a percent sign, a backslash, a semicolon, a comment mark and letters past ASCII, all
    // of which would need care if the text were pasted into the SQL instead of bound.
    const CString tricky = L"O'Brien \"quoted\" 100% back\\slash ; -- Ærøskøbing Łódź 東京";
    CDbRecordset steps(connection);
    ASSERT_EQ(steps.Open(L"SELECT * FROM Step WHERE StepID = ?", {100}), S_OK);
    ASSERT_TRUE(steps.UpdateRow(0, {2}, {CDbValue(tricky)}));
    // Finding the row by the same text shows that the bound parameter and the stored value agree,
    // before the text is compared on reading.
    ASSERT_EQ(steps.Open(L"SELECT * FROM Step WHERE Comments = ?", {tricky}), S_OK);
    ASSERT_EQ(steps.GetRecordCount(), 1);
    EXPECT_EQ(TextAt(steps, 0, 2), tricky);
}

TEST_F(RecordsetTest, TextComparesWithoutCase)
{
    CDbRecordset categories(connection);
    ASSERT_EQ(categories.Open(L"SELECT * FROM Category WHERE Title = ?", {CString(L"ROOF")}), S_OK);
    EXPECT_EQ(categories.GetRecordCount(), 1);
}

// `params` is how many values the test binds, each of them 1; it need not match the question marks
// in `sql`, as the cases with too few or too many show.
struct FailureCase {
    const wchar_t* sql;
    int params;
    HRESULT expected;
};

class RecordsetFailureTest : public RecordsetTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(RecordsetFailureTest, FailsAndLeavesNothingOpen)
{
    CDbRecordset result(connection);
    // A good result is opened first, so the checks below show that a failed open closes it and
    // does not leave its rows behind.
    ASSERT_EQ(result.Open(L"SELECT * FROM Step"), S_OK);
    CDbParams params(static_cast<size_t>(GetParam().params), CDbValue(1));
    EXPECT_EQ(result.Open(GetParam().sql, params), GetParam().expected);
    EXPECT_FALSE(result.IsOpen());
    EXPECT_EQ(result.GetRecordCount(), 0);
    EXPECT_FALSE(result.GetLastError().IsEmpty());
}

// A missing table has its own code, for a DELETE as well as a SELECT. The other cases all give
// E_FAIL: a misspelled keyword, a parameter too few, one too many, and two statements in one text.
INSTANTIATE_TEST_SUITE_P(Texts, RecordsetFailureTest,
                         ::testing::Values(FailureCase{L"SELECT * FROM Missing", 0, DB_E_NOTABLE},
                                           FailureCase{L"DELETE FROM Missing WHERE ID = 1", 0, DB_E_NOTABLE},
                                           FailureCase{L"SELEKT * FROM Step", 0, E_FAIL},
                                           FailureCase{L"SELECT * FROM Step WHERE StepID = ?", 0, E_FAIL},
                                           FailureCase{L"SELECT * FROM Step WHERE StepID = ?", 2, E_FAIL},
                                           FailureCase{L"DELETE FROM Step; DELETE FROM Category", 0, E_FAIL},
                                           // double quotes name a column, never a text
                                           FailureCase{L"SELECT * FROM Category WHERE Title = \"Roof\"", 0, E_FAIL}),
                         [](const auto& info) {
                             // The parameter count is part of the name because two cases share the
                             // same SQL, and test names within a suite must differ.
                             return CaseName(info.param.sql, "with", info.param.params, "parameters");
                         });

TEST_F(RecordsetTest, StatementsWithoutRowsLeaveTheResultClosed)
{
    CDbRecordset result(connection);
    // Success here means that the statement ran; with no columns to return there is no result to
    // keep open.
    ASSERT_EQ(result.Open(L"DELETE FROM Step WHERE CategoryID = ?", {1}), S_OK);
    EXPECT_FALSE(result.IsOpen());
    EXPECT_EQ(result.GetRecordCount(), 0);
    EXPECT_EQ(result.GetFieldCount(), 0);
}

TEST_F(RecordsetTest, CreatedTextColumnsCompareWithoutCase)
{
    // No collation is named here or in the ALTER below, and plain SQLite would compare such text
    // by its bytes and count 0. The case-blind match must therefore come from the connection, for
    // created and for added columns alike.
    ASSERT_EQ(connection->Run(L"CREATE TABLE Pickers (PickerName varchar(255),PickerChoice Text,ID integer);"), S_OK);
    ASSERT_EQ(connection->Run(L"ALTER TABLE Pickers ADD Extra varchar (255)"), S_OK);
    ASSERT_EQ(connection->Run(L"INSERT INTO Pickers VALUES ('Realtor', 'Acme', 1, 'Xy')"), S_OK);
    CDbValue count;
    // All three texts differ from the stored ones in case, so a single column that compares
    // exactly would bring the count to 0.
    ASSERT_EQ(connection->QueryValue(L"SELECT COUNT(*) FROM Pickers WHERE PickerName = 'REALTOR' AND "
                                     L"PickerChoice = 'acme' AND Extra = 'XY'",
                                     {}, count),
              S_OK);
    EXPECT_EQ(count.AsInteger(), 1);
}

}  // namespace
