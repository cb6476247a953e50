// The inspection document: its commands on whole inspections, the
// document-type worker and the category copies, on copies of the starter
// databases.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "datastore/InspectionTable.h"
#include "editor/frame/MoravelDoc.h"
#include "tests/editor/EditorFixture.h"

namespace {

// These two counts run over the whole table, not one inspection, so a test that uses them relies
// on the database holding just the rows it put there itself.
const char kCountCategories[] = "SELECT COUNT(*) FROM Category";
const char kCountSteps[] = "SELECT COUNT(*) FROM Step";

// The texts the starter residential types add to a general comment.
const wchar_t kResidentialTexts[] =
    L"This report describes the visible condition of the home on the day of the inspection.  "
    L"Please read the whole report, including the limitations, before closing.";

// The helpers read the database directly and not through the document, so an expectation on them
// shows what was stored, while one on doc.m_pInspection shows what the document holds in memory;
// several tests check both. Rows are inserted before the CMoravelDoc is constructed, because the
// constructor picks the current inspection, or adds one when the table is empty.
class DocumentTest : public EditorTest {
protected:
    long long Inspections() { return QueryInteger(INSPECTION_DATABASE, "SELECT COUNT(*) FROM Inspection"); }
    long long CategoriesOf(int inspectionID)
    {
        return QueryInteger(INSPECTION_DATABASE,
                            "SELECT COUNT(*) FROM Category WHERE InspectionID = " + std::to_string(inspectionID));
    }
    // The column goes into the SQL text unquoted, so it has to be a column name written in the
    // test. Integers come back as text too, which is why DocTypeID is compared with "-1" or "1".
    std::string StoredText(int inspectionID, const std::string& column)
    {
        return QueryText(INSPECTION_DATABASE,
                         "SELECT " + column + " FROM Inspection WHERE InspectionID = " + std::to_string(inspectionID));
    }
    // An inspection with a category and a step, as earlier work left it.
    void AddInspection(int id, const std::string& client)
    {
        // The other identifiers are derived from id, so different inspections do not collide: 7
        // gives category 70 and step 700, 8 gives 80 and 800. The client name is pasted between
        // single quotes, so a name with an apostrophe would break the statement.
        RunSql(
            INSPECTION_DATABASE,
            "INSERT INTO Inspection (InspectionID, ClientName, DwellingAddress, DwellingCSZ, InspectionNum, DocType,"
            " DocTypeID) VALUES (" +
                std::to_string(id) + ", '" + client +
                "', '12 Elm St', 'Springfield IL 62701',"
                " '1001', 'Residential 4 Column', 1);"
                "INSERT INTO Category (CategoryID, CategoryTitle, CategoryNumber, InspectionID, CategoryTemplateID, Type)"
                " VALUES (" +
                std::to_string(id * 10) + ", 'Roof', '110', " + std::to_string(id) +
                ", 102, 0);"
                "INSERT INTO Step (StepID, StepNumber, StepTitle, CategoryID) VALUES (" +
                std::to_string(id * 100) + ", '1', 'Covering', " + std::to_string(id * 10) + ")");
    }
};

// Construction alone has to leave a usable current row. A DocTypeID of -1 stands for no type, and
// it is expected both in memory and in the stored row.
TEST_F(DocumentTest, AnEmptyTableGetsOneInspectionWithoutType)
{
    CMoravelDoc doc;
    EXPECT_EQ(Inspections(), 1);
    EXPECT_TRUE(doc.m_pInspection->HasCurrentRow());
    EXPECT_TRUE(doc.m_pInspection->DocType.IsEmpty());
    EXPECT_EQ(doc.m_pInspection->DocTypeID, -1);
    EXPECT_EQ(StoredText(doc.CurrentInspectionID(), "DocTypeID"), "-1");
    // The constructor also makes this document the one that GetMoravelDoc returns; the test makes
    // no call of its own for that.
    EXPECT_EQ(GetMoravelDoc(), &doc);
}

TEST_F(DocumentTest, NewAddsAnEmptyInspectionDatedNowAndMakesItCurrent)
{
    AddInspection(7, "Smith");
    CMoravelDoc doc;
    // The stored row has to be current first, otherwise the later check that the current
    // identifier is no longer 7 would prove nothing.
    ASSERT_EQ(doc.CurrentInspectionID(), 7);
    SYSTEMTIME before;
    GetLocalTime(&before);
    doc.OnFileNew();
    EXPECT_EQ(Inspections(), 2);
    EXPECT_NE(doc.CurrentInspectionID(), 7);
    EXPECT_TRUE(doc.m_pInspection->ClientName.IsEmpty());
    EXPECT_EQ(doc.m_pInspection->DocTypeID, -1);
    // Only the year is compared, so the time that passes between the two clock readings matters
    // only if the year turns in between.
    EXPECT_EQ(doc.m_pInspection->InspectionDate.wYear, before.wYear);
    // The category table has to follow the new inspection, which has no categories, and not go on
    // showing the one that belongs to inspection 7.
    EXPECT_EQ(doc.m_pCategory->GetRecordCount(), 0);
}

// 2147483647 is the largest signed 32-bit integer, so the counter has no next value to give. New
// has to stop there, keep the current inspection and report it, not wrap round to a negative
// identifier.
TEST_F(DocumentTest, NewWithTheCounterAtTheLargestIdentifierAddsNothingAndSaysSo)
{
    AddInspection(7, "Smith");
    // Any counter row of that name is removed first, so that the inserted value is the only one
    // the document can find.
    RunSql(INSPECTION_DATABASE, "DELETE FROM UniqueID WHERE TableName = 'Inspection';"
                                "INSERT INTO UniqueID VALUES ('Inspection', 2147483647)");
    CMoravelDoc doc;
    doc.OnFileNew();
    EXPECT_EQ(Inspections(), 1);
    // With a count of 1, a minimum of 7 proves that the row left is the Smith one; an identifier
    // that had wrapped round would show up here as a negative number.
    EXPECT_EQ(QueryInteger(INSPECTION_DATABASE, "SELECT MIN(InspectionID) FROM Inspection"), 7);
    EXPECT_EQ(doc.CurrentInspectionID(), 7);
    EXPECT_EQ(doc.m_pInspection->ClientName, CString(L"Smith"));
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_GE(ui.Messages()[0].text.Find(L"No new identifier could be taken from the counter Inspection"), 0);
    EXPECT_GE(ui.Messages()[0].text.Find(L"2147483647"), 0);
}

// A type change replaces the inspection's categories, and here no identifier can be had for a new
// one. The failure has to leave category 70 (7 * 10 from AddInspection) and the old type in place,
// not an inspection with its old categories gone and no new ones.
TEST_F(DocumentTest, ATypeChangeWithTheCategoryCounterAtTheLargestKeepsTheOldCategories)
{
    AddInspection(7, "Smith");
    RunSql(INSPECTION_DATABASE, "DELETE FROM UniqueID WHERE TableName = 'InspectionCategory';"
                                "INSERT INTO UniqueID VALUES ('InspectionCategory', 2147483647)");
    CMoravelDoc doc;
    doc.StartDocTypeChange(L"Residential 3 Column");
    // When this returns, the outcome has been applied and a failure has been reported, so the
    // checks below need no event loop.
    doc.WaitForDocTypeChange();
    EXPECT_EQ(CategoriesOf(7), 1);
    EXPECT_EQ(QueryInteger(INSPECTION_DATABASE, "SELECT MIN(CategoryID) FROM Category"), 70);
    EXPECT_EQ(doc.m_pInspection->DocType, CString(L"Residential 4 Column"));
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_GE(ui.Messages()[0].text.Find(L"2147483647"), 0);
}

TEST_F(DocumentTest, DeleteAllLeavesOneNewEmptyInspection)
{
    AddInspection(7, "Smith");
    AddInspection(8, "Jones");
    AddInspection(9, "Brown");
    CMoravelDoc doc;
    // The answer is queued before the command because the question is asked inside the call, where
    // the test can no longer step in.
    ui.QueueAnswer(IDYES);
    doc.OnDeleteAllInspections();

    const auto messages = ui.Messages();
    // The question comes first and the closing notice second. The assertion stops the test on
    // another count, since both entries are indexed below.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].text, CString(L"Would you like to delete all inspections?"));
    EXPECT_EQ(messages[0].caption, CString(L"Caution"));
    EXPECT_EQ(messages[1].text, CString(L"Done deleting all inspections."));
    // One inspection is left and not zero, because the document keeps a current row: once the
    // three are gone it adds an empty one, as it does for an empty table.
    EXPECT_EQ(Inspections(), 1);
    EXPECT_EQ(QueryInteger(INSPECTION_DATABASE, kCountCategories), 0);
    EXPECT_EQ(QueryInteger(INSPECTION_DATABASE, kCountSteps), 0);
    EXPECT_TRUE(doc.m_pInspection->ClientName.IsEmpty());
    EXPECT_EQ(doc.m_pInspection->DocTypeID, -1);
}

TEST_F(DocumentTest, DeleteAllAnsweredNoDeletesNothing)
{
    AddInspection(7, "Smith");
    CMoravelDoc doc;
    ui.QueueAnswer(IDNO);
    doc.OnDeleteAllInspections();
    EXPECT_EQ(Inspections(), 1);
    // Only the question was shown; the notice that everything was deleted would have been a second
    // message.
    EXPECT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(QueryInteger(INSPECTION_DATABASE, kCountSteps), 1);
}

TEST_F(DocumentTest, DeleteNeedsExactlyOneSelectedRow)
{
    AddInspection(7, "Smith");
    AddInspection(8, "Jones");
    CMoravelDoc doc;
    // The first argument of DeleteSelectedInspection is the number of selected rows and the second
    // is the row to delete, here -1 when nothing is selected.
    const struct {
        int selected;
        const wchar_t* said;
    } cases[] = {{0, L"Select the inspection to delete in the Inspection List."},
                 {2, L"Only one inspection can be deleted at a time."}};
    for (const auto& c : cases) {
        // No answer is queued, since both cases have to stop before the confirmation question. The
        // total of two messages after the loop shows that none was asked.
        doc.DeleteSelectedInspection(c.selected, c.selected == 0 ? -1 : 0);
        EXPECT_EQ(ui.Messages().back().text, CString(c.said)) << c.selected;
    }
    EXPECT_EQ(ui.Messages().size(), 2u);
    doc.OnDeleteInspection();  // from a view that is not the inspection list: nothing selected there
    EXPECT_EQ(ui.Messages().back().text, CString(L"Select the inspection to delete in the Inspection List."));
    EXPECT_EQ(Inspections(), 2);
}

// Identifiers and client names sort the same way here, so row 1, counted from zero, is Smith with
// identifier 8 under either order.
TEST_F(DocumentTest, DeleteAsksWithTheInspectionsFieldsThenSelectsTheFirstLeft)
{
    AddInspection(7, "Jones");
    AddInspection(8, "Smith");
    CMoravelDoc doc;
    // Making Smith current first means that the deleted row is the current one, which is the case
    // where the document has to move to another inspection.
    doc.SelectInspection(1);
    ui.QueueAnswer(IDYES);
    doc.DeleteSelectedInspection(1, 1);

    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].caption, CString(L"Warning"));
    EXPECT_EQ(ui.Messages()[0].text,
              CString(L"Are you sure you want to delete this inspection?\n\nClient Name: Smith\n"
                      L"Dwelling Address: 12 Elm St\nCity State Zip: Springfield IL 62701\nDoc #: 1001"));
    EXPECT_EQ(Inspections(), 1);
    EXPECT_EQ(CategoriesOf(8), 0);
    // The step is looked up by its category's identifier, 8 * 10 = 80, because the category row is
    // already gone and a join through it would find nothing even if the step had been left behind.
    EXPECT_EQ(QueryInteger(INSPECTION_DATABASE, "SELECT COUNT(*) FROM Step WHERE CategoryID = 80"), 0);
    EXPECT_EQ(doc.CurrentInspectionID(), 7);  // not the deleted row
    // The one record is the category of inspection 7: the category table has to be loaded again
    // for the newly selected inspection.
    EXPECT_EQ(doc.m_pCategory->GetRecordCount(), 1);
}

