// The picker dialogs and prompts: suggestions from pickers and inline lists,
// the bracket prefix, the length limit, the commands that close them, the
// rewrite of a picker's rows and the list of picker names.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <functional>
#include <memory>

#include "editor/dialogs/EditListDlg.h"
#include "editor/dialogs/EditPickerChoiceDlg.h"
#include "editor/dialogs/MaterialPickerDlg.h"
#include "editor/dialogs/NamePromptDlg.h"
#include "editor/dialogs/SelectPickerDlg.h"
#include "common/ui/SuggestionCombo.h"
#include "datastore/Connections.h"
#include "tests/editor/ComboActions.h"
#include "tests/editor/EditorFixture.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

// Converts to std::string so that the matchers can compare the items with plain literals and print
// them when they differ.
std::vector<std::string> Utf8(const CStringArray& items)
{
    std::vector<std::string> texts;
    for (const CString& item : items)
        texts.push_back(item.ToUtf8());
    return texts;
}

// Reads the texts in row order. A missing list gives an empty result, so a wrong id shows up as a
// mismatch in the caller's expectation.
std::vector<std::string> ListItems(QWidget& dialog, int id)
{
    std::vector<std::string> items;
    auto* list = FindControl<QListWidget>(dialog, id);
    for (int i = 0; list && i < list->count(); ++i)
        items.push_back(list->item(i)->text().toStdString());
    return items;
}

// ASSERT_NE needs a function that returns void. When it fails it leaves this helper alone, and the
// caller's handler carries on.
void SelectRow(QWidget& dialog, int id, int row)
{
    auto* list = FindControl<QListWidget>(dialog, id);
    ASSERT_NE(list, nullptr);
    list->setCurrentRow(row);
}

// The starter databases with no pickers.
class PickerDialogTest : public EditorTest {
protected:
    // Runs before the constructors of derived fixtures, so the rows those add are the only pickers
    // in the table.
    PickerDialogTest() { RunSql(TEMPLATE_DATABASE, "DELETE FROM Pickers"); }

    // The texts are pasted into the statement and RunSql splits at ";", so neither name nor choice
    // may hold a quote or a semicolon.
    void AddPicker(int id, const std::string& name, const std::string& choice)
    {
        RunSql(TEMPLATE_DATABASE, "INSERT INTO Pickers (PickerName, PickerChoice, ID) VALUES ('" + name + "', '" +
                                      choice + "', " + std::to_string(id) + ")");
    }

    // "choice#id" for each row of the picker, by identifier.
    std::vector<std::string> PickerRows(const std::string& name)
    {
        std::vector<std::string> rows;
        // QueryText returns a single value, so the rows are counted first and then fetched one at
        // a time by offset. The order by ID has to be the same in each query, or a row could come
        // twice and another be missed.
        const long long count =
            QueryInteger(TEMPLATE_DATABASE, "SELECT COUNT(*) FROM Pickers WHERE PickerName = '" + name + "'");
        for (long long i = 0; i < count; ++i) {
            rows.push_back(
                QueryText(TEMPLATE_DATABASE, "SELECT PickerChoice || '#' || ID FROM Pickers WHERE PickerName = '" +
                                                 name + "' ORDER BY ID LIMIT 1 OFFSET " + std::to_string(i)));
        }
        return rows;
    }
};

struct InlineCase {
    const wchar_t* name;
    std::vector<std::string> items;
};

TEST(InlineListItems, SplitsTheListBetweenTheParentheses)
{
    // The list has to start with "(" at the first character: a leading space or a plain name gives
    // no items. It ends at the first ")" or, without one, at the end of the text, so "(a,b)tail,c"
    // gives a and b. Spaces and empty pieces are kept, which is why "()" gives one empty item and
    // not none.
    const InlineCase cases[] = {
        {L"(North,South)", {"North", "South"}},
        {L"(One)", {"One"}},
        {L"( a , b )", {" a ", " b "}},
        {L"(a,,b)", {"a", "", "b"}},
        {L"(x,y", {"x", "y"}},
        {L"(a,b)tail,c", {"a", "b"}},
        {L"()", {""}},
        {L"Label01", {}},
        {L"", {}},
        {L" (a,b)", {}},
    };
    for (const InlineCase& c : cases)
        EXPECT_THAT(Utf8(InlineListItems(c.name)), ElementsAreArray(c.items)) << CString(c.name).ToUtf8();
}

