// Inspections, categories, steps and form fields: the queries every
// subsystem reads them with, and where new rows take their identifiers.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "datastore/CategoryListReader.h"
#include "datastore/CategoryTable.h"
#include "datastore/FieldTable.h"
#include "datastore/InspectionListReader.h"
#include "datastore/InspectionTable.h"
#include "datastore/MergeInspectionTable.h"
#include "datastore/MergeStepTable.h"
#include "datastore/StepTable.h"
#include "datastore/StepTitleReader.h"
#include "tests/datastore/SchemaFixture.h"
#include "tests/support/ScriptedUi.h"

namespace {

using Strings = std::vector<std::string>;
using Ints = std::vector<int>;

// The helpers insert rows by plain SQL under identifiers the test chooses, so they leave the
// counters alone. Some tests add categories without the inspection they name, which works because
// the selections they check look at the category's own InspectionID.
class InspectionTablesTest : public SchemaTest {
protected:
    void Inspection(int id)
    {
        RunSql(INSPECTION_DATABASE, "INSERT INTO Inspection (InspectionID) VALUES (" + std::to_string(id) + ")");
    }
    // The number is stored as text, so "5" and "05" are different numbers and "10" sorts before
    // "2". Number and title are put between quotes here and must not contain an apostrophe.
    void Category(int id, int inspection, const std::string& number, const std::string& title = "T")
    {
        RunSql(INSPECTION_DATABASE,
               "INSERT INTO Category (CategoryID, InspectionID, CategoryNumber, CategoryTitle) VALUES (" +
                   std::to_string(id) + ", " + std::to_string(inspection) + ", '" + number + "', '" + title + "')");
    }
    // Rating, comments and materials as SQL values (NULL, '', ' ', 'x').
    void Step(int id, int category, const std::string& number, const std::string& rating = "''",
              const std::string& comments = "''", const std::string& materials = "''", const std::string& major = "''")
    {
        RunSql(INSPECTION_DATABASE,
               "INSERT INTO Step (StepID, CategoryID, StepNumber, InspectResult, Comments, Materials, MajorSystem) "
               "VALUES (" +
                   std::to_string(id) + ", " + std::to_string(category) + ", '" + number + "', " + rating + ", " +
                   comments + ", " + materials + ", " + major + ")");
    }
    void Counter(const std::string& key, int value)
    {
        // Sets the last identifier given out, not the next one: after a value of 1040 the next new
        // row gets 1041. The key for categories is "InspectionCategory", not the name of their
        // table.
        RunSql(INSPECTION_DATABASE, "INSERT INTO UniqueID VALUES ('" + key + "', " + std::to_string(value) + ")");
    }
    long long Stored(const std::string& key)
    {
        return QueryInteger(INSPECTION_DATABASE, "SELECT NextID FROM UniqueID WHERE TableName = '" + key + "'");
    }
};

TEST_F(InspectionTablesTest, InspectionRowsGiveDateAndTimeTextsWithoutLeadingZeros)
{
    for (const char* table : {"Inspection", "MERGE_Inspection"})
        RunSql(INSPECTION_DATABASE, std::string("INSERT INTO ") + table +
                                        " (InspectionID, InspectionDate) VALUES (7, '2006-03-05 09:07:00')");
    CInspectionTable live;
    CMergeInspectionTable staged;
    // The casts give both list elements one type, without which the loop's list could not be
    // deduced. Going through the base class checks the live and the staged table with the same
    // statements.
    for (CInspectionTableBase* table :
         {static_cast<CInspectionTableBase*>(&live), static_cast<CInspectionTableBase*>(&staged)}) {
        ASSERT_TRUE(table->SelectByID(7)) << table->m_strTableName.ToUtf8();
        table->GetRow(0);
        EXPECT_EQ(table->DateText.ToUtf8(), "3/5/2006") << table->m_strTableName.ToUtf8();
        EXPECT_EQ(table->TimeText.ToUtf8(), "9:7") << table->m_strTableName.ToUtf8();
    }
}

TEST_F(InspectionTablesTest, EachRowReadGivesItsOwnDateAndTimeTexts)
{
    // The stored order matters, because row n of the selection is compared with entry n. Long and
    // short texts alternate: "12/31/2026" is followed by "3/5/2006", so characters left over from
    // the row before would show.
    const struct {
        const char* stored;
        const char* date;
        const char* time;
    } cases[] = {
        {"2026-12-31 23:59:00", "12/31/2026", "23:59"}, {"2006-03-05 09:07:00", "3/5/2006", "9:7"},
        {"1999-10-10 10:50:00", "10/10/1999", "10:50"}, {"2024-01-01 00:00:00", "1/1/2024", "0:0"},
        {"2010-11-20 12:05:00", "11/20/2010", "12:5"},
    };
    int id = 1;
    for (const auto& c : cases)
        RunSql(INSPECTION_DATABASE, "INSERT INTO Inspection (InspectionID, InspectionDate) VALUES (" +
                                        std::to_string(id++) + ", '" + c.stored + "')");
    CInspectionTable inspections;
    ASSERT_TRUE(inspections.Open());
    ASSERT_EQ(inspections.GetRecordCount(), static_cast<int>(std::size(cases)));
    // One table object reads each row in turn, so the texts have to be made anew by GetRow and not
    // kept from an earlier row.
    for (int row = 0; row < inspections.GetRecordCount(); ++row) {
        inspections.GetRow(row);
        EXPECT_EQ(inspections.DateText.ToUtf8(), cases[row].date) << cases[row].stored;
        EXPECT_EQ(inspections.TimeText.ToUtf8(), cases[row].time) << cases[row].stored;
    }
    // The functions format whatever numbers they are given and do not check for a real date, so a
    // zeroed time gives "0/0/0".
    SYSTEMTIME extremes{};
    EXPECT_EQ(InspectionDateText(extremes).ToUtf8(), "0/0/0");
    EXPECT_EQ(InspectionTimeText(extremes).ToUtf8(), "0:0");
    // 65535 is the largest value a field of SYSTEMTIME can hold. It gives the longest possible
    // texts, 17 characters for the date and 11 for the time, which a buffer for them has to have
    // room for.
    extremes.wMonth = extremes.wDay = extremes.wYear = extremes.wHour = extremes.wMinute = 65535;
    EXPECT_EQ(InspectionDateText(extremes).ToUtf8(), "65535/65535/65535");
    EXPECT_EQ(InspectionTimeText(extremes).ToUtf8(), "65535:65535");
}

TEST_F(InspectionTablesTest, AllInspectionsComeInTheOrderTheyWereAdded)
{
    // The identifiers are out of order on purpose: a selection sorted by identifier would begin
    // with 1001.
    for (int id : {1005, 1001, 1009})
        Inspection(id);
    CInspectionTable inspections;
    ASSERT_TRUE(inspections.Open());
    EXPECT_EQ(Numbers(inspections, &CInspectionTable::InspectionID), (Ints{1005, 1001, 1009}));
    ASSERT_TRUE(inspections.SelectByID(1001));
    EXPECT_EQ(Numbers(inspections, &CInspectionTable::InspectionID), (Ints{1001}));
}

// Each inspection as "ID|client|address|city|doc #".
std::string ListRow(int id, const CString& client, const CString& address, const CString& city, const CString& number)
{
    return std::to_string(id) + "|" + client.ToUtf8() + "|" + address.ToUtf8() + "|" + city.ToUtf8() + "|" +
           number.ToUtf8();
}

TEST_F(InspectionTablesTest, TheListReaderGivesTheTablesRowsInItsOrder)
{
    // The rows cover what the two readers could treat differently: a name outside ASCII, NULL
    // beside empty text, and an inspection number stored as the integer 2024 instead of text.
    RunSql(INSPECTION_DATABASE,
           "INSERT INTO Inspection (InspectionID, ClientName, DwellingAddress, DwellingCSZ, InspectionNum) VALUES"
           " (1005, 'Zo\xC3\xAB Lind', '12 Elm', 'Hopkins MN', '2024-5'), (1001, NULL, '', NULL, 'A'),"
           " (1009, 'Second', '9 Oak', 'Edina MN', 2024), (1003, 'Third', '3 Ash', '', ''),"
           " (1010, 'Last', '10 Fir', 'Eagan MN', 'L')");
    CInspectionTable table;
    ASSERT_TRUE(table.SelectByID(1003));
    table.GetRow(0);
    ASSERT_TRUE(table.Delete());
    ASSERT_TRUE(table.SelectByID(1010));
    table.GetRow(0);
    ASSERT_TRUE(table.Delete());  // the last row: the next one added takes its place at the end
    table.AddNew();
    table.ClientName = L"Added";
    table.InspectionNum = L"2024-5";
    ASSERT_TRUE(table.Update());

    // The expected rows come from the table class, so the test demands that both ways of reading
    // agree. Five rows less two deleted plus one added leave four, and the two literal rows guard
    // against both being wrong alike: 1001 shows that NULL and empty text both read as empty.
    ASSERT_TRUE(table.Open());
    Strings expected;
    for (int row = 0; row < table.GetRecordCount(); ++row) {
        table.GetRow(row);
        expected.push_back(ListRow(table.InspectionID, table.ClientName, table.DwellingAddress, table.DwellingCSZ,
                                   table.InspectionNum));
    }
    ASSERT_EQ(expected.size(), 4u);
    EXPECT_EQ(expected[1], "1001||||A");
    EXPECT_EQ(expected[2], "1009|Second|9 Oak|Edina MN|2024");
    CInspectionListReader reader;
    ASSERT_TRUE(reader.Open());
    Strings read;
    while (reader.Next())
        read.push_back(ListRow(reader.InspectionID, reader.ClientName, reader.DwellingAddress, reader.DwellingCSZ,
                               reader.InspectionNum));
    EXPECT_EQ(read, expected);
}

TEST_F(InspectionTablesTest, ANewInspectionTakesTheNextIdentifierAndIsWrittenWhole)
{
    Counter("Inspection", 1040);
    CInspectionTable table;
    table.AddNew();
    // The identifier is given by AddNew, before Update writes the row: the counter stands at 1040,
    // so this row is 1041.
    EXPECT_EQ(table.InspectionID, 1041);
    EXPECT_EQ(table.DocTypeID, 0);
    table.DocType = L"4 Column";
    table.MaterialVoids = L"25003;25007";
    ASSERT_TRUE(table.Update());
    // In SQL a NULL joined with || makes the whole text NULL, so this one comparison also fails if
    // either column was not written.
    EXPECT_EQ(QueryText(INSPECTION_DATABASE,
                        "SELECT DocType || '|' || MaterialVoids FROM Inspection WHERE InspectionID = 1041"),
              "4 Column|25003;25007");
}

TEST_F(InspectionTablesTest, ARowWhoseCounterCannotBeWrittenIsNotAdded)
{
    // The trigger watches INSERT because Step has no counter row yet, so the first identifier has
    // to create one. RAISE(ABORT) makes that statement fail as a full disk would.
    RunSql(INSPECTION_DATABASE,
           "CREATE TRIGGER NoCounter BEFORE INSERT ON UniqueID BEGIN SELECT RAISE(ABORT, 'disk full'); END;");
    ScriptedUi ui;
    CStepTable steps;
    // AddNew reports nothing to the caller here; the refusal comes back from Update, which must
    // not write a row without an identifier of its own. The user sees a single message, and it
    // names the table.
    steps.AddNew();
    steps.StepTitle = L"Roof covering";
    EXPECT_FALSE(steps.Update());
    EXPECT_EQ(QueryInteger(INSPECTION_DATABASE, "SELECT COUNT(*) FROM Step"), 0);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_NE(ui.Messages()[0].text.Find(L"Step"), -1) << ui.Messages()[0].text.ToUtf8();
}

TEST_F(InspectionTablesTest, CategoriesOfAnInspectionSortByNumberAsTextThenTitle)
{
    Category(1, 100, "2", "Roof");
    Category(2, 100, "10", "Exterior");
    Category(3, 100, "2", "Attic");
    Category(4, 200, "1", "Other inspection");
    CCategoryTable categories;
    ASSERT_TRUE(categories.SelectByInspection(100));
    // As text "10" comes before "2", so Exterior leads. The two categories numbered "2" are then
    // ordered by title, Attic before Roof.
    EXPECT_EQ(Texts(categories, &CCategoryTable::CategoryTitle), (Strings{"Exterior", "Attic", "Roof"}));
}

TEST_F(InspectionTablesTest, TheCategoryListReaderGivesTheSelectedRowsInTheirOrder)
{
    // Rows alike in number and title (letter case aside) stand in the order they were added.
    RunSql(INSPECTION_DATABASE,
           "INSERT INTO Category (CategoryID, InspectionID, CategoryNumber, CategoryTitle, CompleteFlag,"
           " NotPresentFlag) VALUES (30, 100, '110', 'Roof', -1, 0), (10, 100, '110', 'roof', 0, 1),"
           " (20, 100, '110', 'Roof', 0, 0), (40, 100, '12', NULL, NULL, NULL), (50, 100, '110', 'Attic', 1, -1),"
           " (60, 200, '100', 'Other inspection', 0, 0), (70, 100, '110', 'ROOF', 0, 0)");
    RunSql(INSPECTION_DATABASE, "DELETE FROM Category WHERE CategoryID = 20");
    Category(80, 100, "110", "roof");
    CCategoryTable table;
    ASSERT_TRUE(table.SelectByInspection(100));
    // "110" sorts before "12" as text, so 40 comes last. Among the rows numbered 110 Attic leads,
    // then the four spellings of roof follow in the order they were added: 30, 10, 70, and 80,
    // which was inserted after the deletion.
    EXPECT_EQ(Numbers(table, &CCategoryTable::CategoryID), (Ints{50, 30, 10, 70, 80, 40}));
    Strings expected;
    for (int row = 0; row < table.GetRecordCount(); ++row) {
        table.GetRow(row);
        expected.push_back(table.CategoryTitle.ToUtf8() + "|" + std::to_string(table.CompleteFlag) + "|" +
                           std::to_string(table.NotPresentFlag));
    }
    CCategoryListReader reader;
    ASSERT_TRUE(reader.Open(100));
    Strings read;
    while (reader.Next())
        read.push_back(reader.CategoryTitle.ToUtf8() + "|" + std::to_string(reader.CompleteFlag) + "|" +
                       std::to_string(reader.NotPresentFlag));
    EXPECT_EQ(read, expected);
    // The row was stored with CompleteFlag 1 and NotPresentFlag -1; both read as -1, so a flag
    // stored as 1 is not handed on as 1.
    EXPECT_EQ(read.front(), "Attic|-1|-1");
}

TEST_F(InspectionTablesTest, TheStepTitleReaderGivesTheSelectedStepsInTheirOrder)
{
    // Tied step numbers, titles alike but for letter case, a row deleted and rows of another category.
    for (const char* table : {"Step", "MERGE_Step"}) {
        // One call carries three statements: sqlite3_exec runs them in turn, so the deletion falls
        // between the two inserts and 70 is added after 20 has gone.
        RunSql(INSPECTION_DATABASE,
               std::string("INSERT INTO ") + table +
                   " (StepID, CategoryID, StepNumber, StepTitle) VALUES (30, 7, '2', 'Roof'), (10, 7, '10', 'roof'),"
                   " (20, 7, '2', 'Attic'), (40, 7, '2', 'ROOF'), (50, 8, '1', 'Other'), (60, 7, '1', NULL);"
                   "DELETE FROM " +
                   table + " WHERE StepID = 20; INSERT INTO " + table +
                   " (StepID, CategoryID, StepNumber, StepTitle) VALUES (70, 7, '2', 'Roof')");
    }
    CStepTable steps;
    CMergeStepTable staged;
    for (CStepTableBase* table : std::initializer_list<CStepTableBase*>{&steps, &staged}) {
        ASSERT_TRUE(table->SelectByCategory(7));
        Strings expected;
        for (int row = 0; row < table->GetRecordCount(); ++row) {
            table->GetRow(row);
            expected.push_back(std::to_string(table->StepID) + "|" + table->StepTitle.ToUtf8());
        }
        // The reader takes the name of its table, so the same class reads live and staged steps.
        CStepTitleReader reader(table->m_strTableName.GetString());
        ASSERT_TRUE(reader.Open(7));
        Strings read;
        while (reader.Next())
            read.push_back(std::to_string(reader.StepID) + "|" + reader.StepTitle.ToUtf8());
        // The loop ends at the first false from Next, so this rules out that an error cut the
        // reading short.
        EXPECT_FALSE(reader.Failed());
        EXPECT_EQ(read, expected) << table->m_strTableName.ToUtf8();
        // Seven rows went in; 20 was deleted and 50 belongs to category 8, which leaves five. The
        // count also keeps two empty lists from passing as equal.
        EXPECT_EQ(read.size(), 5u);
    }
}

TEST_F(InspectionTablesTest, TheRowOfAnInspectionIsWhereTheSelectionHoldsIt)
{
    for (int id : {30, 10, 20, 10, 40})
        Inspection(id);
    RunSql(INSPECTION_DATABASE, "DELETE FROM Inspection WHERE rowid = 3");  // the row of 20
    Inspection(20);
    CInspectionTable inspections;
    ASSERT_TRUE(inspections.Open());
    ASSERT_EQ(Numbers(inspections, &CInspectionTable::InspectionID), (Ints{30, 10, 10, 40, 20}));
    // The first of an identifier that two rows have; none for one that no row has.
    const std::pair<int, int> cases[] = {{30, 0}, {10, 1}, {40, 3}, {20, 4}, {50, -1}};
    for (const auto& [id, row] : cases)
        EXPECT_EQ(inspections.GetRowOf(id), row) << id;
}

TEST_F(InspectionTablesTest, ACategoryNumberIsInUseWhenACategoryOfAnyInspectionHasIt)
{
    Category(1, 100, "3");
    Category(2, 200, "12");
    Category(3, 200, "05");
    CCategoryTable categories;
    // Numbers are matched as text, so 5 does not find the stored "05". 3 and 12 belong to
    // different inspections and both count as used. The selection by number has to agree with the
    // yes or no answer for each case.
    for (const auto& [number, used] : {std::pair{3, true}, {12, true}, {5, false}, {4, false}}) {
        EXPECT_EQ(categories.IsCategoryNumberInUse(number), used) << number;
        ASSERT_TRUE(categories.SelectByCategoryNumber(number));
        EXPECT_EQ(categories.GetRecordCount() > 0, used) << number;
    }
}

TEST_F(InspectionTablesTest, CategoryWithContentComesOncePerStepWithContent)
{
    Inspection(100);
    Inspection(200);
    Category(1, 100, "3", "Three rated");
    Category(2, 100, "1", "One rated");
    Category(3, 100, "2", "Blank only");
    Category(4, 200, "0", "Other inspection");
    for (int id : {10, 11, 12})
        Step(id, 1, "1", "'Good'");
    Step(20, 2, "1", "'Poor'");
    Step(21, 2, "2");
    Step(30, 3, "1", "' '", "' '", "NULL");
    Step(40, 4, "1", "'Good'");
    // Materials alone make content, without a rating or comments. Category 1 thus has four such
    // steps: 10, 11, 12 and this one.
    Step(41, 1, "9", "''", "''", "'Asphalt;'");
    CCategoryTable categories;
    ASSERT_TRUE(categories.SelectWithContent(100));
    // A category is repeated for each of its steps with content, so the row count is a count of
    // steps. Category 3 is absent because blanks and NULL are not content, and step 21 adds no
    // second row for category 2.
    EXPECT_EQ(Texts(categories, &CCategoryTable::CategoryTitle),
              (Strings{"One rated", "Three rated", "Three rated", "Three rated", "Three rated"}));
}

TEST_F(InspectionTablesTest, CategorySelectionsByNumberTemplateAndDeletion)
{
    Category(1, 100, "10");
    Category(2, 200, "10");
    Category(3, 100, "010");
    RunSql(INSPECTION_DATABASE, "UPDATE Category SET CategoryTemplateID = 25001 WHERE CategoryID IN (1, 2)");
    CCategoryTable categories;
    // 10 matches "10" in both inspections but not "010", which is different text. The selection by
    // template below has rows 1 and 2 to choose from and narrows them by inspection to 2.
    ASSERT_TRUE(categories.SelectByCategoryNumber(10));
    EXPECT_EQ(Numbers(categories, &CCategoryTable::CategoryID), (Ints{1, 2}));
    ASSERT_TRUE(categories.SelectByTemplate(200, 25001));
    EXPECT_EQ(Numbers(categories, &CCategoryTable::CategoryID), (Ints{2}));
    ASSERT_TRUE(categories.SelectByID(3));
    EXPECT_EQ(Texts(categories, &CCategoryTable::CategoryNumber), (Strings{"010"}));
    ASSERT_TRUE(categories.DeleteByInspection(100));
    ASSERT_TRUE(categories.Open());
    EXPECT_EQ(Numbers(categories, &CCategoryTable::CategoryID), (Ints{2}));
}

TEST_F(InspectionTablesTest, StepsWithContentAndUnratedStepsOfACategory)
{
    Category(1, 100, "1");
    Category(2, 100, "2");
    Step(1, 1, "4", "'Good'");
    Step(2, 1, "3", "''", "'Moss on the north side'");
    Step(3, 1, "2", "''", "''", "'Asphalt;'");
    Step(4, 1, "1", "' '");     // a blank rating: neither content nor unrated
    Step(5, 1, "5", "NULL");    // no rating at all is no content either
    Step(6, 1, "10", "''");     // an empty rating is unrated
    Step(7, 2, "1", "'Good'");  // another category
    CStepTable steps;
    ASSERT_TRUE(steps.SelectWithContent(1));
    // In order of the number as text these are "2", "3" and "4". One filled field out of rating,
    // comments and materials is enough.
    EXPECT_EQ(Numbers(steps, &CStepTable::StepID), (Ints{3, 2, 1}));
    ASSERT_TRUE(steps.SelectUnrated(1));
    // Steps 2 and 3 are in both selections: they have content but no rating. Step 6 comes first
    // because its number "10" sorts before "2".
    EXPECT_EQ(Numbers(steps, &CStepTable::StepID), (Ints{6, 3, 2}));
    ASSERT_TRUE(steps.SelectByCategory(1));
    EXPECT_EQ(Texts(steps, &CStepTable::StepNumber), (Strings{"1", "10", "2", "3", "4", "5"}));
}

TEST_F(InspectionTablesTest, CommentedStepsOfAnInspectionAndThoseWithOneRating)
{
    Inspection(100);
    Inspection(200);
    Category(1, 100, "1");
    Category(2, 200, "1");
    Step(1, 1, "3", "'Needs \"urgent\" repair'", "'Cracked'");
    Step(2, 1, "1", "'Needs \"urgent\" repair'", "''");
    Step(3, 1, "2", "'Good'", "' '");
    Step(4, 1, "4", "'needs \"urgent\" REPAIR'", "'Loose'");
    Step(5, 2, "1", "'Needs \"urgent\" repair'", "'Elsewhere'");
    CStepTable steps;
    ASSERT_TRUE(steps.SelectWithComments(100));
    // Step 3 is included although its comment is a single blank: here just the empty text of step
    // 2 counts as no comment, unlike in the selection by content, where a blank is not enough.
    EXPECT_EQ(Numbers(steps, &CStepTable::StepID), (Ints{3, 1, 4}));
    // The quotation marks are part of the rating, so the value has to reach the query unchanged
    // and must not end a quoted text there.
    ASSERT_TRUE(steps.SelectWithCommentsRated(100, L"Needs \"urgent\" repair"));
    EXPECT_EQ(Numbers(steps, &CStepTable::StepID), (Ints{1, 4}));  // ratings match without regard to case
}

TEST_F(InspectionTablesTest, StepsOfAWholeInspectionByMajorSystem)
{
    Inspection(100);
    Category(1, 100, "1");
    Category(2, 100, "2");
    Category(3, 300, "1");
    Step(1, 1, "2", "''", "''", "''", "'Roof'");
    Step(2, 2, "1", "''", "''", "''", "'Electrical'");
    Step(3, 1, "1", "''", "''", "''", "'Roof'");
    Step(4, 3, "1", "''", "''", "''", "'Electrical'");
    CStepTable steps;
    ASSERT_TRUE(steps.SelectMajorSystems(100));
    // Electrical comes before Roof, and within Roof step 3, numbered "1", comes before step 1,
    // numbered "2". Step 4 belongs to inspection 300.
    EXPECT_EQ(Numbers(steps, &CStepTable::StepID), (Ints{2, 3, 1}));
    ASSERT_TRUE(steps.SelectByInspection(100));
    // Sorted first because this test makes no demand on the order of SelectByInspection.
    Ints ids = Numbers(steps, &CStepTable::StepID);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (Ints{1, 2, 3}));
    ASSERT_TRUE(steps.DeleteByCategory(1));
    EXPECT_EQ(
        QueryText(INSPECTION_DATABASE, "SELECT group_concat(StepID) FROM (SELECT StepID FROM Step ORDER BY StepID)"),
        "2,4");
}