TEST_F(DocumentTest, DeletingTheLastInspectionAddsAnEmptyOne)
{
    AddInspection(7, "Smith");
    CMoravelDoc doc;
    ui.QueueAnswer(IDYES);
    // One row is selected and it is row 0, the only one. The count is 1 both before and after, so
    // the changed identifier is what shows that the old row was replaced.
    doc.DeleteSelectedInspection(1, 0);
    EXPECT_EQ(Inspections(), 1);
    EXPECT_NE(doc.CurrentInspectionID(), 7);
    EXPECT_EQ(doc.m_pInspection->DocTypeID, -1);
    EXPECT_TRUE(doc.m_pInspection->HasCurrentRow());
}

TEST_F(DocumentTest, SelectingPastTheEndKeepsTheCurrentInspection)
{
    AddInspection(7, "Smith");
    AddInspection(8, "Jones");
    CMoravelDoc doc;
    // Two inspections give rows 0 and 1, so 2 is the first index past the end. Going to row 1
    // beforehand lets the test notice a fall back to the first row.
    doc.SelectInspection(1);
    doc.SelectInspection(2);
    EXPECT_EQ(ui.Messages().back().text, CString(L"Attempting to select a record that does not exist."));
    EXPECT_EQ(doc.CurrentInspectionID(), 8);
}

