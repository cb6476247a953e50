// The inspection list: its rows in table order, opening, Duplicate with its
// exact column sets, Delete from the list, and Merge of a staged inspection.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>

#include "editor/frame/MainFrame.h"
#include "editor/frame/MoravelDoc.h"
#include "editor/lists/InspectionOverview.h"
#include "editor/lists/RowListCtrl.h"
#include "editor/setup/MoravelView.h"
#include "resources/CommandIds.h"
#include "tests/editor/ComboActions.h"
#include "tests/editor/EditorFixture.h"

namespace {

// Runs the inspection list inside a real document and main frame and checks the result in the
// inspection database. A test inserts rows with SQL, shows the list, selects a row, queues the
// answers to coming prompts, and then calls the command. The order matters: the list reads the
// table when it is shown, and prompts open inside the command call. MergeTest below builds on this
// fixture with a target and a staged inspection.
class InspectionListTest : public EditorTest {
protected:
    // Start-up leaves one empty inspection in the table. It takes row 0 of the list, so the
    // inspections a test adds start at row 1, and counts of Inspection include it.
    InspectionListTest() { doc.OnNewDocument(frame.GetView(VIEW_INSPECTION_SETUP)); }

    // The list shown, as the View menu shows it.
    CInspectionOverview& ShowList()
    {
        // Showing the list also refills it, so rows inserted afterwards appear only after another
        // ShowList.
        frame.OnCommand(cmd::ViewInspectionList);
        return *static_cast<CInspectionOverview*>(frame.GetView(VIEW_INSPECTION_LIST));
    }
    // Does by hand the two things a tap causes: the tree's current item moves, and the list's own
    // signal reaches the view. The row must exist, since topLevelItem gives null for one out of
    // range.
    void Select(CInspectionOverview& view, int row)
    {
        view.List().setCurrentItem(view.List().topLevelItem(row));
        emit view.List().RowClicked(row);
    }
    // The texts go into the SQL as they stand, so they must not contain a single quote. The id
    // doubles as the house number: 30 lives at "30 Elm St".
    void AddInspection(int id, const std::string& client, const std::string& docNumber)
    {
        RunSql(
            INSPECTION_DATABASE,
            "INSERT INTO Inspection (InspectionID, ClientName, DwellingAddress, DwellingCSZ, InspectionNum) VALUES (" +
                std::to_string(id) + ", '" + client + "', '" + std::to_string(id) + " Elm St', 'Hopkins MN', '" +
                docNumber + "')");
    }
    // The default condition "1" is true for every row, so a call without one counts the whole
    // table.
    long long Count(const std::string& table, const std::string& where = "1")
    {
        return QueryInteger(INSPECTION_DATABASE, "SELECT COUNT(*) FROM " + table + " WHERE " + where);
    }
    std::string Text(const std::string& sql) { return QueryText(INSPECTION_DATABASE, sql); }

