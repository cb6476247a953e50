// Every change of several rows on a full disk: a file write made to fail at
// each point in turn, the engine rolling back as it does on a real full disk.
// Each run either completes or leaves the database as it was, with one
// message that says so.
#include <gtest/gtest.h>

#include <functional>

#include <QLineEdit>

#include "editor/frame/MainFrame.h"
#include "editor/frame/MoravelDoc.h"
#include "editor/lists/CategoryListCtrl.h"
#include "editor/lists/CategoryView.h"
#include "editor/lists/InspectionOverview.h"
#include "editor/lists/RowListCtrl.h"
#include "editor/lists/StepListCtrl.h"
#include "editor/lists/StepListCtrlView.h"
#include "resources/CommandIds.h"
#include "tests/editor/EditorFixture.h"
#include "tests/support/FullDisk.h"

namespace {

// Runs a table of changes to several rows against one seeded database, each written as data: an
// optional preparation, the change, the number of questions it asks, the text shown on failure and
// a test for completion. The parameterized test does the preparation itself and hands the rest to
// ExpectAllOrNothing together with the database file, so that opening a view is not part of the
// change under test. A fixture shared by both tests builds the rows, the document and the frame,
// in that order. The last test checks that deleting inspections takes their Field rows along.
constexpr int kTitleX = 60;

// Inspection 7 with two categories (two steps and form values each),
// inspection 8 with one, and an inspection staged for a merge.
struct TwoInspections {
    // Takes RunSql as a member pointer because this struct is no part of the fixture; FullDiskTest
    // names the function from inside its own class. The steps of inspection 7 start with an empty
    // InspectResult, which the defaults cases rely on to see a change.
    explicit TwoInspections(EditorTest& test, void (EditorTest::*run)(int, const std::string&))
    {
        (test.*
         run)(INSPECTION_DATABASE,
              "INSERT INTO Inspection (InspectionID, ClientName, DwellingAddress, DwellingCSZ, InspectionNum, DocType,"
              " DocTypeID) VALUES (7, 'Smith', '12 Elm St', 'Hopkins MN', '1001', 'Residential 4 Column', 1),"
              " (8, 'Jones', '14 Elm St', 'Hopkins MN', '1002', 'Residential 4 Column', 1);"
              "INSERT INTO Category (CategoryID, CategoryTitle, CategoryNumber, InspectionID, CategoryTemplateID, Type,"
              " CompleteFlag) VALUES (70, 'Roof', '110', 7, 102, 0, 0), (71, 'Garage', '150', 7, 105, 0, 0),"
              " (80, 'Roof', '110', 8, 102, 0, 0);"
              "INSERT INTO Step (StepID, StepNumber, StepTitle, CategoryID, ResultType, StepTemplateID, InspectResult)"
              " VALUES (700, '1', 'Covering', 70, 'Condition', 10201, ''), (701, '2', 'Method', 70, 'Informational',"
              " 10202, ''), (710, '1', 'Door', 71, 'Function', 10501, ''), (711, '2', 'Floor', 71, 'Condition', 10502,"
              " ''), (800, '1', 'Covering', 80, 'Condition', 10201, 'Good'), (801, '2', 'Method', 80, 'Informational',"
              " 10202, 'Noted');"
              "INSERT INTO Field (ID, CategoryID, AssignedValue, SequenceNumber, FieldType, FieldLabel) VALUES"
              " (7000, 70, 'Gable', 1, 0, 'Style'), (7100, 71, 'Two', 1, 0, 'Cars'), (8000, 80, 'Hip', 1, 0, 'Style');"
              "INSERT INTO MERGE_Inspection (InspectionID, ClientName) VALUES (500, 'Staged');"
              "INSERT INTO MERGE_Category (CategoryID, CategoryTitle, CategoryNumber, InspectionID) VALUES"
              " (5000, 'Roof', '110', 500), (5001, 'Porch', '160', 500);"
              "INSERT INTO MERGE_Step (StepID, StepNumber, StepTitle, CategoryID, InspectResult) VALUES"
              " (50000, '1', 'Covering', 5000, 'Poor'), (50010, '1', 'Steps', 5001, 'Good')");
    }
};

// Public, for the cases' functions.
class FullDiskTest : public EditorTest {
public:
    // The body runs after all members are built, so the frame already has the setup view that the
    // document is given here.
    FullDiskTest() { doc.OnNewDocument(frame.GetView(VIEW_INSPECTION_SETUP)); }
    using EditorTest::ui;

