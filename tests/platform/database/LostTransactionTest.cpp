// A transaction the engine ended by itself after a full disk: the connection
// notices, refuses every write until the caller rolls back, and says so.
#include <gtest/gtest.h>

#include <string>

#include "platform/database/DbConnection.h"
#include "platform/database/DbWriteFault.h"
#include "tests/platform/database/EngineFixture.h"

namespace {

class LostTransactionTest : public EngineTest {
protected:
    ~LostTransactionTest() override { DbWriteFault::Clear(); }

    // The rows of T as one text, "1,2,3".
    static std::string Rows(CDbConnection& connection)
    {
        CDbValue value;
        EXPECT_EQ(connection.QueryValue(L"SELECT group_concat(a) FROM (SELECT a FROM T ORDER BY a)", {}, value), S_OK);
        return value.AsText().ToUtf8();
    }
};

// Three writes in one transaction, stopping at the first that fails; true
// when all were committed.
bool RunThreeWrites(CDbConnection& connection)
{
    if (!connection.BeginTransaction())
        return false;
    const bool written = connection.Run(L"DELETE FROM T WHERE a = 1") == S_OK &&
                         connection.Run(L"INSERT INTO T VALUES (4)") == S_OK &&
                         connection.Run(L"UPDATE T SET a = a * 10 WHERE a = 3") == S_OK;
    if (written && connection.CommitTransaction())
        return true;
    if (connection.GetTransactionDepth() > 0)
        connection.RollbackTransaction();
    return false;
}

}  // namespace

TEST_F(LostTransactionTest, AFullDatabaseEndsTheTransactionAndLaterWritesAreRefusedUntilTheRollback)
{
    auto connection = OpenWith("CREATE TABLE T (a integer); CREATE TABLE U (b text); INSERT INTO T VALUES (1)");
    ASSERT_TRUE(connection);
    CDbValue pages;
    ASSERT_EQ(connection->QueryValue(L"PRAGMA page_count", {}, pages), S_OK);
    ASSERT_EQ(connection->Run(L"PRAGMA max_page_count = " + CString::FromUtf8(std::to_string(pages.AsInteger()))),
              S_OK);

    ASSERT_TRUE(connection->BeginTransaction());
    ASSERT_EQ(connection->Run(L"INSERT INTO T VALUES (2)"), S_OK);
    // A row larger than a page needs new pages the file may not have.
    EXPECT_EQ(connection->Run(L"INSERT INTO U VALUES (?)", {CDbValue(CString(L'x', 9000))}), E_FAIL);
    EXPECT_NE(connection->GetLastError().Find(L"full"), -1) << connection->GetLastError().ToUtf8();
    ASSERT_TRUE(connection->IsTransactionLost());
    EXPECT_EQ(Rows(*connection), "1");  // the engine took the first insert back too

    // Outside any transaction this would be kept at once: it is refused.
    EXPECT_EQ(connection->Run(L"DELETE FROM T"), E_FAIL);
    EXPECT_NE(connection->GetLastError().Find(L"ended the transaction"), -1) << connection->GetLastError().ToUtf8();
    EXPECT_NE(connection->EngineMessage().Find(L"ended the transaction"), -1);
    EXPECT_EQ(connection->RunKept(L"INSERT INTO T VALUES (5)", {}), E_FAIL);
    EXPECT_FALSE(connection->BeginTransaction());  // a savepoint would start a new transaction
    EXPECT_FALSE(connection->CommitTransaction());
    EXPECT_EQ(connection->GetTransactionDepth(), 0);  // the failed commit rolled back
    EXPECT_FALSE(connection->IsTransactionLost());
    EXPECT_EQ(Rows(*connection), "1");

    EXPECT_EQ(connection->Run(L"INSERT INTO T VALUES (6)"), S_OK);  // writes again once rolled back
    EXPECT_EQ(Rows(*connection), "1,6");
}

TEST_F(LostTransactionTest, InnerRollbacksKeepRefusingUntilTheOutermostOne)
{
    auto connection = OpenWith("CREATE TABLE T (a integer); INSERT INTO T VALUES (1)");
    ASSERT_TRUE(connection);
    ASSERT_TRUE(connection->BeginTransaction());
    ASSERT_TRUE(connection->BeginTransaction());
    DbWriteFault::FailWrite(0);
    EXPECT_EQ(connection->Run(L"INSERT INTO T VALUES (2)"), E_FAIL);
    ASSERT_TRUE(connection->IsTransactionLost());
    connection->RollbackTransaction();  // the savepoint
    EXPECT_EQ(connection->GetTransactionDepth(), 1);
    EXPECT_EQ(connection->Run(L"INSERT INTO T VALUES (3)"), E_FAIL);  // the outer one is gone as well
    connection->RollbackTransaction();
    EXPECT_FALSE(connection->IsTransactionLost());
    EXPECT_EQ(Rows(*connection), "1");
}

TEST_F(LostTransactionTest, AFailureAtEveryWriteLeavesAllOrNothing)
{
    auto connection = OpenWith("CREATE TABLE T (a integer); INSERT INTO T VALUES (1), (2), (3)");
    ASSERT_TRUE(connection);
    DbWriteFault::Clear();
    ASSERT_TRUE(RunThreeWrites(*connection));
    const long writes = DbWriteFault::WritesCounted();
    ASSERT_GT(writes, 2);
    for (long n = 0; n < writes; ++n) {
        ASSERT_EQ(connection->Run(L"DELETE FROM T"), S_OK);
        ASSERT_EQ(connection->Run(L"INSERT INTO T VALUES (1), (2), (3)"), S_OK);
        DbWriteFault::FailWrite(n);
        const bool committed = RunThreeWrites(*connection);
        DbWriteFault::Clear();
        EXPECT_FALSE(committed) << "write " << n;
        EXPECT_EQ(connection->GetTransactionDepth(), 0);
        EXPECT_FALSE(connection->IsTransactionLost());
        EXPECT_EQ(Rows(*connection), "1,2,3") << "write " << n;
        CDbValue check;
        ASSERT_EQ(connection->QueryValue(L"PRAGMA integrity_check", {}, check), S_OK);
        EXPECT_EQ(check.AsText().ToUtf8(), "ok") << "write " << n;
    }
}
