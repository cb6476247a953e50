// The step list: steps made on first opening, rating in place with the
// category's CompleteFlag, ratings that fit their cell, the sheet's start
// page, Defaults, duplicate naming and numbering, and the category comment.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "datastore/OptionsTable.h"
#include "datastore/StepTable.h"
#include "editor/frame/MainFrame.h"
#include "editor/frame/MoravelDoc.h"
#include "editor/lists/CategoryListCtrl.h"
#include "editor/lists/CategoryView.h"
#include "editor/lists/StepListCtrl.h"
#include "editor/lists/StepListCtrlView.h"
#include "editor/lists/StepRules.h"
#include "resources/CommandIds.h"
#include "tests/editor/EditorFixture.h"

namespace {

// The entries in the combo's order, so that one comparison covers their texts, order and count.
std::vector<std::string> ComboItemsOf(const QComboBox& combo)
{
    std::vector<std::string> items;
    for (int i = 0; i < combo.count(); ++i)
        items.push_back(combo.itemText(i).toStdString());
    return items;
}

// The x positions the tests tap at: 60 has to fall in the name column and 180 in the rating
// column.
constexpr int kTitleX = 60;
constexpr int kRatingX = 180;
// Rows of the Roof category made from its templates (by step number).
constexpr int kRoofCovering = 0;  // Condition, with materials
// Having no Materials page, this step's sheet numbers its remaining pages one lower than the Roof
// Covering's.
constexpr int kSkylights = 4;     // Moisture, no materials
// The last of the seven steps, number 02.07.
constexpr int kChimney = 6;

// An inspection with the Roof category and no steps yet, stored before the
// document opens it.
struct RoofInspection {
    // Seeding happens in a constructor so that the fixture can hold it as a member and have it run
    // ahead of the members declared after it. The fixture passes in its own function for running
    // SQL.
    explicit RoofInspection(EditorTest& test, void (EditorTest::*run)(int, const std::string&))
    {
        (test.*run)(INSPECTION_DATABASE,
                    "INSERT INTO Inspection (InspectionID, DocType, DocTypeID, DwellingAddress, DwellingCSZ) VALUES"
                    " (1, 'Residential 4 Column', 1, '12 Elm St', 'Hopkins MN');"
                    "INSERT INTO Category (CategoryID, CategoryTitle, CategoryNumber, CompleteFlag, NotPresentFlag,"
                    " InspectionID, CategoryTemplateID, Type) VALUES (900, 'Roof', '110', 0, 0, 1, 102, 0)");
    }
};

// Runs the step list inside a real frame and document on a seeded inspection. A test opens the
// Roof category as a user would, rates steps through the row combos, and then compares the grid
// with what the database holds.
class StepListTest : public EditorTest {
protected:
    // The body runs once all members exist, so the inspection is stored and the frame can hand out
    // its setup view.
    StepListTest() { doc.OnNewDocument(frame.GetView(VIEW_INSPECTION_SETUP)); }
    // Opens the Roof category from the category list.
    StepListCtrlView& OpenRoof()
    {
        // Roof is the first row, being the one category seeded. Tests that change Step with SQL
        // call this again to have the grid show the changed rows.
        frame.OnCommand(cmd::ViewCategoryList);
        static_cast<CCategoryView*>(frame.GetView(VIEW_CATEGORY_LIST))->List().TapRow(0, kTitleX);
        return *static_cast<StepListCtrlView*>(frame.GetView(VIEW_STEP_LIST));
    }
    // Rates a step as a user would, going through the row's own combo. The ASSERT leaves just this
    // helper, so after a missing entry the calling test still goes on.
    void Choose(CStepListCtrl& list, int row, const char* rating)
    {
        list.TapRow(row, kRatingX);
        QComboBox* combo = list.ComboOf(row);
        const int index = combo->findText(QString::fromUtf8(rating));
        ASSERT_GE(index, 0) << rating;
        // Setting the index from code does not emit activated, which Qt keeps for a user's choice,
        // so the signal is emitted by hand.
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    // Finds a step by its position in step number order, which is also the grid's row: row 6 skips
    // six steps and reads 02.07. A step inserted between them moves the later ones down by one.
    std::string StepText(const std::string& column, int row)
    {
        return QueryText(INSPECTION_DATABASE, "SELECT " + column +
                                                  " FROM Step WHERE CategoryID = 900 ORDER BY"
                                                  " StepNumber LIMIT 1 OFFSET " +
                                                  std::to_string(row));
    }
    // Reads without a WHERE, so it suits tests in which Roof is the sole category.
    long long CompleteFlag() { return QueryInteger(INSPECTION_DATABASE, "SELECT CompleteFlag FROM Category"); }
    std::vector<std::string> Column(const CStepListCtrl& list, int column)
    {
        std::vector<std::string> texts;
        for (int row = 0; row < list.topLevelItemCount(); ++row)
            texts.push_back(list.topLevelItem(row)->text(column).toStdString());
        return texts;
    }

    // Members are built in this order and destroyed in reverse. The inspection must be stored
    // before the document exists, and the document must outlive the frame that points to it.
    RoofInspection seeded{*this, &StepListTest::RunSql};
    CMoravelDoc doc;
    CMainFrame frame{&doc};
};

TEST_F(StepListTest, OpeningACategoryWithoutStepsMakesThemFromItsTemplatesOnce)
{
    StepListCtrlView& view = OpenRoof();
    EXPECT_EQ(frame.m_nViewKind, VIEW_STEP_LIST);
    CStepListCtrl& list = view.List();
    EXPECT_EQ(Column(list, 0),  // the starter options show step numbers
              (std::vector<std::string>{"02.01. Roof Covering", "02.02. Roof Inspection Method", "02.03. Flashing",
                                        "02.04. Gutters and Downspouts", "02.05. Skylights", "02.06. Plumbing Vents",
                                        "02.07. Chimney Exterior"}));
    EXPECT_EQ(FindControl<QLabel>(view, StepListCtrlView::IDC_TITLE)->text().toStdString(), "Steps: Roof");
    EXPECT_EQ(FindControl<QLabel>(view, StepListCtrlView::IDC_ADDRESS)->text().toStdString(), "12 Elm St, Hopkins MN");
    // A step that takes materials but has none yet is "Incomplete", while one that takes no
    // materials is "None". The info status draws the same line between having guidance and having
    // none.
    EXPECT_EQ(list.StatusOf(kRoofCovering).materials, CString(L"Incomplete"));
    EXPECT_EQ(list.StatusOf(kSkylights).materials, CString(L"None"));
    EXPECT_EQ(list.StatusOf(kRoofCovering).comments, CString(L"Incomplete"));
    EXPECT_EQ(list.StatusOf(kRoofCovering).info, CString(L"Complete"));  // the template has guidance
    EXPECT_EQ(list.StatusOf(kSkylights).info, CString(L"None"));

    // Each row has its own combo: the type's choices and "<clear>".
    list.ComboOf(kChimney);  // made when first needed
    // A row's combo has the id 9000 plus its row, here 9006. It can be found by that id just after
    // ComboOf has made it.
    QComboBox* combo = FindControl<QComboBox>(list, 9000 + kChimney);
    ASSERT_NE(combo, nullptr);
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items.append(combo->itemText(i));
    EXPECT_EQ(items.join(u'|').toStdString(), "Satisfactory|Marginal|Poor|Safety Hazard|Not Inspected|Omit|<clear>");
    // An unrated step has no entry chosen, which differs from having "<clear>" chosen.
    EXPECT_EQ(combo->currentIndex(), -1);

    OpenRoof();  // shown again: no second set of steps
    EXPECT_EQ(QueryInteger(INSPECTION_DATABASE, "SELECT COUNT(*) FROM Step"), 7);
    EXPECT_EQ(list.topLevelItemCount(), 7);
}

TEST_F(StepListTest, RowTextsAreTheTitlesWithoutStepNumbers)
{
    // Both calls come before OpenRoof, whose fill makes the texts. With YesNo37 at 0 the first row
    // reads "Roof Covering" and not "02.01. Roof Covering".
    RunSql(TEMPLATE_DATABASE, "UPDATE Options SET YesNo37 = 0");
    DiscardOptions();
    EXPECT_EQ(Column(OpenRoof().List(), 0).front(), "Roof Covering");
}

TEST_F(StepListTest, RatingInPlaceWritesTheStepAndTheCategorysCompleteFlag)
{
    CStepListCtrl& list = OpenRoof().List();
    Choose(list, kRoofCovering, "Marginal");
    EXPECT_EQ(StepText("InspectResult", kRoofCovering), "Marginal");
    EXPECT_EQ(list.topLevelItem(kRoofCovering)->text(CStepListCtrl::COLUMN_RATING).toStdString(), "Marginal");
    EXPECT_FALSE(list.ComboOf(kRoofCovering)->isVisible());
    // Six of the seven steps are still unrated.
    EXPECT_EQ(CompleteFlag(), 0);

    // Rates the five steps in between straight in the database, without filling the grid again.
    // When the flag then turns to -1, it has gone by the stored ratings and not by the grid's
    // texts, which still show those five as unrated.
    RunSql(INSPECTION_DATABASE, "UPDATE Step SET InspectResult = 'Noted' WHERE StepNumber NOT IN ('02.01', '02.07')");
    Choose(list, kChimney, "Satisfactory");  // the last unrated step
    EXPECT_EQ(CompleteFlag(), -1);

    // Clearing stores an empty rating, not the text "<clear>", and one unrated step is enough to
    // bring the flag back to 0.
    Choose(list, kChimney, "<clear>");
    EXPECT_EQ(StepText("InspectResult", kChimney), "");
    EXPECT_EQ(list.ComboOf(kChimney)->currentIndex(), -1);
    EXPECT_EQ(CompleteFlag(), 0);
}

// A step whose rating type has no choices offers "<no ratings>", which says
// so and is never stored: choosing it keeps the step's rating.
TEST_F(StepListTest, ThePlaceholderOfATypeWithoutChoicesIsNeverStored)
{
    StepListCtrlView& view = OpenRoof();
    // Runs once with no rating and once with one, since a placeholder handled as a clear would
    // pass the first and lose "Noted" in the second.
    for (const char* stored : {"", "Noted"}) {
        RunSql(INSPECTION_DATABASE, std::string("UPDATE Step SET ResultType = 'No Rating', InspectResult = '") +
                                        stored + "' WHERE StepNumber = '02.05'");
        // The statement above went past the grid, so the view is filled again to give the row its
        // new rating type.
        view.OnInitialUpdate();
        CStepListCtrl& list = view.List();
        ASSERT_EQ(ComboItemsOf(*list.ComboOf(kSkylights)), std::vector<std::string>{"<no ratings>"});
        Choose(list, kSkylights, "<no ratings>");
        EXPECT_EQ(StepText("InspectResult", kSkylights), stored);
        EXPECT_EQ(list.topLevelItem(kSkylights)->text(CStepListCtrl::COLUMN_RATING).toStdString(), stored);
        // The index goes back to -1, so the placeholder does not stay chosen as if it were a
        // rating.
        EXPECT_EQ(list.ComboOf(kSkylights)->currentIndex(), -1);
    }
}

TEST_F(StepListTest, EveryRatingChoiceShowsInFullBesideTheDropDownMark)
{
    CStepListCtrl& list = OpenRoof().List();
    const QString clear = QStringLiteral("<clear>");
    for (int row = 0; row < list.topLevelItemCount(); ++row) {
        // The cell is divided into a part for the text and a part for the drop-down mark. The two
        // must not overlap, and the widest choice has to fit the text part alone, not the whole
        // cell.
        const QRect cell = list.visualRect(list.model()->index(row, CStepListCtrl::COLUMN_RATING));
        const QRect text = RatingTextRect(cell);
        EXPECT_FALSE(text.intersects(RatingMarkRect(cell))) << row;
        QComboBox* combo = list.ComboOf(row);
        for (int i = 0; i < combo->count(); ++i) {
            // Choosing this entry empties the rating, so it is not a text the cell has to hold.
            if (combo->itemText(i) == clear)
                continue;
            EXPECT_LE(list.fontMetrics().horizontalAdvance(combo->itemText(i)), text.width())
                << combo->itemText(i).toStdString();
        }
    }
    // The combo a tap drops down covers the widened cell.
    list.TapRow(kRoofCovering, kRatingX);
    // The combo is 2 pixels narrower than the column, and its width has to follow the column's
    // after widening.
    EXPECT_EQ(list.ComboOf(kRoofCovering)->width(), list.columnWidth(CStepListCtrl::COLUMN_RATING) - 2);
}

TEST_F(StepListTest, AStoredRatingThatIsNoChoiceShowsInFullToo)
{
    OpenRoof();
    RunSql(INSPECTION_DATABASE,
           "UPDATE Step SET InspectResult = 'Not inspected, see the comments' WHERE StepNumber = '02.01'");
    StepListCtrlView& view = *static_cast<StepListCtrlView*>(frame.GetView(VIEW_STEP_LIST));
    view.OnInitialUpdate();  // the grid filled again from the rows
    const CStepListCtrl& list = view.List();
    const QRect cell = list.visualRect(list.model()->index(kRoofCovering, CStepListCtrl::COLUMN_RATING));
    // This text is no entry of the combo, so the column must be measured from the stored ratings
    // as well as from the choices.
    EXPECT_LE(list.fontMetrics().horizontalAdvance(QStringLiteral("Not inspected, see the comments")),
              RatingTextRect(QRect(0, 0, list.columnWidth(CStepListCtrl::COLUMN_RATING), cell.height())).width());
}

TEST_F(StepListTest, TheSheetOpensOnTheChosenPageAmongThePagesPresent)
{
    // A page is an index among the pages the step has. With Materials the four pages are 0 to 3.
    // Without it the rest move down by one, so Picture is 2 for Roof Covering and 1 for Skylights.
    // A setting of 0 gives Skylights its first page, and 7, which names no page, gives both steps
    // theirs.
    CStepListCtrl& list = OpenRoof().List();
    std::vector<std::pair<int, int>> opened;
    // Stands in for the sheet and notes what would have opened, so no dialog has to be answered.
    list.SetSheetRunner([&](int row, int page) {
        opened.emplace_back(row, page);
        return 1;
    });
    // DefStepTab: 0 Materials, 1 Comments, 2 Picture, 3 Info, other: the first.
    const struct {
        int defStepTab, withMaterials, withoutMaterials;
    } cases[] = {{0, 0, 0}, {1, 1, 0}, {2, 2, 1}, {3, 3, 2}, {7, 0, 0}};
    for (const auto& c : cases) {
        RunSql(TEMPLATE_DATABASE, "UPDATE Options SET DefStepTab = " + std::to_string(c.defStepTab));
        opened.clear();
        list.DoubleTapRow(kRoofCovering, kTitleX);
        list.DoubleTapRow(kSkylights, kTitleX);
        list.DoubleTapRow(kSkylights, kRatingX);  // not on the name: nothing
        EXPECT_EQ(opened, (std::vector<std::pair<int, int>>{{kRoofCovering, c.withMaterials},
                                                            {kSkylights, c.withoutMaterials}}))
            << c.defStepTab;
    }

    // A choice flagged for comments opens the Comments page.
    opened.clear();
    // DefStepTab is still 7 from the last case, which by itself would give page 0. Page 1 for Roof
    // Covering therefore comes from the flagged rating "Poor". "Damp" opens page 0, since Comments
    // is the first page where there is no Materials, and "Marginal" opens nothing.
    Choose(list, kRoofCovering, "Marginal");
    Choose(list, kRoofCovering, "Poor");
    Choose(list, kSkylights, "Damp");
    EXPECT_EQ(opened, (std::vector<std::pair<int, int>>{{kRoofCovering, 1}, {kSkylights, 0}}));
}

TEST_F(StepListTest, TheSheetsEditsShowInTheRowsAfterItCloses)
{
    CStepListCtrl& list = OpenRoof().List();
    // The edits are made while the sheet is supposed to be open, so the row can show them just by
    // being read again once the runner returns.
    list.SetSheetRunner([&](int, int) {
        RunStatement(INSPECTION_DATABASE, "UPDATE Step SET Materials = 'Slate;', Comments = 'Worn.',"
                                          " InspectResult = 'Poor' WHERE StepNumber = '02.01'");
        return 2;  // cancelled: the rows are refreshed all the same
    });
    list.DoubleTapRow(kRoofCovering, kTitleX);
    EXPECT_EQ(list.StatusOf(kRoofCovering).materials, CString(L"Complete"));
    EXPECT_EQ(list.StatusOf(kRoofCovering).comments, CString(L"Complete"));
    // The hidden combo has to follow as well as the cell text, or the next drop-down would start
    // from the old rating.
    EXPECT_EQ(list.ComboOf(kRoofCovering)->currentText().toStdString(), "Poor");
    EXPECT_EQ(list.topLevelItem(kRoofCovering)->text(CStepListCtrl::COLUMN_RATING).toStdString(), "Poor");
}

TEST_F(StepListTest, DefaultsFillMaterialsAndRatingsAndKeepARatingWithoutADefault)
{
    // This first opening makes the steps, without which the updates below would match no rows.
    OpenRoof();
    RunSql(INSPECTION_DATABASE,
           "UPDATE Step SET InspectResult = 'Gone' WHERE StepNumber = '02.01';"  // no longer a choice
           "UPDATE Step SET ResultType = 'No Rating', InspectResult = 'Old' WHERE StepNumber = '02.07'");
    RunStatement(INSPECTION_DATABASE,
                 "UPDATE Step SET InspectResult = 'Noted', Materials = 'Walked on roof;' WHERE StepNumber = '02.02'");
    // Opened again so that Defaults works on the ratings and materials just written.
    StepListCtrlView& view = OpenRoof();
    view.OnDefaults();
    EXPECT_EQ(StepText("InspectResult", kRoofCovering), "Satisfactory");
    EXPECT_EQ(StepText("Materials", kRoofCovering), "Asphalt shingle;");
    EXPECT_EQ(StepText("InspectResult", 1), "Noted");  // a choice: kept
    EXPECT_EQ(StepText("Materials", 1), "Walked on roof;");
    // Skylights was unrated and gets the default of its own type. Having no materials, it is given
    // none.
    EXPECT_EQ(StepText("InspectResult", kSkylights), "Dry");
    EXPECT_EQ(StepText("Materials", kSkylights), "");
    EXPECT_EQ(StepText("InspectResult", kChimney), "Old");  // its type has no default
    EXPECT_EQ(view.List().ComboOf(kRoofCovering)->currentText().toStdString(), "Satisfactory");
    EXPECT_EQ(view.List().StatusOf(kRoofCovering).materials, CString(L"Complete"));
    // All seven steps now have a rating, and "Old" counts even though its type does not offer it.
    EXPECT_EQ(CompleteFlag(), -1);
}

TEST_F(StepListTest, DuplicateProposesTheNextNumberAndNumbersTheCopyAfterItsSource)
{
    OpenRoof();
    // Three titles begin with "Roof", and "Roofing" is counted although it is no copy. The
    // proposal therefore takes number 4, not the 3 that would follow "Roof #2".
    RunSql(INSPECTION_DATABASE,
           "UPDATE Step SET StepTitle = 'Roof', MajorSystem = '3 Roof-Covering*' WHERE StepNumber = '02.01';"
           "UPDATE Step SET StepTitle = 'Roof #2' WHERE StepNumber = '02.02';"
           "UPDATE Step SET StepTitle = 'Roofing' WHERE StepNumber = '02.03'");
    StepListCtrlView& view = OpenRoof();
    view.OnDuplicate();  // no row selected: nothing
    EXPECT_TRUE(ui.DialogTitles().empty());

    view.List().TapRow(kRoofCovering, kTitleX);
    CString proposed;
    // The answer is queued first, because OnDuplicate does not return until its prompt is closed.
    ui.QueueDialog([&](QDialog& prompt) {
        proposed = CString::FromQString(FindControl<QLineEdit>(prompt, 1063)->text());
        return PressOk(prompt);
    });
    view.OnDuplicate();
    EXPECT_EQ(proposed, CString(L"Roof #4"));  // all three begin with Roof
    // The number 4 gives the suffix "c" (2 is "a", 3 is "b"), hence 02.01c. In the major system
    // the part from the hyphen on gives way to the new title, so "3 Roof-Covering*" becomes "3
    // RoofRoof #4*".
    EXPECT_EQ(QueryText(INSPECTION_DATABASE, "SELECT StepNumber || '|' || MajorSystem || '|' || ResultType || '|' ||"
                                             " IFNULL(InspectResult, '') FROM Step WHERE StepTitle = 'Roof #4'"),
              "02.01c|3 RoofRoof #4*|Condition|");
    // "02.01c" sorts after "02.01", being longer with the same start, and before "02.02", so the
    // copy lands in row 1.
    EXPECT_EQ(Column(view.List(), 0)[1], "02.01c. Roof #4");  // reloaded, after its source
}

TEST(StepRules, DuplicateSuffixesAreLettersThatSortAfterEachOther)
{
    // The last letter runs from "a" to "z" over 26 numbers, and then a "z" is put in front: 2 to
    // 27 take one letter, 28 to 53 two. Counting on with "aa" after "z" would sort the 27th copy
    // ahead of the "b" one.
    EXPECT_EQ(DuplicateStepSuffix(2), CString(L"a"));
    EXPECT_EQ(DuplicateStepSuffix(27), CString(L"z"));
    EXPECT_EQ(DuplicateStepSuffix(28), CString(L"za"));
    EXPECT_EQ(DuplicateStepSuffix(53), CString(L"zz"));
    EXPECT_EQ(DuplicateStepSuffix(54), CString(L"zza"));
    // Compares neighbours up to 79 and 80, which takes in the places where the suffix grows: 27 to
    // 28, 53 to 54 and 79 to 80.
    for (int n = 2; n < 80; ++n) {
        const CString suffix = DuplicateStepSuffix(n);
        EXPECT_LT(suffix.Compare(DuplicateStepSuffix(n + 1).GetString()), 0) << n;
        for (int i = 0; i < suffix.GetLength(); ++i)
            EXPECT_TRUE(suffix[i] >= L'a' && suffix[i] <= L'z') << n;
    }
    // Without a hyphen there is no part to replace, and the text stays as it is.
    EXPECT_EQ(DuplicateMajorSystem(L"Roof", L"X"), CString(L"Roof"));
    EXPECT_EQ(DuplicateMajorSystem(L"3 Roof-Cover", L"X"), CString(L"3 RoofX"));
}

TEST_F(StepListTest, TheCommentCommandEditsTheCategoryComment)
{
    OpenRoof();
    CString caption;
    // Queued before the command, which waits for its dialog to close. The caption is the
    // category's title, which tells this editor from one for a step.
    ui.QueueDialog([&](QDialog& dialog) {
        caption = CString::FromQString(dialog.windowTitle());
        return PressCancel(dialog);
    });
    frame.OnCommand(cmd::Comment);
    EXPECT_EQ(caption, CString(L"Roof"));  // the category comment editor
    EXPECT_EQ(ui.DialogTitles().size(), 1u);
}

// The grid filled again with another category's steps, fewer then more,
// shows exactly what a grid filled once with them shows, with no row
// selected and each row's own combo.
TEST_F(StepListTest, AGridFilledAgainShowsExactlyTheNewSteps)
{
    // Attic has three steps and Yard two, with rated and unrated steps and with and without a
    // rating type, so that the combos and statuses differ from row to row.
    RunSql(
        INSPECTION_DATABASE,
        "INSERT INTO Category (CategoryID, CategoryTitle, CategoryNumber, InspectionID) VALUES"
        " (901, 'Attic', '120', 1), (902, 'Yard', '130', 1);"
        "INSERT INTO Step (StepID, StepNumber, StepTitle, CategoryID, InspectResult, ResultType, Comments) VALUES"
        " (1, '01', 'Insulation', 901, 'Good', 'Condition', 'Thin'), (2, '02', 'Ventilation', 901, '', 'Condition', ''),"
        " (3, '03', 'Framing', 901, 'Poor', '', ''), (4, '01', 'Grading', 902, 'Fair', 'Condition', ''),"
        " (5, '02', 'Walkways and a long title', 902, '', '', 'Cracked')");
    // Declared ahead of the list, which keeps using the table through this pointer. No frame or
    // view is involved here.
    CStepTable steps;
    CStepListCtrl list;
    list.SetStepTable(&steps);
    // The row counts go 3, 2, 3: the second pass has to drop a row and the third has to add one.
    for (const int category : {901, 902, 901}) {
        SCOPED_TRACE(category);
        // Leaves a selection, a current row and a combo made for the old step, all of which the
        // refill has to deal with. The first pass finds the list empty and skips this.
        if (list.topLevelItemCount() > 1) {
            list.setCurrentItem(list.topLevelItem(1));
            list.ComboOf(0);
        }
        // The table has to hold the category's steps before FillRows, which takes the rows from
        // it.
        steps.SelectByCategory(category);
        list.FillRows(true);
        // The reference grid gets a table of its own, so that neither grid depends on the other's
        // selection of steps.
        CStepTable freshSteps;
        freshSteps.SelectByCategory(category);
        CStepListCtrl fresh;
        fresh.SetStepTable(&freshSteps);
        fresh.FillRows(true);
        // Both grids are indexed by the same row below, and topLevelItem gives null for a row that
        // is not there.
        ASSERT_EQ(list.topLevelItemCount(), fresh.topLevelItemCount());
        EXPECT_EQ(list.SelectedRow(), -1);
        EXPECT_EQ(list.currentItem(), nullptr);
        for (int row = 0; row < fresh.topLevelItemCount(); ++row) {
            for (int column : {CStepListCtrl::COLUMN_NAME, CStepListCtrl::COLUMN_RATING})
                EXPECT_EQ(list.topLevelItem(row)->data(column, Qt::DisplayRole),
                          fresh.topLevelItem(row)->data(column, Qt::DisplayRole))
                    << row;
            EXPECT_EQ(list.topLevelItem(row)->data(0, Qt::UserRole), fresh.topLevelItem(row)->data(0, Qt::UserRole));
            EXPECT_EQ(list.StatusOf(row).comments, fresh.StatusOf(row).comments) << row;
            // A combo kept from the earlier category would show here, through the entries of
            // another rating type or the former step's choice.
            QComboBox* combo = list.ComboOf(row);
            QComboBox* freshCombo = fresh.ComboOf(row);
            ASSERT_EQ(combo->count(), freshCombo->count()) << row;
            for (int i = 0; i < combo->count(); ++i)
                EXPECT_EQ(combo->itemText(i), freshCombo->itemText(i)) << row;
            EXPECT_EQ(combo->currentIndex(), freshCombo->currentIndex()) << row;
        }
        EXPECT_EQ(list.columnWidth(CStepListCtrl::COLUMN_RATING), fresh.columnWidth(CStepListCtrl::COLUMN_RATING));
    }
}

}  // namespace