    // The default condition 1 is true for every row, so Count("Field") counts the whole table.
    // Both arguments go into the SQL as they are.
    long long Count(const std::string& table, const std::string& where = "1")
    {
        return QueryInteger(INSPECTION_DATABASE, "SELECT COUNT(*) FROM " + table + " WHERE " + where);
    }
    // The case table stores this and its neighbours as member pointers; std::function calls them
    // on the fixture it is handed.
    void ShowInspectionList() { frame.OnCommand(cmd::ViewInspectionList); }
    // Its first row selected, as a tap does.
    CInspectionOverview& SelectFirstInspection()
    {
        CInspectionOverview& view = InspectionList();
        view.List().setCurrentItem(view.List().topLevelItem(0));
        emit view.List().RowClicked(0);
        return view;
    }
    // The categories of inspection 7.
    void ShowCategoryList()
    {
        // Row 0 is inspection 7 and row 1 is inspection 8, the row the delete cases pass. The
        // selection comes first because the list shows the categories of the current inspection.
        doc.SelectInspection(0);
        frame.OnCommand(cmd::ViewCategoryList);
    }
    // The steps of its Roof category.
    void ShowRoofSteps()
    {
        ShowCategoryList();
        CategoryList().List().TapRow(0, kTitleX);
    }
    CInspectionOverview& InspectionList()
    {
        // The cast is unchecked: the view kind asked for and the class named here must belong
        // together, as in the two accessors below.
        return *static_cast<CInspectionOverview*>(frame.GetView(VIEW_INSPECTION_LIST));
    }
    CCategoryView& CategoryList() { return *static_cast<CCategoryView*>(frame.GetView(VIEW_CATEGORY_LIST)); }
    StepListCtrlView& RoofSteps() { return *static_cast<StepListCtrlView*>(frame.GetView(VIEW_STEP_LIST)); }
    void QueueNamePrompt(const wchar_t* name)
    {
        // Queued before the call that opens the prompt, since the prompt is answered from within
        // that call. The lambda keeps the pointer and not the text, so the name has to live until
        // then; the callers pass literals.
        ui.QueueDialog([name](QDialog& prompt) {
            SetEditText(prompt, 1063, name);
            return PressOk(prompt);
        });
    }

