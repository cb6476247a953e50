// The category list: rows and status, checks and taps, duplicate naming,
// rename, not present, Defaults, the reload after a rebuild, and the one
// function that makes a category's steps from its templates.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QGuiApplication>
#include <QStyleHints>

#include "editor/dialogs/NamePromptDlg.h"
#include "editor/frame/MainFrame.h"
#include "editor/frame/MoravelDoc.h"
#include "editor/frame/TemplateSteps.h"
#include "editor/lists/CategoryListCtrl.h"
#include "editor/lists/CategoryView.h"
#include "editor/lists/StepListCtrl.h"
#include "editor/lists/StepListCtrlView.h"
#include "resources/CommandIds.h"
#include "tests/editor/EditorFixture.h"
#include "tests/support/FullDisk.h"
#include "tests/support/MouseEvents.h"

namespace {

// x of a tap in each column: check (0-25), title (25-150), status (150-250).
constexpr int kCheckX = 10;
constexpr int kTitleX = 60;
// Lies past the status column, which ends at 250, so the tap hits no column at all.
constexpr int kRightOfAllX = 400;

// An inspection of the residential type with five categories, stored
// before the document opens it.
struct SeededInspection {
    // The address goes into the INSERT unchanged, so it must be two quoted SQL literals parted by
    // a comma, one for DwellingAddress and one for DwellingCSZ. Flags are stored as -1 for set and
    // 0 for clear: Kitchen (901) starts complete and Fireplace (903) not present. Conditions (904)
    // is the one row of Type 1, the form category. Kitchen and Kitchen #2 share template 114. No
    // Step rows are stored, so a test that finds steps knows they were made while it ran.
    explicit SeededInspection(EditorTest& test, void (EditorTest::*run)(int, const std::string&),
                              const std::string& address = "'12 Elm St', 'Hopkins MN'")
    {
        (test.*run)(INSPECTION_DATABASE,
                    "INSERT INTO Inspection (InspectionID, DocType, DocTypeID, DwellingAddress, DwellingCSZ) VALUES"
                    " (1, 'Residential 4 Column', 1, " +
                        address +
                        ");"
                        "INSERT INTO Category (CategoryID, CategoryTitle, CategoryNumber, CompleteFlag, NotPresentFlag,"
                        " InspectionID, CategoryTemplateID, Type) VALUES"
                        " (900, 'Roof', '110', 0, 0, 1, 102, 0), (901, 'Kitchen', '120', -1, 0, 1, 114, 0),"
                        " (902, 'Kitchen #2', '121', 0, 0, 1, 114, 0), (903, 'Fireplace', '130', 0, -1, 1, 112, 0),"
                        " (904, 'Conditions', '140', 0, 0, 1, 101, 1)");
    }
};

// Member order matters here. C++ constructs members in the order they are declared, so the rows
// are stored first, then the document is built, then the frame that points to it. Moving seeded
// below doc would break that order.
class CategoryListTest : public EditorTest {
protected:
    // The body runs after all members are built, so the frame can already hand over its setup view
    // and the seeded rows are there to open.
    CategoryListTest() { doc.OnNewDocument(frame.GetView(VIEW_INSPECTION_SETUP)); }
    // Switches the frame to the category list by its command, as a user would, then fetches the
    // view. The cast is unchecked and relies on VIEW_CATEGORY_LIST naming a CCategoryView. Tests
    // keep the returned reference while the frame shows other views and use it again afterwards.
    CCategoryView& ShowList()
    {
        frame.OnCommand(cmd::ViewCategoryList);
        return *static_cast<CCategoryView*>(frame.GetView(VIEW_CATEGORY_LIST));
    }
    // Collects the text of one column, top row first. The check column can be compared in the same
    // way because its state is kept as the text "true" or "false".
    std::vector<std::string> Column(const CCategoryListCtrl& list, int column)
    {
        std::vector<std::string> texts;
        for (int row = 0; row < list.topLevelItemCount(); ++row)
            texts.push_back(list.topLevelItem(row)->text(column).toStdString());
        return texts;
    }
    std::string Text(const std::string& sql) { return QueryText(INSPECTION_DATABASE, sql); }