TEST_F(InspectionTablesTest, FormFieldsComeInSequenceAndCountUnderTheirOwnKey)
{
    RunSql(INSPECTION_DATABASE, "INSERT INTO Field (ID, CategoryID, SequenceNumber, FieldLabel) VALUES "
                                "(1, 5, 2, 'Second'), (2, 5, 1, 'First'), (3, 6, 0, 'Other category')");
    CFieldTable fields;
    ASSERT_TRUE(fields.SelectByCategory(5));
    EXPECT_EQ(Texts(fields, &CFieldTable::FieldLabel), (Strings{"First", "Second"}));
    fields.AddNew();
    // Without a counter row the numbering starts at 1000. It comes from the counter and not from
    // the rows, whose identifiers here end at 3.
    EXPECT_EQ(fields.ID, 1000);
    EXPECT_EQ(Stored("Field"), 1000);
}

TEST_F(InspectionTablesTest, NewCategoriesAndStepsTakeAReservedBlockBeforeTheCounter)
{
    Counter("InspectionCategory", 1010);
    Counter("Step", 1010);
    CCategoryTable categories;
    CStepTable steps;
    categories.ReserveIDs(3);
    steps.ReserveIDs(2);
    steps.ReserveIDs(5);  // ignored while the first block lasts
    Ints categoryIDs, stepIDs;
    for (int i = 0; i < 4; ++i) {
        categories.AddNew();
        categoryIDs.push_back(categories.CategoryID);
        steps.AddNew();
        stepIDs.push_back(steps.StepID);
    }
    // A block of three moves the counter by four, from 1010 to 1014, so the first single
    // identifier after 1011 to 1013 is 1015 and 1014 is skipped. For the steps a block of two
    // leaves the counter at 1013, and the next two are 1014 and 1015.
    EXPECT_EQ(categoryIDs, (Ints{1011, 1012, 1013, 1015}));
    EXPECT_EQ(stepIDs, (Ints{1011, 1012, 1014, 1015}));
    EXPECT_EQ(Stored("InspectionCategory"), 1015);
    EXPECT_EQ(Stored("Step"), 1015);
}

