// Reading a query's rows once, forwards, through CDbRowStream.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "platform/database/DbRowStream.h"
#include "platform/database/DbTypes.h"
#include "tests/platform/database/EngineFixture.h"

namespace {

// Each test gets a freshly filled Step table and reads it through a CDbRowStream: Open runs the
// query with its bound values, Next moves to a row and Values gives that row's columns until Next
// returns false. The tests cover row order and values, the lock on the database file while
// reading, and failing queries.
class RowStreamTest : public EngineTest {
protected:
    void SetUp() override
    {
        // StepIDs go in out of order, so order by rowid (105, 101, 102...) differs from order by
        // StepID. The Comments column has text affinity, so SQLite stores the number 7 as the text
        // '7'.
        connection = OpenWith("CREATE TABLE Step (StepID integer, CategoryID integer, Comments Text COLLATE NOCASE);"
                              "INSERT INTO Step VALUES (105, 1, 'A longer comment'), (101, 1, NULL), (102, 2, 'x'),"
                              " (103, 1, 'Short'), (104, 1, ''), (100, 1, 7)");
    }

    std::shared_ptr<CDbConnection> connection;
};

// Each row's values as "id:comment", NULL as "null".
std::vector<std::string> ReadAll(CDbRowStream& rows)
{
    std::vector<std::string> read;
    while (rows.Next()) {
        const CDbValue& comment = rows.Values()[1];
        // NULL is tested before AsText so that it stays distinct from empty text: row 101 reads
        // "101:null" and row 104 reads "104:".
        read.push_back(std::to_string(rows.Values()[0].AsInteger()) + ":" +
                       (comment.IsNull() ? std::string("null") : comment.AsText().ToUtf8()));
    }
    return read;
}

TEST_F(RowStreamTest, RowsComeInTheQuerysOrderEachWithItsOwnValues)
{
    CDbRowStream rows(connection);
    ASSERT_EQ(rows.Open(L"SELECT StepID, Comments FROM Step WHERE CategoryID = ? ORDER BY rowid", {1}), S_OK);
    EXPECT_EQ(ReadAll(rows),
              (std::vector<std::string>{"105:A longer comment", "101:null", "103:Short", "104:", "100:7"}));
    // Asking again past the end must give false again, and reaching the end must not count as an
    // error.
    EXPECT_FALSE(rows.Next());
    EXPECT_TRUE(rows.GetLastError().IsEmpty());

    // Read again from the start.
    ASSERT_EQ(rows.Open(L"SELECT StepID, Comments FROM Step WHERE CategoryID = ? ORDER BY StepID DESC", {2}), S_OK);
    EXPECT_EQ(ReadAll(rows), (std::vector<std::string>{"102:x"}));
}

TEST_F(RowStreamTest, AfterTheLastRowAnotherProgramCanTakeTheFileAtOnce)
{
    CDbRowStream rows(connection);
    ASSERT_EQ(rows.Open(L"SELECT StepID, Comments FROM Step"), S_OK);
    ASSERT_TRUE(rows.Next());
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(File().string().c_str(), &other), SQLITE_OK);
    // One row has been read and the query is unfinished, so the stream's read lock keeps the
    // second connection from an exclusive one.
    EXPECT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_BUSY);  // still reading
    while (rows.Next()) {
    }
    // The stream is still in scope here, so it is the Next that returned false which must release
    // the lock, not the destructor.
    EXPECT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE; COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
}

TEST_F(RowStreamTest, AQueryThatCannotRunGivesNoRowsAndSaysWhy)
{
    CDbRowStream rows(connection);
    EXPECT_EQ(rows.Open(L"SELECT * FROM Missing"), DB_E_NOTABLE);
    EXPECT_FALSE(rows.Next());
    // SQLite itself would treat an unbound placeholder as NULL and run the query. The stream must
    // instead refuse a value count that doesn't match: one placeholder, no values, E_FAIL.
    EXPECT_EQ(rows.Open(L"SELECT StepID FROM Step WHERE CategoryID = ?", {}), E_FAIL);
    EXPECT_FALSE(rows.GetLastError().IsEmpty());
    EXPECT_FALSE(rows.Next());
}

}  // namespace
