// The engine's reading of SQL texts: collation of created text columns,
// keyset recognition and declared column types.
#include <gtest/gtest.h>

#include "platform/database/DbTypes.h"
#include "platform/database/DdlCollation.h"
#include "platform/database/KeysetQuery.h"
#include "tests/support/CaseName.h"

namespace {

// The suites here are tables of inputs and expected results, each run by one parameterized test
// that calls a single function on the SQL text or type name. AddTextCollation rewrites DDL,
// FindKeysetQuery fills a KeysetQuery whose fields two suites check separately, and
// FieldTypeOfDeclaredType gives a number. No database is opened, so the expected texts are
// compared as they stand, down to spaces, letter case and the final semicolon.
struct TextCase {
    const wchar_t* input;
    const wchar_t* expected;
};

class DdlCollationTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(DdlCollationTest, TextColumnsGetNoCase)
{
    EXPECT_EQ(AddTextCollation(GetParam().input).ToUtf8(), CString(GetParam().expected).ToUtf8());
}

// COLLATE NOCASE goes at the end of a text column's definition: after the length in "varchar
// (255)" and after NOT NULL in "s memo NOT NULL". The comma inside decimal(10,2) must not be taken
// for the end of a column. A column with its own COLLATE is left alone, as are statements that
// define no columns, even where 'varchar' appears in a string. CaseName makes the test names from
// the inputs, and GoogleTest requires names to be unique within a suite, so a new case needs an
// input that gives a new name.
INSTANTIATE_TEST_SUITE_P(
    Statements, DdlCollationTest,
    ::testing::Values(
        TextCase{L"CREATE TABLE UniqueID (TableName varchar(50),NextID integer);",
                 L"CREATE TABLE UniqueID (TableName varchar(50) COLLATE NOCASE,NextID integer);"},
        TextCase{L"CREATE TABLE T (a varchar (255),b Text,c bit,d Long Varbinary,e datetime,f double)",
                 L"CREATE TABLE T (a varchar (255) COLLATE NOCASE,b Text COLLATE NOCASE,c bit,d Long Varbinary,"
                 L"e datetime,f double)"},
        TextCase{L"CREATE TABLE T (n decimal(10,2), s memo NOT NULL, k integer PRIMARY KEY)",
                 L"CREATE TABLE T (n decimal(10,2), s memo NOT NULL COLLATE NOCASE, k integer PRIMARY KEY)"},
        TextCase{L"CREATE TABLE T (s varchar(20) COLLATE BINARY)", L"CREATE TABLE T (s varchar(20) COLLATE BINARY)"},
        TextCase{L"ALTER TABLE Step ADD MajorSystem Text", L"ALTER TABLE Step ADD MajorSystem Text COLLATE NOCASE"},
        TextCase{L"ALTER TABLE Options ADD COLUMN String25 varchar (255);",
                 L"ALTER TABLE Options ADD COLUMN String25 varchar (255) COLLATE NOCASE;"},
        TextCase{L"ALTER TABLE Step ADD StepInfoExists bit", L"ALTER TABLE Step ADD StepInfoExists bit"},
        TextCase{L"SELECT * FROM T WHERE a = 'varchar'", L"SELECT * FROM T WHERE a = 'varchar'"},
        TextCase{L"CREATE TABLE C AS SELECT substr(a, 1) FROM T", L"CREATE TABLE C AS SELECT substr(a, 1) FROM T"}),
    [](const auto& info) { return CaseName(info.param.input); });

// When table is null, rowidSql is null too and is never read. Otherwise rowidSql is the complete
// statement expected, not just the part that changes.
struct KeysetCase {
    const wchar_t* sql;
    const wchar_t* table;  // nullptr: no keyset
    const wchar_t* rowidSql;
};

class KeysetQueryTest : public ::testing::TestWithParam<KeysetCase> {};

TEST_P(KeysetQueryTest, FindsTheSingleSourceTable)
{
    KeysetQuery query;
    const bool found = FindKeysetQuery(GetParam().sql, query);
    // This has to be an ASSERT: if a query were found where none was expected, going on would
    // build a CString from the null table and compare meaningless results.
    ASSERT_EQ(found, GetParam().table != nullptr);
    if (!found)
        return;
    EXPECT_EQ(query.table.ToUtf8(), CString(GetParam().table).ToUtf8());
    EXPECT_EQ(query.rowidSql.ToUtf8(), CString(GetParam().rowidSql).ToUtf8());
}

// A query qualifies when its result columns are the whole row of one table, either * from a single
// source or Step.* from a join. A bare * over two tables, COUNT(*), a list of columns and a DELETE
// are refused. The usual rewrite puts the table's rowid before the existing columns, so "SELECT *
// FROM Step;" becomes "SELECT Step.rowid, * FROM Step;". The columns are dropped only if the
// outermost ORDER BY ends in this table's own rowid, ascending, and no term is a column position.
// Hence rowid DESC, Category.rowid, an ORDER BY inside a subquery and a UNION all keep them.
INSTANTIATE_TEST_SUITE_P(
    Queries, KeysetQueryTest,
    ::testing::Values(
        KeysetCase{L"SELECT * FROM Step;", L"Step", L"SELECT Step.rowid, * FROM Step;"},
        KeysetCase{L"select * from Category WHERE InspectionID = ? ORDER BY CategoryNumber", L"Category",
                   L"select Category.rowid, * from Category WHERE InspectionID = ? ORDER BY CategoryNumber"},
        KeysetCase{
            L"SELECT Step.* FROM (Step INNER JOIN Category ON Step.CategoryID = Category.CategoryID)", L"Step",
            L"SELECT Step.rowid, Step.* FROM (Step INNER JOIN Category ON Step.CategoryID = Category.CategoryID)"},
        // In rowid order the rows stand in one order however they are read: the rowids alone.
        KeysetCase{L"SELECT * FROM Inspection ORDER BY rowid", L"Inspection",
                   L"SELECT Inspection.rowid FROM Inspection ORDER BY rowid"},
        KeysetCase{L"SELECT * FROM RatingChoices WHERE RatingChoices.RedFlag <> 0 ORDER BY rowid;", L"RatingChoices",
                   L"SELECT RatingChoices.rowid FROM RatingChoices WHERE RatingChoices.RedFlag <> 0 ORDER BY rowid;"},
        KeysetCase{L"SELECT * FROM Step ORDER BY step.ROWID", L"Step",
                   L"SELECT Step.rowid FROM Step ORDER BY step.ROWID"},
        // Ordered up to the rowid, the rows have one order too.
        KeysetCase{L"SELECT * FROM Category WHERE InspectionID = ? ORDER BY CategoryNumber, CategoryTitle, rowid",
                   L"Category",
                   L"SELECT Category.rowid FROM Category WHERE InspectionID = ? ORDER BY CategoryNumber, CategoryTitle,"
                   L" rowid"},
        KeysetCase{L"SELECT * FROM Step ORDER BY substr(Title, 1, 2) DESC, Step.rowid;", L"Step",
                   L"SELECT Step.rowid FROM Step ORDER BY substr(Title, 1, 2) DESC, Step.rowid;"},
        KeysetCase{
            L"SELECT * FROM Step WHERE ID IN (SELECT ID FROM Link ORDER BY a, rowid) ORDER BY b, rowid", L"Step",
            L"SELECT Step.rowid FROM Step WHERE ID IN (SELECT ID FROM Link ORDER BY a, rowid) ORDER BY b, rowid"},
        // A term that names a column by its place needs the columns.
        KeysetCase{L"SELECT * FROM Step ORDER BY Title, 2, rowid", L"Step",
                   L"SELECT Step.rowid, * FROM Step ORDER BY Title, 2, rowid"},
        KeysetCase{L"SELECT * FROM Step ORDER BY Title, Category.rowid", L"Step",
                   L"SELECT Step.rowid, * FROM Step ORDER BY Title, Category.rowid"},
        KeysetCase{L"SELECT * FROM Step ORDER BY Title, rowid DESC", L"Step",
                   L"SELECT Step.rowid, * FROM Step ORDER BY Title, rowid DESC"},
        KeysetCase{L"SELECT * FROM Step ORDER BY Category.rowid", L"Step",
                   L"SELECT Step.rowid, * FROM Step ORDER BY Category.rowid"},
        KeysetCase{L"SELECT * FROM Step ORDER BY rowid DESC", L"Step",
                   L"SELECT Step.rowid, * FROM Step ORDER BY rowid DESC"},
        KeysetCase{L"SELECT * FROM Step WHERE ID IN (SELECT ID FROM Link ORDER BY rowid)", L"Step",
                   L"SELECT Step.rowid, * FROM Step WHERE ID IN (SELECT ID FROM Link ORDER BY rowid)"},
        KeysetCase{L"SELECT * FROM Step WHERE ID = 1 UNION SELECT * FROM Old ORDER BY rowid", L"Step",
                   L"SELECT Step.rowid, * FROM Step WHERE ID = 1 UNION SELECT * FROM Old ORDER BY rowid"},
        KeysetCase{L"SELECT * FROM A INNER JOIN B ON A.ID = B.ID", nullptr, nullptr},
        KeysetCase{L"SELECT * FROM A, B", nullptr, nullptr}, KeysetCase{L"SELECT COUNT(*) FROM Step", nullptr, nullptr},
        KeysetCase{L"SELECT ID, Name FROM Step", nullptr, nullptr},
        KeysetCase{L"DELETE FROM Step WHERE CategoryID = ?", nullptr, nullptr}),
    [](const auto& info) { return CaseName(info.param.sql); });

// narrowSql is the expected form of the query that selects nothing but the rowid, for queries
// whose rowidSql still carries the columns.
struct NarrowCase {
    const wchar_t* sql;
    const wchar_t* narrowSql;  // nullptr: none
};

class NarrowKeysetQueryTest : public ::testing::TestWithParam<NarrowCase> {};

TEST_P(NarrowKeysetQueryTest, ReadsTheRowidAloneWhereThatGivesTheSameRows)
{
    KeysetQuery query;
    // Every case here must be a keyset query, even those that expect no narrow form. A query that
    // isn't recognized fails at this line instead of passing as one without a narrow form.
    ASSERT_TRUE(FindKeysetQuery(GetParam().sql, query));
    // A null expectation is turned into empty text, which is how KeysetQuery shows that there is
    // no narrow form.
    EXPECT_EQ(query.narrowSql.ToUtf8(), CString(GetParam().narrowSql ? GetParam().narrowSql : L"").ToUtf8());
}

// Sorting by column names or expressions doesn't stand in the way, since SQLite can sort by
// columns that aren't selected, and LIMIT is carried over unchanged. "ORDER BY Title, 2" does:
// with only the rowid selected there is no second result column. The check for DISTINCT reaches
// into subqueries, so the query with "SELECT DISTINCT ID FROM Link" in its WHERE gets no narrow
// form although its outer rows are plain.
INSTANTIATE_TEST_SUITE_P(
    Queries, NarrowKeysetQueryTest,
    ::testing::Values(
        NarrowCase{L"SELECT * FROM Step;", L"SELECT Step.rowid FROM Step;"},
        NarrowCase{L"select * from Category WHERE InspectionID = ? ORDER BY CategoryNumber",
                   L"select Category.rowid from Category WHERE InspectionID = ? ORDER BY CategoryNumber"},
        NarrowCase{
            L"SELECT Step.* FROM (Step INNER JOIN Category ON Step.CategoryID = Category.CategoryID) ORDER BY"
            L" StepNumber, substr(Title, 1, 2)",
            L"SELECT Step.rowid FROM (Step INNER JOIN Category ON Step.CategoryID = Category.CategoryID) ORDER BY"
            L" StepNumber, substr(Title, 1, 2)"},
        NarrowCase{L"SELECT * FROM Step ORDER BY Title DESC LIMIT 5", L"SELECT Step.rowid FROM Step ORDER BY Title DESC"
                                                                      L" LIMIT 5"},
        // The rowid query is already the rowid alone.
        NarrowCase{L"SELECT * FROM Step ORDER BY Title, rowid", nullptr},
        // A position names a result column; groups and compounds are not the rows one for one.
        NarrowCase{L"SELECT * FROM Step ORDER BY Title, 2", nullptr},
        NarrowCase{L"SELECT Step.* FROM Step INNER JOIN Link ON Step.ID = Link.ID ORDER BY 1", nullptr},
        NarrowCase{L"SELECT Step.* FROM Step INNER JOIN Link ON Step.ID = Link.ID GROUP BY Link.ID", nullptr},
        NarrowCase{L"SELECT * FROM Step WHERE ID IN (SELECT DISTINCT ID FROM Link)", nullptr},
        NarrowCase{L"SELECT * FROM Step WHERE ID = 1 UNION SELECT * FROM Old ORDER BY Title", nullptr}),
    [](const auto& info) { return CaseName(info.param.sql); });

// declared is the type as written in a CREATE TABLE statement, with any length still attached.
struct TypeCase {
    const wchar_t* declared;
    int type;
};

class DeclaredTypeTest : public ::testing::TestWithParam<TypeCase> {};

// Letter case, the length and a space before it make no difference: "varchar (255)" and
// "VARCHAR(50)" both give 202.
TEST_P(DeclaredTypeTest, MapsToTheHandheldFieldType)
{
    EXPECT_EQ(FieldTypeOfDeclaredType(GetParam().declared), GetParam().type);
}

// Different names may share a number, as double and float do with 5, but varchar and Text must
// stay apart as 202 and 203, although AddTextCollation treats both as text. The numbers are
// written out here, so changing the mapping means changing this table as well.
INSTANTIATE_TEST_SUITE_P(Types, DeclaredTypeTest,
                         ::testing::Values(TypeCase{L"integer", 3}, TypeCase{L"INTEGER", 3}, TypeCase{L"double", 5},
                                           TypeCase{L"float", 5}, TypeCase{L"datetime", 7}, TypeCase{L"Date", 7},
                                           TypeCase{L"varchar (255)", 202}, TypeCase{L"VARCHAR(50)", 202},
                                           TypeCase{L"Text", 203}, TypeCase{L"memo", 203}, TypeCase{L"bit", 11},
                                           TypeCase{L"BIT", 11}, TypeCase{L"Long Varbinary", 205},
                                           TypeCase{L"binary", 205}, TypeCase{L"", 12}),
                         [](const auto& info) { return CaseName(info.param.declared); });

}  // namespace