TEST_F(DocumentTest, ATypeChangeWaitedForAtOnceIsCompleteAndStoredWithItsCategories)
{
    CMoravelDoc doc;
    const int id = doc.CurrentInspectionID();
    // Starting only hands the work to the worker. WaitForDocTypeChange lets it finish and also
    // applies the result to the record in memory, so after it the document and the database have
    // to agree.
    doc.StartDocTypeChange(L"Residential 4 Column");
    doc.WaitForDocTypeChange();

    EXPECT_FALSE(doc.IsDocTypeChangePending());
    EXPECT_EQ(CategoriesOf(id), 15);
    // The category table in memory is loaded again as part of applying the change, so it shows the
    // same fifteen rows as the database.
    EXPECT_EQ(doc.m_pCategory->GetRecordCount(), 15);
    EXPECT_EQ(doc.m_pInspection->DocType, CString(L"Residential 4 Column"));
    EXPECT_EQ(doc.m_pInspection->DocTypeID, 1);
    EXPECT_EQ(doc.m_pInspection->GeneralComment, CString(kResidentialTexts));
    // The worker stored the type with the categories.
    EXPECT_EQ(StoredText(id, "DocType"), "Residential 4 Column");
    EXPECT_EQ(StoredText(id, "DocTypeID"), "1");
    EXPECT_EQ(CString::FromUtf8(StoredText(id, "GeneralComment")), CString(kResidentialTexts));

    // This writes the record in memory over the stored row. It would undo the worker's type and
    // comment if memory still held the values from before the change.
    doc.UpdateInspection();  // what the page does after its wait
    EXPECT_EQ(StoredText(id, "DocType"), "Residential 4 Column");
    EXPECT_EQ(StoredText(id, "DocTypeID"), "1");
    EXPECT_EQ(CString::FromUtf8(StoredText(id, "GeneralComment")), CString(kResidentialTexts));
}

