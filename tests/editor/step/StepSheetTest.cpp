// The step sheet: each move writes the step left and shows the next, OK
// writes the page's edits and the category's CompleteFlag, cancel keeps the
// steps already left, and the sheet runs with the main window disabled.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include "datastore/StepTable.h"
#include "editor/lists/StepListCtrl.h"
#include "editor/step/StepInfoPage.h"
#include "editor/step/StepSheetWindow.h"
#include "tests/editor/step/StepSheetFixture.h"

namespace {

// Tests the step sheet in two ways. Some tests open it with OpenSheet and work its pages directly,
// without running the dialog; others queue a script that plays the user and then start the dialog
// with Run or with a double tap in the list. A rating chosen on a page stays in the sheet until a
// move or Apply writes it, so StepText reads the database to tell what was stored from what is
// merely shown. ShowInfoPage brings the last page forward, whatever number of pages the step has,
// and activates it by hand.
class StepSheetRunTest : public StepSheetTest {
protected:
    QWidget& InfoPage() { return *FindControl(sheet->Window(), CStepInfoPage::IDD); }
    void ShowInfoPage()
    {
        sheet->SetActivePage(sheet->GetPageCount() - 1);
        static_cast<CStepPage&>(InfoPage()).OnSetActive();
    }
};

TEST_F(StepSheetRunTest, MovingWritesTheStepLeftAndLoadsTheNext)
{
    OpenSheet(kRoofCovering);
    EXPECT_EQ(sheet->GetTitle(), CString(L"02.01. Roof Covering"));
    ShowInfoPage();
    EXPECT_FALSE(FindControl<QPushButton>(InfoPage(), CStepPage::IDC_PREV_STEP)->isEnabled());  // the first
    EXPECT_TRUE(FindControl<QPlainTextEdit>(InfoPage(), CStepInfoPage::IDC_INFO)->toPlainText().size() > 2);
    // The rating is checked in the database on both sides of the click on Next, which pins the
    // write to the move and not to the choice.
    ChooseRating(InfoPage(), "Marginal");
    EXPECT_EQ(StepText("InspectResult", kRoofCovering), "");  // not yet written

    ClickButton(InfoPage(), CStepPage::IDC_NEXT_STEP);
    EXPECT_EQ(StepText("InspectResult", kRoofCovering), "Marginal");
    EXPECT_EQ(sheet->CurrentRow(), kInspectionMethod);
    EXPECT_EQ(sheet->GetTitle(), CString(L"02.02. Roof Inspection Method"));
    EXPECT_EQ(sheet->m_strRating, CString());  // the next step's own rating

    sheet->GoToStep(kChimney);
    // The page is activated again after the move, so that the buttons are judged for the row now
    // current.
    ShowInfoPage();
    EXPECT_FALSE(FindControl<QPushButton>(InfoPage(), CStepPage::IDC_NEXT_STEP)->isEnabled());  // the last
    EXPECT_TRUE(FindControl<QPushButton>(InfoPage(), CStepPage::IDC_PREV_STEP)->isEnabled());
}

TEST_F(StepSheetRunTest, CancelKeepsTheStepsAlreadyLeft)
{
    OpenSheet(kRoofCovering);
    std::vector<std::string> chosen;
    for (int step = 0; step < 3; ++step) {
        ShowInfoPage();
        auto* rating = FindControl<QComboBox>(InfoPage(), CStepPage::IDC_RATING);
        // The first choice is taken from the combo itself, because steps can have different rating
        // types and a fixed word might not be offered.
        chosen.push_back(rating->itemText(0).toStdString());
        ChooseRating(InfoPage(), chosen.back().c_str());
        ClickButton(InfoPage(), CStepPage::IDC_NEXT_STEP);
    }
    ShowInfoPage();
    ChooseRating(InfoPage(), FindControl<QComboBox>(InfoPage(), CStepPage::IDC_RATING)->itemText(0).toUtf8());
    // Three moves have written rows 0 to 2, and the fourth rating is still held in the sheet.
    // Cancel drops that one and leaves the written rows alone, so row 3 stays empty.
    sheet->Cancel();  // on the fourth step
    EXPECT_EQ(sheet->GetResult(), CStepPropertySheet::RESULT_CANCEL);
    for (int step = 0; step < 3; ++step)
        EXPECT_EQ(StepText("InspectResult", step), chosen[step]) << step;
    EXPECT_EQ(StepText("InspectResult", 3), "");
}

TEST_F(StepSheetRunTest, OkWritesTheStepAndTheCategorysCompleteFlag)
{
    OpenRoof();
    // Every step but 02.07 gets a rating, so the chimney's rating alone decides whether the
    // category is complete.
    RunSql(INSPECTION_DATABASE, "UPDATE Step SET InspectResult = 'Noted' WHERE StepNumber <> '02.07'");
    OpenSheet(kChimney);
    ShowInfoPage();
    ChooseRating(InfoPage(), "Satisfactory");
    sheet->Apply();
    EXPECT_EQ(sheet->GetResult(), CStepPropertySheet::RESULT_OK);
    EXPECT_EQ(StepText("InspectResult", kChimney), "Satisfactory");
    // Set flags are stored as -1. Clearing the one rating below leaves a step without any, and the
    // flag must go back to 0.
    EXPECT_EQ(CompleteFlag(), -1);

    ShowInfoPage();
    // This entry works as a command: it leaves the combo with nothing selected, and the stored
    // rating becomes empty.
    ChooseRating(InfoPage(), "<clear>");
    EXPECT_EQ(FindControl<QComboBox>(InfoPage(), CStepPage::IDC_RATING)->currentIndex(), -1);
    sheet->Apply();
    EXPECT_EQ(StepText("InspectResult", kChimney), "");
    EXPECT_EQ(CompleteFlag(), 0);
}

// A step whose rating type has no choices offers an empty text and "<no
// ratings>"; the placeholder is never stored, the empty text clears.
TEST_F(StepSheetRunTest, ThePlaceholderOfATypeWithoutChoicesIsNeverStored)
{
    OpenRoof();
    // A stored rating is needed here, since an empty one could not show whether Apply kept it or
    // cleared it.
    RunSql(INSPECTION_DATABASE,
           "UPDATE Step SET ResultType = 'No Rating', InspectResult = 'Noted' WHERE StepNumber = '02.07'");
    OpenSheet(kChimney);
    ShowInfoPage();
    auto* rating = FindControl<QComboBox>(InfoPage(), CStepPage::IDC_RATING);
    ASSERT_EQ(rating->count(), 2);
    EXPECT_EQ(rating->itemText(1).toStdString(), "<no ratings>");
    ChooseRating(InfoPage(), "<no ratings>");
    // The selection is dropped just as with "<clear>", yet Apply leaves "Noted" in place, so an
    // empty combo alone does not mean that the rating is to be cleared.
    EXPECT_EQ(rating->currentIndex(), -1);
    sheet->Apply();
    EXPECT_EQ(StepText("InspectResult", kChimney), "Noted");
}

TEST_F(StepSheetRunTest, ADoubleTapRunsTheSheetWithTheMainWindowDisabled)
{
    CStepListCtrl& list = OpenRoof().List();
    // Starts as true so that the check below fails if the script never runs.
    bool frameEnabled = true;
    CString title;
    ui.QueueDialog([&](QDialog& window) {
        frameEnabled = frame.isEnabled();
        title = CString::FromQString(window.windowTitle());
        QWidget& shown = *FindControl<QTabWidget>(window, CStepSheetWindow::IDC_TABS)->currentWidget();
        auto* rating = FindControl<QComboBox>(shown, CStepPage::IDC_RATING);
        const int index = rating->findText(QStringLiteral("Poor"));
        rating->setCurrentIndex(index);
        // Setting the index from code does not send activated, which Qt keeps for choices made by
        // the user, so the test sends it itself.
        emit rating->activated(index);
        ClickButton(window, IDOK);
        return window.result();
    });
    // The script runs inside this call. When it returns, the sheet has ended, the main window is
    // enabled again and the list row shows the new rating.
    list.DoubleTapRow(kChimney, 60);
    EXPECT_FALSE(frameEnabled);
    EXPECT_TRUE(frame.isEnabled());
    EXPECT_EQ(title, CString(L"02.07. Chimney Exterior"));
    EXPECT_EQ(StepText("InspectResult", kChimney), "Poor");
    EXPECT_EQ(list.topLevelItem(kChimney)->text(CStepListCtrl::COLUMN_RATING).toStdString(), "Poor");
}

TEST_F(StepSheetRunTest, EscapeCancelsAndASheetNobodyEndedCountsAsCancelled)
{
    OpenSheet(kChimney);
    ui.QueueDialog([&](QDialog& window) {
        window.reject();  // Escape, or the window's close button
        return window.result();
    });
    EXPECT_EQ(sheet->Run(), CStepPropertySheet::RESULT_CANCEL);
    EXPECT_TRUE(frame.isEnabled());

    OpenSheet(kChimney);
    // Neither OK nor Cancel reaches the sheet here. Run must still report a cancel and enable the
    // main window again.
    ui.QueueDialog([](QDialog&) { return 0; });  // never shown modeless, never ended
    EXPECT_EQ(sheet->Run(), CStepPropertySheet::RESULT_CANCEL);
    EXPECT_TRUE(frame.isEnabled());
}

}  // namespace

