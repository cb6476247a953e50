// The step list from the keyboard and the mouse: Enter opens the selected
// step's sheet, F2 drops down its rating in place and Escape closes that
// list with no change; a held Enter acts once; a double-click opens the
// sheet of its row unless a rating was chosen in place between its clicks.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTabWidget>

#include "editor/frame/MainFrame.h"
#include "editor/frame/MoravelDoc.h"
#include "editor/lists/CategoryListCtrl.h"
#include "editor/lists/CategoryView.h"
#include "editor/lists/StepListCtrl.h"
#include "editor/lists/StepListCtrlView.h"
#include "editor/step/CommentsPage.h"
#include "editor/step/StepSheetWindow.h"
#include "resources/CommandIds.h"
#include "tests/editor/EditorFixture.h"
#include "tests/support/KeyEvents.h"
#include "tests/support/MouseEvents.h"

namespace {

constexpr int kRoofCovering = 0;
constexpr int kFlashing = 2;
constexpr int kChimney = 6;

class StepListKeysTest : public EditorTest {
protected:
    // The inspection, stored before the document opens it.
    struct Seeded {
        explicit Seeded(EditorTest& test, void (EditorTest::*run)(int, const std::string&))
        {
            (test.*run)(INSPECTION_DATABASE,
                        "INSERT INTO Inspection (InspectionID, DocType, DocTypeID, DwellingAddress, DwellingCSZ)"
                        " VALUES (1, 'Residential 4 Column', 1, '12 Elm St', 'Hopkins MN');"
                        "INSERT INTO Category (CategoryID, CategoryTitle, CategoryNumber, CompleteFlag,"
                        " NotPresentFlag, InspectionID, CategoryTemplateID, Type)"
                        " VALUES (900, 'Roof', '110', 0, 0, 1, 102, 0)");
        }
    };