TEST_F(DocumentTest, OfTwoChangesTheLastTypeStays)
{
    // An identifier above the starter set's blocks.
    RunSql(TEMPLATE_DATABASE,
           "INSERT INTO InspectionType (ID, InspectionType, ReportStyle) VALUES (95, 'Roof Only', '4 Column');"
           "INSERT INTO InspectionTypeCategory (InspectionTypeID, CategoryID) VALUES (95, 102)");
    CMoravelDoc doc;
    const int id = doc.CurrentInspectionID();
    // The second change is started without waiting for the first, so it may find the first still
    // running. However the two overlap, the outcome has to be that of the last one.
    doc.StartDocTypeChange(L"Residential 4 Column");
    doc.StartDocTypeChange(L"Roof Only");
    doc.WaitForDocTypeChange();

    EXPECT_EQ(doc.m_pInspection->DocType, CString(L"Roof Only"));
    EXPECT_EQ(doc.m_pInspection->DocTypeID, 95);
    // The result is one category and not sixteen: the second change replaces the fifteen of the
    // first instead of adding to them.
    EXPECT_EQ(CategoriesOf(id), 1);
    EXPECT_EQ(QueryText(INSPECTION_DATABASE, "SELECT CategoryTitle FROM Category"), "Roof");
    // Each change added its own texts; the second type has none.
    EXPECT_EQ(doc.m_pInspection->GeneralComment, CString(kResidentialTexts));
}

