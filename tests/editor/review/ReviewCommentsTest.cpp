// The review view: the rating filter's entries, the rating and summary
// filters, editing a comment from a row, and when the rows are read again.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>

#include "common/ui/RatingFilterCombo.h"
#include "datastore/StepTable.h"
#include "editor/frame/MainFrame.h"
#include "editor/frame/MoravelDoc.h"
#include "editor/lists/RowListCtrl.h"
#include "editor/review/ReviewCommentsView.h"
#include "resources/CommandIds.h"
#include "tests/editor/EditorFixture.h"

namespace {

// Two inspections; the first has four commented steps and one without comment.
struct ReviewData {
    // RunSql is handed over as a member pointer because this struct is not a test class and cannot
    // call it itself.
    ReviewData(EditorTest& test, void (EditorTest::*run)(int, const std::string&))
    {
        (test.*run)(
            INSPECTION_DATABASE,
            "INSERT INTO Inspection (InspectionID, DocType, DwellingAddress, DwellingCSZ) VALUES"
            " (1, 'Residential 4 Column', '12 Elm St', 'Hopkins MN'), (2, 'Residential 4 Column', '9 Oak Ave', 'Edina MN');"
            "INSERT INTO Category (CategoryID, CategoryNumber, InspectionID) VALUES (10, '1', 1), (20, '1', 2);"
            "INSERT INTO Step (StepID, StepNumber, StepTitle, CategoryID, InspectResult, ResultType, Comments)"
            " VALUES (101, '01.01', 'Covering', 10, 'Poor', 'Condition', 'Cracked.'),"
            " (102, '01.02', 'Flashing', 10, 'Satisfactory', 'Condition', 'Fine.'),"
            " (103, '01.03', 'Gutters', 10, 'Marginal', 'Condition', 'Loose.'),"
            " (104, '01.04', 'Vents', 10, 'Poor', 'Function', 'Rusty.'),"
            " (105, '01.05', 'Skylight', 10, 'Poor', 'Condition', ''),"
            " (201, '01.01', 'Door', 20, 'Functional', 'Function', 'Sticks.')");
    }
};

// Runs the review view inside a real main frame and document. Show brings the view up by its
// command, Choose sets the rating filter, and Numbers reads one column of the rows for comparison.
class ReviewCommentsTest : public EditorTest {
protected:
    // Members are constructed before this body runs, so the frame can already hand out the view
    // that the document opens with. The tests then find the first inspection selected.
    ReviewCommentsTest() { doc.OnNewDocument(frame.GetView(VIEW_INSPECTION_SETUP)); }
    CReviewCommentsView& Show()
    {
        frame.OnCommand(cmd::ViewReviewComments);
        return *static_cast<CReviewCommentsView*>(frame.GetView(VIEW_REVIEW_COMMENTS));
    }
    std::vector<std::string> Numbers(const CReviewCommentsView& view, int column = 0)
    {
        std::vector<std::string> texts;
        // Column 0 holds the step number and column 2 the comment. Rows are read from top to
        // bottom, so comparisons check the order too.
        for (int row = 0; row < view.List().topLevelItemCount(); ++row)
            texts.push_back(view.List().GetItemText(row, column).ToUtf8());
        return texts;
    }
    void Choose(CReviewCommentsView& view, const char* rating)
    {
        auto* combo = FindControl<QComboBox>(view, CReviewCommentsView::IDC_RATING_COMBO);
        const int index = combo->findText(QString::fromUtf8(rating));
        // A failed assertion leaves only this helper, not the test that called it; the rating in
        // the message tells which choice failed.
        ASSERT_GE(index, 0) << rating;
        combo->setCurrentIndex(index);
        // Setting the index from code does not emit activated as a user's choice does, so the
        // view's handler is called directly.
        view.OnSelchangeRatingCombo(index);
    }