TEST_F(PickerDialogTest, MaterialPickerOffersAnInlineListAndJoinsTheChosenItems)
{
    CMaterialPickerDlg dialog;
    dialog.m_strPickerName = L"(North,South)";
    ui.QueueDialog([](QDialog& shown) {
        auto* combo = FindControl<QComboBox>(shown, CMaterialPickerDlg::IDC_CHOICE_COMBO);
        EXPECT_TRUE(combo->isVisible());
        // Nothing is chosen when the dialog opens, so the text starts without an entry the user
        // did not pick.
        EXPECT_EQ(combo->currentIndex(), -1);
        EXPECT_THAT(ComboItems(shown, CMaterialPickerDlg::IDC_CHOICE_COMBO), ElementsAre("North", "South"));
        EXPECT_TRUE(ChooseEntry(shown, CMaterialPickerDlg::IDC_CHOICE_COMBO, QStringLiteral("North")));
        // The second choice is appended to the first with a comma and a space, where the name
        // prompt would replace its text.
        EXPECT_TRUE(ChooseEntry(shown, CMaterialPickerDlg::IDC_CHOICE_COMBO, QStringLiteral("South")));
        return PressOk(shown);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_strText, CString(L"North, South"));
}

// The name prompt shows its combo for rows in the Pickers table. An inline list alone, with no
// rows under that name, does not bring it up, unlike in the material picker.
TEST_F(PickerDialogTest, NamePromptHidesItsComboForAnInlineListWithoutRows)
{
    CNamePromptDlg dialog;
    dialog.m_strPickerName = L"(North,South)";
    ui.QueueDialog([](QDialog& shown) {
        EXPECT_FALSE(FindControl<QComboBox>(shown, CNamePromptDlg::IDC_CHOICE_COMBO)->isVisible());
        return PressCancel(shown);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(PickerDialogTest, SuggestionsAreThePickersChoicesThenTheInlineItems)
{
    // The rows are stored under the very text of the inline list, so both sources apply at once.
    // Middle has the lower identifier but Center is expected first, so the rows come by text and
    // not by identifier. The inline items follow in their written order.
    AddPicker(1, "(Left,Right)", "Middle");
    AddPicker(2, "(Left,Right)", "Center");
    // Both dialogs use 1029 for their suggestions combo, so one handler checks either of them.
    for (const bool namePrompt : {true, false}) {
        ui.QueueDialog([](QDialog& shown) {
            EXPECT_TRUE(FindControl<QComboBox>(shown, 1029)->isVisible());
            EXPECT_THAT(ComboItems(shown, 1029), ElementsAre("Center", "Middle", "Left", "Right"));
            return PressCancel(shown);
        });
        if (namePrompt) {
            CNamePromptDlg dialog;
            dialog.m_strPickerName = L"(Left,Right)";
            dialog.DoModal();
        } else {
            CMaterialPickerDlg dialog;
            dialog.m_strPickerName = L"(Left,Right)";
            dialog.DoModal();
        }
    }
}

TEST_F(PickerDialogTest, ComboVisibilityFollowsThePickerName)
{
    AddPicker(1, "Rooms", "Kitchen");
    struct Case {
        const wchar_t* picker;
        bool nameComboShown;
        bool materialComboShown;
    };
    // The material picker shows its combo for every name here but the empty one, even when there
    // is nothing to offer. The name prompt shows it just for Rooms, the one name that has rows.
    const Case cases[] = {
        {L"", false, false},
        {L"Rooms", true, true},
        {L"NoSuchPicker", false, true},
        {L"(North,South)", false, true},
    };
    for (const Case& c : cases) {
        CNamePromptDlg name;
        name.m_strPickerName = c.picker;
        // Capturing the case by reference works because DoModal below runs the handler within the
        // same pass of the loop.
        ui.QueueDialog([&](QDialog& shown) {
            EXPECT_EQ(FindControl<QComboBox>(shown, 1029)->isVisible(), c.nameComboShown) << CString(c.picker).ToUtf8();
            return PressCancel(shown);
        });
        name.DoModal();
        CMaterialPickerDlg material;
        material.m_strPickerName = c.picker;
        ui.QueueDialog([&](QDialog& shown) {
            EXPECT_EQ(FindControl<QComboBox>(shown, 1029)->isVisible(), c.materialComboShown)
                << CString(c.picker).ToUtf8();
            return PressCancel(shown);
        });
        material.DoModal();
    }
}

TEST_F(PickerDialogTest, ABracketedPrefixIsDroppedFromTheChosenSuggestion)
{
    // One choice starts with a bracket and the other ends with one, to show that the position
    // decides whether the bracketed part is dropped.
    AddPicker(1, "Rooms", "[3] Roof");
    AddPicker(2, "Rooms", "Attic [2]");
    CNamePromptDlg name;
    name.m_strPickerName = L"Rooms";
    name.m_strName = L"Typed";
    ui.QueueDialog([](QDialog& shown) {
        EXPECT_TRUE(ChooseEntry(shown, 1029, QStringLiteral("[3] Roof")));
        // Just "[3]" is removed, so the space after it stays and the name begins with a blank. The
        // choice replaces "Typed" at once, before OK.
        EXPECT_EQ(FindControl<QLineEdit>(shown, CNamePromptDlg::IDC_NAME)->text(), QStringLiteral(" Roof"));
        return PressOk(shown);
    });
    ASSERT_EQ(name.DoModal(), IDOK);
    EXPECT_EQ(name.m_strName, CString(L" Roof"));

    CMaterialPickerDlg material;
    material.m_strPickerName = L"Rooms";
    material.m_strText = L"Porch";
    ui.QueueDialog([](QDialog& shown) {
        EXPECT_TRUE(ChooseEntry(shown, 1029, QStringLiteral("[3] Roof")));
        EXPECT_TRUE(ChooseEntry(shown, 1029, QStringLiteral("Attic [2]")));
        return PressOk(shown);
    });
    ASSERT_EQ(material.DoModal(), IDOK);
    // Porch, then ", " and " Roof", then ", " and "Attic [2]": the two blanks after the first
    // comma are the separator's and the one left by the dropped prefix. The bracket at the end of
    // the last choice is kept.
    EXPECT_EQ(material.m_strText, CString(L"Porch,  Roof, Attic [2]"));
}

// Typing in the suggestions box picks nothing: a typed beginning of a
// suggestion never becomes the name or joins the text when the box is left.
TEST_F(PickerDialogTest, TypingInTheSuggestionsPicksNone)
{
    AddPicker(1, "Rooms", "Kitchen");
    AddPicker(2, "Rooms", "Roof");
    CNamePromptDlg name;
    name.m_strPickerName = L"Rooms";
    name.m_strName = L"Typed";
    ui.QueueDialog([](QDialog& shown) {
        // "Kit" is the beginning of Kitchen, so a completing combo could fill in the rest and
        // report a choice when it loses the focus. That is why real key and focus events are sent
        // here instead of setting the text.
        EXPECT_TRUE(TypeKeysAndLeave(shown, 1029, QStringLiteral("Kit")));
        return PressOk(shown);
    });
    ASSERT_EQ(name.DoModal(), IDOK);
    EXPECT_EQ(name.m_strName, CString(L"Typed"));

    CMaterialPickerDlg material;
    material.m_strPickerName = L"Rooms";
    material.m_strText = L"Porch";
    ui.QueueDialog([](QDialog& shown) {
        EXPECT_TRUE(TypeKeysAndLeave(shown, 1029, QStringLiteral("Ro")));
        return PressOk(shown);
    });
    ASSERT_EQ(material.DoModal(), IDOK);
    // A choice would have been appended, giving "Porch, Roof", so the unchanged text shows that
    // none was reported.
    EXPECT_EQ(material.m_strText, CString(L"Porch"));
}

TEST_F(PickerDialogTest, NamesAndTextsStopAtFiftyCharacters)
{
    // Ten characters over the limit, so a cut and an untouched text cannot be confused.
    const CString sixty(L'x', 60);
    CNamePromptDlg name;
    ui.QueueDialog([&](QDialog& shown) {
        EXPECT_TRUE(SetEditText(shown, CNamePromptDlg::IDC_NAME, sixty));
        return PressOk(shown);
    });
    ASSERT_EQ(name.DoModal(), IDOK);
    EXPECT_EQ(name.m_strName, CString(L'x', 50));

    CMaterialPickerDlg material;
    ui.QueueDialog([&](QDialog& shown) {
        EXPECT_TRUE(SetEditText(shown, CMaterialPickerDlg::IDC_TEXT, sixty));
        return PressOk(shown);
    });
    ASSERT_EQ(material.DoModal(), IDOK);
    EXPECT_EQ(material.m_strText, CString(L'x', 50));

    // A suggestion appended to a long text is cut at the limit as well.
    AddPicker(1, "Long", std::string(30, 'y'));
    // This path does not go through typing: the text is joined by the dialog itself, so the limit
    // has to hold there too.
    CMaterialPickerDlg appended;
    appended.m_strPickerName = L"Long";
    appended.m_strText = CString(L'x', 30);
    ui.QueueDialog([](QDialog& shown) {
        EXPECT_TRUE(ChooseEntry(shown, 1029, QString(30, QLatin1Char('y'))));
        return PressOk(shown);
    });
    ASSERT_EQ(appended.DoModal(), IDOK);
    // 30 characters of x and 2 of separator leave 18 of the 50 for the suggestion, so 12 of its 30
    // are lost.
    EXPECT_EQ(appended.m_strText, CString(L'x', 30) + L", " + CString(L'y', 18));
}

TEST_F(PickerDialogTest, NamePromptExchangesPromptCaptionCountAndFlag)
{
    CNamePromptDlg dialog;
    dialog.m_nCount = 7;
    dialog.m_bAsksCount = true;
    dialog.SetPrompt(L"Name the copy:", L"Duplicate Step");
    // SetPrompt puts the count back to 1, so a value such as the 7 above does not survive it. A
    // caller that wants another start value has to set it afterwards.
    EXPECT_EQ(dialog.m_nCount, 1);
    dialog.m_strName = L"Roof";
    ui.QueueDialog([](QDialog& shown) {
        EXPECT_EQ(shown.windowTitle(), QStringLiteral("Duplicate Step"));
        EXPECT_EQ(FindControl<QLabel>(shown, CNamePromptDlg::IDC_PROMPT)->text(), QStringLiteral("Name the copy:"));
        EXPECT_EQ(FindControl<QLineEdit>(shown, CNamePromptDlg::IDC_NAME)->text(), QStringLiteral("Roof"));
        EXPECT_EQ(FindControl<QLineEdit>(shown, CNamePromptDlg::IDC_COUNT)->text(), QStringLiteral("1"));
        EXPECT_FALSE(FindControl<QWidget>(shown, CNamePromptDlg::IDC_WITH_DATA)->isVisible());
        SetEditText(shown, CNamePromptDlg::IDC_COUNT, L"3");
        return PressOk(shown);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    // The count is read just when the dialog asks for it, so the 3 also shows that m_bAsksCount,
    // set before SetPrompt, was kept by it.
    EXPECT_EQ(dialog.m_nCount, 3);
    EXPECT_EQ(dialog.m_bWithData, FALSE);
    EXPECT_EQ(dialog.m_strName, CString(L"Roof"));
}

TEST_F(PickerDialogTest, NamePromptKeepsItselfOpenUntilTheCountIsAnInteger)
{
    CNamePromptDlg dialog;
    dialog.m_bAsksCount = true;
    ui.QueueDialog([](QDialog& shown) {
        SetEditText(shown, CNamePromptDlg::IDC_COUNT, L"two");
        // PressOk gives 0 while the dialog stays open, so the same handler can correct the count
        // and press OK again.
        EXPECT_EQ(PressOk(shown), 0);
        EXPECT_TRUE(shown.isVisible());
        SetEditText(shown, CNamePromptDlg::IDC_COUNT, L"2");
        return PressOk(shown);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_nCount, 2);
    // A single message for two presses of OK: the refused "two" gave it and the accepted "2" added
    // none.
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text, CString(L"Please enter an integer."));
}

// "How Many" shows only for a prompt that makes copies; OK and Cancel stand
// in one line whichever it is.
TEST_F(PickerDialogTest, NamePromptShowsTheCountOnlyWhereItCountsAndLinesUpItsButtons)
{
    // The prompt without a count comes first because it expects no messages at all. The second
    // pass then adds the single one it expects.
    for (const bool asksCount : {false, true}) {
        CNamePromptDlg dialog;
        dialog.m_bAsksCount = asksCount;
        dialog.SetPrompt(L"Enter the new name for Roof", L"Rename Category");
        dialog.m_strName = L"Roof";
        ui.QueueDialog([asksCount](QDialog& shown) {
            EXPECT_EQ(FindControl(shown, CNamePromptDlg::IDC_COUNT)->isVisible(), asksCount);
            EXPECT_EQ(FindControl(shown, CNamePromptDlg::IDC_HOW_MANY_LABEL)->isVisible(), asksCount);
            const QRect ok = FindControl(shown, IDOK)->geometry();
            const QRect cancel = FindControl(shown, CNamePromptDlg::IDC_CANCEL_BUTTON)->geometry();
            EXPECT_EQ(ok.top(), cancel.top());
            EXPECT_EQ(ok.height(), cancel.height());
            // Cancel stands to the left of OK, and the name and count fields end above both.
            EXPECT_LT(cancel.right(), ok.left());
            for (const int id : {int(CNamePromptDlg::IDC_NAME), int(CNamePromptDlg::IDC_COUNT)})
                EXPECT_LT(FindControl(shown, id)->geometry().bottom(), ok.top()) << id;
            // This text is no integer on purpose. With the count shown, OK is refused and leaves
            // one message, and the open dialog is then ended as cancelled; with the count hidden,
            // OK goes through.
            SetEditText(shown, CNamePromptDlg::IDC_COUNT, L"not read");
            return PressOk(shown);
        });
        // A shown count is checked and keeps the dialog open; a hidden one is not read.
        EXPECT_EQ(dialog.DoModal(), asksCount ? IDCANCEL : IDOK) << asksCount;
        EXPECT_EQ(ui.Messages().size(), asksCount ? 1u : 0u);
    }
}

TEST_F(PickerDialogTest, DialogsCloseByTheirCommands)
{
    struct Case {
        const char* what;
        std::function<std::unique_ptr<CHandheldDialog>()> make;
        int command;
        int result;  // 0: the command leaves the dialog open
    };
    const auto namePrompt = [] { return std::make_unique<CNamePromptDlg>(); };
    const auto materialPicker = [] { return std::make_unique<CMaterialPickerDlg>(); };
    const auto choice = [] { return std::make_unique<CEditPickerChoiceDlg>(); };
    const auto editList = [] {
        // The edit list is given its picker before it opens, which the other dialogs in this table
        // do without.
        auto dialog = std::make_unique<CEditListDlg>();
        dialog->SetPicker(L"Rooms");
        return std::unique_ptr<CHandheldDialog>(std::move(dialog));
    };
    const auto selectPicker = [] { return std::make_unique<CSelectPickerDlg>(); };
    // The same number need not mean the same in each dialog: 65500 closes four of them as OK but
    // leaves the picker selection open. Cancelling is 1002 in the two prompts and 1000 in the
    // choice and the edit list.
    const Case cases[] = {
        {"name prompt 65500", namePrompt, 65500, IDOK},  {"name prompt 1002", namePrompt, 1002, IDCANCEL},
        {"material 65500", materialPicker, 65500, IDOK}, {"material 1002", materialPicker, 1002, IDCANCEL},
        {"choice 65500", choice, 65500, IDOK},           {"choice 1000", choice, 1000, IDCANCEL},
        {"edit list 65500", editList, 65500, IDOK},      {"edit list 1000", editList, 1000, IDCANCEL},
        {"select picker OK", selectPicker, IDOK, IDOK},  {"select picker 65500", selectPicker, 65500, 0},
        {"name prompt OK", namePrompt, IDOK, IDOK},      {"choice cancel", choice, IDCANCEL, IDCANCEL},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CHandheldDialog> dialog = c.make();
        ui.QueueDialog([&](QDialog& shown) {
            static_cast<CHandheldDialog&>(shown).OnCommand(c.command);
            // A command that closes the dialog has already set its result, which is passed on. One
            // that leaves it open needs a cancel here, or DoModal would not return; that is why an
            // expected 0 becomes IDCANCEL below.
            const bool stillOpen = shown.isVisible();
            EXPECT_EQ(stillOpen, c.result == 0) << c.what;
            return stillOpen ? PressCancel(shown) : shown.result();
        });
        EXPECT_EQ(dialog->DoModal(), c.result == 0 ? IDCANCEL : c.result) << c.what;
    }
}

TEST_F(PickerDialogTest, PromptOnlyDialogsHaveAVisibleOkButton)
{
    auto editList = std::make_unique<CEditListDlg>();
    editList->SetPicker(L"Rooms");
    // The edit list is moved into the array, so editList is empty from here on and the array owns
    // all five dialogs.
    std::unique_ptr<CHandheldDialog> dialogs[] = {
        std::make_unique<CNamePromptDlg>(), std::make_unique<CMaterialPickerDlg>(),
        std::make_unique<CEditPickerChoiceDlg>(), std::move(editList), std::make_unique<CSelectPickerDlg>()};
    for (auto& dialog : dialogs) {
        ui.QueueDialog([](QDialog& shown) {
            auto* ok = FindControl<QPushButton>(shown, IDOK);
            EXPECT_TRUE(ok && ok->isVisible()) << shown.objectName().toStdString();
            // The check above does not stop the handler, so a missing button must not be clicked;
            // DoModal's result then reports it as well.
            if (ok)
                ok->click();
            return shown.result();
        });
        EXPECT_EQ(dialog->DoModal(), IDOK) << dialog->objectName().toStdString();
    }
}

TEST_F(PickerDialogTest, EditPickerChoiceShowsItsTextsAndReturnsTheValue)
{
    CEditPickerChoiceDlg dialog;
    dialog.SetTexts(L"Edit Item", L"Edit the text for this picker item.", L"Peoria IL");
    ui.QueueDialog([](QDialog& shown) {
        EXPECT_EQ(shown.windowTitle(), QStringLiteral("Edit Item"));
        EXPECT_EQ(FindControl<QLabel>(shown, CEditPickerChoiceDlg::IDC_PROMPT)->text(),
                  QStringLiteral("Edit the text for this picker item."));
        EXPECT_EQ(FindControl<QLineEdit>(shown, CEditPickerChoiceDlg::IDC_VALUE)->text(), QStringLiteral("Peoria IL"));
        SetEditText(shown, CEditPickerChoiceDlg::IDC_VALUE, L"Pekin IL");
        return PressOk(shown);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_strValue, CString(L"Pekin IL"));

    // The same dialog is used again. Without a third argument SetTexts empties the value, so
    // "Pekin IL" from the edit before does not turn up as the text of a new item.
    dialog.SetTexts(L"New Item", L"Enter the new text for this picker.");
    EXPECT_TRUE(dialog.m_strValue.IsEmpty());
}

class EditListTest : public PickerDialogTest {
protected:
    // Label01 has its rows in the reverse of their alphabetical order, so the order on screen and
    // the order of identifiers can be told apart. Realtor is there to show that saving one picker
    // leaves the others alone.
    EditListTest()
    {
        AddPicker(5, "Label01", "Springfield IL");
        AddPicker(6, "Label01", "Peoria IL");
        AddPicker(7, "Realtor", "Jane Doe");
        // Replaces the counter that came with the starter database, so the new identifiers are
        // known in advance. With NextID at 100 the first row saved gets 101.
        RunSql(TEMPLATE_DATABASE, "DELETE FROM UniqueID WHERE TableName = 'Pickers'");
        RunSql(TEMPLATE_DATABASE, "INSERT INTO UniqueID (TableName, NextID) VALUES ('Pickers', 100)");
    }

    // Answers the choice dialog that the Add or Edit button opens.
    void QueueChoice(const CString& value, bool accept = true)
    {
        // The handler runs after this function has returned, so value and accept are captured by
        // copy.
        ui.QueueDialog([value, accept](QDialog& shown) {
            SetEditText(shown, CEditPickerChoiceDlg::IDC_VALUE, value);
            return accept ? PressOk(shown) : PressCancel(shown);
        });
    }
};

TEST_F(EditListTest, OkRewritesTheRowsWithNewIdentifiersInListOrder)
{
    CEditListDlg dialog;
    dialog.SetPicker(L"Label01");
    // Queued handlers are used up in order as dialogs open. The list dialog takes this one; its
    // click on Add opens the choice dialog, which takes the one queued after it. Swapping the two
    // would give each dialog the other's steps.
    ui.QueueDialog([](QDialog& shown) {
        EXPECT_THAT(ListItems(shown, CEditListDlg::IDC_LIST), ElementsAre("Peoria IL", "Springfield IL"));
        ClickButton(shown, CEditListDlg::IDC_ADD);
        return PressOk(shown);
    });
    QueueChoice(L"Aurora IL");
    ASSERT_EQ(dialog.DoModal(), IDOK);
    // The rows are renumbered in the order of the list, old ones included: Peoria goes from 6 to
    // 101 and Springfield from 5 to 102, while the added Aurora comes last with 103. Nothing of
    // the old numbers is left.
    EXPECT_THAT(PickerRows("Label01"), ElementsAre("Peoria IL#101", "Springfield IL#102", "Aurora IL#103"));
    EXPECT_THAT(PickerRows("Realtor"), ElementsAre("Jane Doe#7"));
}

TEST_F(EditListTest, OkWithTheSameEntriesStillGivesNewIdentifiers)
{
    CEditListDlg dialog;
    dialog.SetPicker(L"Label01");
    ui.QueueDialog(PressOk);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    // There is no shortcut for an unchanged list: its rows are written again and two more
    // identifiers are used up.
    EXPECT_THAT(PickerRows("Label01"), ElementsAre("Peoria IL#101", "Springfield IL#102"));
}

TEST_F(EditListTest, EditReplacesInPlaceAndDeleteRemovesTheSelectedEntry)
{
    CEditListDlg dialog;
    dialog.SetPicker(L"Label01");
    ui.QueueDialog([](QDialog& shown) {
        auto& list = static_cast<CEditListDlg&>(shown);
        SelectRow(shown, CEditListDlg::IDC_LIST, 0);
        // m_strSelected follows the current row as soon as it changes, without waiting for OK.
        EXPECT_EQ(list.m_strSelected, CString(L"Peoria IL"));
        ClickButton(shown, CEditListDlg::IDC_EDIT);  // Peoria IL -> Pekin IL
        SelectRow(shown, CEditListDlg::IDC_LIST, 1);
        ClickButton(shown, CEditListDlg::IDC_DELETE);  // Springfield IL
        // The delete before it left no selection, so this click and the Edit after it do nothing.
        // Edit must not open a choice dialog here, since it would take the answer meant for Add.
        ClickButton(shown, CEditListDlg::IDC_DELETE);  // nothing is selected now
        ClickButton(shown, CEditListDlg::IDC_EDIT);    // nor here
        ClickButton(shown, CEditListDlg::IDC_ADD);     // an empty entry
        EXPECT_THAT(ListItems(shown, CEditListDlg::IDC_LIST), ElementsAre("Pekin IL", ""));
        return PressOk(shown);
    });
    // Exactly two answers, for the first Edit and for Add, in the order the handler clicks them.
    QueueChoice(L"Pekin IL");
    QueueChoice(L"");
    ASSERT_EQ(dialog.DoModal(), IDOK);
    // The empty entry is saved as an empty text and not as null: joining a null in the query would
    // give null and lose the "#102" too.
    EXPECT_THAT(PickerRows("Label01"), ElementsAre("Pekin IL#101", "#102"));
}

TEST_F(EditListTest, CancelledChoicesAndACancelledListChangeNothing)
{
    CEditListDlg dialog;
    dialog.SetPicker(L"Label01");
    ui.QueueDialog([](QDialog& shown) {
        ClickButton(shown, CEditListDlg::IDC_ADD);
        SelectRow(shown, CEditListDlg::IDC_LIST, 0);
        ClickButton(shown, CEditListDlg::IDC_EDIT);
        EXPECT_THAT(ListItems(shown, CEditListDlg::IDC_LIST), ElementsAre("Peoria IL", "Springfield IL"));
        // The entry is taken off the list on screen alone; as the dialog is then cancelled, its
        // row must still be in the table.
        ClickButton(shown, CEditListDlg::IDC_DELETE);
        return PressCancel(shown);
    });
    QueueChoice(L"Aurora IL", false);
    QueueChoice(L"Pekin IL", false);
    ASSERT_EQ(dialog.DoModal(), IDCANCEL);
    // PickerRows goes by identifier, so Springfield with 5 stands before Peoria with 6 here,
    // though the list showed them the other way round.
    EXPECT_THAT(PickerRows("Label01"), ElementsAre("Springfield IL#5", "Peoria IL#6"));
}

TEST_F(EditListTest, AFailedRewriteKeepsTheOldRowsAndSaysSo)
{
    // The engine refuses the new row "Bad" after the old rows were deleted.
    auto connection = GetConnection(TEMPLATE_DATABASE);
    // The statement is run directly because the trigger's body holds ";" and RunSql would cut it
    // there. The trigger refuses just the choice 'Bad', so the rows saved before it go through.
    ASSERT_EQ(connection->Run(L"CREATE TRIGGER refuse_bad BEFORE INSERT ON Pickers WHEN NEW.PickerChoice = 'Bad' "
                              L"BEGIN SELECT RAISE(ABORT, 'refused'); END"),
              S_OK)
        << connection->GetLastError().ToUtf8();
    CEditListDlg dialog;
    dialog.SetPicker(L"Label01");
    ui.QueueDialog([](QDialog& shown) {
        ClickButton(shown, CEditListDlg::IDC_ADD);
        // The failed save does not close the dialog, so the user still has the entries. The test
        // has to cancel to get out.
        EXPECT_EQ(PressOk(shown), 0);
        EXPECT_TRUE(shown.isVisible());
        return PressCancel(shown);
    });
    QueueChoice(L"Bad");
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // The old identifiers are back as well as the texts, so the delete and the inserts before the
    // refusal were undone together and not repaired by writing the rows again.
    EXPECT_THAT(PickerRows("Label01"), ElementsAre("Springfield IL#5", "Peoria IL#6"));
    const std::vector<RecordedMessage> messages = ui.Messages();
    ASSERT_FALSE(messages.empty());
    // Just the last message is looked at, and just for this part of its text, so other messages or
    // details from the engine do not matter.
    EXPECT_THAT(messages.back().text.ToUtf8(),
                ::testing::HasSubstr("The list could not be saved. Nothing was changed."));
}

TEST_F(PickerDialogTest, SelectPickerListsEveryNameOnce)
{
    AddPicker(1, "Realtor", "Jane Doe");
    AddPicker(2, "Label01", "Peoria IL");
    AddPicker(3, "Label01", "Springfield IL");
    // Differs from the two rows above in case alone, to show that such names count as one.
    AddPicker(4, "label01", "Aurora IL");
    AddPicker(5, "Colors", "Red");
    CSelectPickerDlg dialog;
    ui.QueueDialog([](QDialog& shown) {
        const std::vector<std::string> names = ListItems(shown, CSelectPickerDlg::IDC_PICKER_LIST);
        EXPECT_EQ(names.size(), 3u);
        EXPECT_EQ(names[0], "Colors");
        // Either spelling may stand for the merged name, so the comparison ignores case. Five rows
        // thus give three names, in alphabetical order.
        EXPECT_EQ(QString::fromStdString(names[1]).compare(QStringLiteral("Label01"), Qt::CaseInsensitive), 0);
        EXPECT_EQ(names[2], "Realtor");
        SelectRow(shown, CSelectPickerDlg::IDC_PICKER_LIST, 2);
        return PressOk(shown);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_strSelectedPicker, CString(L"Realtor"));

    // OK without a selection still closes the dialog as IDOK, so callers have to check for an
    // empty name as well as the result.
    CSelectPickerDlg unchosen;
    ui.QueueDialog(PressOk);
    ASSERT_EQ(unchosen.DoModal(), IDOK);
    EXPECT_TRUE(unchosen.m_strSelectedPicker.IsEmpty());
}

}  // namespace