    // The frame takes the document's address, so the document is declared first: it is built
    // before the frame and destroyed after it.
    CMoravelDoc doc;
    CMainFrame frame{&doc};
};

std::vector<std::string> Column(const CRowListCtrl& list, int column)
{
    std::vector<std::string> texts;
    for (int row = 0; row < list.topLevelItemCount(); ++row)
        texts.push_back(list.GetItemText(row, column).ToUtf8());
    return texts;
}

TEST_F(InspectionListTest, RowsStandInTableOrderAndATapOrDoubleTapMakesOneCurrent)
{
    // Id 30 goes in before 20, and Carter before Adams, so a list sorted by id or by name would
    // fail the expectations below.
    AddInspection(30, "Carter", "C-1");
    AddInspection(20, "Adams", "A-1");
    CInspectionOverview& view = ShowList();
    const CRowListCtrl& list = view.List();
    ASSERT_EQ(list.topLevelItemCount(), 3);  // the empty one of start-up first
    EXPECT_EQ(Column(list, 0), (std::vector<std::string>{"", "Carter", "Adams"}));
    EXPECT_EQ(Column(list, 3), (std::vector<std::string>{"", "C-1", "A-1"}));
    // The item data ties a row to its inspection: row 2 carries id 20, not its position.
    EXPECT_EQ(list.GetItemData(2), 20);
    EXPECT_EQ(list.headerItem()->text(2).toStdString(), "City, State Zip");

    // A single tap changes the current inspection but stays on the list.
    Select(view, 1);
    EXPECT_EQ(doc.CurrentInspectionID(), 30);
    EXPECT_EQ(frame.m_nViewKind, VIEW_INSPECTION_LIST);
    // The double tap comes without a RowClicked, so its handler alone has to make 20 current
    // before it opens the setup page.
    view.List().setCurrentItem(view.List().topLevelItem(2));
    emit view.List().RowDoubleClicked(2);
    EXPECT_EQ(doc.CurrentInspectionID(), 20);
    EXPECT_EQ(frame.m_nViewKind, VIEW_INSPECTION_SETUP);

    AddInspection(40, "Baker", "B-1");  // shown again: the list is read afresh
    EXPECT_EQ(ShowList().List().topLevelItemCount(), 4);
}

TEST_F(InspectionListTest, DuplicateCopiesTheInspectionItsCategoriesAndStepsRelinked)
{
    // Nearly every column gets a telling value, so one that is dropped, swapped or wrongly carried
    // over shows in the copy. Statements with a semicolon inside a literal, such as '3;4' here, or
    // inside a trigger body go through RunStatement in these tests; RunSql gets lists of
    // statements divided by semicolons.
    RunStatement(
        INSPECTION_DATABASE,
        "INSERT INTO Inspection (InspectionID, ClientName, DwellingAddress, ClientsAgent, InspectionField4,"
        " GeneralComment, InspectionDate, DocType, InspectionFlag8, InspectionFlag9, InspectionNumber10, InspectionNum,"
        " InspectionField12, DwellingCSZ, ClientAddress, ClientCSZ, DocTypeID, RealEstateCompany, MaterialVoids)"
        " VALUES (7, 'Smith', '12 Elm St', 'Agent', 'F4', 'General', '2024-05-01 09:30:00', 'Residential 4 Column', -1, -1, 5, '2024-1',"
        " 'F12', 'Hopkins MN', '1 Oak', 'Edina MN', 1, 'Realty', '3;4')");
    // The two categories have opposite flags and different types, so values taken from the wrong
    // row would be noticed.
    RunSql(
        INSPECTION_DATABASE,
        "INSERT INTO Category (CategoryID, CategoryTitle, CategoryNumber, CategoryField3, CategoryComments,"
        " CompleteFlag, NotPresentFlag, InspectionID, CategoryTemplateID, Type)"
        " VALUES (70, 'Roof', '110', 'F3', 'Worn', -1, 0, 7, 102, 1), (71, 'Attic', '120', '', '', 0, -1, 7, 103, 0)");
    // One step under each category: with both under the same one, a copy that hung them under the
    // wrong parent could pass.
    RunStatement(
        INSPECTION_DATABASE,
        "INSERT INTO Step (StepID, StepNumber, StepTitle, CategoryID, InspectResult, Comments, Materials, ResultType,"
        " StepField8, MaterialChoices, StepTemplateID, StepFlag11, MajorSystem, StepInfoExists, SummaryComment,"
        " BitmapPath, PictureBefore) VALUES (700, '1', 'Covering', 70, 'Poor', 'Cracked', 'Asphalt;', 'Condition',"
        " 'F8', 'Asphalt;Slate;', 1001, -1, 'Roof', -1, 'Summary', '\\My Documents\\roof.jpg', -1),"
        " (710, '1', 'Insulation', 71, '', '', '', '', '', '', 1002, 0, 'Other', 0, '', '', 0)");
    CInspectionOverview& view = ShowList();
    Select(view, 1);
    // Queued before OnDuplicate because the prompt opens inside that call. The handler types the
    // new document number into control 1063 and presses OK.
    ui.QueueDialog([](QDialog& prompt) {
        SetEditText(prompt, 1063, L"2024-117");
        return PressOk(prompt);
    });
    view.OnDuplicate();

    // The copy's id is not known beforehand, so it is looked up by the number typed in the prompt.
    // The assertion stops the test if there is no such row, since the id is pasted into the
    // queries below.
    ASSERT_EQ(Count("Inspection", "InspectionNum = '2024-117'"), 1);
    const std::string copy = Text("SELECT InspectionID FROM Inspection WHERE InspectionNum = '2024-117'");
    // In SQL one NULL operand makes a whole || chain NULL, so the columns read here without IFNULL
    // must have a value in the copy.
    EXPECT_EQ(
        Text("SELECT ClientName || '|' || DwellingAddress || '|' || ClientsAgent || '|' || InspectionField4 || '|'"
             " || GeneralComment || '|' || DocType || '|' || DwellingCSZ || '|' || ClientAddress || '|' ||"
             " ClientCSZ || '|' || DocTypeID || '|' || RealEstateCompany FROM Inspection WHERE InspectionID = " +
             copy),
        "Smith|12 Elm St|Agent|F4|General|Residential 4 Column|Hopkins MN|1 Oak|Edina MN|1|Realty");
    // Compared with the source row and not with a literal, so the check does not depend on how the
    // date is stored.
    EXPECT_EQ(Text("SELECT InspectionDate FROM Inspection WHERE InspectionID = " + copy),
              Text("SELECT InspectionDate FROM Inspection WHERE InspectionID = 7"));
    // These five columns are not carried over: the source has -1, -1, 5, 'F12' and '3;4', the copy
    // zeros and blanks. IFNULL lets an empty text and NULL both count as blank.
    EXPECT_EQ(Text("SELECT InspectionFlag8 || '|' || InspectionFlag9 || '|' || InspectionNumber10 || '|' ||"
                   " IFNULL(InspectionField12, '') || '|' || IFNULL(MaterialVoids, '') FROM Inspection"
                   " WHERE InspectionID = " +
                   copy),
              "0|0|0||");

    // The inner query sorts by number before the rows are joined into one text. The gap before the
    // last value of each entry is CategoryField3: the source's 'F3' is not copied, while comments,
    // flags, template and type are.
    EXPECT_EQ(
        Text("SELECT group_concat(CategoryTitle || ',' || CategoryNumber || ',' || CategoryComments || ',' ||"
             " CompleteFlag || ',' || NotPresentFlag || ',' || CategoryTemplateID || ',' ||"
             " IFNULL(CategoryField3, '') || ',' || Type, ';') FROM (SELECT * FROM Category WHERE InspectionID = " +
             copy + " ORDER BY CategoryNumber)"),
        "Roof,110,Worn,-1,0,102,,1;Attic,120,,0,-1,103,,0");
    // Each step hangs under its own category's copy.
    EXPECT_EQ(Text("SELECT group_concat(c.CategoryTitle || ':' || s.StepTitle, ';') FROM Step s JOIN Category c ON"
                   " s.CategoryID = c.CategoryID WHERE c.InspectionID = " +
                   copy + " ORDER BY s.StepTitle"),
              "Roof:Covering;Attic:Insulation");
    // The rating, comments, materials and template link come along, and so does StepInfoExists
    // with its -1. StepFlag11 and PictureBefore fall back from -1 to 0, and StepField8, the
    // summary comment and the picture path are blank, so the copy does not point at the source's
    // picture.
    EXPECT_EQ(Text("SELECT s.InspectResult || '|' || s.Comments || '|' || s.Materials || '|' || s.ResultType || '|' ||"
                   " s.MaterialChoices || '|' || s.StepTemplateID || '|' || s.MajorSystem || '|' || s.StepInfoExists ||"
                   " '|' || s.StepFlag11 || '|' || IFNULL(s.StepField8, '') || '|' || IFNULL(s.SummaryComment, '') ||"
                   " '|' || IFNULL(s.BitmapPath, '') || '|' || s.PictureBefore FROM Step s JOIN Category c ON"
                   " s.CategoryID = c.CategoryID WHERE c.InspectionID = " +
                   copy + " AND s.StepTitle = 'Covering'"),
              "Poor|Cracked|Asphalt;|Condition|Asphalt;Slate;|1001|Roof|-1|0||||0");
    EXPECT_EQ(Count("Category", "InspectionID = 7"), 2);  // the source keeps its own
    // The list has been refilled without another ShowList: the start-up inspection, 7 and the
    // copy.
    EXPECT_EQ(view.List().topLevelItemCount(), 3);
    // The copy does not become current; the user stays on the inspection that was duplicated.
    EXPECT_EQ(doc.CurrentInspectionID(), 7);
}

TEST_F(InspectionListTest, DuplicateCancelledOrWithoutSelectionAddsNothing)
{
    CInspectionOverview& view = ShowList();
    view.OnDuplicate();  // no row selected: no prompt
    EXPECT_TRUE(ui.DialogTitles().empty());
    // The same command with a row selected does open the prompt, and this time it is cancelled.
    // Exactly one title is recorded, which also confirms that the first call opened none.
    Select(view, 0);
    ui.QueueDialog(PressCancel);
    view.OnDuplicate();
    EXPECT_EQ(ui.DialogTitles(), std::vector<CString>{L"Duplicate Inspection"});
    EXPECT_EQ(Count("Inspection"), 1);
}

// A form category stays a form in the copy: its type, and its fields with
// their answers under the copy; the source keeps its own.
TEST_F(InspectionListTest, DuplicateCopiesAFormCategoryWithItsFieldsAndAnswers)
{
    AddInspection(7, "Smith", "1");
    // Category 70 has two fields and category 71 none, so the copy has to cope with both kinds
    // side by side.
    RunSql(INSPECTION_DATABASE,
           "INSERT INTO Category (CategoryID, CategoryTitle, CategoryNumber, InspectionID, Type)"
           " VALUES (70, 'Inspection Conditions', '1', 7, 1), (71, 'Roof', '2', 7, 0);"
           "INSERT INTO Field (ID, CategoryID, AssignedValue, SequenceNumber, FieldType, FieldLabel)"
           " VALUES (900, 70, 'Sunny', 1, 1, 'Weather'), (901, 70, '72', 2, 0, 'Temperature')");
    CInspectionOverview& view = ShowList();
    Select(view, 1);
    ui.QueueDialog([](QDialog& prompt) {
        SetEditText(prompt, 1063, L"copy");
        return PressOk(prompt);
    });
    view.OnDuplicate();

    const std::string copy = Text("SELECT InspectionID FROM Inspection WHERE InspectionNum = 'copy'");
    // The join yields one row per field, so 'Roof', which has none, does not appear. An entry
    // reads title, type, sequence, field type, label, answer, as in "Inspection
    // Conditions,1,1,1,Weather,Sunny".
    EXPECT_EQ(Text("SELECT group_concat(CategoryTitle || ',' || Type || ',' || SequenceNumber || ',' || FieldType ||"
                   " ',' || FieldLabel || ',' || AssignedValue, ';') FROM (SELECT * FROM Field f JOIN Category c"
                   " ON f.CategoryID = c.CategoryID WHERE c.InspectionID = " +
                   copy + " ORDER BY SequenceNumber)"),
              "Inspection Conditions,1,1,1,Weather,Sunny;Inspection Conditions,1,2,0,Temperature,72");
    EXPECT_EQ(Count("Field", "CategoryID = 70"), 2);
    // Four different ids: 900, 901 and a new one for each copied field. Reused ids would give
    // fewer.
    EXPECT_EQ(QueryInteger(INSPECTION_DATABASE, "SELECT COUNT(DISTINCT ID) FROM Field"), 4);
}

// A category or a form field whose copy is refused: the whole duplicate is
// undone and the user is told.
TEST_F(InspectionListTest, AFailedDuplicateIsRolledBackAndSaysSo)
{
    AddInspection(7, "Smith", "1");
    RunSql(INSPECTION_DATABASE,
           "INSERT INTO Category (CategoryID, CategoryTitle, CategoryNumber, InspectionID, Type)"
           " VALUES (70, 'Roof', '1', 7, 1);"
           "INSERT INTO Field (ID, CategoryID, AssignedValue, SequenceNumber, FieldType, FieldLabel)"
           " VALUES (900, 70, 'Dry', 1, 0, 'Weather')");
    // The first trigger stops the copy at its category. The second lets the category in and stops
    // at the field, so more has to be undone. RAISE(ABORT) takes back just the failing statement
    // in SQLite; the rows inserted before it go only if the duplicate rolls its transaction back.
    const char* const refusals[] = {
        "CREATE TRIGGER refuse BEFORE INSERT ON Category WHEN NEW.InspectionID <> 7"
        " BEGIN SELECT RAISE(ABORT, 'refused'); END",
        "CREATE TRIGGER refuse BEFORE INSERT ON Field WHEN NEW.CategoryID <> 70"
        " BEGIN SELECT RAISE(ABORT, 'refused'); END",
    };
    CInspectionOverview& view = ShowList();
    for (const char* refusal : refusals) {
        SCOPED_TRACE(refusal);
        RunStatement(INSPECTION_DATABASE, refusal);
        // Row 1 is inspection 7 in both rounds, because a failed duplicate leaves no extra row
        // behind.
        Select(view, 1);
        ui.QueueDialog([](QDialog& prompt) {
            SetEditText(prompt, 1063, L"copy");
            return PressOk(prompt);
        });
        view.OnDuplicate();
        // The start-up inspection and 7, with no half-made copy. The next line counts the source's
        // one category and one field.
        EXPECT_EQ(Count("Inspection"), 2);
        EXPECT_EQ(Count("Category") + Count("Field"), 2);
        ASSERT_FALSE(ui.Messages().empty());
        EXPECT_NE(ui.Messages().back().text.Find(L"The inspection could not be duplicated. Nothing was changed."), -1);
        // Both triggers have the same name, so the first must be dropped before the second can be
        // created.
        RunStatement(INSPECTION_DATABASE, "DROP TRIGGER refuse");
    }
}

TEST_F(InspectionListTest, DeleteFromTheListDeletesTheSelectedRowAndRefills)
{
    AddInspection(7, "Smith", "1");
    AddInspection(8, "Jones", "2");
    CInspectionOverview& view = ShowList();
    Select(view, 1);
    // The answer must be waiting before the command runs, because the question is asked inside it.
    ui.QueueAnswer(IDYES);
    frame.OnCommand(cmd::DeleteInspection);
    EXPECT_EQ(Count("Inspection", "InspectionID = 7"), 0);
    // Smith's row is gone without showing the list again, and Jones has moved up to row 1.
    EXPECT_EQ(Column(view.List(), 0), (std::vector<std::string>{"", "Jones"}));
    // The first message is the question itself, and it names the client so the user can see what
    // is about to be deleted.
    EXPECT_NE(ui.Messages().front().text.Find(L"Client Name: Smith"), -1);
}

// Adds an inspection 7 as merge target and a staged inspection 500 in the MERGE_ tables. The
// titles overlap in part and differ in part by case alone, so matching, updating and adding all
// occur in one merge. Inspection 7 stands in row 1 of the list.
class MergeTest : public InspectionListTest {
protected:
    // The staged flags disagree with the staged steps: "Roof" is marked complete although
    // 'Gutters' has no rating, while "roof", "Attic" and "Garage" are marked incomplete although
    // their steps are rated. A merge that simply copied the flags would therefore be caught.
    MergeTest()
    {
        // Target 7: an incomplete "Roof" with a rated step, a complete "Attic".
        RunSql(INSPECTION_DATABASE,
               "INSERT INTO Inspection (InspectionID, ClientName) VALUES (7, 'Target');"
               "INSERT INTO Category (CategoryID, CategoryTitle, CategoryNumber, CategoryComments, CompleteFlag,"
               " InspectionID) VALUES (70, 'Roof', '1', 'mine', 0, 7), (71, 'Attic', '2', 'own', -1, 7);"
               "INSERT INTO Step (StepID, StepNumber, StepTitle, CategoryID, InspectResult, Comments, Materials)"
               " VALUES (700, '1', 'Covering', 70, 'Good', 'kept', ''), (701, '2', 'Flashing', 70, '', '', ''),"
               " (710, '1', 'Vents', 71, 'Good', '', '');"
               // Staged 500: "Roof", "roof" (another category), "Attic" and "Garage".
               "INSERT INTO MERGE_Inspection (InspectionID, ClientName) VALUES (500, 'Staged');"
               "INSERT INTO MERGE_Category (CategoryID, CategoryTitle, CategoryNumber, CategoryComments, CompleteFlag,"
               " InspectionID, CategoryTemplateID, Type) VALUES (50, 'Roof', '10', 'theirs', -1, 500, 102, 0),"
               " (51, 'roof', '11', '', 0, 500, 0, 0), (52, 'Attic', '12', 'staged', 0, 500, 0, 0),"
               " (53, 'Garage', '13', 'new', 0, 500, 0, 0)");
        // 'Covering' is rated on both sides, 'Flashing' only in the staged copy, and 'Gutters'
        // does not exist in the target. The other three steps go to a category that differs by
        // case, one that is already complete, and a new one.
        RunStatement(
            INSPECTION_DATABASE,
            "INSERT INTO MERGE_Step (StepID, StepNumber, StepTitle, CategoryID, InspectResult, Comments, Materials,"
            " ResultType, BitmapPath) VALUES"
            " (5000, '1', 'Covering', 50, 'Poor', 'theirs', 'Slate;', 'Condition', ''),"
            " (5001, '2', 'Flashing', 50, 'Fair', 'loose', '', 'Condition', '\\My Documents\\f.jpg'),"
            " (5002, '3', 'Gutters', 50, '', 'clogged', '', '', ''),"
            " (5100, '1', 'covering', 51, 'Good', '', '', '', ''),"
            " (5200, '1', 'Hatch', 52, 'Fair', '', '', '', ''),"
            " (5300, '1', 'Door', 53, 'Good', '', '', '', '')");
    }
    // Gives title, comments and flag in id order, so categories added with higher ids follow 70
    // and 71. The comments must not be NULL: the entry would become NULL, and group_concat leaves
    // such entries out.
    std::string CategoriesOf7()
    {
        return Text("SELECT group_concat(CategoryTitle || ',' || CategoryComments || ',' || CompleteFlag, ';') FROM"
                    " (SELECT * FROM Category WHERE InspectionID = 7 ORDER BY CategoryID)");
    }
};

TEST_F(MergeTest, StagedCategoriesAndStepsGoIntoTheTargetMatchedExactlyByTitle)
{
    CInspectionOverview& view = ShowList();
    // The target comes first, then the staged inspection. The flags expected below follow from the
    // merged steps: Roof has Good, Fair and an unrated 'Gutters', so 0; Attic has Good and Fair,
    // so -1; roof and Garage have one rated step each, so -1.
    ASSERT_TRUE(view.MergeInspection(7, 500));

    // "Roof" took the staged fields (it was incomplete), "Attic" kept its own;
    // "roof" and "Garage" came as new categories with the staged fields. Each
    // flag follows the steps the category has now.
    EXPECT_EQ(CategoriesOf7(), "Roof,theirs,0;Attic,own,-1;roof,,-1;Garage,new,-1");
    // The incomplete category also takes the staged number and template: '1' becomes '10', and the
    // template is 102.
    EXPECT_EQ(Text("SELECT CategoryNumber || ',' || CategoryTemplateID FROM Category WHERE CategoryID = 70"), "10,102");
    // The rated step kept its values; the empty one took the staged step's.
    EXPECT_EQ(Text("SELECT InspectResult || ',' || Comments FROM Step WHERE StepID = 700"), "Good,kept");
    EXPECT_EQ(Text("SELECT InspectResult || ',' || Comments || ',' || BitmapPath FROM Step WHERE StepID = 701"),
              "Fair,loose,\\My Documents\\f.jpg");
    // A step with no match is added under the matched category with its staged number.
    EXPECT_EQ(Text("SELECT StepNumber || ',' || Comments FROM Step WHERE CategoryID = 70 AND StepTitle = 'Gutters'"),
              "3,clogged");
    EXPECT_EQ(Count("Step", "CategoryID = 71"), 2);  // a complete category still receives the staged steps
    // COLLATE BINARY keeps "Roof" out of the result whatever collation the column has.
    EXPECT_EQ(Text("SELECT s.StepTitle FROM Step s JOIN Category c ON s.CategoryID = c.CategoryID"
                   " WHERE c.CategoryTitle = 'roof' COLLATE BINARY AND c.InspectionID = 7"),
              "covering");
    // A successful merge uses up what was staged, so the same inspection cannot be merged twice.
    EXPECT_EQ(Count("MERGE_Inspection") + Count("MERGE_Category") + Count("MERGE_Step"), 0);
}

// Each staged step goes to the first target step of its title as a search
// finds it at that moment: a step the merge renumbered may no longer be the
// first of a shared title, and a step added for a new title is found by the
// next staged step of that title.
TEST_F(MergeTest, AStagedStepGoesToTheFirstStepOfItsTitleAsTheTargetStandsThen)
{
    // Staged step 5400 finds 720 first (number 1 before 2) and makes it 5, Poor. Now 721 with
    // number 2 comes first, so 5401 makes that one 6, Fair. 5402 finds no 'Gate' and adds one;
    // 5403 finds it already rated and leaves it at 7, Good. Remembering the first match per title
    // would send 5401 to 720 and leave 721 empty.
    RunSql(INSPECTION_DATABASE,
           "INSERT INTO Category (CategoryID, CategoryTitle, CategoryNumber, CompleteFlag, InspectionID)"
           " VALUES (72, 'Yard', '3', 0, 7);"
           "INSERT INTO Step (StepID, StepNumber, StepTitle, CategoryID, InspectResult, Comments, Materials)"
           " VALUES (720, '1', 'Fence', 72, '', '', ''), (721, '2', 'Fence', 72, '', '', '');"
           "INSERT INTO MERGE_Inspection (InspectionID, ClientName) VALUES (501, 'Staged');"
           "INSERT INTO MERGE_Category (CategoryID, CategoryTitle, CategoryNumber, CompleteFlag, InspectionID)"
           " VALUES (54, 'Yard', '3', 0, 501);"
           "INSERT INTO MERGE_Step (StepID, StepNumber, StepTitle, CategoryID, InspectResult, Comments, Materials)"
           " VALUES (5400, '5', 'Fence', 54, 'Poor', '', ''), (5401, '6', 'Fence', 54, 'Fair', '', ''),"
           " (5402, '7', 'Gate', 54, 'Good', '', ''), (5403, '8', 'Gate', 54, 'Fair', '', '')");
    CInspectionOverview& view = ShowList();
    ASSERT_TRUE(view.MergeInspection(7, 501));

    EXPECT_EQ(Text("SELECT StepNumber || ',' || InspectResult FROM Step WHERE StepID = 720"), "5,Poor");
    EXPECT_EQ(Text("SELECT StepNumber || ',' || InspectResult FROM Step WHERE StepID = 721"), "6,Fair");
    EXPECT_EQ(Text("SELECT group_concat(StepNumber || ',' || InspectResult, ';') FROM Step"
                   " WHERE CategoryID = 72 AND StepTitle = 'Gate'"),
              "7,Good");
}

// A category without steps (one not opened yet on the exporting device)
// keeps the staged category's flag; one with steps is complete exactly when
// every step has a rating.
TEST_F(MergeTest, OnlyACategoryWithStepsHasItsCompleteFlagCounted)
{
    // Kitchen, Porch and Deck have no steps and keep the staged 0, 0 and -1; testing for "no
    // unrated step" alone would call the first two complete. Shed is staged as 0 but both its
    // steps are rated, so it becomes -1. Barn is staged as -1 but its one step has a comment and
    // no rating, so it becomes 0.
    RunSql(INSPECTION_DATABASE,
           "INSERT INTO Category (CategoryID, CategoryTitle, CategoryNumber, CompleteFlag, InspectionID)"
           " VALUES (73, 'Kitchen', '4', 0, 7);"
           "INSERT INTO MERGE_Inspection (InspectionID, ClientName) VALUES (502, 'Staged');"
           "INSERT INTO MERGE_Category (CategoryID, CategoryTitle, CategoryNumber, CompleteFlag, InspectionID) VALUES"
           " (55, 'Kitchen', '4', 0, 502), (56, 'Porch', '5', 0, 502), (57, 'Deck', '6', -1, 502),"
           " (58, 'Shed', '7', 0, 502), (59, 'Barn', '8', -1, 502);"
           "INSERT INTO MERGE_Step (StepID, StepNumber, StepTitle, CategoryID, InspectResult, Comments, Materials)"
           " VALUES (5800, '1', 'Walls', 58, 'Good', '', ''), (5801, '2', 'Door', 58, 'Fair', '', ''),"
           " (5900, '1', 'Loft', 59, '', 'dusty', '')");
    ASSERT_TRUE(ShowList().MergeInspection(7, 502));
    EXPECT_EQ(Text("SELECT group_concat(CategoryTitle || ',' || CompleteFlag, ';') FROM (SELECT * FROM Category"
                   " WHERE InspectionID = 7 AND CategoryTitle IN ('Kitchen', 'Porch', 'Deck', 'Shed', 'Barn')"
                   " ORDER BY CategoryNumber)"),
              "Kitchen,0;Porch,0;Deck,-1;Shed,-1;Barn,0");
}

// A new device's inspection has no type: merged into, it takes the staged
// inspection's; an inspection with a type keeps its own.
TEST_F(MergeTest, AnUntypedTargetTakesTheStagedTypeAndATypedOneKeepsItsOwn)
{
    RunSql(INSPECTION_DATABASE,
           "UPDATE MERGE_Inspection SET DocType = 'Residential 4 Column', DocTypeID = 1 WHERE InspectionID = 500;"
           "INSERT INTO Inspection (InspectionID, ClientName, DocType, DocTypeID) VALUES"
           " (8, 'Typed', 'Residential Narrative', 4);"
           "INSERT INTO MERGE_Inspection (InspectionID, ClientName, DocType, DocTypeID) VALUES"
           " (501, 'Staged', 'Residential 3 Column', 2)");
    CInspectionOverview& view = ShowList();
    // The first merge must clear only staged 500, since 501 is still needed by the next one.
    ASSERT_TRUE(view.MergeInspection(7, 500));
    ASSERT_TRUE(view.MergeInspection(8, 501));
    // Type name and type id have to move together: 7 gets both from the staged inspection, 8 keeps
    // both of its own.
    EXPECT_EQ(Text("SELECT group_concat(InspectionID || ',' || DocType || ',' || DocTypeID, ';') FROM"
                   " (SELECT * FROM Inspection WHERE InspectionID IN (7, 8) ORDER BY InspectionID)"),
              "7,Residential 4 Column,1;8,Residential Narrative,4");
}

// The type merged in is the document's and the first page's at once; the
// next type choice asks before it deletes what was merged.
TEST_F(MergeTest, AfterAMergeIntoAnUntypedInspectionATypeChoiceAsksFirst)
{
    RunSql(INSPECTION_DATABASE,
           "UPDATE MERGE_Inspection SET DocType = 'Residential 4 Column', DocTypeID = 1 WHERE InspectionID = 500");
    CInspectionOverview& view = ShowList();
    Select(view, 1);
    ASSERT_EQ(doc.CurrentInspectionID(), 7);
    // The page is filled once while 7 has no type, so a page that kept its old contents after the
    // merge would still show no choice.
    frame.OnCommand(cmd::ViewInspectionSetup);  // the page shows 7 without a type
    QWidget& page = *frame.GetView(VIEW_INSPECTION_SETUP);
    ASSERT_EQ(FindControl<QComboBox>(page, CMoravelView::IDC_DOC_TYPE)->currentIndex(), -1);
    ShowList();
    Select(view, 1);
    // Control 1104 lists the staged inspections; row 0 is 500, the only one here.
    ui.QueueDialog([](QDialog& chooser) {
        FindControl<QListWidget>(chooser, 1104)->setCurrentRow(0);
        return PressOk(chooser);
    });
    view.OnMerge();
    // The document holds the inspection in memory as well, so a merge that wrote only to the
    // database would leave the old empty type here.
    EXPECT_EQ(doc.m_pInspection->DocType.ToUtf8(), "Residential 4 Column");

    frame.OnCommand(cmd::ViewInspectionSetup);
    EXPECT_EQ(FindControl<QComboBox>(page, CMoravelView::IDC_DOC_TYPE)->currentText().toStdString(),
              "Residential 4 Column");
    // Cancel is queued for the alert that the new choice should raise. Just one message in total
    // means that the merge before it reported nothing.
    ui.QueueAnswer(IDCANCEL);
    ASSERT_TRUE(ChooseEntry(page, CMoravelView::IDC_DOC_TYPE, QStringLiteral("Residential 3 Column")));
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].caption, CString(L"Data Alert"));
    frame.OnCommand(cmd::ViewInspectionList);  // leaving the page writes it
    // The refused type must not reach the database when the page is written, or it would no longer
    // fit the categories kept below.
    EXPECT_EQ(Text("SELECT DocType FROM Inspection WHERE InspectionID = 7"), "Residential 4 Column");
    EXPECT_EQ(Count("Category", "InspectionID = 7"), 4);
    // Three steps under Roof, two under Attic and one each under roof and Garage.
    EXPECT_EQ(Count("Step", "CategoryID IN (SELECT CategoryID FROM Category WHERE InspectionID = 7)"), 7);
}

