// The indexes on the identifier columns: every query a table class runs by an
// identifier is a search through an index (never a scan of a table, whose
// cost grows with the device's other inspections), the schema declares the
// indexes the program lists, and a file without them gets them.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "datastore/CategoryTable.h"
#include "datastore/CategoryTemplateTable.h"
#include "datastore/CommentsTable.h"
#include "datastore/Connections.h"
#include "datastore/FieldTable.h"
#include "datastore/FieldTemplateTable.h"
#include "datastore/IdentifierIndexes.h"
#include "datastore/InspectionTable.h"
#include "datastore/InspectionTypeTable.h"
#include "datastore/MaterialTemplateTable.h"
#include "datastore/MergeCategoryTable.h"
#include "datastore/MergeInspectionTable.h"
#include "datastore/MergeStepTable.h"
#include "datastore/PickersTable.h"
#include "datastore/RatingChoicesTable.h"
#include "datastore/RatingTypeTable.h"
#include "datastore/StepCommentTable.h"
#include "datastore/StepTable.h"
#include "datastore/StepTemplateTable.h"
#include "datastore/UniqueIDTable.h"
#include "tests/datastore/SchemaFixture.h"
#include "tests/support/StatementRecorder.h"

namespace {

// One row for every query below to find, so that each also reads its rows.
const char* const kInspectionRows =
    "INSERT INTO Inspection (InspectionID, InspectionNum, DocType) VALUES (1, '2024-1', 'Home');"
    "INSERT INTO Category (CategoryID, CategoryTitle, CategoryNumber, InspectionID, CategoryTemplateID)"
    " VALUES (10, 'Roof', '3', 1, 5);"
    "INSERT INTO Step (StepID, StepNumber, StepTitle, CategoryID, InspectResult, Comments)"
    " VALUES (100, '1', 'Covering', 10, 'Good', 'Worn');"
    "INSERT INTO Field (ID, CategoryID, SequenceNumber) VALUES (200, 10, 1);"
    "INSERT INTO MERGE_Inspection (InspectionID) VALUES (2);"
    "INSERT INTO MERGE_Category (CategoryID, CategoryTitle, InspectionID) VALUES (20, 'Roof', 2);"
    "INSERT INTO MERGE_Step (StepID, StepTitle, CategoryID) VALUES (300, 'Covering', 20);"
    "INSERT INTO UniqueID (TableName, NextID) VALUES ('Step', 1000);";

// The rows form one chain: type 1 holds category 5, which holds step 7, which holds material 9,
// and comment 11 is linked to each of the four. The queries below pass these same numbers and
// names, so a change here has to be made there too.
const char* const kTemplateRows =
    "INSERT INTO InspectionType (ID, InspectionType) VALUES (1, 'Home');"
    "INSERT INTO InspectionTypeCategory (InspectionTypeID, CategoryID) VALUES (1, 5);"
    "INSERT INTO CategoryTemplate (ID, Title, Number) VALUES (5, 'Roof', 3);"
    "INSERT INTO CategoryStep (CategoryID, StepID) VALUES (5, 7);"
    "INSERT INTO StepTemplate (ID, Title, Number, RatingTypeID) VALUES (7, 'Covering', '1', 3);"
    "INSERT INTO MaterialTemplate (ID, StepID, MaterialName, MaterialOrder, DefaultMaterial)"
    " VALUES (9, 7, 'Asphalt', 1, -1);"
    "INSERT INTO FieldTemplate (ID, Label, CategoryID, Sequence) VALUES (8, 'Age', 5, 1);"
    "INSERT INTO Comments (ID, Comments) VALUES (11, 'Worn');"
    "INSERT INTO InspectionTypeComment (InspectionTypeID, CommentID) VALUES (1, 11);"
    "INSERT INTO CategoryComment (CategoryID, CommentID) VALUES (5, 11);"
    "INSERT INTO StepComment (StepID, CommentID) VALUES (7, 11);"
    "INSERT INTO MaterialComment (MaterialID, CommentID) VALUES (9, 11);"
    "INSERT INTO Pickers (PickerName, PickerChoice, ID) VALUES ('Roof', 'Flat', 12);"
    "INSERT INTO RatingType (ID, RatingType) VALUES (3, 'Condition');"
    "INSERT INTO RatingChoices (RatingTypeID, ChoiceName, DefaultFlag) VALUES (3, 'Good', -1);"
    "INSERT INTO UniqueID (TableName, NextID) VALUES ('Comments', 30000);";

// Runs the query and reads its first row, as callers do.
template <typename Table>
std::function<void()> Query(std::function<BOOL(Table&)> run)
{
    // The table is constructed when the closure runs, not when the list is built. GoogleTest asks
    // for the parameter list before a fixture exists, so at that time there is no database file to
    // open. Reading row 0 afterwards adds to the recording whatever statements fetching a row
    // needs.
    return [run] {
        Table table;
        run(table);
        table.GetRow(0);
    };
}

// The name becomes the last part of a test's name, so it has to be unique in the list and made of
// letters, digits and underscores, as GoogleTest demands of parameter names.
struct IdentifierQuery {
    const char* name;
    std::function<void()> run;
};

// GoogleTest finds this overload through the argument's namespace; without it a failing test would
// print the struct as raw bytes.
void PrintTo(const IdentifierQuery& query, std::ostream* out)
{
    *out << query.name;
}

// Every query of a table class that finds its rows by an identifier (or by
// the name an editor lookup joins on), and the writes through a row found so.
const std::vector<IdentifierQuery>& IdentifierQueries()
{
    // Built on the first call and kept from then on. Nothing finds a query that is absent from
    // this list, so a new method that looks rows up by an identifier is checked only once it has
    // an entry here.
    static const std::vector<IdentifierQuery> queries = {
        {"InspectionSelectByID", Query<CInspectionTable>([](auto& t) { return t.SelectByID(1); })},
        {"InspectionUpdateAndDelete",
         [] {
             // Written out by hand because the writes need a row that has been read first. Their
             // own lookups of that row are recorded along with the SELECT. Deleting the row takes
             // nothing from the other entries, as each test gets a fresh fixture with fresh files.
             CInspectionTable t;
             t.SelectByID(1);
             t.GetRow(0);
             t.Update();
             t.Delete();
         }},
        {"InspectionAddNew",
         [] {
             // AddNew draws the identifier from the UniqueID table, so this entry covers the
             // counter's lookup by table name as well as the INSERT of the row.
             CInspectionTable t;
             t.AddNew();
             t.Update();
         }},
        {"CategorySelectByID", Query<CCategoryTable>([](auto& t) { return t.SelectByID(10); })},
        {"CategorySelectByInspection", Query<CCategoryTable>([](auto& t) { return t.SelectByInspection(1); })},
        {"CategorySelectWithContent", Query<CCategoryTable>([](auto& t) { return t.SelectWithContent(1); })},
        {"CategorySelectByCategoryNumber", Query<CCategoryTable>([](auto& t) { return t.SelectByCategoryNumber(3); })},
        {"CategoryNumberInUse", [] { CCategoryTable().IsCategoryNumberInUse(3); }},
        {"InspectionGetRowOf", [] { CInspectionTable().GetRowOf(1); }},
        {"CategorySelectByTemplate", Query<CCategoryTable>([](auto& t) { return t.SelectByTemplate(1, 5); })},
        {"CategoryDeleteByInspection", Query<CCategoryTable>([](auto& t) { return t.DeleteByInspection(1); })},
        {"CategoryReserveIDs",
         [] {
             // A reservation touches the counter and selects no rows, so there is no row to read
             // afterwards and the Query helper does not fit.
             CCategoryTable t;
             t.ReserveIDs(3);
         }},
        {"StepSelectByID", Query<CStepTable>([](auto& t) { return t.SelectByID(100); })},
        {"StepUpdateAndDelete",
         [] {
             CStepTable t;
             t.SelectByID(100);
             t.GetRow(0);
             t.Update();
             t.Delete();
         }},
        {"StepAddNew",
         [] {
             CStepTable t;
             t.AddNew();
             t.Update();
         }},
        {"StepSelectByCategory", Query<CStepTable>([](auto& t) { return t.SelectByCategory(10); })},
        {"StepSelectWithContent", Query<CStepTable>([](auto& t) { return t.SelectWithContent(10); })},
        {"StepSelectUnrated", Query<CStepTable>([](auto& t) { return t.SelectUnrated(10); })},
        {"StepSelectWithComments", Query<CStepTable>([](auto& t) { return t.SelectWithComments(1); })},
        {"StepSelectWithCommentsRated",
         Query<CStepTable>([](auto& t) { return t.SelectWithCommentsRated(1, L"Good"); })},
        {"StepSelectMajorSystems", Query<CStepTable>([](auto& t) { return t.SelectMajorSystems(1); })},
        {"StepSelectByInspection", Query<CStepTable>([](auto& t) { return t.SelectByInspection(1); })},
        {"StepDeleteByCategory", Query<CStepTable>([](auto& t) { return t.DeleteByCategory(10); })},
        {"FieldSelectByCategory", Query<CFieldTable>([](auto& t) { return t.SelectByCategory(10); })},
        {"FieldDeleteByCategory", Query<CFieldTable>([](auto& t) { return t.DeleteByCategory(10); })},
        {"FieldAddNew",
         [] {
             CFieldTable t;
             t.AddNew();
             t.Update();
         }},
        {"MergeInspectionSelectByID", Query<CMergeInspectionTable>([](auto& t) { return t.SelectByID(2); })},
        {"MergeCategorySelectByID", Query<CMergeCategoryTable>([](auto& t) { return t.SelectByID(20); })},
        {"MergeCategorySelectByInspection",
         Query<CMergeCategoryTable>([](auto& t) { return t.SelectByInspection(2); })},
        {"MergeCategoryDeleteByInspection",
         Query<CMergeCategoryTable>([](auto& t) { return t.DeleteByInspection(2); })},
        {"MergeStepSelectByID", Query<CMergeStepTable>([](auto& t) { return t.SelectByID(300); })},
        {"MergeStepSelectByCategory", Query<CMergeStepTable>([](auto& t) { return t.SelectByCategory(20); })},
        {"MergeStepDeleteByCategory", Query<CMergeStepTable>([](auto& t) { return t.DeleteByCategory(20); })},
        {"CounterSelectByTableName", Query<CUniqueIDTable>([](auto& t) { return t.SelectByTableName(L"Step"); })},
        {"InspectionTypeSelectByID", Query<CInspectionTypeTable>([](auto& t) { return t.SelectByID(1); })},
        {"CategoryTemplateSelectByInspectionType",
         Query<CCategoryTemplateTable>([](auto& t) { return t.SelectByInspectionType(L"Home"); })},
        {"StepTemplateSelectByID", Query<CStepTemplateTable>([](auto& t) { return t.SelectByID(7); })},
        {"StepTemplateSelectByCategoryTemplate",
         Query<CStepTemplateTable>([](auto& t) { return t.SelectByCategoryTemplate(5); })},
        {"MaterialTemplateSelectByStep", Query<CMaterialTemplateTable>([](auto& t) { return t.SelectByStep(7); })},
        {"MaterialTemplateSelectDefaultByStep",
         Query<CMaterialTemplateTable>([](auto& t) { return t.SelectDefaultByStep(7); })},
        {"FieldTemplateSelectByCategory", Query<CFieldTemplateTable>([](auto& t) { return t.SelectByCategory(5); })},
        {"CommentsLinkedToInspectionType",
         Query<CCommentsTable>([](auto& t) { return t.SelectLinked(1, CCommentsTable::LINK_INSPECTION_TYPE); })},
        {"CommentsLinkedToCategory",
         Query<CCommentsTable>([](auto& t) { return t.SelectLinked(5, CCommentsTable::LINK_CATEGORY); })},
        {"CommentsLinkedToStep",
         Query<CCommentsTable>([](auto& t) { return t.SelectLinked(7, CCommentsTable::LINK_STEP); })},
        {"CommentsLinkedToMaterial",
         Query<CCommentsTable>([](auto& t) { return t.SelectLinked(9, CCommentsTable::LINK_MATERIAL); })},
        {"CommentsSelectByStepGrouped", Query<CCommentsTable>([](auto& t) { return t.SelectByStepGrouped(7); })},
        {"CommentsByID", Query<CCommentsTable>([](auto& t) { return t.SelectWhere(L"ID = ?", {11}); })},
        {"CommentsAddNew",
         [] {
             CCommentsTable t;
             t.AddNew();
             t.Update();
         }},
        {"StepCommentsByStep", Query<CStepCommentTable>([](auto& t) { return t.SelectWhere(L"StepID = ?", {7}); })},
        {"PickersSelectByName", Query<CPickersTable>([](auto& t) { return t.SelectByName(L"Roof"); })},
        {"PickersDeleteByName", Query<CPickersTable>([](auto& t) { return t.DeleteByName(L"Roof"); })},
        {"RatingTypeSelectByID", Query<CRatingTypeTable>([](auto& t) { return t.SelectByID(3); })},
        {"RatingChoicesSelectByTypeName",
         Query<CRatingChoicesTable>([](auto& t) { return t.SelectByTypeName(L"Condition"); })},
        {"RatingChoicesSelectChoice",
         Query<CRatingChoicesTable>([](auto& t) { return t.SelectChoice(L"Condition", L"Good"); })},
        {"RatingChoicesSelectDefaultChoice",
         Query<CRatingChoicesTable>([](auto& t) { return t.SelectDefaultChoice(L"Condition"); })},
    };
    return queries;
}

// Statements that read or write rows of the program's tables (not the
// engine's own schema, and not transaction control).
bool ReadsTableRows(const std::string& sql)
{
    // Keywords are compared in capitals, so the case a query is written in does not matter. The
    // cast to unsigned char is needed because toupper is undefined for negative values, which the
    // bytes of non-ASCII text can have where char is signed.
    const std::string upper = [&] {
        std::string text;
        for (char c : sql)
            text += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return text;
    }();
    // SQLite's catalog has no index, so a lookup in it is planned as a scan and would fail the
    // test although it costs nothing that grows with the rows.
    if (upper.find("SQLITE_MASTER") != std::string::npos || upper.find("SQLITE_SCHEMA") != std::string::npos)
        return false;
    for (const char* start : {"SELECT", "WITH", "UPDATE", "DELETE", "INSERT"})
        if (upper.rfind(start, 0) == 0)
            return true;
    return false;
}

// The plan's steps, one a line; its parameters are left unbound.
std::vector<std::string> PlanOf(sqlite3* db, const std::string& sql)
{
    std::vector<std::string> plan;
    sqlite3_stmt* statement = nullptr;
    // EXPLAIN QUERY PLAN describes a statement without running it, so a recorded DELETE or UPDATE
    // can be planned here without changing rows.
    if (sqlite3_prepare_v2(db, ("EXPLAIN QUERY PLAN " + sql).c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sqlite3_errmsg(db) << "\n" << sql;
        return plan;
    }
    // Column 3 holds the readable text of a step, for example "SEARCH Step USING INDEX StepByID
    // (StepID=?)".
    while (sqlite3_step(statement) == SQLITE_ROW)
        plan.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 3)));
    sqlite3_finalize(statement);
    return plan;
}