TEST_F(DocumentTest, WithoutAWaitTheWorkersQueuedNoticeAppliesTheChangeOnce)
{
    CMoravelDoc doc;
    doc.StartDocTypeChange(L"Residential 4 Column");
    // The notice waits in this thread's event queue, so the change stays pending until events are
    // processed. WaitForMoreEvents lets the loop sleep until an event arrives instead of spinning.
    while (doc.IsDocTypeChangePending())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_EQ(doc.m_pInspection->DocType, CString(L"Residential 4 Column"));
    EXPECT_EQ(doc.m_pCategory->GetRecordCount(), 15);
    doc.WaitForDocTypeChange();  // finds nothing left to do
    // Applying the change appends the texts to the comment, so a second application would double
    // them. A single copy shows that the wait did not repeat the work.
    EXPECT_EQ(doc.m_pInspection->GeneralComment, CString(kResidentialTexts));
}

TEST_F(DocumentTest, TheTypesTextsFollowACommentEditedMeanwhile)
{
    CMoravelDoc doc;
    doc.StartDocTypeChange(L"Residential 4 Column");
    doc.m_pInspection->GeneralComment = L"Dry day.";  // the comment editor, while the worker runs
    doc.WaitForDocTypeChange();
    // The texts are appended to the comment as it is when the change is applied, not as it was at
    // the start, with two spaces between: "Dry day.  This report describes...".
    EXPECT_EQ(doc.m_pInspection->GeneralComment, CString(L"Dry day.  ") + kResidentialTexts);
}

// A write of the rebuild refused by the database: the new categories, or
// the inspection row taking the new type.
struct RefusedWriteCase {
    // This becomes the suffix of the generated test's name, where GoogleTest accepts only letters,
    // digits and underscores.
    const char* name;
    const char* trigger;
};

// GoogleTest finds this function through the type's namespace, so it has to stay beside the
// struct. Without it a failure would print the parameter as raw bytes.
void PrintTo(const RefusedWriteCase& test, std::ostream* out)
{
    *out << test.name;
}

class FailedRebuildTest : public DocumentTest, public ::testing::WithParamInterface<RefusedWriteCase> {};

// RAISE(ABORT) makes the refused statement fail and undoes that statement alone. An open
// transaction stays open with its earlier writes, so taking those back is left to the code under
// test.
const RefusedWriteCase kRefusedWrites[] = {
    {"NewCategories", "CREATE TRIGGER Refused BEFORE INSERT ON Category "
                      "BEGIN SELECT RAISE(ABORT, 'no new categories'); END"},
    {"InspectionRow", "CREATE TRIGGER Refused BEFORE UPDATE ON Inspection "
                      "BEGIN SELECT RAISE(ABORT, 'no new type'); END"},
};