// Both finders return the id of the match or -1 if there is none, and a difference in case alone
// counts as no match.
TEST_F(MergeTest, TheFindersCompareExactly)
{
    EXPECT_EQ(CInspectionOverview::FindCategoryByTitle(7, L"Roof"), 70);
    EXPECT_EQ(CInspectionOverview::FindCategoryByTitle(7, L"ROOF"), -1);
    EXPECT_EQ(CInspectionOverview::FindStepByName(70, L"Flashing"), 701);
    EXPECT_EQ(CInspectionOverview::FindStepByName(70, L"flashing"), -1);
}

TEST_F(MergeTest, TheMergeCommandAsksForASelectionAndThenForTheSource)
{
    CInspectionOverview& view = ShowList();
    // Without a selected row the command stops at an error message, before any source is asked
    // for; no dialog is queued for this call.
    view.OnMerge();
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text, CString(L"You must select an inspection before pressing the button."));
    EXPECT_EQ(ui.Messages()[0].caption, CString(L"Error"));

    Select(view, 1);
    ui.QueueDialog([](QDialog& chooser) {
        auto* list = FindControl<QListWidget>(chooser, 1104);
        list->setCurrentRow(0);
        return PressOk(chooser);
    });
    view.OnMerge();
    EXPECT_EQ(Count("MERGE_Inspection"), 0);
    EXPECT_EQ(Count("Category", "InspectionID = 7"), 4);

    ui.QueueDialog(PressOk);  // nothing staged any more: no merge
    view.OnMerge();
    EXPECT_EQ(Count("Category", "InspectionID = 7"), 4);
}

