// Column widths on a desktop window: the least widths, the text column that
// takes the rest of the list and grows with it, columns as wide as their
// entries, a dragged width that stays, and in each list view a long name
// that shows whole once the window is wide enough.
#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QHeaderView>
#include <QTreeWidget>

#include "editor/frame/MainFrame.h"
#include "editor/frame/MoravelDoc.h"
#include "editor/lists/CategoryListCtrl.h"
#include "editor/lists/CategoryView.h"
#include "editor/lists/InspectionOverview.h"
#include "editor/lists/ListColumnFit.h"
#include "editor/lists/RowListCtrl.h"
#include "editor/lists/StepListCtrl.h"
#include "editor/lists/StepListCtrlView.h"
#include "editor/review/ReviewCommentsView.h"
#include "resources/CommandIds.h"
#include "tests/editor/EditorFixture.h"

namespace {

// A list of a check (25), a title (125, the text column) and a status that
// fits its entries (100).
class ColumnFitTest : public ::testing::Test {
protected:
    ColumnFitTest()
    {
        list.setColumnCount(3);
        list.addTopLevelItem(new QTreeWidgetItem({QString(), QStringLiteral("Roof"), QStringLiteral("Complete")}));
        fit = new CListColumnFit(list, {{25}, {125}, {100, true}}, 1);
        list.show();
    }
    void Resize(int width)
    {
        list.resize(width, 200);
        QApplication::sendPostedEvents();
    }
    int Width(int column) const { return list.columnWidth(column); }
    int Rest() const { return list.viewport()->width() - Width(0) - Width(2); }

    QTreeWidget list;
    CListColumnFit* fit = nullptr;
};

TEST_F(ColumnFitTest, TheTextColumnTakesTheRestAndGrowsWithTheList)
{
    for (int width : {400, 1000, 600}) {
        SCOPED_TRACE(width);
        Resize(width);
        EXPECT_EQ(Width(0), 25);
        EXPECT_EQ(Width(2), 100);
        EXPECT_EQ(Width(1), Rest());
        EXPECT_GT(Width(1), 125);
    }
}

TEST_F(ColumnFitTest, TheLeastWidthsStandInANarrowList)
{
    Resize(180);
    EXPECT_EQ(Width(0), 25);
    EXPECT_EQ(Width(1), 125);
    EXPECT_EQ(Width(2), 100);
}

TEST_F(ColumnFitTest, AColumnThatFitsItsEntriesIsAsWideAsTheLongest)
{
    Resize(800);
    const QString longStatus = QStringLiteral("Not Present since the last inspection");
    list.addTopLevelItem(new QTreeWidgetItem({QString(), QStringLiteral("Attic"), longStatus}));
    fit->Refit();
    EXPECT_EQ(Width(2), list.fontMetrics().horizontalAdvance(longStatus) + 12);
    EXPECT_EQ(Width(1), Rest());
}

TEST_F(ColumnFitTest, AWidthTheUserDraggedStays)
{
    Resize(700);
    list.header()->resizeSection(2, 180);  // what a drag of the column edge does
    EXPECT_TRUE(fit->IsDragged(2));
    EXPECT_EQ(Width(1), Rest());  // the text column gives up the room
    Resize(1000);
    fit->Refit();
    EXPECT_EQ(Width(2), 180);
    EXPECT_EQ(Width(1), Rest());

    list.header()->resizeSection(1, 300);  // the text column itself
    Resize(600);
    EXPECT_EQ(Width(1), 300);
    EXPECT_FALSE(fit->IsDragged(0));
}

// The list views with long names, in a window 1000 pixels wide.
struct LongNames {
    LongNames(EditorTest& test, void (EditorTest::*run)(int, const std::string&))
    {
        (test.*
         run)(INSPECTION_DATABASE,
              "INSERT INTO Inspection (InspectionID, DocType, DocTypeID, ClientName, DwellingAddress, DwellingCSZ,"
              " InspectionNum) VALUES (1, 'Residential 4 Column', 1, 'Margaret Abernathy-Holloway',"
              " '4417 Lakeshore Boulevard West', 'Minnetonka Beach, MN 55361', '2024-117-B');"
              "INSERT INTO Category (CategoryID, CategoryTitle, CategoryNumber, InspectionID, CategoryTemplateID,"
              " Type) VALUES (900, 'Insulation and Ventilation of the Attic Spaces', '110', 1, 102, 0),"
              " (901, 'Inspection Conditions', '120', 1, 101, 0);"
              "INSERT INTO Step (StepID, StepNumber, StepTitle, CategoryID, InspectResult, ResultType, Comments)"
              " VALUES (1001, '04.01', 'Service Entrance Conductors and the Main Disconnect', 900, 'See Remarks',"
              " 'Condition', 'Frayed.'), (1002, '04.02', 'Panel', 900, 'Poor', 'Condition', 'Rusty.')");
    }
};

class ListViewWidthTest : public EditorTest {
protected:
    ListViewWidthTest()
    {
        doc.OnNewDocument(frame.GetView(VIEW_INSPECTION_SETUP));
        doc.SelectInspection(0);
        frame.resize(1000, 640);
        frame.show();
    }
    template <typename View>
    View& Show(int command, int kind)
    {
        frame.OnCommand(command);
        QApplication::sendPostedEvents();
        return *static_cast<View*>(frame.GetView(kind));
    }
    // Every cell from the first text column on shows its whole text (the
    // first column's drawing adds 6 pixels to a text, the others' 12), and
    // every column lies inside the list.
    static void ExpectWholeTexts(const QTreeWidget& list, int firstTextColumn = 0)
    {
        ASSERT_GT(list.topLevelItemCount(), 0);
        int right = 0;
        for (int column = 0; column < list.columnCount(); ++column) {
            right += list.columnWidth(column);
            if (column < firstTextColumn)
                continue;
            for (int row = 0; row < list.topLevelItemCount(); ++row) {
                const QString text = list.topLevelItem(row)->text(column);
                EXPECT_LE(list.fontMetrics().horizontalAdvance(text) + (column == 0 ? 6 : 12), list.columnWidth(column))
                    << text.toStdString();
            }
        }
        EXPECT_LE(right, list.viewport()->width());
    }

