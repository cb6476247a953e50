// Identifier counters of both databases.
#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "datastore/DbTransaction.h"
#include "datastore/UniqueIDTable.h"
#include "tests/datastore/DataStoreFixture.h"
#include "tests/support/CaseName.h"
#include "tests/support/ScriptedUi.h"

namespace {

// Checks how identifiers are handed out from the UniqueID table, where one row for each key holds
// the counter. A single request adds one to the counter and returns the result; a block request
// returns the number after the counter and stores that number plus the block's size. The tests
// cover both databases, which start at different numbers, and also enclosing transactions, refused
// writes, the largest int and two threads at once. The last tests start without a counter table
// and check what it is filled with when it is created.
const char* const COUNTERS = "CREATE TABLE UniqueID (TableName varchar(50) COLLATE NOCASE, NextID integer);";

class UniqueIDTableTest : public DataStoreTest {
protected:
    void SetUp() override
    {
        // Both databases get an empty counter table, so a key that was not stored first takes the
        // new-key path.
        RunSql(TEMPLATE_DATABASE, COUNTERS);
        RunSql(INSPECTION_DATABASE, COUNTERS);
    }
    void Store(int database, const std::string& key, int value)
    {
        RunSql(database, "INSERT INTO UniqueID VALUES ('" + key + "', " + std::to_string(value) + ")");
    }
    long long Stored(int database, const std::string& key)
    {
        return QueryInteger(database, "SELECT NextID FROM UniqueID WHERE TableName = '" + key + "'");
    }
    long long Rows(int database) { return QueryInteger(database, "SELECT COUNT(*) FROM UniqueID"); }
    // Every write of the counter table fails from now on.
    void RefuseWrites(int database)
    {
        // A known key is updated and a new key is inserted, so both kinds of write need a trigger.
        // Rows a test needs must be stored before this call.
        RunSql(database,
               "CREATE TRIGGER NoUpdate BEFORE UPDATE ON UniqueID BEGIN SELECT RAISE(ABORT, 'disk full'); END;"
               "CREATE TRIGGER NoInsert BEFORE INSERT ON UniqueID BEGIN SELECT RAISE(ABORT, 'disk full'); END;");
    }
};

struct FirstIDCase {
    int database;
    int first;
};

class FirstIDTest : public UniqueIDTableTest, public ::testing::WithParamInterface<FirstIDCase> {};

TEST_P(FirstIDTest, ANewKeyStartsAtTheDatabasesFirstIdentifier)
{
    const int database = GetParam().database;
    // A new key gets the first number itself, and the counter then holds the last number given:
    // 1000, then 1001 in the inspection database. Another key starts again at 1000.
    EXPECT_EQ(GetNextIDOf(database, L"Comments"), GetParam().first);
    EXPECT_EQ(GetNextIDOf(database, L"Comments"), GetParam().first + 1);
    EXPECT_EQ(GetNextIDOf(database, L"Pickers"), GetParam().first);
    EXPECT_EQ(Stored(database, "Comments"), GetParam().first + 1);
    // Two keys were used, and each has a single row however often it was asked.
    EXPECT_EQ(Rows(database), 2);
}

INSTANTIATE_TEST_SUITE_P(Databases, FirstIDTest,
                         ::testing::Values(FirstIDCase{INSPECTION_DATABASE, 1000},
                                           FirstIDCase{TEMPLATE_DATABASE, 25000}),
                         [](const auto& info) { return CaseName("first", info.param.first); });

TEST_F(UniqueIDTableTest, ATemplateCounterBelowZeroRestarts)
{
    Store(TEMPLATE_DATABASE, "Comments", -5);
    Store(INSPECTION_DATABASE, "Step", -5);
    // The template counter at -5 is not counted up to -4 but set back to the database's first
    // number.
    EXPECT_EQ(CTemplateUniqueIDTable().GetNextID(L"Comments"), 25000);
    EXPECT_EQ(CUniqueIDTable().GetNextID(L"Step"), -4);  // only the template's counters restart
}

TEST_F(UniqueIDTableTest, KeysCompareWithoutCase)
{
    Store(INSPECTION_DATABASE, "Step", 1200);
    EXPECT_EQ(CUniqueIDTable().GetNextID(L"STEP"), 1201);
    // A second row would mean that STEP had been taken for a new key.
    EXPECT_EQ(Rows(INSPECTION_DATABASE), 1);
}

TEST_F(UniqueIDTableTest, AReservedBlockSkipsOneIdentifier)
{
    Store(INSPECTION_DATABASE, "Step", 1010);
    int first = 0;
    // The counter is at 1010, so the block starts at 1011 and 1011 + 3 = 1014 is stored. The next
    // single request gives 1015, and 1014 is never handed out.
    ASSERT_TRUE(CUniqueIDTable().ReserveIDs(L"Step", 3, first));
    EXPECT_EQ(first, 1011);  // the block is 1011 to 1013
    EXPECT_EQ(Stored(INSPECTION_DATABASE, "Step"), 1014);
    EXPECT_EQ(GetNextIDOf(INSPECTION_DATABASE, L"Step"), 1015);
}

TEST_F(UniqueIDTableTest, AnEmptyBlockStillMovesTheCounter)
{
    Store(INSPECTION_DATABASE, "InspectionCategory", 1500);
    int first = 0;
    // With a size of 0 the number 1501 is returned and stored, so the next request gives 1502.
    ASSERT_TRUE(ReserveIDsOf(INSPECTION_DATABASE, L"InspectionCategory", 0, first));
    EXPECT_EQ(first, 1501);
    EXPECT_EQ(Stored(INSPECTION_DATABASE, "InspectionCategory"), 1501);
}

TEST_F(UniqueIDTableTest, ABlockOfANewKeyFollowsItsFirstIdentifier)
{
    int first = 0;
    // A new key counts as if 1000 had been given already: the block starts at 1001, and 1001 + 2 =
    // 1003 is stored.
    ASSERT_TRUE(ReserveIDsOf(INSPECTION_DATABASE, L"Step", 2, first));
    EXPECT_EQ(first, 1001);
    EXPECT_EQ(Stored(INSPECTION_DATABASE, "Step"), 1003);
}

TEST_F(UniqueIDTableTest, AllocationJoinsAnEnclosingTransaction)
{
    Store(INSPECTION_DATABASE, "Step", 1100);
    {
        // The inner braces end the transaction object's life without a commit, which rolls it
        // back.
        CDbTransaction rebuild(INSPECTION_DATABASE);
        ASSERT_TRUE(rebuild.IsActive());
        EXPECT_EQ(GetNextIDOf(INSPECTION_DATABASE, L"Step"), 1101);
        int first = 0;
        ASSERT_TRUE(ReserveIDsOf(INSPECTION_DATABASE, L"Step", 5, first));
        // The block follows the 1101 taken just before, so requests inside the transaction see
        // each other's changes.
        EXPECT_EQ(first, 1102);
    }  // rolled back: nothing was taken
    EXPECT_EQ(Stored(INSPECTION_DATABASE, "Step"), 1100);
    {
        CDbTransaction rebuild(INSPECTION_DATABASE);
        // 1101 comes out again because the first transaction was undone. Identifiers taken in a
        // transaction must therefore not be used outside it before the commit.
        EXPECT_EQ(GetNextIDOf(INSPECTION_DATABASE, L"Step"), 1101);
        ASSERT_TRUE(rebuild.Commit());
    }
    EXPECT_EQ(Stored(INSPECTION_DATABASE, "Step"), 1101);
}

TEST_F(UniqueIDTableTest, ACounterThatCannotBeWrittenHandsOutNothing)
{
    Store(INSPECTION_DATABASE, "Step", 1010);
    RefuseWrites(INSPECTION_DATABASE);
    ScriptedUi ui;
    // 0 is the sign of failure for a single identifier, so a caller must test for it before
    // storing a row.
    EXPECT_EQ(GetNextIDOf(INSPECTION_DATABASE, L"Step"), 0);
    EXPECT_EQ(GetNextIDOf(INSPECTION_DATABASE, L"Field"), 0);  // a new key's row cannot be added either
    // Set to a value that can't be a result, to show that a refused block leaves the caller's
    // variable alone.
    int first = -1;
    EXPECT_FALSE(ReserveIDsOf(INSPECTION_DATABASE, L"Step", 3, first));
    EXPECT_EQ(first, -1);
    EXPECT_FALSE(ReserveIDsOf(INSPECTION_DATABASE, L"InspectionCategory", 3, first));
    EXPECT_EQ(Stored(INSPECTION_DATABASE, "Step"), 1010);
    EXPECT_EQ(Rows(INSPECTION_DATABASE), 1);
    const auto messages = ui.Messages();
    // Four requests failed, two single and two blocks, and each gave one message.
    ASSERT_EQ(messages.size(), 4u);
    EXPECT_GE(messages[0].text.Find(L"No new identifier could be taken from the counter Step"), 0);
    EXPECT_GE(messages[0].text.Find(L"disk full"), 0);
}

// A damaged counter at or near the largest identifier an int holds:
// whatever would pass 2147483647 is refused with a message, nothing is
// stored, and what still fits is handed out.
struct LargestCase {
    const char* name;
    int database;
    // Wider than an int because one case stores 3000000000.
    long long stored;
    int block;     // 0: one identifier (GetNextID)
    long long id;  // what is handed out; 0 when refused
};

class LargestIdentifierTest : public UniqueIDTableTest, public ::testing::WithParamInterface<LargestCase> {};

TEST_P(LargestIdentifierTest, NothingPassesTheLargestIdentifier)
{
    const LargestCase& c = GetParam();
    const char* key = c.database == TEMPLATE_DATABASE ? "Comments" : "Step";
    // Inserted here and not through Store, which takes an int and could not carry the larger
    // values.
    RunSql(c.database, "INSERT INTO UniqueID VALUES ('" + std::string(key) + "', " + std::to_string(c.stored) + ")");
    ScriptedUi ui;
    long long id = 0;
    if (c.block == 0) {
        id = GetNextIDOf(c.database, CString::FromUtf8(key));
    } else {
        int first = 0;
        // When the block is refused id stays 0, the same value a refused single request returns,
        // so one comparison serves both.
        if (ReserveIDsOf(c.database, CString::FromUtf8(key), c.block, first))
            id = first;
    }
    EXPECT_EQ(id, c.id);
    if (c.id == 0) {
        // A refusal must leave the counter as it was, even when it was damaged already.
        EXPECT_EQ(Stored(c.database, key), c.stored);
        ASSERT_EQ(ui.Messages().size(), 1u);
        EXPECT_GE(ui.Messages()[0].text.Find(L"No new identifier could be taken from the counter"), 0);
        EXPECT_GE(ui.Messages()[0].text.Find(L"2147483647"), 0);
    } else {
        // A single request stores the number it gave; a block stores its first number plus its
        // size, one past the block's end.
        EXPECT_EQ(Stored(c.database, key), c.block == 0 ? c.id : c.id + c.block);
        EXPECT_TRUE(ui.Messages().empty());
    }
}

// The value to be stored must fit, not just the block. From 2147483643 a block of 3 starts at
// 2147483644 and stores 2147483647, which fits. A block of 4 would store 2147483648 and is
// refused, although its last identifier would be 2147483647.
INSTANTIATE_TEST_SUITE_P(
    Counters, LargestIdentifierTest,
    ::testing::Values(LargestCase{"lastOneFits", INSPECTION_DATABASE, 2147483646LL, 0, 2147483647LL},
                      LargestCase{"atTheLargest", INSPECTION_DATABASE, 2147483647LL, 0, 0},
                      LargestCase{"templateAtTheLargest", TEMPLATE_DATABASE, 2147483647LL, 0, 0},
                      LargestCase{"pastAnInt", INSPECTION_DATABASE, 3000000000LL, 0, 0},
                      LargestCase{"blockEndsAtTheLargest", INSPECTION_DATABASE, 2147483643LL, 3, 2147483644LL},
                      LargestCase{"blockWouldPass", INSPECTION_DATABASE, 2147483643LL, 4, 0},
                      LargestCase{"blockAtTheLargest", INSPECTION_DATABASE, 2147483647LL, 1, 0},
                      LargestCase{"templateBlockWouldPass", TEMPLATE_DATABASE, 2147483600LL, 100, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UniqueIDTableTest, TwoThreadsNeverShareAnIdentifier)
{
    constexpr int perThread = 150;
    std::vector<int> worker;
    // Only the new thread touches worker until join returns, and only this thread touches mine, so
    // neither list needs a lock. The key is new, so the threads may also meet while its row is
    // being added.
    std::thread other([&] {
        for (int i = 0; i < perThread; ++i)
            worker.push_back(GetNextIDOf(INSPECTION_DATABASE, L"Step"));
    });
    std::vector<int> mine;
    for (int i = 0; i < perThread; ++i)
        mine.push_back(GetNextIDOf(INSPECTION_DATABASE, L"Step"));
    other.join();
    std::set<int> all(mine.begin(), mine.end());
    all.insert(worker.begin(), worker.end());
    // A set drops duplicates, so 300 entries mean that no number was given twice.
    EXPECT_EQ(all.size(), 2u * perThread);
    EXPECT_EQ(*all.begin(), 1000);
    // 300 different numbers from 1000 to 1299 leave no gap, so no request was lost or skipped.
    EXPECT_EQ(*all.rbegin(), 1000 + 2 * perThread - 1);
    EXPECT_EQ(Stored(INSPECTION_DATABASE, "Step"), 1000 + 2 * perThread - 1);
}

// Built on the plain fixture, so no counter table exists until a test or OpenOrCreate makes one.
class CounterCreationTest : public DataStoreTest {};

TEST_F(CounterCreationTest, CopiesTheTemplateCountersAndRaisesThemToIdentifiersInUse)
{
    // These are the counters to be copied. Step is ahead of the identifiers in use below and
    // Inspection is behind them, so both outcomes are covered.
    RunSql(TEMPLATE_DATABASE,
           std::string(COUNTERS) +
               "INSERT INTO UniqueID VALUES ('Step', 2000), ('Inspection', 1200), ('Comments', 25100);");
    // Inspection rises from 1200 to 1300 because MERGE_Inspection is searched too. Step stays at
    // 2000, above the 1500 in use. Category rows feed the key InspectionCategory, and the 12 in
    // Field adds no counter.
    RunSql(INSPECTION_DATABASE,
           "CREATE TABLE Inspection (InspectionID integer); INSERT INTO Inspection VALUES (1100), (1150);"
           "CREATE TABLE MERGE_Inspection (InspectionID integer); INSERT INTO MERGE_Inspection VALUES (1300);"
           "CREATE TABLE Step (StepID integer); INSERT INTO Step VALUES (1500);"
           "CREATE TABLE Category (CategoryID integer); INSERT INTO Category VALUES (1700);"
           "CREATE TABLE Field (ID integer); INSERT INTO Field VALUES (12);");
    CUniqueIDTable counters;
    EXPECT_TRUE(counters.OpenOrCreate());
    // The inner query sorts the rows first, so the joined text does not depend on the order in
    // which they were added.
    EXPECT_EQ(QueryText(INSPECTION_DATABASE, "SELECT group_concat(TableName || '=' || NextID, ',') FROM "
                                             "(SELECT * FROM UniqueID ORDER BY TableName)"),
              "Comments=25100,Inspection=1300,InspectionCategory=1700,Step=2000");
    EXPECT_EQ(GetNextIDOf(INSPECTION_DATABASE, L"Inspection"), 1301);
    // Field got no counter, so it starts at the first number like any new key.
    EXPECT_EQ(GetNextIDOf(INSPECTION_DATABASE, L"Field"), 1000);
}

TEST_F(CounterCreationTest, WithoutTemplateCountersTheNewTableHoldsOnlyIdentifiersInUse)
{
    // Neither database has any tables yet, so there is nothing to copy and nothing in use; the new
    // table is made all the same and stays empty.
    CUniqueIDTable inspectionCounters;
    EXPECT_TRUE(inspectionCounters.OpenOrCreate());
    EXPECT_EQ(QueryInteger(INSPECTION_DATABASE, "SELECT COUNT(*) FROM UniqueID"), 0);

    // The highest identifier in use counts, so Comments gets 26000. The 300 in Pickers lies below
    // the template's first number and adds no row, which is why Pickers starts at 25000.
    RunSql(TEMPLATE_DATABASE, "CREATE TABLE Comments (ID integer); INSERT INTO Comments VALUES (24000), (26000);"
                              "CREATE TABLE Pickers (ID integer); INSERT INTO Pickers VALUES (300);");
    CTemplateUniqueIDTable templateCounters;
    EXPECT_TRUE(templateCounters.OpenOrCreate());
    EXPECT_EQ(QueryText(TEMPLATE_DATABASE, "SELECT group_concat(TableName || '=' || NextID) FROM UniqueID"),
              "Comments=26000");
    EXPECT_EQ(GetNextIDOf(TEMPLATE_DATABASE, L"Pickers"), 25000);
    EXPECT_EQ(GetNextIDOf(TEMPLATE_DATABASE, L"Comments"), 26001);
}

TEST_F(CounterCreationTest, CreateTableRunsTheDeclaredText)
{
    // Compares the statement's text only, so column types, the length and even the spacing must
    // match exactly.
    EXPECT_EQ(CUniqueIDTable().GetCreateTableSQL().ToUtf8(),
              "CREATE TABLE UniqueID (TableName varchar(50),NextID integer);");
}

}  // namespace