    // Members are constructed in the order they are declared: the rows must be in the database
    // before the document and the frame exist. Do not move this below them.
    ReviewData data{*this, &ReviewCommentsTest::RunSql};
    CMoravelDoc doc;
    CMainFrame frame{&doc};
};

TEST_F(ReviewCommentsTest, EveryCommentedStepByNumberWithItsRatingAndComment)
{
    CReviewCommentsView& view = Show();
    EXPECT_EQ(Numbers(view), (std::vector<std::string>{"01.01", "01.02", "01.03", "01.04"}));
    EXPECT_EQ(Numbers(view, 2), (std::vector<std::string>{"Cracked.", "Fine.", "Loose.", "Rusty."}));
    // Each row carries its StepID, by which the other tests tell which step a row stands for.
    EXPECT_EQ(view.List().GetItemData(3), 104);
    EXPECT_EQ(FindControl<QLabel>(view, CReviewCommentsView::IDC_ADDRESS)->text().toStdString(),
              "12 Elm St, Hopkins MN");
}

TEST_F(ReviewCommentsTest, TheRatingAndSummaryFilters)
{
    CReviewCommentsView& view = Show();
    Choose(view, "Poor");
    EXPECT_EQ(Numbers(view), (std::vector<std::string>{"01.01", "01.04"}));
    Choose(view, "Not Inspected");  // a rating no step has
    EXPECT_TRUE(Numbers(view).empty());

    // Summary ratings of the starter set: Condition's Marginal and Poor, not Function's Poor.
    RunSql(TEMPLATE_DATABASE, "UPDATE RatingChoices SET SummaryFlag = 0 WHERE RatingTypeID = 2");
    auto* summary = FindControl<QCheckBox>(view, CReviewCommentsView::IDC_SUMMARY_ONLY);
    // click goes through the box's signals as a tap would, while setChecked would emit no clicked.
    summary->click();
    auto* combo = FindControl<QComboBox>(view, CReviewCommentsView::IDC_RATING_COMBO);
    // The summary filter replaces the rating filter: the combo goes back to all ratings and is
    // locked. The earlier "Not Inspected" is not restored on the second click, so all four rows
    // return.
    EXPECT_FALSE(combo->isEnabled());
    EXPECT_EQ(combo->currentText().toStdString(), "<All Ratings>");
    EXPECT_EQ(Numbers(view), (std::vector<std::string>{"01.01", "01.03"}));
    summary->click();
    EXPECT_TRUE(combo->isEnabled());
    EXPECT_EQ(Numbers(view).size(), 4u);
}

// Steps of several categories share their numbers; the rows read alone come
// in the order the steps' selection gives, ties included.
TEST_F(ReviewCommentsTest, TiedNumbersComeInTheStepSelectionsOrder)
{
    // The rows go in out of order on purpose. Number 01.01 now belongs to steps 101, 111 and 122,
    // and 01.02 to 102, 121 and 112, so the number alone does not settle the order.
    RunSql(INSPECTION_DATABASE,
           "INSERT INTO Category (CategoryID, CategoryNumber, InspectionID) VALUES (12, '3', 1), (11, '2', 1);"
           "INSERT INTO Step (StepID, StepNumber, StepTitle, CategoryID, InspectResult, ResultType, Comments)"
           " VALUES (121, '01.02', 'Sill', 12, 'Poor', 'Condition', 'Rot.'),"
           " (111, '01.01', 'Slab', 11, 'Poor', 'Condition', 'Cracks.'),"
           " (122, '01.01', 'Post', 12, 'Poor', 'Condition', 'Lean.'),"
           " (112, '01.02', 'Joist', 11, 'Marginal', 'Condition', 'Sag.')");
    CReviewCommentsView& view = Show();
    for (const char* rating : {"<All Ratings>", "Poor"}) {
        Choose(view, rating);
        // The expected order is taken from the step table itself rather than written out, so the
        // list is held to whatever order the selection has for ties.
        CStepTable steps;
        if (std::string(rating) == "Poor")
            steps.SelectWithCommentsRated(1, L"Poor");
        else
            steps.SelectWithComments(1);
        std::vector<int> expected, shown;
        for (int i = 0; i < steps.GetRecordCount(); ++i) {
            steps.GetRow(i);
            expected.push_back(steps.StepID);
        }
        for (int row = 0; row < view.List().topLevelItemCount(); ++row)
            shown.push_back(view.List().GetItemData(row));
        EXPECT_EQ(shown, expected) << rating;
        // Keeps two short or empty lists from passing as equal. "Poor" gives exactly five: 101,
        // 104, 111, 121 and 122; step 105 is Poor too but has no comment.
        EXPECT_GE(shown.size(), 5u) << rating;
    }
}

TEST_F(ReviewCommentsTest, ADoubleTapEditsTheStepOfThatRow)
{
    CReviewCommentsView& view = Show();
    RunSql(TEMPLATE_DATABASE, "UPDATE RatingChoices SET SummaryFlag = 0 WHERE RatingTypeID = 2");
    // With the filter on, the rows are 01.01 and 01.03, so row 1 is step 103. In the full list row
    // 1 would be step 102, and an editor opened by unfiltered position would show the wrong title.
    FindControl<QCheckBox>(view, CReviewCommentsView::IDC_SUMMARY_ONLY)->click();
    ASSERT_EQ(view.List().topLevelItemCount(), 2);
    // The row is made current first, as the first tap of a real double tap would do; the signal
    // below is only emitted by hand.
    view.List().setCurrentItem(view.List().topLevelItem(1));
    ui.QueueDialog([](QDialog& editor) {
        FindControl<QPlainTextEdit>(editor, 1031)->setPlainText(QStringLiteral("Loose and bent."));
        return PressOk(editor);
    });
    emit view.List().RowDoubleClicked(1);
    EXPECT_EQ(ui.DialogTitles(), std::vector<CString>{L"01.03. Gutters"});
    EXPECT_EQ(QueryText(INSPECTION_DATABASE, "SELECT Comments FROM Step WHERE StepID = 103"), "Loose and bent.");
    // The rows were read again after the edit, with the summary filter still in force.
    EXPECT_EQ(Numbers(view, 2), (std::vector<std::string>{"Cracked.", "Loose and bent."}));
}

TEST_F(ReviewCommentsTest, AfterAnEditTheRowThatWasAtTheTopIsAtTheTopAgain)
{
    // Sixty more commented steps, 02.10 to 02.69, follow the first four. Two digits after the dot
    // keep the order by text the same as by number.
    std::string steps = "INSERT INTO Step (StepID, StepNumber, StepTitle, CategoryID, Comments) VALUES ";
    for (int i = 0; i < 60; ++i)
        steps +=
            (i ? ", (" : "(") + std::to_string(300 + i) + ", '02." + std::to_string(10 + i) + "', 'S', 10, 'More')";
    RunSql(INSPECTION_DATABASE, steps);
    // The frame needs a size and has to be shown, because which row is at the top depends on the
    // list being laid out and too short for its 64 rows.
    frame.resize(480, 400);
    frame.show();
    CReviewCommentsView& view = Show();
    ASSERT_GT(view.List().topLevelItemCount(), 60);
    view.List().ShowRowAtTop(20);
    ASSERT_EQ(view.List().GetTopIndex(), 20);
    // The row edited lies below the top one, so a list that merely scrolled back to the current
    // row could end up with another row at the top.
    view.List().setCurrentItem(view.List().topLevelItem(25));
    // The editor is cancelled, so no comment changes and only the scroll position is in question.
    ui.QueueDialog(PressCancel);
    emit view.List().RowDoubleClicked(25);
    EXPECT_EQ(view.List().GetTopIndex(), 20);
}

TEST_F(ReviewCommentsTest, RowsAreReadAgainOnlyForAnotherInspection)
{
    CReviewCommentsView& view = Show();
    // The change goes straight to the database behind the view's back. Old text after coming back
    // therefore proves that the rows were kept.
    RunSql(INSPECTION_DATABASE, "UPDATE Step SET Comments = 'Changed.' WHERE StepID = 102");
    frame.OnCommand(cmd::ViewInspectionSetup);
    Show();
    EXPECT_EQ(Numbers(view, 2)[1], "Fine.");  // the same inspection: not rebuilt
    frame.OnCommand(cmd::ViewInspectionList);
    // The argument is a position counted from 0, not an InspectionID: 1 picks the second
    // inspection, whose only commented step is 201.
    doc.SelectInspection(1);
    Show();
    EXPECT_EQ(Numbers(view, 2), std::vector<std::string>{"Sticks."});
    EXPECT_EQ(FindControl<QLabel>(view, CReviewCommentsView::IDC_ADDRESS)->text().toStdString(), "9 Oak Ave, Edina MN");
}

// The speller writes the comments it changes itself; the list shown reads
// them again when the command is done. (The test device has no dictionary:
// the stored change stands for the speller's.)
TEST_F(ReviewCommentsTest, AfterTheSpellCheckCommandTheRowsShowTheCommentsAsStored)
{
    CReviewCommentsView& view = Show();
    // Makes sure the list holds the old text before the change, so the new text below can only
    // come from reading again.
    ASSERT_EQ(Numbers(view, 2)[3], "Rusty.");
    RunSql(INSPECTION_DATABASE, "UPDATE Step SET Comments = 'Rusted.' WHERE StepID = 104");
    frame.OnCommand(cmd::SpellCheck);
    EXPECT_EQ(Numbers(view, 2), (std::vector<std::string>{"Cracked.", "Fine.", "Loose.", "Rusted."}));
}

TEST(ReviewListText, ALongCommentEndsWithAnEllipsisThatShowsWhole)
{
    const QFontMetrics metrics(QFont(QStringLiteral("Arial"), 10));
    // Widths come from the same font metrics for fitting and for checking, so the test does not
    // depend on which font the system supplies for the name.
    const auto measure = [&metrics](const CString& text) { return metrics.horizontalAdvance(text.ToQString()); };
    const CString comment = L"Loose shingles at the ridge (double tap); every one of them should be fastened again.";
    for (int width : {80, 200, 400}) {
        // The 12 is room in the cell that the text may not use: at width 80 the text and its
        // ellipsis together have 68 pixels.
        const CString shown = CRowListCtrl::FitText(comment, width, 12, measure);
        EXPECT_TRUE(shown.str().ends_with(L"\u2026")) << width;
        EXPECT_LE(measure(shown) + 12, width) << width;  // the ellipsis is drawn within the cell
        // The ellipsis is a single character. Without it the text must be an unaltered beginning
        // of the comment.
        EXPECT_TRUE(comment.str().starts_with(shown.Left(shown.GetLength() - 1).str())) << width;
    }
}

class RatingComboTest : public EditorTest {};

TEST_F(RatingComboTest, EveryRatingNameOnceByExactMatchInAnyLetterCase)
{
    // 'Fair to Poor' comes before 'Fair', so a search by beginning would take 'Fair' for already
    // listed and leave it out. 'FAIR' under another type is the same name again. Five rows thus
    // give four names.
    RunSql(TEMPLATE_DATABASE,
           "DELETE FROM RatingChoices;"
           "INSERT INTO RatingChoices (ChoiceField0, RatingTypeID, ChoiceName) VALUES"
           " (1, 1, 'Fair to Poor'), (2, 1, 'Fair'), (3, 2, 'FAIR'), (4, 2, 'Good'), (5, 3, '2 Stars')");
    QComboBox combo;
    FillAllRatingsCombo(combo);
    std::vector<std::string> entries;
    for (int i = 0; i < combo.count(); ++i)
        entries.push_back(combo.itemText(i).toStdString());
    // The names are sorted below the entry for all ratings, not left in table order, and the
    // repeated name keeps the spelling "Fair".
    EXPECT_EQ(entries, (std::vector<std::string>{"<All Ratings>", "2 Stars", "Fair", "Fair to Poor", "Good"}));
    EXPECT_EQ(combo.currentIndex(), 0);
}

}  // namespace
