// The options record: structure check, corrections at load, the default row.
#include <gtest/gtest.h>

#include "datastore/OptionsTable.h"
#include "tests/datastore/DataStoreFixture.h"
#include "tests/support/CaseName.h"

namespace {

// Checks what constructing a COptionsTable does to the single options row: it adds missing
// columns, creates a row when there is none, and replaces unusable values in the members while the
// stored ones stay as they were. A test first writes its row through StoreOptions, then constructs
// the object, and last compares the members with a direct query of the template database. The
// object behind GetOptions outlives a test body, so the destructor discards it and the next test
// starts from its own row.
class OptionsTableTest : public DataStoreTest {
protected:
    void SetUp() override { LoadSchema(TEMPLATE_DATABASE); }
    ~OptionsTableTest() override { DiscardOptions(); }

    // Inserts the row first because the UPDATE has no WHERE and changes only rows that already
    // exist. The assignments go into the SQL as they are, so text values need their own quotes.
    // Call it once per test, since a second call would add a second row and change both.
    void StoreOptions(const std::string& assignments)
    {
        RunSql(TEMPLATE_DATABASE,
               "INSERT INTO Options (DataVersion) VALUES ('5.0'); UPDATE Options SET " + assignments);
    }
    // Uses the fixed ID 1, so the type comes before the one with ID 2 that the width test adds,
    // and a second call in the same test would reuse that ID.
    void AddInspectionType(const std::string& style)
    {
        RunSql(TEMPLATE_DATABASE,
               "INSERT INTO InspectionType (ID, InspectionType, ReportStyle) VALUES (1, 'Home', '" + style + "')");
    }
};

// Pairs the value in the database with the value the member must hold after loading.
struct CorrectionCase {
    int stored;
    int loaded;
};

class FontSizeTest : public OptionsTableTest, public ::testing::WithParamInterface<CorrectionCase> {};

// Any size other than 10 or 12 loads as 12. It is not rounded to the nearer size: 0 and -10 give
// 12 as well.
TEST_P(FontSizeTest, OnlyTenAndTwelveStay)
{
    StoreOptions("ReportFontSize = " + std::to_string(GetParam().stored));
    COptionsTable options;
    EXPECT_EQ(options.ReportFontSize, GetParam().loaded);
    // The correction stays in memory: after 11 has loaded as 12, the row still holds 11.
    EXPECT_EQ(QueryInteger(TEMPLATE_DATABASE, "SELECT ReportFontSize FROM Options"), GetParam().stored);
}

// The test framework needs names that are unique and made of letters, digits and underscores, so
// CaseName must keep 10 and -10 apart.
INSTANTIATE_TEST_SUITE_P(Sizes, FontSizeTest,
                         ::testing::Values(CorrectionCase{10, 10}, CorrectionCase{12, 12}, CorrectionCase{11, 12},
                                           CorrectionCase{0, 12}, CorrectionCase{-10, 12}),
                         [](const auto& info) { return CaseName("stored", info.param.stored); });

class StepSpacingTest : public OptionsTableTest, public ::testing::WithParamInterface<CorrectionCase> {};

// Works like the font size, with 2 as the replacement: both 0 and 3 load as 2.
TEST_P(StepSpacingTest, OnlyOneAndTwoStay)
{
    StoreOptions("StepSpacing = " + std::to_string(GetParam().stored));
    COptionsTable options;
    EXPECT_EQ(options.StepSpacing, GetParam().loaded);
    EXPECT_EQ(QueryInteger(TEMPLATE_DATABASE, "SELECT StepSpacing FROM Options"), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Spacings, StepSpacingTest,
                         ::testing::Values(CorrectionCase{1, 1}, CorrectionCase{2, 2}, CorrectionCase{0, 2},
                                           CorrectionCase{3, 2}),
                         [](const auto& info) { return CaseName("stored", info.param.stored); });

// An empty style means that no type with ID 1 is added. The widths of such a case are not read.
struct WidthCase {
    const char* style;
    std::vector<double> widths;
};

class ColumnWidthTest : public OptionsTableTest, public ::testing::WithParamInterface<WidthCase> {};

// With all five widths at zero, the style of the inspection type with the lowest ID picks the set.
// "Narrative" on type 1 gives 0.73, 1.23 and 4.19 although type 2 is "4 Column", and "4 COLUMN"
// shows that letter case does not matter.
TEST_P(ColumnWidthTest, AllZeroWidthsFollowTheFirstInspectionTypesStyle)
{
    StoreOptions("ColumnWidth1 = 0, ColumnWidth2 = 0, ColumnWidth3 = 0, ColumnWidth4 = 0, ColumnWidth5 = 0");
    if (*GetParam().style)
        AddInspectionType(GetParam().style);
    RunSql(TEMPLATE_DATABASE, "INSERT INTO InspectionType (ID, ReportStyle) VALUES (2, '4 Column')");  // not the first
    COptionsTable options;
    const std::vector<double> loaded = {options.ColumnWidth1, options.ColumnWidth2, options.ColumnWidth3,
                                        options.ColumnWidth4, options.ColumnWidth5};
    if (*GetParam().style)
        EXPECT_EQ(loaded, GetParam().widths);
    else
        EXPECT_EQ(loaded, (std::vector<double>{0.6, 1.28, 1.12, 1.0, 1.75}));  // the only type is styled "4 Column"
    // The row keeps its zeros, so a later load picks the widths again from the style of that time.
    EXPECT_EQ(QueryValue(TEMPLATE_DATABASE, "SELECT ColumnWidth1 FROM Options").AsReal(), 0.0);
}

INSTANTIATE_TEST_SUITE_P(Styles, ColumnWidthTest,
                         ::testing::Values(WidthCase{"4 Column", {0.6, 1.28, 1.12, 1.0, 1.75}},
                                           WidthCase{"4 COLUMN", {0.6, 1.28, 1.12, 1.0, 1.75}},
                                           WidthCase{"Narrative", {0.73, 1.23, 4.19, 0.0, 0.0}}, WidthCase{"", {}}),
                         [](const auto& info) { return CaseName(info.param.style); });

// One width other than zero is enough to keep the stored set. Here 2.5 in the fifth column leaves
// the first at 0, where the "4 Column" set would have put 0.6.
TEST_F(OptionsTableTest, OneWidthSetKeepsEveryWidth)
{
    StoreOptions("ColumnWidth1 = 0, ColumnWidth2 = 0, ColumnWidth3 = 0, ColumnWidth4 = 0, ColumnWidth5 = 2.5");
    AddInspectionType("4 Column");
    COptionsTable options;
    EXPECT_EQ(options.ColumnWidth1, 0.0);
    EXPECT_EQ(options.ColumnWidth5, 2.5);
}

TEST_F(OptionsTableTest, ATableWithoutARowGetsADefaultRowWithoutAVersion)
{
    // StoreOptions is not called, so the constructor meets an empty table and has to insert the
    // row itself.
    COptionsTable options;
    EXPECT_EQ(QueryInteger(TEMPLATE_DATABASE, "SELECT COUNT(*) FROM Options"), 1);
    EXPECT_TRUE(options.HasCurrentRow());
    EXPECT_TRUE(options.DataVersion.IsEmpty());
    EXPECT_EQ(options.ReportFontSize, 12);
    EXPECT_EQ(options.StepSpacing, 2);
    // Start-up records the version in that row once the files are up to date.
    options.DataVersion = L"5.0";
    // Update writes to the row the constructor made; the count of 1 further down would be 2 if it
    // had inserted another.
    EXPECT_TRUE(options.Update());
    EXPECT_EQ(QueryText(TEMPLATE_DATABASE, "SELECT DataVersion FROM Options"), "5.0");
    COptionsTable again;
    EXPECT_EQ(QueryInteger(TEMPLATE_DATABASE, "SELECT COUNT(*) FROM Options"), 1);
    EXPECT_EQ(again.DataVersion.ToUtf8(), "5.0");
}

TEST_F(OptionsTableTest, AnOlderTableGainsTheMissingColumns)
{
    // The old table has to go first because its replacement takes the same name.
    RunSql(TEMPLATE_DATABASE, "DROP TABLE Options;" + OlderSchemaTable(TEMPLATE_DATABASE, "Options", 34) +
                                  "; INSERT INTO Options (DataVersion, String25) VALUES ('4.0', 'Address')");
    COptionsTable options;
    // SQLite numbers columns from 0, so cid 33 is the 34th column. The list therefore starts with
    // NextPictNumber and goes on with the seven columns after it, in table order.
    EXPECT_EQ(QueryText(TEMPLATE_DATABASE, "SELECT group_concat(name, ',') FROM (SELECT name FROM "
                                           "pragma_table_info('Options') WHERE cid >= 33)"),
              "NextPictNumber,HideRatings,YesNo35,YesNo36,YesNo37,DefStepTab,ReportFontName,DefaultPictCardPath");
    // Adding columns leaves the data alone: the version is still 4.0, and the new columns read as
    // zero or empty.
    EXPECT_EQ(options.DataVersion.ToUtf8(), "4.0");
    EXPECT_EQ(options.CustomLabel1.ToUtf8(), "Address");
    EXPECT_EQ(options.HideRatings, 0);
    EXPECT_EQ(options.DefStepTab, 0);
    EXPECT_TRUE(options.DefaultPictCardPath.IsEmpty());
}

TEST_F(OptionsTableTest, AShortLogoGivesNoBitmap)
{
    // The 79 bytes load unchanged; only the request for a bitmap answers null.
    StoreOptions("ReportIcon = zeroblob(79)");
    COptionsTable options;
    EXPECT_EQ(options.ReportIcon.size(), 79u);
    EXPECT_EQ(options.GetReportIconBitmap(), nullptr);
}

TEST_F(OptionsTableTest, GetOptionsSharesOneObject)
{
    // The row must exist before the first GetOptions call, because the shared object takes its
    // values from it.
    StoreOptions("String4 = 'Thanks'");  // FooterText
    COptionsTable* shared = GetOptions();
    EXPECT_EQ(GetOptions(), shared);
    EXPECT_EQ(shared->FooterText.ToUtf8(), "Thanks");
    shared->FooterText = L"Changed";
    EXPECT_TRUE(shared->Update());
    EXPECT_EQ(QueryText(TEMPLATE_DATABASE, "SELECT String4 FROM Options"), "Changed");
}

}  // namespace
