// The rating-flag cache the report writers ask which ratings print bold,
// print red or go to the summary.
#include <gtest/gtest.h>

#include "datastore/RatingFlagCache.h"
#include "tests/datastore/SchemaFixture.h"

namespace {

// Checks the cached answers to whether a type and choice pair is bold, summary or red. The cache
// is shared by the whole process and outlives a fixture, so it is cleared before and after each
// test. Tests add choices first and then ask, because the first lookup loads the tables; later
// rows show up only after LoadRatingFlags or while no summary choice exists.
class RatingFlagCacheTest : public SchemaTest {
protected:
    RatingFlagCacheTest()
    {
        ClearRatingFlags();
        Sql("INSERT INTO RatingType (ID, RatingType) VALUES (1, 'Condition'), (2, 'Roof')");
    }
    ~RatingFlagCacheTest() override { ClearRatingFlags(); }
    void Sql(const std::string& sql) { RunSql(TEMPLATE_DATABASE, sql); }
    // Flags are bold, summary, red.
    void Choice(int type, const std::string& name, int bold, int summary, int red)
    {
        Sql("INSERT INTO RatingChoices (RatingTypeID, ChoiceName, BoldFlag, SummaryFlag, RedFlag) VALUES (" +
            std::to_string(type) + ", '" + name + "', " + std::to_string(bold) + ", " + std::to_string(summary) + ", " +
            std::to_string(red) + ")");
    }
};

// "Poor" carries opposite flags under the two types, so a match on the choice alone would fail.
// Case and trailing spaces count here, unlike in CRatingChoicesTable, where "poor" finds "Poor".
// Unknown pairs answer FALSE.
TEST_F(RatingFlagCacheTest, PairsMatchByTypeAndChoiceLetterForLetter)
{
    Choice(1, "Poor", -1, -1, 0);
    Choice(2, "Poor", 0, 0, 1);
    Choice(1, "Safety", 1, 0, -1);
    struct Case {
        const wchar_t* type;
        const wchar_t* choice;
        BOOL bold, summary, red;
    };
    const Case cases[] = {
        {L"Condition", L"Poor", TRUE, TRUE, FALSE},   {L"Roof", L"Poor", FALSE, FALSE, TRUE},
        {L"Condition", L"Safety", TRUE, FALSE, TRUE}, {L"Condition", L"poor", FALSE, FALSE, FALSE},
        {L"condition", L"Poor", FALSE, FALSE, FALSE}, {L"Condition", L"Poor ", FALSE, FALSE, FALSE},
        {L"Roof", L"Safety", FALSE, FALSE, FALSE},
    };
    for (const Case& c : cases) {
        const std::string pair = CString(c.type).ToUtf8() + "/" + CString(c.choice).ToUtf8();
        EXPECT_EQ(IsBoldChoice(c.type, c.choice), c.bold) << pair;
        EXPECT_EQ(IsSummaryChoice(c.type, c.choice), c.summary) << pair;
        EXPECT_EQ(IsRedFlagChoice(c.type, c.choice), c.red) << pair;
    }
}

TEST_F(RatingFlagCacheTest, LoadedAtTheFirstLookupAndKeptOnceASummaryChoiceExists)
{
    // The summary flag on this choice is what makes the cache keep its contents after the first
    // lookup.
    Choice(1, "Poor", -1, -1, 0);
    EXPECT_TRUE(IsBoldChoice(L"Condition", L"Poor"));
    Choice(1, "Fair", -1, 0, 0);  // the rating tables do not change during a run
    EXPECT_FALSE(IsBoldChoice(L"Condition", L"Fair"));
    // An explicit load reads the tables again even when the cache is already filled.
    LoadRatingFlags();
    EXPECT_TRUE(IsBoldChoice(L"Condition", L"Fair"));
}

TEST_F(RatingFlagCacheTest, WithoutSummaryChoicesEveryLookupReadsTheTablesAgain)
{
    Choice(1, "Poor", -1, 0, 0);
    EXPECT_TRUE(IsBoldChoice(L"Condition", L"Poor"));
    EXPECT_FALSE(IsRedFlagChoice(L"Condition", L"Fair"));
    // Added after two lookups, yet found without LoadRatingFlags, since no choice has the summary
    // flag.
    Choice(1, "Fair", 0, 0, -1);
    EXPECT_TRUE(IsRedFlagChoice(L"Condition", L"Fair"));
    EXPECT_TRUE(IsBoldChoice(L"Condition", L"Poor"));
}

TEST_F(RatingFlagCacheTest, AChoiceOfAMissingRatingTypeBelongsToNoType)
{
    Choice(2, "Leaking", -1, -1, 0);
    Choice(7, "Poor", -1, -1, -1);  // no rating type 7
    // A TRUE answer here proves that the tables were loaded, so the FALSE answers below do not
    // come from an empty cache.
    EXPECT_TRUE(IsBoldChoice(L"Roof", L"Leaking"));
    EXPECT_FALSE(IsBoldChoice(L"Roof", L"Poor"));
    // The choice of type 7 must not be filed under an empty type name either.
    EXPECT_FALSE(IsSummaryChoice(L"", L"Poor"));
}

}  // namespace
