// Opening database files, nesting transactions and kept statements.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <fstream>
#include <vector>

#include "platform/database/DbConnection.h"
#include "platform/database/DbTypes.h"
#include "tests/platform/database/EngineFixture.h"

namespace {

class ConnectionTest : public EngineTest {};

// The same path is in turn missing, a folder and a text file, so each attempt must clear away what
// the one before left there.
TEST_F(ConnectionTest, RefusesFilesItCannotUseAndNamesThem)
{
    CString error;
    EXPECT_FALSE(CDbConnection::Open(File(), error));  // missing: never created
    EXPECT_GE(error.Find(L"test.cdb"), 0);
    EXPECT_GE(error.Find(L"does not exist"), 0) << error.ToUtf8();
    EXPECT_FALSE(std::filesystem::exists(File()));

    std::filesystem::create_directory(File());
    // Emptied so that the next check cannot be met by the message of the attempt before.
    error.Empty();
    EXPECT_FALSE(CDbConnection::Open(File(), error));
    EXPECT_GE(error.Find(L"is a folder, not a file"), 0) << error.ToUtf8();
    std::filesystem::remove(File());

    // The unnamed stream is destroyed at the end of the statement, so the text is written out and
    // the file closed before the open.
    std::ofstream(File()) << "This is a text file, not a database. It is long enough to hold a header.";
    error.Empty();
    EXPECT_FALSE(CDbConnection::Open(File(), error));
    EXPECT_GE(error.Find(L"not a usable database"), 0) << error.ToUtf8();
}

TEST_F(ConnectionTest, RefusesAReadOnlyFile)
{
    // Permission bits do not stop root, so the open would find the file writable and the test
    // would fail for no fault of the connection.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes read-only files";
    MakeDatabaseFile(File(), "CREATE TABLE T (a integer)");
    std::filesystem::permissions(File(), std::filesystem::perms::owner_read);
    CString error;
    EXPECT_FALSE(CDbConnection::Open(File(), error));
    EXPECT_GE(error.Find(L"read-only"), 0) << error.ToUtf8();
}

TEST_F(ConnectionTest, UsesARollbackJournal)
{
    auto connection = OpenWith("CREATE TABLE T (a integer)");
    ASSERT_TRUE(connection);
    CDbValue mode;
    ASSERT_EQ(connection->QueryValue(L"PRAGMA journal_mode", {}, mode), S_OK);
    // SQLite's name for the rollback journal that is deleted when a transaction ends.
    EXPECT_EQ(mode.AsText().ToUtf8(), "delete");
}

// Counts through the connection given, so the number includes that connection's own uncommitted
// rows but not those of another.
int RowCount(CDbConnection& connection)
{
    CDbValue count;
    EXPECT_EQ(connection.QueryValue(L"SELECT COUNT(*) FROM T", {}, count), S_OK);
    return static_cast<int>(count.AsInteger());
}

TEST_F(ConnectionTest, KeptStatementsRunAgainFollowTheSchemaAndHoldNoLock)
{
    auto connection = OpenWith("CREATE TABLE T (a integer)");
    ASSERT_TRUE(connection);
    for (int value : {1, 2})
        ASSERT_EQ(connection->RunKept(L"INSERT INTO T VALUES (?)", {value}), S_OK);
    std::vector<CDbValue> row;
    ASSERT_EQ(connection->QueryRowKept(L"SELECT * FROM T WHERE a = ?", {2}, row), S_OK);
    ASSERT_EQ(row.size(), 1u);
    EXPECT_EQ(row[0].AsInteger(), 2);
    // A query that finds no row still succeeds; the row of the query before is cleared from the
    // vector.
    ASSERT_EQ(connection->QueryRowKept(L"SELECT * FROM T WHERE a = ?", {3}, row), S_OK);
    EXPECT_TRUE(row.empty());

    ASSERT_EQ(connection->Run(L"ALTER TABLE T ADD b integer"), S_OK);
    ASSERT_EQ(connection->QueryRowKept(L"SELECT * FROM T WHERE a = ?", {1}, row), S_OK);
    EXPECT_EQ(row.size(), 2u);  // prepared again for the new column

    // Another program can take the file at once: the kept query was reset.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(File().string().c_str(), &other), SQLITE_OK);
    // An exclusive lock is refused while another connection still holds a read lock, and this
    // plain handle has no busy timeout to wait with. The COMMIT gives the lock back for the query
    // below.
    EXPECT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE; COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    EXPECT_EQ(connection->QueryRowKept(L"SELECT * FROM Missing", {}, row), DB_E_NOTABLE);
}

// Row 1 belongs to the outer transaction, row 2 to an inner one rolled back, row 3 to an inner one
// committed. The count goes from 1 after the inner rollback to 0 after the outer one.
TEST_F(ConnectionTest, TransactionsNest)
{
    auto connection = OpenWith("CREATE TABLE T (a integer)");
    ASSERT_TRUE(connection);
    ASSERT_TRUE(connection->BeginTransaction());
    connection->Run(L"INSERT INTO T VALUES (1)");
    ASSERT_TRUE(connection->BeginTransaction());
    connection->Run(L"INSERT INTO T VALUES (2)");
    connection->RollbackTransaction();  // the inner change only
    EXPECT_EQ(RowCount(*connection), 1);
    ASSERT_TRUE(connection->BeginTransaction());
    connection->Run(L"INSERT INTO T VALUES (3)");
    ASSERT_TRUE(connection->CommitTransaction());
    // Committing the inner level only lowers the depth; its row still depends on how the outer
    // transaction ends.
    EXPECT_EQ(connection->GetTransactionDepth(), 1);
    connection->RollbackTransaction();  // takes the committed inner change with it
    EXPECT_EQ(connection->GetTransactionDepth(), 0);
    EXPECT_EQ(RowCount(*connection), 0);
}

TEST_F(ConnectionTest, ASecondConnectionSeesOnlyCommittedChanges)
{
    auto first = OpenWith("CREATE TABLE T (a integer)");
    CString error;
    auto second = CDbConnection::Open(File(), error);
    ASSERT_TRUE(first && second);
    ASSERT_TRUE(first->BeginTransaction());
    first->Run(L"INSERT INTO T VALUES (1)");
    // With a rollback journal, readers may go on while a writer has uncommitted changes. This
    // count must also give up its read lock, or the commit below would find the file busy.
    EXPECT_EQ(RowCount(*second), 0);
    ASSERT_TRUE(first->CommitTransaction());
    EXPECT_EQ(RowCount(*second), 1);
}

}  // namespace