TEST_F(MergeTest, AFailedMergeChangesNothingAndSaysSo)
{
    // Only the insert of 'Garage', which has the highest id and number of the staged categories,
    // is refused.
    RunStatement(INSPECTION_DATABASE,
                 "CREATE TRIGGER refuse BEFORE INSERT ON Category WHEN NEW.CategoryTitle = 'Garage'"
                 " BEGIN SELECT RAISE(ABORT, 'refused'); END");
    CInspectionOverview& view = ShowList();
    EXPECT_FALSE(view.MergeInspection(7, 500));
    // Roof has its comments 'mine' again and there is no "roof", so no part of the merge remains.
    EXPECT_EQ(CategoriesOf7(), "Roof,mine,0;Attic,own,-1");
    // The staged steps are still there too, so the merge can be tried again.
    EXPECT_EQ(Count("MERGE_Step"), 6);
    EXPECT_NE(ui.Messages().back().text.Find(L"The inspections could not be merged. Nothing was changed."), -1);
}

// Export > Export Inspection writes the current inspection; Export > Import
// Inspection stages it; the inspection list merges it into another one.
TEST_F(InspectionListTest, AnExportedInspectionIsImportedAndMergedIntoAnother)
{
    // The comment has a letter outside ASCII, which must survive the trip through the exported
    // file. Step 800 is unrated and so open to the staged values, while 'Vents' has no counterpart
    // in 8.
    RunSql(INSPECTION_DATABASE,
           "INSERT INTO Inspection (InspectionID, ClientName, DocType) VALUES (7, 'Source', 'Home'), (8, 'Target', '');"
           "INSERT INTO Category (CategoryID, CategoryTitle, CategoryNumber, InspectionID) VALUES"
           " (70, 'Roof', '1', 7), (80, 'Roof', '1', 8);"
           "INSERT INTO Step (StepID, StepNumber, StepTitle, CategoryID, InspectResult, Comments, StepInfoExists,"
           " PictureBefore) VALUES (700, '1', 'Covering', 70, 'Poor', 'Worn caf\u00E9', -1, -1),"
           " (701, '2', 'Vents', 70, '', 'none', 0, 0), (800, '1', 'Covering', 80, '', '', 0, 0)");
    CInspectionOverview& view = ShowList();
    Select(view, 1);
    ASSERT_EQ(doc.CurrentInspectionID(), 7);

    // The path is queued before the command, because the file is asked for while the command runs.
    ui.QueueFile(L"\\My Documents\\source.rtf");
    frame.OnCommand(cmd::ExportInspection);
    ASSERT_EQ(ui.FileRequests().size(), 1u);
    EXPECT_EQ(ui.FileRequests()[0].initialName.ToUtf8(), "Exported_.rtf");
    ASSERT_TRUE(device.Exists("My Documents/source.rtf"));
    ui.QueueFile(L"\\My Documents\\source.rtf");
    frame.OnCommand(cmd::ImportInspection);
    ASSERT_EQ(Count("MERGE_Inspection", "ClientName = 'Source'"), 1);
    // Importing fills the staging tables only; the inspections themselves stay as they were until
    // the merge.
    EXPECT_EQ(Count("Inspection"), 3);  // the empty one of start-up, 7 and 8

    // The staged inspection's id is read back instead of assuming it is still 7. The assertion
    // above guards this line, since stoi throws on an empty text.
    const int staged = std::stoi(Text("SELECT InspectionID FROM MERGE_Inspection"));
    ASSERT_TRUE(view.MergeInspection(8, staged));
    // 'Covering' took the staged rating, comment and both -1 flags; 'Vents' was added and stays
    // unrated.
    EXPECT_EQ(Text("SELECT group_concat(StepTitle || ',' || InspectResult || ',' || Comments || ',' ||"
                   " StepInfoExists || ',' || PictureBefore, ';') FROM"
                   " (SELECT * FROM Step WHERE CategoryID = 80 ORDER BY StepNumber)"),
              "Covering,Poor,Worn caf\u00E9,-1,-1;Vents,,none,0,0");
    EXPECT_EQ(Count("MERGE_Inspection") + Count("MERGE_Category") + Count("MERGE_Step"), 0);
    EXPECT_TRUE(ui.Messages().empty());
}

TEST(RowListFitText, ShortensToTheLongestPrefixThatFitsWithTheEllipsis)
{
    // A made-up measure of 10 pixels per character, so the results do not depend on the fonts of
    // the machine.
    const auto tenPerChar = [](const CString& text) { return 10 * text.GetLength(); };
    struct Case {
        const wchar_t* text;
        int width;
        int offset;
        const wchar_t* shown;
    } cases[] = {
        {L"", 5, 4, L""},
        {L"Roof", 44, 4, L"Roof"},           // 40 + 4 fits exactly
        {L"Roofing", 60, 4, L"Roof\u2026"},  // 40 + 4 + 16 = 60
        {L"Roofing", 10, 12, L"R\u2026"},    // at least one character stays
        {L"Gutters", 82, 12, L"Gutters"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CRowListCtrl::FitText(c.text, c.width, c.offset, tenPerChar), CString(c.shown)) << c.text;
    // By width alone about 298 characters would fit (2980 + 16 = 2996), so it is the length limit
    // that cuts the text here.
    const CString longText(L'x', 400);
    EXPECT_EQ(CRowListCtrl::FitText(longText, 3000, 0, tenPerChar).GetLength(), 260);  // 259 and "…"
}

}  // namespace