    SeededInspection seeded{*this, &CategoryListTest::RunSql};
    CMoravelDoc doc;
    CMainFrame frame{&doc};
};

TEST_F(CategoryListTest, RowsShowTitleAndStatusUnderTheAddressLine)
{
    CCategoryView& view = ShowList();
    EXPECT_EQ(Column(view.List(), 1),
              (std::vector<std::string>{"Roof", "Kitchen", "Kitchen #2", "Fireplace", "Conditions"}));
    // Not Present comes from NotPresentFlag and Complete from CompleteFlag. Fireplace has
    // CompleteFlag 0 and NotPresentFlag -1 and reads Not Present, not Incomplete.
    EXPECT_EQ(Column(view.List(), 2),
              (std::vector<std::string>{"Incomplete", "Complete", "Incomplete", "Not Present", "Incomplete"}));
    EXPECT_EQ(Column(view.List(), 0), std::vector<std::string>(5, "false"));
    EXPECT_EQ(FindControl<QLabel>(view, CCategoryView::IDC_ADDRESS)->text().toStdString(), "12 Elm St, Hopkins MN");
}

TEST_F(CategoryListTest, OneRowAtATimeIsCheckedFromTheCheckColumnOrRightOfAllColumns)
{
    CCategoryListCtrl& list = ShowList().List();
    list.TapRow(1, kCheckX);
    // Row 1 was ticked just before, so this tap also shows that ticking row 2 takes the tick off
    // row 1.
    list.TapRow(2, kRightOfAllX);
    EXPECT_EQ(Column(list, 0), (std::vector<std::string>{"false", "false", "true", "false", "false"}));
    list.TapRow(2, kCheckX);  // a checked row stays checked
    EXPECT_EQ(list.GetCheckedRows(), std::vector<unsigned>{2});
    // The right edge of a column belongs to it: 25 is still the check column and 26 is the first x
    // of the title. In the same way 151 is already status.
    EXPECT_EQ(list.ColumnAt(25), CCategoryListCtrl::COLUMN_CHECK);
    EXPECT_EQ(list.ColumnAt(26), CCategoryListCtrl::COLUMN_TITLE);
    EXPECT_EQ(list.ColumnAt(151), CCategoryListCtrl::COLUMN_STATUS);
}

// The first press alone switches to the step list, so the second half of the same double click
// arrives at another widget. The test plays both halves with explicit times and counts how often a
// step sheet is asked for.
TEST_F(CategoryListTest, ADoubleClickOnACategoryOpensItsStepsAndNoStepSheet)
{
    frame.show();
    CCategoryListCtrl& categories = ShowList().List();
    const QPoint at(kTitleX, categories.visualItemRect(categories.topLevelItem(0)).center().y());
    // Taken in screen coordinates before the press, because the press replaces the list under the
    // pointer. The same screen point is later mapped into the step list.
    const QPoint global = categories.viewport()->mapToGlobal(at);
    SendMouse(*categories.viewport(), QEvent::MouseButtonPress, 1000, at);
    // Checked before the release is sent: the press is what opens the category. It must be an
    // ASSERT, since the lines below fetch and use the step list.
    ASSERT_EQ(frame.m_nViewKind, VIEW_STEP_LIST);
    CStepListCtrl& steps = static_cast<StepListCtrlView*>(frame.GetView(VIEW_STEP_LIST))->List();
    int sheets = 0;
    // Stands in for the real step sheet, so that nothing modal opens and each request adds one to
    // the count.
    steps.SetSheetRunner([&sheets](int, int) { return ++sheets, 2; });
    // The release still goes to the category list, where the press began, although the step list
    // is now the view shown.
    SendMouse(*categories.viewport(), QEvent::MouseButtonRelease, 1020, at);

    // The second press lands on a step name of the list that opened.
    const QPoint onSteps = steps.viewport()->mapFromGlobal(global);
    // Guards against a hollow pass: if the point fell on empty space below the steps, no sheet
    // would open whatever the list did with the click.
    ASSERT_NE(steps.itemAt(onSteps), nullptr);
    SendSecondHalf(*steps.viewport(), 1100, onSteps);
    EXPECT_EQ(sheets, 0);

    // A double tap of its own still opens the step sheet.
    const quint64 later = 1100 + QGuiApplication::styleHints()->mouseDoubleClickInterval() + 500;
    // The press comes 500 ms more than the double click interval after the event at 1100, so it
    // cannot be paired with it and starts a tap of its own. The second half follows 100 ms after
    // this press.
    SendMouse(*steps.viewport(), QEvent::MouseButtonPress, later, onSteps);
    SendMouse(*steps.viewport(), QEvent::MouseButtonRelease, later + 20, onSteps);
    SendSecondHalf(*steps.viewport(), later + 100, onSteps);
    EXPECT_EQ(sheets, 1);
}

TEST_F(CategoryListTest, ATapOnTitleOrStatusOpensTheCategoryUnlessNotPresent)
{
    CCategoryListCtrl& list = ShowList().List();
    list.TapRow(3, kTitleX);  // not present: nothing
    EXPECT_EQ(frame.m_nViewKind, VIEW_CATEGORY_LIST);
    // The tap is ignored silently; the user gets no message about it either.
    EXPECT_TRUE(ui.Messages().empty());

    list.TapRow(4, kTitleX);  // a form category
    EXPECT_EQ(doc.m_pCategory->CategoryID, 904);
    EXPECT_EQ(frame.m_nViewKind, VIEW_CATEGORY_FORM);
    // An x of 200 falls in the status column (150-250), so this covers the other column that opens
    // a category.
    list.TapRow(1, 200);  // a steps category: the step list, with steps made from its templates
    EXPECT_EQ(doc.m_pCategory->CategoryID, 901);
    EXPECT_EQ(frame.m_nViewKind, VIEW_STEP_LIST);
    // The seed stores no steps for Kitchen, so a count above zero means that opening the category
    // made them.
    EXPECT_GT(doc.m_pStep->GetRecordCount(), 0);
}

// A window narrower than the address wraps it under the title of the
// category list, the step list and Review Comments: neither end is lost.
class LongAddressTest : public EditorTest {
protected:
    LongAddressTest() { doc.OnNewDocument(frame.GetView(VIEW_INSPECTION_SETUP)); }