    LongNames seeded{*this, &ListViewWidthTest::RunSql};
    CMoravelDoc doc;
    CMainFrame frame{&doc};
};

TEST_F(ListViewWidthTest, TheInspectionListShowsEveryColumnWhole)
{
    ExpectWholeTexts(Show<CInspectionOverview>(cmd::ViewInspectionList, VIEW_INSPECTION_LIST).List());
}

TEST_F(ListViewWidthTest, TheCategoryAndStepListsShowLongTitlesWhole)
{
    CCategoryView& categories = Show<CCategoryView>(cmd::ViewCategoryList, VIEW_CATEGORY_LIST);
    ExpectWholeTexts(categories.List(), CCategoryListCtrl::COLUMN_TITLE);
    categories.List().TapRow(0, 60);
    QApplication::sendPostedEvents();
    ASSERT_EQ(frame.m_nViewKind, VIEW_STEP_LIST);
    const CStepListCtrl& steps = static_cast<StepListCtrlView*>(frame.GetView(VIEW_STEP_LIST))->List();
    const QString name = steps.topLevelItem(0)->text(CStepListCtrl::COLUMN_NAME);
    EXPECT_TRUE(name.contains(QStringLiteral("Service Entrance Conductors and the Main Disconnect")));
    EXPECT_LE(steps.fontMetrics().horizontalAdvance(name) + 6, steps.columnWidth(CStepListCtrl::COLUMN_NAME));
    EXPECT_LE(steps.columnWidth(0) + steps.columnWidth(1), steps.viewport()->width());
}

TEST_F(ListViewWidthTest, ReviewCommentsShowsTheStepNumberAndRatingWhole)
{
    ExpectWholeTexts(Show<CReviewCommentsView>(cmd::ViewReviewComments, VIEW_REVIEW_COMMENTS).List());
}

}  // namespace
