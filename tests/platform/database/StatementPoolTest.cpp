// Queries lent again by the connection's pool, through the results that open them.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <vector>

#include "platform/database/DbRecordset.h"
#include "platform/database/DbStatementPool.h"
#include "tests/platform/database/EngineFixture.h"

namespace {

// Opens queries through results and measures with IdleQueryCount whether the connection's pool
// keeps them for the next open. SetUp gives each test a connection to a database filled from
// SCHEMA: three steps, two of them in category 1, and two links. FieldsOf opens and closes a
// result in one call, so its queries are idle when it returns, while TextsOf reads a result that
// the test keeps open. The schema tests first leave queries idle, then add a column in one of
// three ways and open the same texts again.
const char* const SCHEMA = "CREATE TABLE Step (StepID integer, CategoryID integer, Comments Text);"
                           "CREATE TABLE Link (CategoryID integer, StepID integer);"
                           "INSERT INTO Step VALUES (100, 1, 'a'), (101, 1, 'b'), (102, 2, 'c');"
                           "INSERT INTO Link VALUES (1, 100), (2, 102);";

class StatementPoolTest : public EngineTest {
protected:
    void SetUp() override { connection = OpenWith(SCHEMA); }

    // The field names of the result of `sql`, opened and closed again.
    std::vector<std::string> FieldsOf(const wchar_t* sql)
    {
        // The result is local, so returning from here closes it and gives its queries back; the
        // names are copied out first. A failed Open is recorded without ending the helper, and the
        // caller's check of the field count then ends the test.
        CDbRecordset result(connection);
        EXPECT_EQ(result.Open(sql), S_OK) << result.GetLastError().ToUtf8();
        std::vector<std::string> names;
        for (int i = 0; i < result.GetFieldCount(); ++i)
            names.push_back(result.GetFieldName(i).ToUtf8());
        return names;
    }

    // Collects one column of an open result as text. A row that cannot be read is skipped, so a
    // failed read shows as a list shorter than expected. The column is not checked against the
    // width of the row and must be below the field count.
    std::vector<std::string> TextsOf(CDbRecordset& result, int column)
    {
        std::vector<std::string> texts;
        std::vector<CDbValue> values;
        for (int row = 0; row < result.GetRecordCount(); ++row)
            if (result.ReadRow(row, values))
                texts.push_back(values[static_cast<size_t>(column)].AsText().ToUtf8());
        return texts;
    }