class IdentifierQueryTest : public SchemaTest, public ::testing::WithParamInterface<IdentifierQuery> {
protected:
    // The inserts need the tables, so the schema has to be loaded by the time this runs; no base
    // SetUp is called from here. A failed insert is a fatal failure, after which GoogleTest skips
    // the test body.
    void SetUp() override
    {
        RunSql(INSPECTION_DATABASE, kInspectionRows);
        RunSql(TEMPLATE_DATABASE, kTemplateRows);
    }
};

TEST_P(IdentifierQueryTest, SearchesThroughAnIndexAndScansNoTable)
{
    // The order has to agree with the values of the database constants, because they index this
    // array below and handles[0] is taken for the template database. Fetching both connections
    // here, ahead of the recorders, keeps the work of opening them out of the recording.
    sqlite3* handles[] = {GetConnection(TEMPLATE_DATABASE)->Handle(), GetConnection(INSPECTION_DATABASE)->Handle()};
    std::vector<std::pair<sqlite3*, std::string>> statements;
    {
        // The recorders live only in this block. The texts are copied out together with the handle
        // they ran on, and the EXPLAIN statements that follow are no longer recorded.
        StatementRecorder templates(handles[TEMPLATE_DATABASE]);
        StatementRecorder inspections(handles[INSPECTION_DATABASE]);
        GetParam().run();
        for (sqlite3* db : handles)
            for (const std::string& sql : (db == handles[0] ? templates : inspections).Texts())
                if (ReadsTableRows(sql))
                    statements.emplace_back(db, sql);
    }
    // The loop below passes when it has nothing to check, so an entry that sent no statement to
    // either connection would otherwise count as a success.
    ASSERT_FALSE(statements.empty()) << "the query ran no statement";
    for (const auto& [db, sql] : statements) {
        // Each statement is planned on the connection it ran on, since the other database does not
        // have its tables.
        const std::vector<std::string> plan = PlanOf(db, sql);
        std::string shown;
        for (const std::string& step : plan)
            shown += "\n  " + step;
        // The result is 0 only when the step begins with "SCAN ". "SEARCH ..." passes, and so does
        // "USE TEMP B-TREE FOR ORDER BY": sorting the rows found is allowed, walking through a
        // table or a whole index is not. The full plan goes into the message, because one step
        // rarely explains itself.
        for (const std::string& step : plan)
            EXPECT_NE(step.rfind("SCAN ", 0), 0u) << sql << shown;
    }
}