TEST_P(FailedRebuildTest, KeepsTheOldCategoriesAndTypeAndSaysWhy)
{
    AddInspection(7, "Smith");
    CMoravelDoc doc;
    // The trigger is created only after AddInspection, whose own insert into Category the first
    // case would refuse.
    RunStatement(INSPECTION_DATABASE, GetParam().trigger);
    doc.StartDocTypeChange(L"Residential 3 Column");
    doc.m_pInspection->DocType = L"Residential 3 Column";  // the page saved the list's text
    doc.WaitForDocTypeChange();

    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_NE(ui.Messages()[0].text.Find(L"Residential 3 Column"), -1);
    // The name assigned above has to be put back to the stored one; otherwise the next
    // UpdateInspection would write a type that does not match the categories.
    EXPECT_EQ(doc.m_pInspection->DocType, CString(L"Residential 4 Column"));
    EXPECT_EQ(doc.m_pInspection->DocTypeID, 1);
    EXPECT_TRUE(doc.m_pInspection->GeneralComment.IsEmpty());
    EXPECT_EQ(StoredText(7, "DocType"), "Residential 4 Column");
    EXPECT_EQ(StoredText(7, "DocTypeID"), "1");
    // The count is 1 in both cases, neither 0 nor the size of the new set: removing the old
    // categories, adding the new ones and changing the row take effect together or not at all.
    EXPECT_EQ(CategoriesOf(7), 1);
    EXPECT_EQ(doc.m_pCategory->GetRecordCount(), 1);
    EXPECT_EQ(QueryInteger(INSPECTION_DATABASE, kCountSteps), 1);
}

INSTANTIATE_TEST_SUITE_P(RefusedWrites, FailedRebuildTest, ::testing::ValuesIn(kRefusedWrites),
                         [](const ::testing::TestParamInfo<RefusedWriteCase>& info) { return info.param.name; });

TEST_F(DocumentTest, CategoriesAreBuiltFromTheStarterTemplates)
{
    CMoravelDoc doc;
    const int id = doc.CurrentInspectionID();
    // The build is called directly here, without a worker and without a wait, and it works on the
    // current inspection.
    doc.BuildCategoriesFromTemplates(L"Residential 4 Column");
    EXPECT_EQ(CategoriesOf(id), 15);
    // The numbers are stored as text, but all have three digits, so sorting them as text gives the
    // numeric order. The inner query sorts before group_concat joins the values.
    EXPECT_EQ(QueryText(INSPECTION_DATABASE, "SELECT group_concat(CategoryNumber, ',') FROM "
                                             "(SELECT CategoryNumber FROM Category ORDER BY CategoryNumber)"),
              "100,110,120,130,140,150,160,170,180,190,200,210,220,230,240");
    EXPECT_EQ(QueryText(INSPECTION_DATABASE,
                        "SELECT CategoryTitle || '/' || Type || '/' || CategoryTemplateID FROM Category "
                        "WHERE CategoryNumber = '100'"),
              "Inspection Conditions/1/101");
    EXPECT_EQ(QueryText(INSPECTION_DATABASE, "SELECT CategoryComments FROM Category WHERE CategoryNumber = '110'"),
              "The roof was inspected from the vantage points noted; areas that could not be seen are excluded.");
    EXPECT_EQ(QueryInteger(INSPECTION_DATABASE, kCountSteps), 0);  // steps come when a category is shown
}