namespace {

TEST_F(StepSheetRunTest, ADoubleTapOpensThePageOfDefStepTabAmongThePagesPresent)
{
    CStepListCtrl& list = OpenRoof().List();
    // For kRoofCovering the tab index equals DefStepTab. kSkylights has one page fewer in front,
    // so 2 opens index 1, and 0 falls to the first page it does have: 150 instead of 106.
    const struct {
        int defStepTab;
        int row;
        const char* page;
        int index;
    } cases[] = {{2, kSkylights, "196", 1},
                 {0, kSkylights, "150", 0},
                 {3, kRoofCovering, "184", 3},
                 {0, kRoofCovering, "106", 0}};
    for (const auto& c : cases) {
        RunSql(TEMPLATE_DATABASE, "UPDATE Options SET DefStepTab = " + std::to_string(c.defStepTab));
        std::string shown;
        // No tab has index -1, so a sheet that never opened cannot pass.
        int index = -1;
        ui.QueueDialog([&](QDialog& window) {
            auto* tabs = FindControl<QTabWidget>(window, CStepSheetWindow::IDC_TABS);
            shown = tabs->currentWidget()->objectName().toStdString();
            index = tabs->currentIndex();
            window.reject();
            return window.result();
        });
        list.DoubleTapRow(c.row, 60);
        EXPECT_EQ(shown, c.page) << c.defStepTab;
        EXPECT_EQ(index, c.index) << c.defStepTab;
    }
}

}  // namespace