INSTANTIATE_TEST_SUITE_P(TableClasses, IdentifierQueryTest, ::testing::ValuesIn(IdentifierQueries()),
                         [](const ::testing::TestParamInfo<IdentifierQuery>& info) { return info.param.name; });

// Compares two sources as sets of names, so their order does not matter: the indexes found in the
// file through the fixture's own connection, and those the program lists.
class IdentifierIndexesTest : public SchemaTest {
protected:
    std::set<std::string> IndexNames(int database)
    {
        // QueryText returns a single value, so the names are joined with spaces and taken apart
        // again by Split; an index name therefore must not contain a space. The names beginning
        // with sqlite_ belong to indexes that SQLite makes itself for keys and unique columns, and
        // DROP INDEX refuses those. A file without indexes has to come out as an empty set, which
        // the tests below rely on.
        return Split(QueryText(database, "SELECT group_concat(name, ' ') FROM sqlite_master WHERE type = 'index'"
                                         " AND name NOT LIKE 'sqlite_%'"));
    }
    static std::set<std::string> Listed(int database)
    {
        std::set<std::string> names;
        for (const IdentifierIndex& index : IdentifierIndexes(database))
            names.insert(CString(index.name).ToUtf8());
        return names;
    }
    static std::set<std::string> Split(const std::string& text)
    {
        std::set<std::string> words;
        std::string word;
        // The added space ends the last word, which would otherwise stay in the buffer: "A B" is
        // read as "A B " and gives A and B. Empty words, from empty text or from two spaces in a
        // row, are not inserted.
        for (char c : text + " ") {
            if (c != ' ') {
                word += c;
            } else if (!word.empty()) {
                words.insert(word);
                word.clear();
            }
        }
        return words;
    }
    void DropIndexes(int database)
    {
        // The names are complete before the first DROP runs, so the catalog is not changed while
        // it is being read.
        for (const std::string& name : IndexNames(database))
            RunSql(database, "DROP INDEX " + name);
    }
};

