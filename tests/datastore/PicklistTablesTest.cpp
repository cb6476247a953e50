// The comment picklist, the pickers and the rating tables.
#include <gtest/gtest.h>

#include <functional>

#include "datastore/CommentsTable.h"
#include "datastore/PickersTable.h"
#include "datastore/RatingChoicesTable.h"
#include "datastore/RatingTypeTable.h"
#include "tests/datastore/SchemaFixture.h"

namespace {

using Strings = std::vector<std::string>;
using Ints = std::vector<int>;

// Checks which rows the picklist tables select, in which order, and how new rows get their IDs.
// The fixtures fill the template database in their constructors, after the base class has been
// constructed, and each test then runs selections and compares one column of the result through
// Numbers or Texts. Rows are inserted in an order unlike the sorted one, so a missing or wrong
// sort changes the result.
class PicklistTablesTest : public SchemaTest {
protected:
    void Sql(const std::string& sql) { RunSql(TEMPLATE_DATABASE, sql); }
};

class LinkedCommentsTest : public PicklistTablesTest {
protected:
    LinkedCommentsTest()
    {
        Sql("INSERT INTO Comments (ID, Comments, GroupName) VALUES "
            "(1, 'Cracked', 'B'), (2, 'Aged', 'B'), (3, 'Worn', 'A'), (4, 'Unlinked', 'A')");
        Sql("INSERT INTO InspectionType (ID) VALUES (10)");
        Sql("INSERT INTO CategoryTemplate (ID) VALUES (20)");
        Sql("INSERT INTO MaterialTemplate (ID) VALUES (40)");
        // Each owner links comments 3, 1, 2 in that order, and owner 99 links 4.
        for (const char* link : {"InspectionTypeComment", "CategoryComment", "StepComment", "MaterialComment"}) {
            for (const char* row : {"3", "1", "2"}) {
                // Each link table gets an owner number of its own, so a selection that reads the
                // wrong table finds none of the expected links. Step 30 has no row outside
                // StepComment.
                const std::string owner = std::string(link) == "InspectionTypeComment" ? "10"
                                          : std::string(link) == "CategoryComment"     ? "20"
                                          : std::string(link) == "StepComment"         ? "30"
                                                                                       : "40";
                Sql(std::string("INSERT INTO ") + link + " VALUES (" + owner + ", " + row + ", '')");
            }
            // Comment 4 belongs to another owner and would turn up in a result that ignored the
            // owner.
            Sql(std::string("INSERT INTO ") + link + " VALUES (99, 4, '')");
        }
    }
};

// Link order 3, 1, 2 differs from ID order 1, 2, 3 and from text order 2, 1, 3 (Aged, Cracked,
// Worn), so each expected list proves one particular sort. Kind 4 ignores the owner and also
// returns comment 4.
TEST_F(LinkedCommentsTest, EachKindOfOwnerGivesItsCommentsInItsOrder)
{
    struct Case {
        int owner;
        int kind;
        Ints ids;
    };
    const Case cases[] = {
        {10, CCommentsTable::LINK_INSPECTION_TYPE, {3, 1, 2}},
        {20, CCommentsTable::LINK_CATEGORY, {3, 1, 2}},
        {30, CCommentsTable::LINK_STEP, {2, 1, 3}},  // by comment text
        {40, CCommentsTable::LINK_MATERIAL, {3, 1, 2}},
        {0, 4, {1, 2, 3, 4}},  // every comment
    };
    for (const Case& c : cases) {
        CCommentsTable comments;
        ASSERT_TRUE(comments.SelectLinked(c.owner, c.kind)) << c.kind;
        EXPECT_EQ(Numbers(comments, &CCommentsTable::ID), c.ids) << "kind " << c.kind;
    }
}

// Group A comes before B, so "Worn" leads although it is last by text; inside B, "Aged" comes
// before "Cracked".
TEST_F(LinkedCommentsTest, AStepsCommentsByGroupThenText)
{
    CCommentsTable comments;
    ASSERT_TRUE(comments.SelectByStepGrouped(30));
    EXPECT_EQ(Texts(comments, &CCommentsTable::Comments), (Strings{"Worn", "Aged", "Cracked"}));
}

// AddNew alone assigns the ID and advances the counter, with no Update needed. Each table counts
// separately from 25000.
TEST_F(PicklistTablesTest, NewCommentsAndPickerChoicesCountInTheTemplateDatabase)
{
    CCommentsTable comments;
    comments.AddNew();
    EXPECT_EQ(comments.ID, 25000);
    CPickersTable pickers;
    pickers.AddNew();
    EXPECT_EQ(pickers.ID, 25000);
    pickers.AddNew();
    EXPECT_EQ(pickers.ID, 25001);
    // NextID holds the last number given out, not the one to come: after two new pickers it is
    // 25001.
    EXPECT_EQ(QueryText(TEMPLATE_DATABASE, "SELECT group_concat(TableName || '=' || NextID) FROM UniqueID"),
              "Comments=25000,Pickers=25001");
}

TEST_F(PicklistTablesTest, PickersAreFoundAndDeletedByNameInAnyLetterCase)
{
    // The values are name, choice and ID. "Realtor" and "realtor" form one picker, whose choices
    // come back sorted as Acme, Zed Homes, against their insertion order.
    Sql("INSERT INTO Pickers VALUES ('Realtor', 'Zed Homes', 1), ('Label01', 'Austin', 2), ('realtor', 'Acme', 3), "
        "('PickerName', 'x', 4), ('Say \"when\"', 'Now', 5), ('Label01', 'Boston', 6)");
    CPickersTable pickers;
    ASSERT_TRUE(pickers.Open());
    EXPECT_EQ(Texts(pickers, &CPickersTable::PickerName).front(), "Label01");
    ASSERT_TRUE(pickers.SelectByName(L"REALTOR"));
    EXPECT_EQ(Texts(pickers, &CPickersTable::PickerChoice), (Strings{"Acme", "Zed Homes"}));
    // The quotes are part of the name and must reach the comparison intact.
    ASSERT_TRUE(pickers.SelectByName(L"say \"when\""));
    EXPECT_EQ(Texts(pickers, &CPickersTable::PickerChoice), (Strings{"Now"}));

    // A picker named like a column is a name, not the column.
    ASSERT_TRUE(pickers.DeleteByName(L"PickerName"));
    ASSERT_TRUE(pickers.DeleteByName(L"label01"));
    // Row 4 went with the first deletion, rows 2 and 6 with the second.
    EXPECT_EQ(QueryText(TEMPLATE_DATABASE, "SELECT group_concat(ID) FROM (SELECT ID FROM Pickers ORDER BY ID)"),
              "1,3,5");
}

class RatingTablesTest : public PicklistTablesTest {
protected:
    RatingTablesTest()
    {
        // Flags are stored as both -1 and 1, and either counts as set. "Poor" exists under both
        // types, so a selection by choice name must also respect the type.
        Sql("INSERT INTO RatingType (ID, RatingType) VALUES (1, 'Condition'), (2, 'Present')");
        // ChoiceField0 tells the rows apart: flags are bold, summary, default, red.
        Sql("INSERT INTO RatingChoices (ChoiceField0, RatingTypeID, ChoiceName, BoldFlag, SummaryFlag, DefaultFlag, "
            "RedFlag) VALUES "
            "(1, 1, 'Poor', -1, -1, 0, -1), (2, 1, 'Good', 0, 0, 1, 0), (3, 2, 'Yes', 1, 0, -1, 0), "
            "(4, 1, 'Fair', 0, 1, 0, 1), (5, 2, 'Poor', 0, 0, 0, 0)");
    }
};

TEST_F(RatingTablesTest, ChoicesOfATypeByNameInAnyLetterCaseInTheTablesOrder)
{
    // Holding the selection as a function lets methods with different arguments share one loop.
    struct Case {
        std::function<BOOL(CRatingChoicesTable&)> select;
        Ints rows;
    };
    // Type 1 gives 1, 2, 4, the table's order; by name it would be 4, 2, 1 (Fair, Good, Poor). The
    // last three selections cover all types, which is why bold finds row 1 of "Condition" and row
    // 3 of "Present".
    const Case cases[] = {
        {[](CRatingChoicesTable& t) { return t.SelectByTypeName(L"condition"); }, {1, 2, 4}},
        {[](CRatingChoicesTable& t) { return t.SelectChoice(L"CONDITION", L"poor"); }, {1}},
        {[](CRatingChoicesTable& t) { return t.SelectDefaultChoice(L"Condition"); }, {2}},
        {[](CRatingChoicesTable& t) { return t.SelectDefaultChoice(L"present"); }, {3}},
        {[](CRatingChoicesTable& t) { return t.SelectBold(); }, {1, 3}},
        {[](CRatingChoicesTable& t) { return t.SelectSummary(); }, {1, 4}},
        {[](CRatingChoicesTable& t) { return t.SelectRedFlag(); }, {1, 4}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        // A new object for each case keeps one selection from affecting the next.
        CRatingChoicesTable choices;
        ASSERT_TRUE(cases[i].select(choices)) << i;
        EXPECT_EQ(Numbers(choices, &CRatingChoicesTable::ChoiceField0), cases[i].rows) << "case " << i;
    }
}

TEST_F(RatingTablesTest, RatingTypeNamesByIdentifier)
{
    CRatingTypeTable types;
    ASSERT_TRUE(types.SelectByID(2));
    EXPECT_EQ(Texts(types, &CRatingTypeTable::RatingType), (Strings{"Present"}));
    // SelectByID left only type 2 selected, so all types are opened before names are looked up.
    ASSERT_TRUE(types.OpenAll());
    EXPECT_EQ(types.GetNameByID(2).ToUtf8(), "Present");
    // Asking for 1 after 2 shows that a lookup does not depend on where the previous one stopped.
    // An unknown ID gives an empty string.
    EXPECT_EQ(types.GetNameByID(1).ToUtf8(), "Condition");
    EXPECT_EQ(types.GetNameByID(3).ToUtf8(), "");
}

}  // namespace