// The numbers 3, 4 and 5 are in use across both inspections, so a copy made for inspection 7 has
// to start at 6, although 4 is free within its own inspection.
class CategoryCopyTest : public DocumentTest {
protected:
    void SetUp() override
    {
        // Category 3 of inspection 7 from template 102 (Roof); numbers 4 and
        // 5 are taken by another inspection.
        RunSql(INSPECTION_DATABASE,
               "INSERT INTO Inspection (InspectionID, DocType, DocTypeID) VALUES (7, 'Residential 4 Column', 1);"
               "INSERT INTO Inspection (InspectionID, DocType, DocTypeID) VALUES (8, 'Residential 4 Column', 1);"
               "INSERT INTO Category (CategoryID, CategoryTitle, CategoryNumber, CategoryComments, InspectionID,"
               " CategoryTemplateID, Type, CompleteFlag) VALUES (70, 'Roof #1', '3', 'Worn.', 7, 102, 0, -1);"
               "INSERT INTO Category (CategoryID, CategoryNumber, InspectionID) VALUES (80, '4', 8);"
               "INSERT INTO Category (CategoryID, CategoryNumber, InspectionID) VALUES (81, '5', 8)");
    }
    // Gives one number:title pair for each titled category of inspection 7, in identifier order,
    // such as "3:Roof #1". A null title makes the joined text null and group_concat skips nulls,
    // so a copy stored without a title would be missing from the list.
    std::string Numbers()
    {
        return QueryText(INSPECTION_DATABASE, "SELECT group_concat(CategoryNumber || ':' || CategoryTitle, ',') FROM "
                                              "(SELECT * FROM Category WHERE InspectionID = 7 ORDER BY CategoryID)");
    }
};

TEST_F(CategoryCopyTest, CopiesTakeUnusedNumbersAndNumberedNames)
{
    CMoravelDoc doc;
    ASSERT_EQ(doc.CurrentInspectionID(), 7);
    // Two copies are made of row 0, with copy numbers starting at 2. The first takes the given
    // title as it is; the second is named from the last argument and its own number, which gives
    // "Roof #3".
    doc.AddCategoryCopies(0, L"Garage Roof", 2, 2, L"Roof");
    EXPECT_EQ(Numbers(), "3:Roof #1,6:Garage Roof,7:Roof #3");
    // Fresh steps from the templates, numbered for their copy.
    const long long templateSteps = QueryInteger(TEMPLATE_DATABASE, "SELECT COUNT(*) FROM StepTemplate "
                                                                    "WHERE ID BETWEEN 10200 AND 10299");
    // Without this check the two comparisons below could pass with zero steps on both sides.
    ASSERT_GT(templateSteps, 0);
    // The ending of a step number is the copy number and not the category number: category 6 is
    // copy 2, so its steps end in ".2", and those of category 7 end in ".3".
    EXPECT_EQ(QueryInteger(INSPECTION_DATABASE, "SELECT COUNT(*) FROM Step JOIN Category USING (CategoryID) "
                                                "WHERE CategoryNumber = '6' AND StepNumber LIKE '%.2'"),
              templateSteps);
    EXPECT_EQ(QueryInteger(INSPECTION_DATABASE, "SELECT COUNT(*) FROM Step JOIN Category USING (CategoryID) "
                                                "WHERE CategoryNumber = '7' AND StepNumber LIKE '%.3'"),
              templateSteps);
    // Such a copy starts blank, so neither the source's comment "Worn." nor its complete flag of
    // -1 is taken over. The comment has to be an empty string, since a null would turn the whole
    // joined text into null.
    EXPECT_EQ(QueryText(INSPECTION_DATABASE, "SELECT CategoryComments || '/' || CompleteFlag FROM Category "
                                             "WHERE CategoryNumber = '6'"),
              "/0");
    // Each step is rated by its template's rating type, by name.
    const std::string templateRatings = QueryText(
        TEMPLATE_DATABASE, "SELECT group_concat(RatingType, ',') FROM (SELECT RatingType.RatingType FROM CategoryStep"
                           " JOIN StepTemplate ON StepTemplate.ID = CategoryStep.StepID"
                           " JOIN RatingType ON RatingType.ID = StepTemplate.RatingTypeID"
                           " WHERE CategoryStep.CategoryID = 102 ORDER BY CategoryStep.rowid)");
    ASSERT_FALSE(templateRatings.empty());
    // Both lists are joined in order, so this also requires that the steps were created in the
    // order in which CategoryStep lists them for the template.
    EXPECT_EQ(QueryText(INSPECTION_DATABASE, "SELECT group_concat(ResultType, ',') FROM (SELECT ResultType FROM Step"
                                             " JOIN Category USING (CategoryID) WHERE CategoryNumber = '7'"
                                             " ORDER BY StepID)"),
              templateRatings);
    EXPECT_EQ(doc.m_pCategory->GetRecordCount(), 3);
}

