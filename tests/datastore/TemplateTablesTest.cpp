// The template tables: what an inspection type, a category template and a
// step template are made of, and the comment link rows the editors write.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "datastore/CategoryCommentTable.h"
#include "datastore/CategoryTemplateTable.h"
#include "datastore/FieldTemplateTable.h"
#include "datastore/InspectionTypeCommentTable.h"
#include "datastore/InspectionTypeTable.h"
#include "datastore/MaterialCommentTable.h"
#include "datastore/MaterialTemplateTable.h"
#include "datastore/StepCommentTable.h"
#include "datastore/StepTemplateTable.h"
#include "tests/datastore/SchemaFixture.h"

namespace {

using Strings = std::vector<std::string>;
using Ints = std::vector<int>;

// Fills the template database with plain SQL and checks which rows the template table classes
// select and in what order. A select call fetches the rows, and the Texts and Numbers helpers then
// collect one member over all of them. Sample rows are stored so that the expected order differs
// from the order of their identifiers, and rows of another owner are mixed in to show up if a
// filter fails. The last part goes the other way: it writes comment links through four classes and
// reads the stored key with SQL.
class TemplateTablesTest : public SchemaTest {
protected:
    void Sql(const std::string& sql) { RunSql(TEMPLATE_DATABASE, sql); }
};

TEST_F(TemplateTablesTest, TheFirstInspectionTypeIsTheFirstOneStored)
{
    // The higher identifier is stored first, so the expected order Zeta, Alpha can't come from
    // sorting by ID or by name.
    Sql("INSERT INTO InspectionType (ID, InspectionType, ReportStyle) VALUES "
        "(25009, 'Zeta', '4 Column'), (25001, 'Alpha', 'Narrative')");
    CInspectionTypeTable types;
    ASSERT_TRUE(types.Open());
    EXPECT_EQ(Texts(types, &CInspectionTypeTable::InspectionType), (Strings{"Zeta", "Alpha"}));
    ASSERT_TRUE(types.SelectByID(25001));
    EXPECT_EQ(Texts(types, &CInspectionTypeTable::ReportStyle), (Strings{"Narrative"}));
    EXPECT_EQ(CInspectionTypeTable::ReportStyleOfID(25009), CString(L"4 Column"));
    // An identifier without a row gives an empty style, not an error.
    EXPECT_EQ(CInspectionTypeTable::ReportStyleOfID(-1), CString());
}

TEST_F(TemplateTablesTest, CategoryTemplatesOfATypeComeInTheTypesOwnOrder)
{
    // The doubled apostrophe is SQL quoting for a single one. The stored name holds both kinds of
    // quote and a percent sign, which would upset a query built by pasting or formatting.
    Sql("INSERT INTO InspectionType (ID, InspectionType) VALUES (1, 'Buyer''s \"Full\" 100%'), (2, 'Other')");
    Sql("INSERT INTO CategoryTemplate (ID, Title, Number) VALUES (30, 'Roof', 1), (10, 'Exterior', 2), (20, 'Garage', "
        "3)");
    // Type 1 gets its links in the order 20, 10, 30. Sorting by ID would give 10, 20, 30 and by
    // Number 30, 10, 20, so only the link rows explain the result.
    Sql("INSERT INTO InspectionTypeCategory (InspectionTypeID, CategoryID) VALUES (1, 20), (2, 30), (1, 10), (1, 30)");
    CCategoryTemplateTable templates;
    // The name is matched without regard to letter case.
    ASSERT_TRUE(templates.SelectByInspectionType(L"buyer's \"FULL\" 100%"));
    EXPECT_EQ(Numbers(templates, &CCategoryTemplateTable::ID), (Ints{20, 10, 30}));
    // Part of a name matches nothing, and the call still succeeds with no rows.
    ASSERT_TRUE(templates.SelectByInspectionType(L"Buyer"));
    EXPECT_EQ(templates.GetRecordCount(), 0);
}

TEST_F(TemplateTablesTest, StepTemplatesOfACategoryComeInTheCategorysOwnOrder)
{
    Sql("INSERT INTO CategoryTemplate (ID, Title) VALUES (1, 'Roof'), (2, 'Attic')");
    Sql("INSERT INTO StepTemplate (ID, Title, Number) VALUES (100, 'Covering', '1'), (200, 'Flashing', '2'), "
        "(300, 'Gutters', '3')");
    // Category 1 lists 300, 100, 200, which is neither the ID order nor the Number order. The link
    // of category 2 must not add a second 200.
    Sql("INSERT INTO CategoryStep (CategoryID, StepID) VALUES (1, 300), (1, 100), (2, 200), (1, 200)");
    CStepTemplateTable templates;
    ASSERT_TRUE(templates.SelectByCategoryTemplate(1));
    EXPECT_EQ(Numbers(templates, &CStepTemplateTable::ID), (Ints{300, 100, 200}));
    ASSERT_TRUE(templates.SelectByID(200));
    EXPECT_EQ(Texts(templates, &CStepTemplateTable::Title), (Strings{"Flashing"}));
}

TEST_F(TemplateTablesTest, AStepTemplateGivesItsMajorSystemAndWhetherItHasInformation)
{
    struct Case {
        const wchar_t* keyword;
        const wchar_t* info;
        const char* majorSystem;
        BOOL hasInfo;
    };
    // An empty keyword falls back to "Other". Two characters of information count as none and
    // three as some, so the limit lies between them.
    const Case cases[] = {
        {L"", L"", "Other", FALSE},
        {L"Roof", L"ab", "Roof", FALSE},
        {L"Électricité", L"abc", "Électricité", TRUE},
    };
    for (const Case& c : cases) {
        CStepTemplateTable step;
        step.Keyword = c.keyword;
        step.StepInfo = c.info;
        EXPECT_EQ(step.GetMajorSystem().ToUtf8(), c.majorSystem);
        EXPECT_EQ(step.HasStepInfo(), c.hasInfo) << CString(c.info).ToUtf8();
    }
}

TEST_F(TemplateTablesTest, MaterialsOfAStepInTheirOrderAndTheDefaultOnes)
{
    // Metal belongs to step 8 and has the lowest order, so it would come first if the step were
    // ignored.
    Sql("INSERT INTO MaterialTemplate (ID, StepID, MaterialName, MaterialOrder, DefaultMaterial) VALUES "
        "(1, 7, 'Slate', 3, 0), (2, 7, 'Asphalt', 1, -1), (3, 7, 'Other:', 2, 1), (4, 8, 'Metal', 0, -1), "
        "(5, 7, 'Tile', 4, NULL)");
    CMaterialTemplateTable materials;
    ASSERT_TRUE(materials.SelectByStep(7));
    EXPECT_EQ(Texts(materials, &CMaterialTemplateTable::MaterialName), (Strings{"Asphalt", "Other:", "Slate", "Tile"}));
    // Both -1 and 1 mark a default material; 0 and NULL do not.
    ASSERT_TRUE(materials.SelectDefaultByStep(7));
    Strings defaults = Texts(materials, &CMaterialTemplateTable::MaterialName);
    // The test expects no particular order of the defaults, so it sorts them before comparing.
    std::sort(defaults.begin(), defaults.end());
    EXPECT_EQ(defaults, (Strings{"Asphalt", "Other:"}));
}

TEST_F(TemplateTablesTest, FieldTemplatesOfAFormInSequence)
{
    // The field of form 6 has sequence 0 and would lead the list if it were let in.
    Sql("INSERT INTO FieldTemplate (ID, Label, Sequence, CategoryID) VALUES "
        "(1, 'Second', 2, 5), (2, 'First', 1, 5), (3, 'Elsewhere', 0, 6)");
    CFieldTemplateTable fields;
    ASSERT_TRUE(fields.SelectByCategory(5));
    EXPECT_EQ(Texts(fields, &CFieldTemplateTable::Label), (Strings{"First", "Second"}));
}

// A comment link table object and its owner member.
struct LinkCase {
    // Used both in the SQL text and as the test's name, so it must be unique among the cases and
    // fit for a test name.
    const char* table;
    // Returns a new link object and points the argument at its owner member. The pointer is good
    // only while that object lives.
    std::function<std::unique_ptr<CCommentLinkTable>(int*&)> make;
};

// The owner column has a different member name in each class. Passing it as a template argument
// lets one test set it through a plain int pointer.
template <typename Link, int Link::*owner>
LinkCase Linking(const char* table)
{
    return {table, [](int*& ownerID) {
                auto link = std::make_unique<Link>();
                // Taken before the object is handed over; moving the unique_ptr does not move the
                // object, so the address stays right.
                ownerID = &((*link).*owner);
                return std::unique_ptr<CCommentLinkTable>(std::move(link));
            }};
}

class CommentLinkTest : public TemplateTablesTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(CommentLinkTest, EveryWriteRewritesThePairKeyFromBothIdentifiers)
{
    int* ownerID = nullptr;
    std::unique_ptr<CCommentLinkTable> link = GetParam().make(ownerID);
    const std::string table = GetParam().table;
    // Comes before the identifiers are set, since AddNew resets number members.
    link->AddNew();
    *ownerID = 25012;
    link->CommentID = 25100;
    ASSERT_TRUE(link->Update());
    EXPECT_EQ(QueryText(TEMPLATE_DATABASE, "SELECT PairKey FROM " + table), "25012-25100");

