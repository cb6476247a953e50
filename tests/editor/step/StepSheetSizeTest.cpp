// The step sheet's size: it opens as tall as the main window with room for a
// long comment line, keeps the size the user gives it for the run, and a
// larger sheet gives its room to the field of each page while the buttons
// and combos keep their sizes and order.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>

#include "editor/step/CommentsPage.h"
#include "editor/step/MaterialsPage.h"
#include "editor/step/PicturePage.h"
#include "editor/step/StepInfoPage.h"
#include "editor/step/StepSheetWindow.h"
#include "tests/editor/step/StepSheetFixture.h"

namespace {

// Measures the step sheet while it runs, with the main window at a known 700 by 520. The sheet's
// remembered size is static and outlives a single sheet, so it is forgotten before and after every
// test to keep one test's size out of the next. RunSheet queues its script before it calls Run,
// because the script plays the user while Run is in progress; the script measures the shown window
// and the sheet then ends as cancelled. Geometry is read after Resize has let the pending events
// through.
class StepSheetSizeTest : public StepSheetTest {
protected:
    StepSheetSizeTest()
    {
        CStepSheetWindow::ForgetSize();
        frame.resize(700, 520);
    }
    ~StepSheetSizeTest() override { CStepSheetWindow::ForgetSize(); }

    // Runs a sheet on the row; the script sees the shown window.
    void RunSheet(int row, const std::function<void(CStepSheetWindow&)>& script)
    {
        OpenSheet(row);
        ui.QueueDialog([&](QDialog& window) {
            script(static_cast<CStepSheetWindow&>(window));
            window.reject();
            return window.result();
        });
        sheet->Run();
    }
    static QWidget& Page(CStepSheetWindow& window, int id) { return *FindControl(window, id); }
    static QRect Geometry(QWidget& page, int id) { return FindControl(page, id)->geometry(); }
    static void Resize(CStepSheetWindow& window, QSize size)
    {
        window.resize(size);
        // The layouts take up the new size while events are processed; without this the geometry
        // read next could still be the old one.
        QApplication::processEvents();
    }
};

TEST_F(StepSheetSizeTest, OpensAsTallAsTheMainWindowWithRoomForALongCommentLine)
{
    RunSheet(kSkylights, [&](CStepSheetWindow& window) {
        EXPECT_EQ(window.height(), frame.height());
        QWidget& comments = Page(window, CCommentsPage::IDD);
        // Eighty average characters in the edit's own font, so the limit follows the font. The
        // viewport is measured because the edit's full width also counts its frame and any scroll
        // bar.
        const int eighty =
            QFontMetrics(FindControl(comments, CCommentsPage::IDC_COMMENT_EDIT)->font()).averageCharWidth() * 80;
        EXPECT_GE(FindControl<QPlainTextEdit>(comments, CCommentsPage::IDC_COMMENT_EDIT)->viewport()->width(), eighty);
    });
}

TEST_F(StepSheetSizeTest, EveryPageGivesTheAddedRoomToItsFieldAndMovesTheRestAlong)
{
    RunSheet(kRoofCovering, [&](CStepSheetWindow& window) {
        window.Tabs().setCurrentIndex(0);
        // Starting from the smallest size makes the later growth plain enlargement, with no slack
        // to use up first.
        Resize(window, window.minimumSizeHint());
        struct Shape {
            QRect field, rating, next;
        };
        const auto shapes = [&] {
            std::vector<Shape> all;
            // A field of -1 marks the Materials page, whose field is its scroll area and is found
            // by type instead of by id.
            const std::pair<int, int> fields[] = {{CMaterialsPage::IDD, -1},
                                                  {CCommentsPage::IDD, CCommentsPage::IDC_COMMENT_EDIT},
                                                  {CPicturePage::IDD, CPicturePage::IDC_PICTURE},
                                                  {CStepInfoPage::IDD, CStepInfoPage::IDC_INFO}};
            for (const auto& [page, field] : fields) {
                QWidget& shown = Page(window, page);
                // A tab widget lays out the page in front, so each page is brought forward and its
                // events processed before its geometry is read.
                window.Tabs().setCurrentWidget(&shown);
                QApplication::processEvents();
                const QRect fieldRect =
                    field < 0 ? shown.findChild<QScrollArea*>()->geometry() : Geometry(shown, field);
                all.push_back(
                    {fieldRect, Geometry(shown, CStepPage::IDC_RATING), Geometry(shown, CStepPage::IDC_NEXT_STEP)});
            }
            return all;
        };
        const std::vector<Shape> small = shapes();
        // Of the added 300 by 200 the field takes all: one of 250 by 100 must become 550 by 300.
        // The rating combo and the Next button keep their size and left edge and move down by 200.
        Resize(window, window.size() + QSize(300, 200));
        const std::vector<Shape> large = shapes();
        for (size_t i = 0; i < small.size(); ++i) {
            EXPECT_EQ(large[i].field.size(), small[i].field.size() + QSize(300, 200)) << i;
            EXPECT_EQ(large[i].rating.size(), small[i].rating.size()) << i;
            EXPECT_EQ(large[i].next.size(), small[i].next.size()) << i;
            EXPECT_EQ(large[i].rating.topLeft(), small[i].rating.topLeft() + QPoint(0, 200)) << i;
            EXPECT_EQ(large[i].next.topLeft(), small[i].next.topLeft() + QPoint(0, 200)) << i;
        }
        // The comment box's buttons stay under it, the picture's Browse at
        // the path's right.
        QWidget& comments = Page(window, CCommentsPage::IDD);
        // bottom() is the last row inside the rectangle, so a strict comparison means that the two
        // do not overlap.
        EXPECT_LT(FindControl(comments, CCommentsPage::IDC_COMMENT_EDIT)->geometry().bottom(),
                  Geometry(comments, CCommentsPage::IDC_PERIOD).top());
        QWidget& picture = Page(window, CPicturePage::IDD);
        EXPECT_LT(Geometry(picture, CPicturePage::IDC_PATH).right(),
                  Geometry(picture, CPicturePage::IDC_BROWSE).left());
        EXPECT_LE(Geometry(picture, CPicturePage::IDC_BROWSE).right(), picture.width());
    });
}

TEST_F(StepSheetSizeTest, KeepsTheSizeTheUserGaveItForTheNextSheet)
{
    QSize given;
    RunSheet(kSkylights, [&](CStepSheetWindow& window) {
        // The given size must differ from the one a sheet opens with. With the main window 520
        // high the sheet opens at 520 and is brought to 460, while a second sheet that followed
        // the enlarged main window would be 560.
        given = window.size() + QSize(-40, -60);
        Resize(window, given);
    });
    frame.resize(760, 560);  // the main window's size no longer counts
    RunSheet(kChimney, [&](CStepSheetWindow& window) { EXPECT_EQ(window.size(), given); });
}

}  // namespace

TEST_F(StepSheetSizeTest, ASheetWithoutAMainWindowLeavesNoSizeForTheNextSheet)
{
    OpenRoof();
    // With no main window there is no height to follow, so whatever size this sheet gets must not
    // be remembered; the next sheet still has to open at the main window's 520.
    CStepPropertySheet unowned(nullptr);
    unowned.SetSteps(doc.m_pStep.get(), kSkylights, doc.m_pStep->GetRecordCount());
    unowned.m_nInspectionID = 1;
    ui.QueueDialog([](QDialog& window) {
        window.reject();
        return window.result();
    });
    unowned.Run();
    RunSheet(kChimney, [&](CStepSheetWindow& window) { EXPECT_EQ(window.height(), frame.height()); });
}