TEST_F(CategoryCopyTest, DuplicatesCarryTheStepsAndSkipOnesWithoutTemplate)
{
    // Step 700 refers to a template that exists, while 701 refers to 99999, which has none. That
    // puts a step that can be copied and one that cannot into the same category.
    RunSql(INSPECTION_DATABASE,
           "INSERT INTO Step (StepID, StepNumber, StepTitle, CategoryID, StepTemplateID, InspectResult, Comments,"
           " MajorSystem) VALUES (700, '1', 'Covering', 70, 10201, 'Good', 'Some wear.', '3 Roof');"
           "INSERT INTO Step (StepID, StepNumber, StepTitle, CategoryID, StepTemplateID) VALUES"
           " (701, '2', 'Gone', 70, 99999)");
    // The number and the rating are read from the template database and not written out here, so
    // the test still holds when the starter templates are edited.
    const std::string templateNumber = QueryText(TEMPLATE_DATABASE, "SELECT Number FROM StepTemplate WHERE ID = 10201");
    const std::string templateRating =
        QueryText(TEMPLATE_DATABASE, "SELECT RatingType.RatingType FROM StepTemplate JOIN RatingType"
                                     " ON RatingType.ID = StepTemplate.RatingTypeID WHERE StepTemplate.ID = 10201");
    ASSERT_FALSE(templateRating.empty());
    CMoravelDoc doc;
    // One copy is made, with copy number 2. Unlike AddCategoryCopies, this carries over what was
    // entered in the source category and its steps.
    doc.DuplicateCategory(0, L"Roof #2", 2, 1, L"Roof");

    ASSERT_EQ(ui.Messages().size(), 1u);
    // The i in the text is the zero-based position of the step without a template: 701 is the
    // second step, so i is 1. The duplicate is still made, without that step.
    EXPECT_EQ(ui.Messages()[0].text,
              CString(L"Incorrect number of  StepTemplate records for this step. ERROR INFO: i = 1"));
    EXPECT_EQ(Numbers(), "3:Roof #1,6:Roof #2");
    EXPECT_EQ(QueryText(INSPECTION_DATABASE, "SELECT CategoryComments || '/' || CompleteFlag FROM Category "
                                             "WHERE CategoryNumber = '6'"),
              "Worn./-1");
    // The copied step does not keep the source's number "1": it gets the template's number
    // followed by ".2". The title, result, comment and major system come from the source step.
    EXPECT_EQ(QueryText(INSPECTION_DATABASE,
                        "SELECT StepNumber || '|' || StepTitle || '|' || InspectResult || '|' || Comments || '|' ||"
                        " MajorSystem FROM Step JOIN Category USING (CategoryID) WHERE CategoryNumber = '6'"),
              templateNumber + ".2|Covering|Good|Some wear.|3 Roof");
    // The source step was inserted without a ResultType, so the name expected here has to come
    // from the template's rating type.
    EXPECT_EQ(QueryText(INSPECTION_DATABASE,
                        "SELECT ResultType FROM Step JOIN Category USING (CategoryID) WHERE CategoryNumber = '6'"),
              templateRating);
}

}  // namespace
