// Keyset results whose rowids are read alone give the rows, and the ties of
// their order, that reading the full rows gives.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "platform/database/DbRecordset.h"
#include "platform/database/KeysetQuery.h"
#include "tests/platform/database/EngineFixture.h"
#include "tests/support/CaseName.h"

namespace {

// 300 steps over 12 categories of two inspections, stored out of every order,
// their numbers tied many times over, a few deleted.
const char* const SCHEMA =
    "CREATE TABLE Category (CategoryID integer, InspectionID integer, CategoryNumber integer);"
    "CREATE TABLE Step (StepID integer, CategoryID integer, StepNumber varchar(255), Comments Text);"
    "CREATE INDEX StepByCategory ON Step (CategoryID);"
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 12)"
    " INSERT INTO Category SELECT (i * 7) % 13, i % 2, i % 3 FROM n;"
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300)"
    " INSERT INTO Step SELECT i, (i * 5) % 13, printf('%02d', (i * 11) % 9), CASE WHEN i % 4 THEN 'c' END FROM n;"
    "DELETE FROM Step WHERE StepID % 37 = 0;";

struct OrderCase {
    const wchar_t* sql;
    const char* index;  // made before the open, or nullptr
};

class NarrowKeysetFixture : public EngineTest {
protected:
    void SetUp() override { connection = OpenWith(SCHEMA); }

    // The StepIDs the full rows of `sql`, rowid first, come in.
    std::vector<long long> FullRowOrder(const CString& sql, const CDbParams& params)
    {
        KeysetQuery keyset;
        EXPECT_TRUE(FindKeysetQuery(sql, keyset));
        CDbStatement statement;
        CString error;
        EXPECT_EQ(connection->Prepare(keyset.rowidSql, statement, error), S_OK) << error.ToUtf8();
        EXPECT_TRUE(statement.Bind(params, error));
        std::vector<long long> ids;
        while (statement.Step() == SQLITE_ROW)
            ids.push_back(statement.Column(1).AsInteger());
        return ids;
    }

    std::shared_ptr<CDbConnection> connection;
};

class NarrowKeysetTest : public NarrowKeysetFixture, public ::testing::WithParamInterface<OrderCase> {};
using PlansAlikeTest = NarrowKeysetFixture;

TEST_P(NarrowKeysetTest, GivesTheFullRowsOrderTiesIncluded)
{
    if (GetParam().index) {
        ASSERT_EQ(connection->Run(CString::FromUtf8(GetParam().index)), S_OK);
    }
    const CDbParams params = CString(GetParam().sql).Find(L"?") >= 0 ? CDbParams{1} : CDbParams{};
    const std::vector<long long> expected = FullRowOrder(GetParam().sql, params);
    ASSERT_GT(expected.size(), 20u);
    for (int open = 0; open < 2; ++open) {  // the second open finds the plans compared
        CDbRecordset result(connection);
        ASSERT_EQ(result.Open(GetParam().sql, params), S_OK) << result.GetLastError().ToUtf8();
        ASSERT_TRUE(result.IsUpdatable());
        std::vector<long long> ids;
        std::vector<CDbValue> values;
        for (int row = 0; row < result.GetRecordCount(); ++row)
            if (result.ReadRow(row, values))
                ids.push_back(values[0].AsInteger());
        EXPECT_EQ(ids, expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Orders, NarrowKeysetTest,
    ::testing::Values(OrderCase{L"SELECT Step.* FROM Step INNER JOIN Category ON Step.CategoryID = Category.CategoryID"
                                L" WHERE Category.InspectionID = ? AND Step.Comments > '' ORDER BY StepNumber",
                                nullptr},
                      OrderCase{L"SELECT Step.* FROM Category INNER JOIN Step ON Category.CategoryID = Step.CategoryID"
                                L" WHERE Category.InspectionID = ? ORDER BY Category.CategoryNumber, Step.StepNumber",
                                nullptr},
                      OrderCase{L"SELECT * FROM Step WHERE Comments > '' ORDER BY StepNumber DESC LIMIT 100", nullptr},
                      OrderCase{L"SELECT * FROM Step", nullptr},
                      // An index the rowid alone can be read from: the engine may then read the two apart.
                      OrderCase{L"SELECT * FROM Step ORDER BY StepNumber",
                                "CREATE INDEX StepByNumber ON Step (StepNumber)"},
                      OrderCase{L"SELECT Step.* FROM Step INNER JOIN Category ON Step.CategoryID = Category.CategoryID"
                                L" WHERE Category.InspectionID = ? ORDER BY StepNumber",
                                "CREATE INDEX StepByNumberAndCategory ON Step (StepNumber, CategoryID)"}),
    [](const auto& info) { return CaseName(info.param.sql); });

TEST_F(PlansAlikeTest, PlansAreComparedStepByStep)
{
    const CString full = L"SELECT Step.rowid, * FROM Step ORDER BY StepNumber";
    const CString narrow = L"SELECT Step.rowid FROM Step ORDER BY StepNumber";
    EXPECT_TRUE(connection->PlansAlike(narrow, full));
    // Read from the index alone the rowids need no table; the full rows do.
    ASSERT_EQ(connection->Run(L"CREATE INDEX StepByNumber ON Step (StepNumber)"), S_OK);
    EXPECT_FALSE(connection->PlansAlike(narrow, full));
    EXPECT_FALSE(connection->PlansAlike(narrow, L"SELECT Step.rowid, * FROM Step WHERE Comments > '' ORDER BY 1"));
}

}  // namespace