    SeededInspection seeded{*this, &LongAddressTest::RunSql,
                            "'12345 North Lakeshore Boulevard Apartment 17B, Building C',"
                            " 'Saint Louis Park West, Minnesota 55416-1234'"};
    CMoravelDoc doc;
    CMainFrame frame{&doc};
};

TEST_F(LongAddressTest, TheAddressWrapsUnderTheTitleOfEachListInANarrowWindow)
{
    // The width has to be less than the long address needs on one line; the first check in the
    // loop below confirms that it is.
    frame.resize(640, 560);
    frame.show();
    frame.OnCommand(cmd::ViewCategoryList);
    auto addressOf = [this](int kind) { return FindControl<QLabel>(*frame.GetView(kind), CCategoryView::IDC_ADDRESS); };
    // Lets Qt lay out the view while it is the one shown. The labels are measured only at the end,
    // so each view needs its layout done before the frame moves on to the next.
    QApplication::processEvents();
    std::vector<QLabel*> addresses{addressOf(VIEW_CATEGORY_LIST)};
    static_cast<CCategoryView*>(frame.GetView(VIEW_CATEGORY_LIST))->List().TapRow(0, kTitleX);
    ASSERT_EQ(frame.m_nViewKind, VIEW_STEP_LIST);
    QApplication::processEvents();
    addresses.push_back(addressOf(VIEW_STEP_LIST));
    frame.OnCommand(cmd::ViewReviewComments);
    QApplication::processEvents();
    addresses.push_back(addressOf(VIEW_REVIEW_COMMENTS));
    for (const QLabel* address : addresses) {
        ASSERT_NE(address, nullptr);
        // The three checks belong together. The text on one line would be wider than the label, so
        // it has to wrap; the label is at least two lines high, so the wrapped text has room; and
        // its right edge stays inside the parent, so the end is not cut off.
        EXPECT_GT(address->fontMetrics().horizontalAdvance(address->text()), address->width());
        EXPECT_GE(address->height(), 2 * address->fontMetrics().lineSpacing()) << address->text().toStdString();
        EXPECT_LE(address->geometry().right(), address->parentWidget()->width());
    }
}

TEST_F(CategoryListTest, DuplicateProposesTheNextNumberOfTheBaseTitle)
{
    CCategoryListCtrl& list = ShowList().List();
    // Row 1 is Kitchen and row 2 is Kitchen #2. Both come down to the base Kitchen, and #2 is
    // taken, so both must propose #3.
    for (int row : {1, 2}) {
        list.TapRow(row, kCheckX);
        CString proposed;
        // The proposed name is read inside the callback, while the prompt is open. Cancelling adds
        // no category, so the second pass starts from the same five titles.
        ui.QueueDialog([&](QDialog& prompt) {
            proposed = CString::FromQString(FindControl<QLineEdit>(prompt, 1063)->text());
            return PressCancel(prompt);
        });
        ShowList().OnDuplicate();
        EXPECT_EQ(proposed, CString(L"Kitchen #3")) << row;
    }
    // The number goes together with the space before it, so "Kitchen #2" gives "Kitchen". With the
    // # as first or second character nothing is left, and the base is empty.
    const std::pair<const wchar_t*, const wchar_t*> bases[] = {
        {L"Kitchen", L"Kitchen"}, {L"Kitchen #2", L"Kitchen"}, {L"#4", L""}, {L"A#", L""}};
    for (const auto& [title, base] : bases)
        EXPECT_EQ(CCategoryView::BaseTitleOf(title), CString(base)) << title;
}

TEST_F(CategoryListTest, DuplicateAddsTheCopyAndTheListReloadsWithoutChecks)
{
    CCategoryView& view = ShowList();
    view.List().TapRow(0, kCheckX);
    // OK without any typing accepts the name and the count that the prompt proposes.
    ui.QueueDialog(PressOk);
    view.OnDuplicate();
    EXPECT_EQ(Column(view.List(), 1)[1], "Roof #2");  // numbered 111, after the source
    EXPECT_EQ(view.List().topLevelItemCount(), 6);
    EXPECT_TRUE(view.List().GetCheckedRows().empty());
    // Seven is the number of steps template 102 gives, as TemplateStepsTest also expects. The
    // source Roof had no stored steps in the seed.
    EXPECT_EQ(QueryInteger(INSPECTION_DATABASE, "SELECT COUNT(*) FROM Step s JOIN Category c ON s.CategoryID ="
                                                " c.CategoryID WHERE c.CategoryTitle = 'Roof #2'"),
              7);
}

TEST_F(CategoryListTest, RenameWritesTheTitleOfTheCheckedRowOnly)
{
    CCategoryView& view = ShowList();
    view.OnRename();  // nothing checked or selected: no prompt
    EXPECT_TRUE(ui.DialogTitles().empty());
    // From here a row is ticked, so the same command now opens the prompt.
    view.List().TapRow(0, kCheckX);
    ui.QueueDialog([](QDialog& prompt) {
        SetEditText(prompt, 1063, L"Roof and Gutters");
        return PressOk(prompt);
    });
    view.OnRename();
    EXPECT_EQ(ui.DialogTitles(), std::vector<CString>{L"Rename Category"});
    EXPECT_EQ(Text("SELECT CategoryTitle FROM Category WHERE CategoryID = 900"), "Roof and Gutters");
    EXPECT_EQ(Column(view.List(), 1).front(), "Roof and Gutters");
    EXPECT_TRUE(view.List().GetCheckedRows().empty());
}

// Every report prints only the first category of a title, so a title
// another category of the inspection has is refused with a message; its own
// title, or the same in other letters, is not taken.
TEST_F(CategoryListTest, RenameRefusesATitleAnotherCategoryHas)
{
    struct Case {
        int row;
        const wchar_t* name;
        bool refused;
    };
    // In the accepted cases Kitchen keeps its own title, "kitchen" differs from "Kitchen" in its
    // case, and "Fireplace " has a trailing space. The last check of the loop compares with the
    // name as typed, so that space has to survive in the list.
    const Case cases[] = {
        {0, L"Kitchen", true},  {0, L"Kitchen #2", true}, {2, L"Kitchen", true},
        {1, L"Kitchen", false}, {0, L"kitchen", false},   {3, L"Fireplace ", false},
    };
    for (const Case& c : cases) {
        // Accepted renames stay in the database, so each case first puts the four titles back.
        // Without this, "Roof" would still be "kitchen" when a later case runs. ELSE keeps
        // Conditions as it is.
        RunSql(INSPECTION_DATABASE, "UPDATE Category SET CategoryTitle = CASE CategoryID WHEN 900 THEN 'Roof' WHEN 901"
                                    " THEN 'Kitchen' WHEN 902 THEN 'Kitchen #2' WHEN 903 THEN 'Fireplace' ELSE"
                                    " CategoryTitle END");
        CCategoryView& view = ShowList();
        // All titles joined into one string, so a refused rename that touched any category would
        // show up, not just the ticked one.
        const std::string before = Text("SELECT group_concat(CategoryTitle, '|') FROM Category");
        const size_t messages = ui.Messages().size();
        view.List().TapRow(c.row, kCheckX);
        ui.QueueDialog([&](QDialog& prompt) {
            SetEditText(prompt, 1063, c.name);
            return PressOk(prompt);
        });
        view.OnRename();
        const std::string name = CString(c.name).ToUtf8();
        if (c.refused) {
            // An ASSERT, because the next check reads the last message and there must be one.
            ASSERT_EQ(ui.Messages().size(), messages + 1) << name;
            EXPECT_NE(ui.Messages().back().text.Find(L"already titled \"" + CString(c.name) + L"\""), -1)
                << ui.Messages().back().text.ToUtf8();
            EXPECT_EQ(Text("SELECT group_concat(CategoryTitle, '|') FROM Category"), before) << name;
        } else {
            EXPECT_EQ(ui.Messages().size(), messages) << name;
            EXPECT_EQ(Column(view.List(), 1)[static_cast<size_t>(c.row)], name);
        }
    }
}

// The copies' titles, the name entered and the base numbered on, are
// refused as Rename refuses them, before any copy is made.
TEST_F(CategoryListTest, DuplicateRefusesTitlesOtherCategoriesHave)
{
    CCategoryView& view = ShowList();
    // Always duplicates row 1, Kitchen. Ticking it again on later calls does no harm, as a ticked
    // row stays ticked.
    const auto duplicate = [&](const wchar_t* name, const wchar_t* count) {
        view.List().TapRow(1, kCheckX);
        ui.QueueDialog([&](QDialog& prompt) {
            SetEditText(prompt, 1063, name);
            SetEditText(prompt, CNamePromptDlg::IDC_COUNT, count);
            return PressOk(prompt);
        });
        view.OnDuplicate();
    };
    const auto categories = [&] { return QueryInteger(INSPECTION_DATABASE, "SELECT COUNT(*) FROM Category"); };
    // The source's own title, another's, and two copies of which the second
    // would be Kitchen #4 as well.
    const std::pair<const wchar_t*, const wchar_t*> refused[] = {
        {L"Kitchen", L"1"}, {L"Roof", L"1"}, {L"Kitchen #4", L"2"}};
    for (const auto& [name, count] : refused) {
        const long long before = categories();
        const size_t messages = ui.Messages().size();
        duplicate(name, count);
        // For "Kitchen #4" with a count of 2 the first copy's title would have been free. An
        // unchanged count shows that all titles are checked before the first copy is stored.
        EXPECT_EQ(categories(), before) << CString(name).ToUtf8();
        ASSERT_EQ(ui.Messages().size(), messages + 1) << CString(name).ToUtf8();
        EXPECT_NE(ui.Messages().back().text.Find(L"already titled"), -1);
    }
    duplicate(L"Kitchen #3", L"2");  // Kitchen #3 and Kitchen #4
    // The inner SELECT sorts the titles before they are joined, since the order in which the
    // copies were added is not what is tested.
    EXPECT_EQ(Text("SELECT group_concat(CategoryTitle, '|') FROM (SELECT CategoryTitle FROM Category WHERE"
                   " CategoryTitle LIKE 'Kitchen%' ORDER BY CategoryTitle)"),
              "Kitchen|Kitchen #2|Kitchen #3|Kitchen #4");
}

TEST_F(CategoryListTest, NotPresentTogglesTheCheckedCategory)
{
    CCategoryView& view = ShowList();
    auto* button = FindControl<QPushButton>(view, CCategoryView::IDC_NOT_PRESENT);
    view.OnNotPresent();  // nothing checked: nothing changes, the text neither
    EXPECT_EQ(button->text().toStdString(), "Not Present");
    view.List().TapRow(0, kCheckX);
    view.OnNotPresent();
    EXPECT_EQ(Text("SELECT NotPresentFlag FROM Category WHERE CategoryID = 900"), "-1");
    EXPECT_EQ(view.List().GetStatus(0), CString(L"Not Present"));
    EXPECT_EQ(button->text().toStdString(), "Set Present");
    view.List().TapRow(0, kTitleX);
    EXPECT_EQ(doc.m_pCategory->CategoryID, 900);  // no longer opens (the row is where the list left it)
    // The row is still ticked, so the second call takes the flag from -1 back to 0.
    view.OnNotPresent();
    EXPECT_EQ(Text("SELECT NotPresentFlag FROM Category WHERE CategoryID = 900"), "0");
    EXPECT_EQ(view.List().GetStatus(0), CString(L"Incomplete"));
    // The label now names the action for this row. The plain "Not Present" seen at the start is
    // the text before any row has been chosen.
    EXPECT_EQ(button->text().toStdString(), "Set Not Present");
}

// Not Present on a full disk: the message says so, and the row and the
// button show what is stored.
TEST_F(CategoryListTest, NotPresentThatCouldNotBeWrittenLeavesTheRowAndButtonAsStored)
{
    CCategoryView& view = ShowList();
    auto* button = FindControl<QPushButton>(view, CCategoryView::IDC_NOT_PRESENT);
    view.List().TapRow(0, kCheckX);
    long failedRuns = 0;
    size_t messages = 0;
    // The first callback prepares and performs one attempt; the second checks its outcome and is
    // told whether a write failed.
    SweepFailingWrites(
        [&] {
            // Every attempt starts from the same point. The flag, the button text and the row
            // status are all put back, because the attempt before may have changed them, and the
            // message count is taken anew so that only this attempt's messages count.
            messages = ui.Messages().size();
            RunSql(INSPECTION_DATABASE, "UPDATE Category SET NotPresentFlag = 0 WHERE CategoryID = 900");
            button->setText(QStringLiteral("Not Present"));
            view.List().SetStatus(0, L"Incomplete");
            view.OnNotPresent();
        },
        [&](bool failed) {
            const std::string stored = Text("SELECT NotPresentFlag FROM Category WHERE CategoryID = 900");
            if (!failed) {
                EXPECT_EQ(stored, "-1");
                EXPECT_EQ(view.List().GetStatus(0), CString(L"Not Present"));
                EXPECT_EQ(button->text().toStdString(), "Set Present");
                EXPECT_EQ(ui.Messages().size(), messages);
                return true;
            }
            ++failedRuns;
            EXPECT_EQ(stored, "0");
            EXPECT_EQ(view.List().GetStatus(0), CString(L"Incomplete"));
            // Differs from the "Not Present" set before the attempt, so the label was worked out
            // again from the stored flag and not merely left alone.
            EXPECT_EQ(button->text().toStdString(), "Set Not Present");
            EXPECT_EQ(ui.Messages().size(), messages + 1);
            EXPECT_NE(ui.Messages().back().text.Find(L"could not be saved"), -1) << ui.Messages().back().text.ToUtf8();
            return true;
        });
    // Without at least one failed write the branch above would never have run, and the test would
    // pass without having checked it.
    EXPECT_GT(failedRuns, 0);
}

// With no box ticked, Not Present, Rename and Duplicate act on the selected
// row; with neither, they say that a category must be ticked.
TEST_F(CategoryListTest, WithNoneTickedTheCommandsActOnTheSelectedRow)
{
    CCategoryView& view = ShowList();
    const CString tick = L"Tick the box of a category first.";
    // Each command is called through a member pointer with nothing ticked and no current row. Each
    // must add the one message and open no prompt, which makes three messages in all.
    for (void (CCategoryView::*command)() :
         {&CCategoryView::OnNotPresent, &CCategoryView::OnRename, &CCategoryView::OnDuplicate}) {
        (view.*command)();
        EXPECT_EQ(ui.Messages().back().text, tick);
    }
    EXPECT_EQ(ui.Messages().size(), 3u);
    EXPECT_TRUE(ui.DialogTitles().empty());
    // The 1 is Fireplace, not present from the seed; the refused command set no other flag.
    EXPECT_EQ(Text("SELECT COUNT(*) FROM Category WHERE NotPresentFlag <> 0"), "1");

    // Makes the row current without ticking its box, which is the state the arrow keys leave.
    view.List().setCurrentItem(view.List().topLevelItem(1));  // Kitchen, by the keyboard
    view.OnNotPresent();
    EXPECT_EQ(Text("SELECT NotPresentFlag FROM Category WHERE CategoryID = 901"), "-1");
    ui.QueueDialog([](QDialog& prompt) {
        SetEditText(prompt, 1063, L"Kitchen and Pantry");
        return PressOk(prompt);
    });
    view.OnRename();
    EXPECT_EQ(Text("SELECT CategoryTitle FROM Category WHERE CategoryID = 901"), "Kitchen and Pantry");
    view.List().setCurrentItem(view.List().topLevelItem(0));  // Roof
    ui.QueueDialog(PressOk);
    view.OnDuplicate();
    EXPECT_EQ(Column(view.List(), 1)[1], "Roof #2");
    EXPECT_EQ(ui.Messages().size(), 3u);  // nothing more said
}

// The Not Present button says what it does to the row it acts on, and a
// list loaded anew starts again from "Not Present".
TEST_F(CategoryListTest, TheNotPresentLabelFollowsTheSelectedRow)
{
    // A second inspection with a single category, so that the list loaded for it can be told from
    // the first by its rows.
    RunSql(INSPECTION_DATABASE,
           "INSERT INTO Inspection (InspectionID, DocType, DocTypeID, DwellingAddress, DwellingCSZ) VALUES"
           " (2, 'Residential 4 Column', 1, '9 Oak Ave', 'Edina MN');"
           "INSERT INTO Category (CategoryID, CategoryTitle, CategoryNumber, CompleteFlag, NotPresentFlag,"
           " InspectionID, CategoryTemplateID, Type) VALUES (950, 'Attic', '110', 0, 0, 2, 102, 0)");
    CCategoryView& view = ShowList();
    auto* button = FindControl<QPushButton>(view, CCategoryView::IDC_NOT_PRESENT);
    const auto label = [button] { return button->text().toStdString(); };
    EXPECT_EQ(label(), "Not Present");
    view.List().setCurrentItem(view.List().topLevelItem(3));  // Fireplace, not present
    EXPECT_EQ(label(), "Set Present");
    view.List().setCurrentItem(view.List().topLevelItem(0));
    EXPECT_EQ(label(), "Set Not Present");
    // Roof was made the current row just before. The label must now follow the ticked Fireplace
    // instead.
    view.List().TapRow(3, kCheckX);  // a ticked row comes first
    EXPECT_EQ(label(), "Set Present");
    view.OnNotPresent();
    EXPECT_EQ(Text("SELECT NotPresentFlag FROM Category WHERE CategoryID = 903"), "0");
    // Roof was 0 all along; had the command acted on it and not on the ticked row, it would be -1.
    EXPECT_EQ(Text("SELECT NotPresentFlag FROM Category WHERE CategoryID = 900"), "0");
    EXPECT_EQ(label(), "Set Not Present");

    frame.OnCommand(cmd::ViewInspectionList);
    // The argument is a position counted from 0, not an InspectionID: 1 picks the second
    // inspection, as the Attic row below confirms.
    doc.SelectInspection(1);
    ShowList();
    ASSERT_EQ(Column(view.List(), 1), std::vector<std::string>{"Attic"});
    EXPECT_EQ(label(), "Not Present");
}

TEST_F(CategoryListTest, DefaultsFillUnratedStepsAndRefreshTheStatus)
{
    // Gives material 12201 a comment of its own, so that filling in the default material has a
    // comment to bring along. The text starts with a space, which keeps it apart from a comment
    // already in the step.
    RunSql(TEMPLATE_DATABASE,
           "UPDATE MaterialTemplate SET CommentsExist = -1 WHERE ID = 12201;"
           "INSERT INTO Comments (ID, Comments) VALUES (19999, ' Shingles are worn.');"
           "INSERT INTO MaterialComment (MaterialID, CommentID, PairKey) VALUES (12201, 19999, '12201-19999')");
    // Each step is one case: 9000 is unrated with a comment already there, 9001 is rated, 9002 is
    // unrated but has a material, 9003 has no result type, 9030 belongs to Fireplace, and 9050 is
    // the only step of Garage. Garage has number 150 and so comes last, as row 5.
    RunSql(INSPECTION_DATABASE,
           "INSERT INTO Step (StepID, StepNumber, StepTitle, CategoryID, InspectResult, Materials, Comments,"
           " ResultType, StepTemplateID) VALUES"
           " (9000, '1', 'Covering', 900, '', '', 'Old.', 'Condition', 10201),"
           " (9001, '2', 'Method', 900, 'Noted', '', '', 'Informational', 10202),"
           " (9002, '3', 'Flashing', 900, '', 'Copper', '', 'Condition', 10203),"
           " (9003, '4', 'Vents', 900, '', '', '', '', 10206),"
           " (9030, '1', 'Hearth', 903, '', '', '', 'Condition', 11201),"
           " (9050, '1', 'Door', 905, '', '', '', 'Function', 10501);"
           "INSERT INTO Category (CategoryID, CategoryTitle, CategoryNumber, CompleteFlag, InspectionID,"
           " CategoryTemplateID) VALUES (905, 'Garage', '150', 0, 1, 105)");
    CCategoryView& view = ShowList();
    ui.QueueAnswer(IDYES);
    view.OnDefaults();
    EXPECT_EQ(ui.Messages().back().text, CString(L"Done!"));
    // All three fields are filled. The new comment is appended, so "Old." followed by " Shingles
    // are worn." becomes "Old. Shingles are worn."
    EXPECT_EQ(Text("SELECT InspectResult || '|' || Materials || '|' || Comments FROM Step WHERE StepID = 9000"),
              "Satisfactory|Asphalt shingle;|Old. Shingles are worn.");
    // A step that already has a result is left alone, its empty material included.
    EXPECT_EQ(Text("SELECT InspectResult || '|' || Materials FROM Step WHERE StepID = 9001"), "Noted|");
    // The missing rating is filled in, but the material entered before is kept and not replaced by
    // the default.
    EXPECT_EQ(Text("SELECT InspectResult || '|' || Materials FROM Step WHERE StepID = 9002"), "Satisfactory|Copper");
    EXPECT_EQ(Text("SELECT InspectResult FROM Step WHERE StepID = 9003"), "");  // no rating type
    EXPECT_EQ(Text("SELECT InspectResult FROM Step WHERE StepID = 9030"), "");  // its template is excluded
    // Vents (9003) is still unrated, so Roof as a whole stays incomplete.
    EXPECT_EQ(Text("SELECT CompleteFlag FROM Category WHERE CategoryID = 900"), "0");
    // Kitchen #2 had no steps: they were made from the templates and rated
    // where their rating type has a default.
    EXPECT_GT(QueryInteger(INSPECTION_DATABASE, "SELECT COUNT(*) FROM Step WHERE CategoryID = 902"), 0);
    // Counts steps that are still unrated although their type can be rated; there must be none.
    EXPECT_EQ(QueryInteger(INSPECTION_DATABASE, "SELECT COUNT(*) FROM Step WHERE CategoryID = 902 AND"
                                                " InspectResult = '' AND ResultType NOT IN ('', 'No Rating')"),
              0);
    // A category whose every step is now rated shows "Complete" at once.
    EXPECT_EQ(Text("SELECT CompleteFlag FROM Category WHERE CategoryID = 905"), "-1");
    EXPECT_EQ(view.List().GetStatus(5), CString(L"Complete"));
}

TEST_F(CategoryListTest, DefaultsAnsweredNoChangeNothing)
{
    CCategoryView& view = ShowList();
    ui.QueueAnswer(IDNO);
    view.OnDefaults();
    // Shows as well that merely opening the category list makes no steps.
    EXPECT_EQ(QueryInteger(INSPECTION_DATABASE, "SELECT COUNT(*) FROM Step"), 0);
    // The one message is the question itself; no "Done!" follows.
    EXPECT_EQ(ui.Messages().size(), 1u);
}

TEST_F(CategoryListTest, ARebuildOfTheSameInspectionReloadsTheList)
{
    CCategoryView& view = ShowList();
    view.List().TapRow(0, kCheckX);
    frame.OnCommand(cmd::ViewInspectionSetup);
    // The change of type is started first and has to be waited for; only then does
    // UpdateInspection run and rebuild the categories.
    doc.StartDocTypeChange(L"Residential 3 Column");
    doc.WaitForDocTypeChange();
    doc.UpdateInspection();
    frame.OnCommand(cmd::ViewCategoryList);
    // The list held the five seeded rows before; 15 shows that it was read again for the new type
    // although the inspection is the same one. The tick and the current category, which belonged
    // to the old rows, are reset too.
    EXPECT_EQ(view.List().topLevelItemCount(), 15);
    EXPECT_TRUE(view.List().GetCheckedRows().empty());
    EXPECT_EQ(doc.m_nCurrentCategory, 0);
}

TEST_F(CategoryListTest, TheCommentCommandEditsTheGeneralComment)
{
    ShowList();
    ui.QueueDialog(PressCancel);
    frame.OnCommand(cmd::Comment);
    EXPECT_EQ(ui.DialogTitles(), std::vector<CString>{L"General Comment"});
}

// Needs no document or frame: the function is called directly, and its results are read from the
// inspection database.
class TemplateStepsTest : public EditorTest {};

TEST_F(TemplateStepsTest, StepsComeFromTheStarterTemplatesPlainAndAsCopyN)
{
    // Takes the category template and the ID of the category to fill, and returns the number of
    // steps made. No Category row is stored for 500 or 501 here; the IDs only keep the two sets of
    // steps apart.
    ASSERT_EQ(CreateStepsFromTemplates(102, 500), 7);
    // The third argument is the copy number. It is added to the step numbers, so 02.01 becomes
    // 02.01.3, while the titles stay the same.
    ASSERT_EQ(CreateStepsFromTemplates(102, 501, 3), 7);
    EXPECT_EQ(QueryText(INSPECTION_DATABASE,
                        "SELECT StepNumber || '|' || StepTitle || '|' || MajorSystem || '|' || ResultType || '|' ||"
                        " StepInfoExists || '|' || StepTemplateID FROM Step WHERE CategoryID = 500 AND"
                        " StepTemplateID = 10201"),
              "02.01|Roof Covering|Roof|Condition|-1|10201");
    // The contrast to step 10201 above, which has Roof as its major system and StepInfoExists set
    // to -1.
    EXPECT_EQ(QueryText(INSPECTION_DATABASE, "SELECT MajorSystem || '|' || StepInfoExists FROM Step WHERE"
                                             " CategoryID = 500 AND StepTemplateID = 10206"),
              "Other|0");
    EXPECT_EQ(QueryText(INSPECTION_DATABASE, "SELECT StepNumber || '|' || StepTitle || '|' || InspectResult FROM Step"
                                             " WHERE CategoryID = 501 AND StepTemplateID = 10201"),
              "02.01.3|Roof Covering|");
    EXPECT_EQ(CreateStepsFromTemplates(999, 502), 0);  // a template without steps
}

}  // namespace