    // Must stay above doc and frame: members are built in the order declared, and the document has
    // to find the rows already there.
    TwoInspections seeded{*this, &FullDiskTest::RunSql};
    CMoravelDoc doc;
    CMainFrame frame{&doc};
};

// One change of the sweep. On the seeded rows done is false for each case, so a true answer shows
// that the change itself went through.
struct FullDiskCase {
    const char* name;
    // The view the change starts from (leaving a setup page writes its row).
    std::function<void(FullDiskTest&)> prepare;
    // Counts the queued yes/no answers only. A name prompt is a dialog and not counted, so
    // DuplicateInspection has 0 here.
    int questions;  // message boxes the run asks before it changes anything
    std::function<void(FullDiskTest&)> run;
    const wchar_t* failureText;  // in the one message of a run rolled back
    std::function<bool(FullDiskTest&)> done;
};

// GoogleTest finds this by the argument's type and prints the name in its messages in place of the
// raw bytes of the struct.
void PrintTo(const FullDiskCase& test, std::ostream* out)
{
    *out << test.name;
}

class FullDiskSweepTest : public FullDiskTest, public ::testing::WithParamInterface<FullDiskCase> {};

// The lambdas capture nothing and work on the fixture passed to them, so the table can exist
// before any test object does.
const FullDiskCase kCases[] = {
    {"DeleteAll", nullptr, 1,
     [](FullDiskTest& t) {
         t.ui.QueueAnswer(IDYES);
         t.doc.OnDeleteAllInspections();
     },
     L"The inspections could not be deleted. Nothing was changed.",
     [](FullDiskTest& t) {
         // No count can be negative, so a sum of 0 means that each of the four is 0.
         return t.Count("Inspection", "InspectionID IN (7, 8)") + t.Count("Category") + t.Count("Step") +
                    t.Count("Field") ==
                0;
     }},
    {"DeleteInspection", nullptr, 1,
     [](FullDiskTest& t) {
         t.ui.QueueAnswer(IDYES);
         t.doc.DeleteSelectedInspection(1, 1);
     },
     L"The inspection could not be deleted. Nothing was changed.",
     [](FullDiskTest& t) {
         // Nothing of inspection 8 may be left, and two Field rows must be. Three are seeded and
         // only 8000 belongs to inspection 8, so 3 - 1 = 2; a delete that also reached inspection
         // 7 would not pass as done.
         return t.Count("Inspection", "InspectionID = 8") + t.Count("Category", "InspectionID = 8") +
                        t.Count("Step", "CategoryID = 80") + t.Count("Field", "CategoryID = 80") ==
                    0 &&
                t.Count("Field") == 2;
     }},
    {"DocumentTypeRebuild", nullptr, 0,
     [](FullDiskTest& t) {
         t.doc.SelectInspection(0);
         // The change is started and then waited for, so that its outcome is settled before the
         // rows are counted.
         t.doc.StartDocTypeChange(L"Residential 3 Column");
         t.doc.WaitForDocTypeChange();
     },
     L"the inspection keeps its earlier categories",
     [](FullDiskTest& t) { return t.Count("Category", "CategoryID IN (70, 71)") == 0; }},
    {"BuildCategories", nullptr, 0,
     [](FullDiskTest& t) {
         // Building adds to the categories already there: two seeded and 15 from the templates
         // make 17.
         t.doc.SelectInspection(0);
         t.doc.BuildCategoriesFromTemplates(L"Residential 4 Column");
     },
     L"The categories could not be built. Nothing was changed.",
     [](FullDiskTest& t) { return t.Count("Category", "InspectionID = 7") == 2 + 15; }},
    {"DuplicateInspection", &FullDiskTest::ShowInspectionList, 0,
     [](FullDiskTest& t) {
         CInspectionOverview& view = t.SelectFirstInspection();
         t.QueueNamePrompt(L"copy");
         view.OnDuplicate();
     },
     L"The inspection could not be duplicated. Nothing was changed.",
     [](FullDiskTest& t) { return t.Count("Inspection", "InspectionNum = 'copy'") == 1; }},
    {"DuplicateCategory", nullptr, 0,
     [](FullDiskTest& t) {
         t.doc.SelectInspection(0);
         // Two copies on top of the two seeded categories make 4. The next case passes 1 in place
         // of the second 2 and expects 3.
         t.doc.DuplicateCategory(0, L"Roof #2", 2, 2, L"Roof");
     },
     L"The copies of the category could not be made. Nothing was changed.",
     [](FullDiskTest& t) { return t.Count("Category", "InspectionID = 7") == 4; }},
    {"CategoryCopies", nullptr, 0,
     [](FullDiskTest& t) {
         t.doc.SelectInspection(0);
         t.doc.AddCategoryCopies(0, L"Roof #2", 2, 1, L"Roof");
     },
     L"The copies of the category could not be made. Nothing was changed.",
     [](FullDiskTest& t) { return t.Count("Category", "InspectionID = 7") == 3; }},
    {"DuplicateStep", &FullDiskTest::ShowRoofSteps, 0,
     [](FullDiskTest& t) {
         StepListCtrlView& view = t.RoofSteps();
         // The tap picks the Covering step, the one the copy is made from.
         view.List().TapRow(0, kTitleX);
         t.QueueNamePrompt(L"Covering #2");
         view.OnDuplicate();
     },
     L"The step could not be duplicated. Nothing was changed.",
     [](FullDiskTest& t) { return t.Count("Step", "StepTitle = 'Covering #2'") == 1; }},
    {"CategoryDefaults", &FullDiskTest::ShowCategoryList, 1,
     [](FullDiskTest& t) {
         // One filled result is enough for done, so the case does not depend on how many of the
         // four steps have a default.
         t.ui.QueueAnswer(IDYES);
         t.CategoryList().OnDefaults();
     },
     L"The defaults could not be applied. Nothing was changed.",
     [](FullDiskTest& t) { return t.Count("Step", "CategoryID IN (70, 71) AND InspectResult <> ''") > 0; }},
    {"StepListDefaults", &FullDiskTest::ShowRoofSteps, 0, [](FullDiskTest& t) { t.RoofSteps().OnDefaults(); },
     L"The defaults could not be applied. Nothing was changed.",
     [](FullDiskTest& t) { return t.Count("Step", "CategoryID = 70 AND InspectResult <> ''") > 0; }},
    {"Merge", &FullDiskTest::ShowInspectionList, 0, [](FullDiskTest& t) { t.InspectionList().MergeInspection(7, 500); },
     L"The inspections could not be merged. Nothing was changed.",
     [](FullDiskTest& t) { return t.Count("MERGE_Inspection") + t.Count("MERGE_Category") == 0; }},
};

}  // namespace

TEST_P(FullDiskSweepTest, EachRunCompletesOrChangesNothingAndSaysWhich)
{
    const FullDiskCase& test = GetParam();
    // A case without a starting view has an empty function here, and calling that would throw.
    if (test.prepare)
        test.prepare(*this);
    ExpectAllOrNothing(
        device.HostPath("My Documents/Inspection_Data.cdb"), ui, test.questions, [&] { test.run(*this); },
        test.failureText, [&] { return test.done(*this); });
}

// The case names become part of the test names, so each must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Changes, FullDiskSweepTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FullDiskCase>& info) { return info.param.name; });

TEST_F(FullDiskTest, DeletingInspectionsDeletesTheFormValuesOfTheirCategories)
{
    ui.QueueAnswer(IDYES);
    doc.DeleteSelectedInspection(1, 1);  // inspection 8
    EXPECT_EQ(Count("Field", "CategoryID = 80"), 0);
    EXPECT_EQ(Count("Field"), 2);  // inspection 7's stay

    // Inspection 7 still has its two Field rows at this point, so the 0 below is the work of this
    // second delete.
    ui.QueueAnswer(IDYES);
    doc.OnDeleteAllInspections();
    EXPECT_EQ(Count("Field"), 0);
}