TEST_F(InspectionTablesTest, AReservationTheCounterCannotStoreReservesNothing)
{
    Counter("InspectionCategory", 1010);
    // The counter row exists this time, so storing its new value is an UPDATE and the trigger
    // watches that.
    RunSql(INSPECTION_DATABASE,
           "CREATE TRIGGER NoCounter BEFORE UPDATE ON UniqueID BEGIN SELECT RAISE(ABORT, 'disk full'); END;");
    ScriptedUi ui;
    CCategoryTable categories;
    categories.ReserveIDs(3);
    categories.AddNew();  // the rows of a refused block are refused too
    // 0 marks a row that got no identifier. The refused block is remembered, so Update fails too,
    // and the user is told once and not again for the row.
    EXPECT_EQ(categories.CategoryID, 0);
    EXPECT_FALSE(categories.Update());
    EXPECT_EQ(QueryInteger(INSPECTION_DATABASE, "SELECT COUNT(*) FROM Category"), 0);
    EXPECT_EQ(Stored("InspectionCategory"), 1010);
    EXPECT_EQ(ui.Messages().size(), 1u);
}

TEST_F(InspectionTablesTest, TheRowsOfABlockPastTheLargestIdentifierAreNotAddedOneByOne)
{
    // Three single identifiers would still fit; a block of three does not.
    Counter("Step", 2147483644);
    ScriptedUi ui;
    CStepTable steps;
    // A block of three needs the counter to reach 2147483644 + 3 + 1 = 2147483648, one more than a
    // signed 32-bit integer can hold, so the whole block is refused.
    steps.ReserveIDs(3);
    for (int i = 0; i < 3; ++i) {
        // Each of the three rows is refused, with no falling back to single identifiers; otherwise
        // part of a set of rows could be stored without the rest.
        steps.AddNew();
        EXPECT_EQ(steps.StepID, 0);
        EXPECT_FALSE(steps.Update());
    }
    EXPECT_EQ(QueryInteger(INSPECTION_DATABASE, "SELECT COUNT(*) FROM Step"), 0);
    EXPECT_EQ(Stored("Step"), 2147483644);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_GE(ui.Messages()[0].text.Find(L"2147483647"), 0);

    // Two identifiers bring the counter to 2147483647 exactly, which still fits. The earlier
    // refusal does not outlast the rows it was meant for.
    steps.ReserveIDs(2);  // a block that fits is taken again
    steps.AddNew();
    EXPECT_EQ(steps.StepID, 2147483645);
    EXPECT_TRUE(steps.Update());
}

}  // namespace