TEST_F(IdentifierIndexesTest, TheSchemaDeclaresEveryListedIndexAndNoOther)
{
    for (int database : {TEMPLATE_DATABASE, INSPECTION_DATABASE}) {
        // Equality fails in both directions: for an index the schema lacks and for one the program
        // does not list.
        EXPECT_EQ(IndexNames(database), Listed(database)) << "database " << database;
        EXPECT_TRUE(MissingIdentifierIndexes(*GetConnection(database), database).empty());
    }
}

TEST_F(IdentifierIndexesTest, AFileWithoutThemGetsThemAllAndKeepsItsRows)
{
    RunSql(INSPECTION_DATABASE, kInspectionRows);
    DropIndexes(INSPECTION_DATABASE);
    // A fingerprint of the rows. The seeded step gives "100Covering10" and the seeded counter
    // "Step1000", so a lost, doubled or altered value in these columns changes the text.
    const std::string rowsBefore =
        QueryText(INSPECTION_DATABASE, "SELECT group_concat(StepID || StepTitle || CategoryID) FROM Step") +
        QueryText(INSPECTION_DATABASE, "SELECT group_concat(TableName || NextID) FROM UniqueID");
    // Without this check the test could pass on indexes that were never dropped.
    ASSERT_TRUE(IndexNames(INSPECTION_DATABASE).empty());

    EXPECT_TRUE(AddIdentifierIndexes(GetConnection(INSPECTION_DATABASE), INSPECTION_DATABASE));
    EXPECT_EQ(IndexNames(INSPECTION_DATABASE), Listed(INSPECTION_DATABASE));
    EXPECT_EQ(QueryText(INSPECTION_DATABASE, "SELECT group_concat(StepID || StepTitle || CategoryID) FROM Step") +
                  QueryText(INSPECTION_DATABASE, "SELECT group_concat(TableName || NextID) FROM UniqueID"),
              rowsBefore);
    // The check also compares the entries of each index with the rows of its table, so an index
    // that was created but not filled correctly would show here. It answers with the single row
    // "ok" when it finds nothing.
    EXPECT_EQ(QueryText(INSPECTION_DATABASE, "PRAGMA integrity_check"), "ok");
}