    std::shared_ptr<CDbConnection> connection;
};

TEST_F(StatementPoolTest, AClosedResultsQueriesAreLentToTheNextOpen)
{
    ASSERT_EQ(FieldsOf(L"SELECT * FROM Step WHERE CategoryID = 1").size(), 3u);
    // Counted only after FieldsOf has closed its result. The test compares with this number
    // instead of a fixed one, so it does not depend on how many queries a single open takes.
    const std::size_t idle = connection->IdleQueryCount();
    EXPECT_GT(idle, 0u);
    CDbRecordset again(connection);
    ASSERT_EQ(again.Open(L"SELECT * FROM Step WHERE CategoryID = 1"), S_OK);
    // The second result is still open, so what it borrowed is missing from the idle count. Queries
    // prepared afresh would have left the count at its earlier value.
    EXPECT_LT(connection->IdleQueryCount(), idle);
    EXPECT_EQ(TextsOf(again, 2), (std::vector<std::string>{"a", "b"}));
}

// One way of changing the table while queries lie idle. The name becomes the last part of the
// test's name, so it must be unique and hold only characters that GoogleTest accepts there. The
// function gets both the open connection and the file's path, so a case can change the file
// without that connection knowing.
struct SchemaChange {
    const char* name;
    // Adds the column Extra to Step.
    std::function<void(CDbConnection&, const std::filesystem::path&)> addColumn;
};

class StatementPoolSchemaTest : public StatementPoolTest, public ::testing::WithParamInterface<SchemaChange> {};

// A query prepared before a column was added would report the old columns
// until it next runs; one lent after the change must report the new ones,
// whoever made it.
TEST_P(StatementPoolSchemaTest, AQueryLentAfterTheSchemaChangedShowsTheNewColumns)
{
    // The first text reads one table and the second joins two: 3 columns, and 3 + 2 = 5. A column
    // added to Step must raise these to 4 and 6.
    const wchar_t* const keyset = L"SELECT * FROM Step ORDER BY StepID";
    const wchar_t* const snapshot = L"SELECT * FROM Step, Link WHERE Step.StepID = Link.StepID";
    ASSERT_EQ(FieldsOf(keyset).size(), 3u);
    ASSERT_EQ(FieldsOf(snapshot).size(), 5u);
    // With nothing idle, the opens after the change would prepare everything anew and the test
    // would pass without touching the pool.
    ASSERT_GT(connection->IdleQueryCount(), 0u);

    GetParam().addColumn(*connection, File());

    const std::vector<std::string> fields = FieldsOf(keyset);
    ASSERT_EQ(fields.size(), 4u);
    EXPECT_EQ(fields.back(), "Extra");
    EXPECT_EQ(FieldsOf(snapshot).size(), 6u);
    // Correct names do not prove that rows are read at the new width, so the values of one row are
    // counted as well.
    CDbRecordset steps(connection);
    ASSERT_EQ(steps.Open(keyset), S_OK);
    std::vector<CDbValue> values;
    ASSERT_TRUE(steps.ReadRow(0, values));
    EXPECT_EQ(values.size(), 4u);
}

// The same result opened again keeps nothing of the table it read before the change.
TEST_P(StatementPoolSchemaTest, AResultOpenedAgainAfterTheSchemaChangedShowsAndWritesTheNewColumns)
{
    const wchar_t* const keyset = L"SELECT * FROM Step WHERE CategoryID = 1 ORDER BY StepID";
    CDbRecordset steps(connection);
    ASSERT_EQ(steps.Open(keyset), S_OK);
    ASSERT_EQ(steps.GetFieldCount(), 3);
    // Writes once while the table has three columns, so whatever the result keeps for writing is
    // in use before the change.
    ASSERT_TRUE(steps.UpdateRow(0, {2}, {CDbValue(L"before")}));

    GetParam().addColumn(*connection, File());

    // The result was not closed in between: Open has to replace the earlier result and its view of
    // the table.
    ASSERT_EQ(steps.Open(keyset), S_OK);
    ASSERT_EQ(steps.GetFieldCount(), 4);
    EXPECT_EQ(steps.GetFieldName(3).ToUtf8(), "Extra");
    // Position 3 did not exist at the first write. One update sets an old column and the new one,
    // and the row is read back to show that each value reached its own column.
    ASSERT_TRUE(steps.UpdateRow(0, {2, 3}, {CDbValue(L"after"), CDbValue(7)}));
    std::vector<CDbValue> values;
    ASSERT_TRUE(steps.ReadRow(0, values));
    ASSERT_EQ(values.size(), 4u);
    EXPECT_EQ(values[2].AsText().ToUtf8(), "after");
    EXPECT_EQ(values[3].AsInteger(), 7);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, StatementPoolSchemaTest,
    ::testing::Values(SchemaChange{"SameConnection",
                                   [](CDbConnection& connection, const std::filesystem::path&) {
                                       ASSERT_EQ(connection.Run(L"ALTER TABLE Step ADD COLUMN Extra integer"), S_OK);
                                   }},
                      SchemaChange{"AnotherConnection",
                                   [](CDbConnection&, const std::filesystem::path& file) {
                                       CString error;
                                       // The second connection lives only within this function.
                                       // The test's own connection takes no part in the change and
                                       // can learn of it only from the database.
                                       const auto other = CDbConnection::Open(file, error);
                                       ASSERT_TRUE(other);
                                       ASSERT_EQ(other->Run(L"ALTER TABLE Step ADD COLUMN Extra integer"), S_OK);
                                   }},
                      SchemaChange{"AnotherProgram",
                                   [](CDbConnection&, const std::filesystem::path& file) {
                                       MakeDatabaseFile(file, "ALTER TABLE Step ADD COLUMN Extra integer");
                                   }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StatementPoolTest, ResultsOpenOnOneTextAtOnceKeepTheirOwnRows)
{
    const wchar_t* const sql = L"SELECT * FROM Step WHERE CategoryID = ? ORDER BY StepID";
    // Both results are open before either is read. If they shared one statement, the value 2 bound
    // for the second would replace the 1 of the first, which would then show "c" instead of "a"
    // and "b".
    CDbRecordset first(connection), second(connection);
    ASSERT_EQ(first.Open(sql, {1}), S_OK);
    ASSERT_EQ(second.Open(sql, {2}), S_OK);
    EXPECT_EQ(TextsOf(first, 2), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(TextsOf(second, 2), (std::vector<std::string>{"c"}));
    // A statement given back with its values bound takes new ones when lent again.
    first.Close();
    CDbRecordset third(connection);
    ASSERT_EQ(third.Open(sql, {2}), S_OK);
    EXPECT_EQ(TextsOf(third, 2), (std::vector<std::string>{"c"}));
    // Reads the second result again after the third opened on the same text with the same value,
    // to show that the new loan did not disturb it.
    EXPECT_EQ(TextsOf(second, 2), (std::vector<std::string>{"c"}));
}

TEST_F(StatementPoolTest, AStatementLentOutMayOutliveItsConnection)
{
    CDbStatement statement;
    CString error;
    ASSERT_EQ(connection->PrepareQuery(L"SELECT StepID FROM Step", statement, error), S_OK);
    // Drops the fixture's hold on the connection while the statement is still out; the statement
    // must keep what it needs to go on running.
    connection.reset();
    ASSERT_EQ(statement.Step(), SQLITE_ROW);
    EXPECT_EQ(statement.ColumnInteger(0), 100);
    statement.Finalize();  // finalized with no pool to go back to
    EXPECT_FALSE(statement.IsPrepared());
}

TEST_F(StatementPoolTest, KeepsAtMostItsShareOfIdleQueriesAndNoWrites)
{
    // The number makes each text different, so no turn can borrow the query of an earlier one.
    // Each result closes at the end of its turn, which offers the pool at least 20 queries more
    // than it may keep.
    for (std::size_t i = 0; i < CDbStatementPool::MAX_IDLE + 20; ++i) {
        CDbRecordset result(connection);
        ASSERT_EQ(result.Open(L"SELECT StepID + " + CString(std::to_wstring(i).c_str()) + L" FROM Step"), S_OK);
    }
    EXPECT_EQ(connection->IdleQueryCount(), CDbStatementPool::MAX_IDLE);

    CDbRecordset write(connection);
    // The same write is opened twice and must take effect both times: category 2 becomes 12, then
    // 22. A second open that did not run the statement would leave 12.
    for (int run = 0; run < 2; ++run)
        ASSERT_EQ(write.Open(L"UPDATE Step SET CategoryID = CategoryID + 10 WHERE StepID = 102"), S_OK);
    EXPECT_EQ(connection->IdleQueryCount(), CDbStatementPool::MAX_IDLE);
    CDbValue category;
    ASSERT_EQ(connection->QueryValue(L"SELECT CategoryID FROM Step WHERE StepID = 102", {}, category), S_OK);
    EXPECT_EQ(category.AsInteger(), 22);
}

}  // namespace