    ASSERT_TRUE(link->Open());
    // Makes the stored row current and refills the owner member that ownerID points to, so the
    // next Update changes this row.
    link->GetRow(0);
    *ownerID = -*ownerID;  // a link taken off the picklist
    ASSERT_TRUE(link->Update());
    // The key follows the new sign of the owner. A key left from the first write would still read
    // 25012-25100.
    EXPECT_EQ(QueryText(TEMPLATE_DATABASE, "SELECT PairKey FROM " + table), "-25012-25100");
    // One row shows that the second write changed the link and did not add another.
    EXPECT_EQ(QueryInteger(TEMPLATE_DATABASE, "SELECT COUNT(*) FROM " + table), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, CommentLinkTest,
    ::testing::Values(
        Linking<CInspectionTypeCommentTable, &CInspectionTypeCommentTable::InspectionTypeID>("InspectionTypeComment"),
        Linking<CCategoryCommentTable, &CCategoryCommentTable::CategoryID>("CategoryComment"),
        Linking<CStepCommentTable, &CStepCommentTable::StepID>("StepComment"),
        Linking<CMaterialCommentTable, &CMaterialCommentTable::MaterialID>("MaterialComment")),
    [](const ::testing::TestParamInfo<LinkCase>& info) { return std::string(info.param.table); });

}  // namespace