    StepListKeysTest()
    {
        doc.OnNewDocument(frame.GetView(VIEW_INSPECTION_SETUP));
        frame.resize(800, 600);
        frame.show();
        frame.OnCommand(cmd::ViewCategoryList);
        static_cast<CCategoryView*>(frame.GetView(VIEW_CATEGORY_LIST))->List().TapRow(0, 60);
        view = static_cast<StepListCtrlView*>(frame.GetView(VIEW_STEP_LIST));
        list = &view->List();
        list->SetSheetRunner([this](int row, int page) {
            opened.emplace_back(row, page);
            return realSheet ? view->OpenStepSheet(row, page) : 2;
        });
        list->setFocus();
    }
    void Key(QWidget& to, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(&to, &press);
    }
    QPointF NameCell(int row) const { return list->visualItemRect(list->topLevelItem(row)).topLeft() + QPointF(30, 5); }
    QPointF RatingCell(int row) const
    {
        return NameCell(row) + QPointF(list->columnWidth(CStepListCtrl::COLUMN_NAME), 0);
    }
    // A rating chosen from a row's dropped-down list, as a tap would.
    void ChooseInPlace(int row, const char* rating)
    {
        SendMouse(*list->viewport(), QEvent::MouseButtonPress, m_time += 10, RatingCell(row));
        SendMouse(*list->viewport(), QEvent::MouseButtonRelease, m_time += 10, RatingCell(row));
        QComboBox* combo = list->ComboOf(row);
        const int index = combo->findText(QString::fromUtf8(rating));
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    std::string StepText(const char* column, int row)
    {
        return QueryText(INSPECTION_DATABASE, std::string("SELECT ") + column +
                                                  " FROM Step ORDER BY StepNumber LIMIT 1 OFFSET " +
                                                  std::to_string(row));
    }
    std::string Rating(int row) { return StepText("InspectResult", row); }

    Seeded seeded{*this, &StepListKeysTest::RunSql};
    CMoravelDoc doc;
    CMainFrame frame{&doc};
    StepListCtrlView* view = nullptr;
    CStepListCtrl* list = nullptr;
    bool realSheet = false;  // the step sheet itself runs, else it is only noted
    std::vector<std::pair<int, int>> opened;
    quint64 m_time = 100000;
};

TEST_F(StepListKeysTest, EnterOpensTheSelectedStepsSheetOnTheStartPage)
{
    Key(*list, Qt::Key_Return);  // nothing selected: nothing opens
    EXPECT_TRUE(opened.empty());
    RunSql(TEMPLATE_DATABASE, "UPDATE Options SET DefStepTab = 2");
    list->setCurrentItem(list->topLevelItem(kFlashing));
    Key(*list, Qt::Key_Return);
    Key(*list, Qt::Key_Enter);
    EXPECT_EQ(opened, (std::vector<std::pair<int, int>>{{kFlashing, list->StartPageOf(kFlashing)},
                                                        {kFlashing, list->StartPageOf(kFlashing)}}));
    EXPECT_EQ(list->StartPageOf(kFlashing), 2);
}

TEST_F(StepListKeysTest, F2DropsDownTheRatingInPlaceAndEscapeClosesItWithNoChange)
{
    RunSql(INSPECTION_DATABASE, "UPDATE Step SET InspectResult = 'Marginal' WHERE StepNumber = '02.07'");
    list->RefreshRow(kChimney);
    list->setCurrentItem(list->topLevelItem(kChimney));
    Key(*list, Qt::Key_F2);
    QComboBox* combo = list->ComboOf(kChimney);
    EXPECT_TRUE(combo->isVisible());
    EXPECT_TRUE(combo->view()->isVisible());  // dropped down
    EXPECT_EQ(combo->geometry().left(), list->columnWidth(CStepListCtrl::COLUMN_NAME) - 0);

    combo->view()->setCurrentIndex(combo->model()->index(0, 0));  // moved to another choice, then Escape
    Key(*combo->view(), Qt::Key_Escape);
    EXPECT_FALSE(combo->view()->isVisible());
    EXPECT_FALSE(combo->isVisible());
    EXPECT_EQ(combo->currentText().toStdString(), "Marginal");
    EXPECT_EQ(Rating(kChimney), "Marginal");
    EXPECT_EQ(list->topLevelItem(kChimney)->text(CStepListCtrl::COLUMN_RATING).toStdString(), "Marginal");
    EXPECT_EQ(frame.focusWidget(), list);  // the keyboard is the grid's again
    EXPECT_TRUE(opened.empty());
}

struct F2Case {
    const char* stored;       // the step's rating before F2
    const char* highlighted;  // the list's entry shown chosen, "" for none
    bool down;                // Down pressed before Enter
    const char* after;        // the rating Enter leaves
    bool keypad = false;      // Enter pressed on the keypad, not Return
};

// F2 drops the list down on the stored rating; with none, no entry looks
// chosen and Enter (Return or the keypad's) stores nothing.
TEST_F(StepListKeysTest, F2OpensTheListOnTheStoredRatingAndEnterKeepsIt)
{
    const F2Case cases[] = {
        {"Marginal", "Marginal", false, "Marginal"},
        {"", "", false, ""},
        {"Satisfactory", "Satisfactory", false, "Satisfactory"},
        {"", "", true, "Satisfactory"},  // Down moves to the first entry
        {"", "", false, "", true},
        {"", "", true, "Satisfactory", true},
    };
    for (const F2Case& c : cases) {
        SCOPED_TRACE(c.keypad ? "the keypad's Enter" : "Return");
        RunSql(INSPECTION_DATABASE,
               std::string("UPDATE Step SET InspectResult = '") + c.stored + "' WHERE StepNumber = '02.07'");
        list->RefreshRow(kChimney);
        list->setCurrentItem(list->topLevelItem(kChimney));
        Key(*list, Qt::Key_F2);
        QComboBox* combo = list->ComboOf(kChimney);
        QAbstractItemView* view = combo->view();
        ASSERT_TRUE(view->isVisible()) << c.stored;
        // The list takes the keyboard as the window system gives it.
        QFocusEvent focusIn(QEvent::FocusIn, Qt::PopupFocusReason);
        QApplication::sendEvent(view, &focusIn);
        QApplication::processEvents();
        const QModelIndexList chosen = view->selectionModel()->selectedIndexes();
        EXPECT_EQ(chosen.isEmpty() ? std::string() : chosen.front().data().toString().toStdString(), c.highlighted)
            << c.stored;
        if (c.down)
            Key(*view, Qt::Key_Down);
        if (c.keypad)
            Key(*view, Qt::Key_Enter, Qt::KeypadModifier);
        else
            Key(*view, Qt::Key_Return);
        EXPECT_FALSE(view->isVisible()) << c.stored;
        EXPECT_EQ(Rating(kChimney), c.after);
        EXPECT_EQ(list->topLevelItem(kChimney)->text(CStepListCtrl::COLUMN_RATING).toStdString(), c.after);
        EXPECT_TRUE(opened.empty()) << c.stored;
    }
}

TEST_F(StepListKeysTest, ADoubleClickOpensTheSheetOfItsRowWhateverWasClickedBefore)
{
    SendMouse(*list->viewport(), QEvent::MouseButtonPress, m_time += 1000, NameCell(kRoofCovering));
    SendMouse(*list->viewport(), QEvent::MouseButtonRelease, m_time += 20, NameCell(kRoofCovering));
    SendDoubleClick(*list->viewport(), m_time += 1000, NameCell(kFlashing));
    // A click on a Rating cell drops down the list, which closes unused.
    SendMouse(*list->viewport(), QEvent::MouseButtonPress, m_time += 1000, RatingCell(kRoofCovering));
    SendMouse(*list->viewport(), QEvent::MouseButtonRelease, m_time += 20, RatingCell(kRoofCovering));
    list->ComboOf(kRoofCovering)->hidePopup();
    SendDoubleClick(*list->viewport(), m_time += 1000, NameCell(kChimney));
    SendDoubleClick(*list->viewport(), m_time += 1000, RatingCell(kChimney));  // not on the name: nothing
    const int page = list->StartPageOf(kFlashing);
    EXPECT_EQ(opened, (std::vector<std::pair<int, int>>{{kFlashing, page}, {kChimney, list->StartPageOf(kChimney)}}));
}

TEST_F(StepListKeysTest, ARatingChosenInPlaceBetweenTheClicksMakesNoDoubleClick)
{
    ChooseInPlace(kRoofCovering, "Satisfactory");  // a choice that opens no sheet
    ASSERT_EQ(Rating(kRoofCovering), "Satisfactory");
    ASSERT_TRUE(opened.empty());
    // The window reports the next click as the second half of a double-click.
    SendSecondHalf(*list->viewport(), m_time += 100, NameCell(kRoofCovering));
    ChooseInPlace(kChimney, "Satisfactory");
    SendSecondHalf(*list->viewport(), m_time += 100, NameCell(kFlashing));
    EXPECT_TRUE(opened.empty());

    // A double-click of its own after that opens the sheet.
    SendDoubleClick(*list->viewport(), m_time += 1000, NameCell(kFlashing));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.front().first, kFlashing);
}

struct HeldEnterCase {
    int key;
    Qt::KeyboardModifiers modifiers;
    Repeats repeats;
    const char* rating;  // the entry Enter picks
    bool asksForComment;
};

// The Enter that closes the rating list, held, only picks the rating: its
// repeats open no sheet and type nothing, in the list or in the sheet that a
// rating flagged for comments opens.
TEST_F(StepListKeysTest, AHeldEnterInTheRatingListOnlyPicksTheRating)
{
    realSheet = true;
    const HeldEnterCase cases[] = {
        {Qt::Key_Return, Qt::NoModifier, Repeats::MARKED, "Satisfactory", false},
        {Qt::Key_Enter, Qt::KeypadModifier, Repeats::UNMARKED, "Marginal", false},
        {Qt::Key_Return, Qt::NoModifier, Repeats::UNMARKED, "Poor", true},
        {Qt::Key_Enter, Qt::KeypadModifier, Repeats::MARKED, "Safety Hazard", true},
    };
    for (const HeldEnterCase& c : cases) {
        RunSql(INSPECTION_DATABASE, "UPDATE Step SET InspectResult = '', Comments = 'Leaning.'");
        list->RefreshRow(kChimney);
        opened.clear();
        std::string shownPage, inSheet;
        if (c.asksForComment)
            ui.QueueDialog([&](QDialog& sheet) {
                shownPage = FindControl<QTabWidget>(sheet, CStepSheetWindow::IDC_TABS)
                                ->currentWidget()
                                ->objectName()
                                .toStdString();
                auto* edit = FindControl<QPlainTextEdit>(sheet, CCommentsPage::IDC_COMMENT_EDIT);
                edit->setFocus();
                SendKeyRepeats(*edit, c.key, c.modifiers, c.repeats);
                if (QWidget* focused = sheet.focusWidget())
                    SendKeyRepeats(*focused, c.key, c.modifiers, c.repeats);
                inSheet = edit->toPlainText().toStdString();
                return PressOk(sheet);
            });
        list->setCurrentItem(list->topLevelItem(kChimney));
        Key(*list, Qt::Key_F2);
        QComboBox* combo = list->ComboOf(kChimney);
        QAbstractItemView* choices = combo->view();
        choices->setCurrentIndex(combo->model()->index(combo->findText(QString::fromUtf8(c.rating)), 0));
        SendKey(*choices, true, c.key, c.modifiers);
        EXPECT_FALSE(choices->isVisible()) << c.rating;
        // The repeats go where the keyboard went: back to the grid.
        SendKeyRepeats(frame.focusWidget() ? *frame.focusWidget() : *list, c.key, c.modifiers, c.repeats);
        SendKeyRepeats(*list, c.key, c.modifiers, c.repeats);
        SendKey(*list, false, c.key, c.modifiers);

        EXPECT_EQ(Rating(kChimney), c.rating);
        EXPECT_EQ(StepText("Comments", kChimney), "Leaning.") << c.rating;
        EXPECT_EQ(opened.size(), c.asksForComment ? 1u : 0u) << c.rating << " " << c.key;
        if (c.asksForComment) {
            EXPECT_EQ(shownPage, std::to_string(CCommentsPage::IDD)) << c.key;
            EXPECT_EQ(inSheet, "Leaning.") << c.key;
        }
    }
}

// Enter on a row opens its sheet once however long it is held; once let
// go, the next Enter opens it again.
TEST_F(StepListKeysTest, AHeldEnterOnARowOpensItsSheetOnce)
{
    list->setCurrentItem(list->topLevelItem(kFlashing));
    SendKey(*list, true, Qt::Key_Return);
    SendKeyRepeats(*list, Qt::Key_Return, Qt::NoModifier, Repeats::UNMARKED);
    SendKeyRepeats(*list, Qt::Key_Return);
    SendKey(*list, false, Qt::Key_Return);
    EXPECT_EQ(opened.size(), 1u);
    SendKey(*list, true, Qt::Key_Return);
    EXPECT_EQ(opened.size(), 2u);
    SendKey(*list, true, Qt::Key_Enter, Qt::KeypadModifier);
    SendKeyRepeats(*list, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(opened.size(), 3u);
}

}  // namespace