namespace {

TEST_F(StepSheetRunTest, OkTakesTheTextTypedOnThePageInFrontAndOnAPageLeft)
{
    CStepListCtrl& list = OpenRoof().List();
    RunSql(TEMPLATE_DATABASE, "UPDATE Options SET DefStepTab = 1");  // Comments
    ui.QueueDialog([](QDialog& window) {
        auto* tabs = FindControl<QTabWidget>(window, CStepSheetWindow::IDC_TABS);
        SetEditText(*tabs->currentWidget(), 1031, L"Typed here.\nSecond line.");
        ClickButton(window, IDOK);  // with the Comments page in front
        return window.result();
    });
    list.DoubleTapRow(kSkylights, 60);
    // The line break typed as a bare line feed is stored as carriage return and line feed.
    EXPECT_EQ(StepText("Comments", kSkylights), "Typed here.\r\nSecond line.");

    ui.QueueDialog([](QDialog& window) {
        auto* tabs = FindControl<QTabWidget>(window, CStepSheetWindow::IDC_TABS);
        SetEditText(*tabs->currentWidget(), 1031, L"Changed.");
        // The option still opens the Comments page, so the text is typed there and the page left
        // before OK. The edit must be stored although another page is in front.
        tabs->setCurrentIndex(tabs->count() - 1);  // to CC / Info, then OK there
        ClickButton(window, IDOK);
        return window.result();
    });
    list.DoubleTapRow(kSkylights, 60);
    EXPECT_EQ(StepText("Comments", kSkylights), "Changed.");
}

}  // namespace