TEST_F(IdentifierIndexesTest, AFileThatHasThemIsNotWrittenAgain)
{
    // Closing the connections first leaves the file settled on disk before its bytes are taken;
    // closing them again after the call makes a write by it visible to the second read.
    CloseThreadConnections();
    const std::string bytes = device.ReadFile("My Documents/Inspection_Data.cdb");
    EXPECT_TRUE(AddIdentifierIndexes(GetConnection(INSPECTION_DATABASE), INSPECTION_DATABASE));
    CloseThreadConnections();
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing two whole database files.
    EXPECT_TRUE(device.ReadFile("My Documents/Inspection_Data.cdb") == bytes);
}

TEST_F(IdentifierIndexesTest, AnOlderFileGetsThoseOfTheTablesItHas)
{
    DropIndexes(TEMPLATE_DATABASE);
    // Removing a table stands for a file of an older structure. The call still has to succeed: an
    // index whose table is absent is passed over, not treated as a failure.
    RunSql(TEMPLATE_DATABASE, "DROP TABLE FieldTemplate");
    EXPECT_TRUE(AddIdentifierIndexes(GetConnection(TEMPLATE_DATABASE), TEMPLATE_DATABASE));
    std::set<std::string> expected = Listed(TEMPLATE_DATABASE);
    expected.erase("FieldTemplateByCategory");
    EXPECT_EQ(IndexNames(TEMPLATE_DATABASE), expected);
}

TEST_F(IdentifierIndexesTest, AFileThatCannotTakeOneGetsNoneAndIsLeftAsItWas)
{
    DropIndexes(INSPECTION_DATABASE);
    // Tables and indexes share one set of names in SQLite, so creating the index StepByID fails
    // here while the others could be created.
    RunSql(INSPECTION_DATABASE, "CREATE TABLE StepByID (x integer)");  // the name of an index to add
    CloseThreadConnections();
    // Taken after the blocking table is in the file, so the comparison at the end covers only what
    // the call does.
    const std::string bytes = device.ReadFile("My Documents/Inspection_Data.cdb");
    EXPECT_FALSE(AddIdentifierIndexes(GetConnection(INSPECTION_DATABASE), INSPECTION_DATABASE));
    CloseThreadConnections();
    // An index created before the clash has to be undone as well; the call adds the whole list or
    // nothing.
    EXPECT_TRUE(IndexNames(INSPECTION_DATABASE).empty());
    EXPECT_TRUE(device.ReadFile("My Documents/Inspection_Data.cdb") == bytes);
}

}  // namespace
