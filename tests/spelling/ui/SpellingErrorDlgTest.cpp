// The Spelling Error dialog on its own: what it shows and what each way of
// closing it answers.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <map>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

#include "spelling/ui/SpellingErrorDlg.h"
#include "tests/support/ScriptedUi.h"

namespace {

// Keeps the given order, which matters because the dialog sorts for itself and takes its best
// index against this order. Tests hold the result in a local, since the dialog is given its
// address.
CStringArray Suggestions(std::initializer_list<const wchar_t*> words)
{
    CStringArray array;
    for (const wchar_t* word : words)
        array.Add(word);
    return array;
}

TEST(SpellingErrorDlgTest, ShowsTheWordInItsCommentAndTheSuggestionsSorted)
{
    ScriptedUi ui;
    const CStringArray suggestions = Suggestions({L"worn", L"Warn", L"torn", L"work"});
    // The last two numbers are the word's first and last index, both inclusive: 13 characters come
    // before "wron", which fills 13 to 16.
    CSpellingErrorDlg dlg(nullptr, L"3. Roof Covering", L"Shingles are wron\r\nat <ridge>", &suggestions, 13, 16);
    std::vector<std::string> rows;
    QString context, viewerText;
    // Both flags start opposite to what is expected, so a script that never ran fails the checks.
    bool wordIsBold = false, restIsBold = true;
    ui.QueueDialog([&](QDialog& dialog) {
        context = FindControl<QLabel>(dialog, CSpellingErrorDlg::IDC_TITLE)->text();
        const QTextDocument* viewer = dialog.findChild<QTextBrowser*>()->document();
        viewerText = viewer->toPlainText();
        // find returns a cursor with the match selected, and charFormat gives the format of the
        // character before its position, here the last letter of the match.
        wordIsBold = viewer->find(QStringLiteral("wron")).charFormat().fontWeight() == QFont::Bold;
        restIsBold = viewer->find(QStringLiteral("ridge")).charFormat().fontWeight() == QFont::Bold;
        auto* list = FindControl<QListWidget>(dialog, CSpellingErrorDlg::IDC_SUGGESTIONS);
        for (int row = 0; row < list->count(); ++row)
            rows.push_back(list->item(row)->text().toStdString());
        return PressCancel(dialog);
    });
    dlg.DoModal();

    EXPECT_EQ(ui.DialogTitles(), std::vector<CString>{L"Spelling Error"});
    EXPECT_EQ(dlg.objectName(), QStringLiteral("198"));
    EXPECT_EQ(context, QStringLiteral("3. Roof Covering\n\nShingles are ** wron **\nat <ridge>"));
    // The order ignores case: by character code "Warn" would come first.
    EXPECT_EQ(rows, (std::vector<std::string>{"torn", "Warn", "work", "worn"}));
    // The viewer shows the comment as text, its line break kept, the word in bold.
    EXPECT_EQ(viewerText, QStringLiteral("Shingles are wron\nat <ridge>"));
    EXPECT_TRUE(wordIsBold);
    EXPECT_FALSE(restIsBold);
}

// The indices count the raw comment, before escaping lengthens it: the opening quote is at 10 and
// "wrd" at 11 to 13. A character past ASCII becomes a decimal reference, 0xE9 giving 233, and a
// tag typed into the comment stays text.
TEST(SpellingErrorDlgTest, TheViewerGetsTheCommentEscapedAroundTheBoldWord)
{
    EXPECT_EQ(
        CSpellingErrorDlg::MakeCommentHtml(L"<b>Caf\u00e9 & \"wrd\" ok", 11, 13),
        CString(L"<html><head><title>Comment</title></head><body>&lt;b&gt;Caf&#233; &amp; &quot;<B>wrd</B>&quot; ok"
                L"</body></html>"));
}

// A "\r\n" counts as two characters in the indices but gives one break: 10 + 2 + 9 + 2 puts "wrd"
// at 23.
TEST(SpellingErrorDlgTest, TheCommentsLinesStayLinesInTheViewer)
{
    EXPECT_EQ(CSpellingErrorDlg::MakeCommentHtml(L"Client at:\r\n77 Elm St\r\nwrd", 23, 25),
              CString(L"<html><head><title>Comment</title></head><body>Client at:<BR>77 Elm St<BR><B>wrd</B>"
                      L"</body></html>"));
}

// What DoModal, GetAction and GetReplacement must give after one button.
struct ButtonCase {
    int button;
    int action;
    int result;
    const wchar_t* replacement;
};

// DoModal's result alone does not tell the answers apart: five of the six buttons give IDOK and
// only Stop gives IDCANCEL, so the action has to be read as well. Change alone leaves a
// replacement.
TEST(SpellingErrorDlgTest, EachButtonGivesItsAnswer)
{
    const ButtonCase cases[] = {
        {CSpellingErrorDlg::IDC_CHANGE, SPELL_CHANGE, IDOK, L"roof"},  // nothing selected: the first shown
        {CSpellingErrorDlg::IDC_IGNORE, SPELL_IGNORE, IDOK, L""},
        {CSpellingErrorDlg::IDC_IGNORE_ALL, SPELL_IGNORE_ALL, IDOK, L""},
        {CSpellingErrorDlg::IDC_EDIT, SPELL_EDIT, IDOK, L""},
        {CSpellingErrorDlg::IDC_ADD, SPELL_ADD, IDOK, L""},
        {CSpellingErrorDlg::IDC_STOP, SPELL_STOP, IDCANCEL, L""},
    };
    const CStringArray suggestions = Suggestions({L"roof"});
    for (const ButtonCase& c : cases) {
        // A new ui and dialog for each case, so no queued script or earlier answer carries over.
        ScriptedUi ui;
        CSpellingErrorDlg dlg(nullptr, L"1. Roof", L"rooof", &suggestions, 0, 4);
        ui.QueueDialog([&](QDialog& dialog) {
            ClickButton(dialog, c.button);
            return dialog.result();
        });
        EXPECT_EQ(dlg.DoModal(), c.result) << c.button;
        EXPECT_EQ(dlg.GetAction(), c.action) << c.button;
        EXPECT_EQ(dlg.GetReplacement(), CString(c.replacement)) << c.button;
    }
}

// Closing through PressOk must not count as Change, even with a suggestion to take; both helpers
// leave the action at SPELL_STOP.
TEST(SpellingErrorDlgTest, ClosedAnyOtherWayItAnswersStop)
{
    const CStringArray suggestions = Suggestions({L"roof"});
    for (auto close : {PressOk, PressCancel}) {
        ScriptedUi ui;
        CSpellingErrorDlg dlg(nullptr, L"1. Roof", L"rooof", &suggestions, 0, 4);
        ui.QueueDialog(close);
        dlg.DoModal();
        EXPECT_EQ(dlg.GetAction(), SPELL_STOP);
    }
}

TEST(SpellingErrorDlgTest, ChangeTakesTheSelectedSuggestionAndADoubleClickChangesToIt)
{
    // Sorted, the list shows "roof", "roofs", so row 1 is "roofs" while index 1 of this array is
    // "roof"; a row used as an array index would fail here.
    const CStringArray suggestions = Suggestions({L"roofs", L"roof"});
    for (const bool doubleClick : {false, true}) {
        ScriptedUi ui;
        CSpellingErrorDlg dlg(nullptr, L"1. Roof", L"rooof", &suggestions, 0, 4);
        ui.QueueDialog([&](QDialog& dialog) {
            auto* list = FindControl<QListWidget>(dialog, CSpellingErrorDlg::IDC_SUGGESTIONS);
            list->setCurrentRow(1);
            // Emitting the signal runs the dialog's handler without real mouse events; the item it
            // carries is the row already selected, so both passes expect the same answer.
            if (doubleClick)
                emit list->itemDoubleClicked(list->item(1));
            else
                ClickButton(dialog, CSpellingErrorDlg::IDC_CHANGE);
            return dialog.result();
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.GetAction(), SPELL_CHANGE);
        EXPECT_EQ(dlg.GetReplacement(), CString(L"roofs")) << doubleClick;
    }
}

// Change never puts an empty text in place of the word: with the selection
// taken away it takes the first suggestion shown (the list is sorted), and
// without a suggestion it is not offered while the other answers are.
TEST(SpellingErrorDlgTest, ChangeWithNothingSelectedTakesTheFirstSuggestionShown)
{
    // Sorted this reads anvil, Untie, until, so the first row shown is the last element here and
    // differs from element 0.
    const CStringArray suggestions = Suggestions({L"until", L"Untie", L"anvil"});
    ScriptedUi ui;
    CSpellingErrorDlg dlg(nullptr, L"1. Roof", L"Seal the gap untill repaired.", &suggestions, 13, 18);
    ui.QueueDialog([&](QDialog& dialog) {
        // clearSelection takes away the selection but does not reset the list's current item, so
        // the two can differ here.
        FindControl<QListWidget>(dialog, CSpellingErrorDlg::IDC_SUGGESTIONS)->clearSelection();
        ClickButton(dialog, CSpellingErrorDlg::IDC_CHANGE);
        return dialog.result();
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetAction(), SPELL_CHANGE);
    EXPECT_EQ(dlg.GetReplacement(), CString(L"anvil"));
}

// best is an index into the suggestions as passed, not a row of the sorted list.
struct BestCase {
    int best;
    const char* selected;
};

// The speller's best suggestion is selected in the sorted list, so Change
// without a click takes it; an index outside the list selects nothing.
TEST(SpellingErrorDlgTest, TheBestSuggestionIsSelectedAndChangeTakesIt)
{
    const CStringArray suggestions = Suggestions({L"Tea", L"Ten", L"The", L"Eh"});
    // The sorted rows are Eh, Tea, Ten, The. Index 2 is "The" in row 3; used as a row it would
    // select "Ten", and the other two cases would go wrong in the same way.
    const BestCase cases[] = {{2, "The"}, {0, "Tea"}, {3, "Eh"}};
    for (const BestCase& c : cases) {
        ScriptedUi ui;
        CSpellingErrorDlg dlg(nullptr, L"1. Roof", L"Teh roof", &suggestions, 0, 2, c.best);
        std::vector<std::string> rows;
        std::string selected;
        ui.QueueDialog([&](QDialog& dialog) {
            auto* list = FindControl<QListWidget>(dialog, CSpellingErrorDlg::IDC_SUGGESTIONS);
            for (int row = 0; row < list->count(); ++row)
                rows.push_back(list->item(row)->text().toStdString());
            for (const QListWidgetItem* item : list->selectedItems())
                selected = item->text().toStdString();
            ClickButton(dialog, CSpellingErrorDlg::IDC_CHANGE);
            return dialog.result();
        });
        dlg.DoModal();
        EXPECT_EQ(rows, (std::vector<std::string>{"Eh", "Tea", "Ten", "The"}));
        EXPECT_EQ(selected, c.selected) << c.best;
        EXPECT_EQ(dlg.GetReplacement(), CString::FromUtf8(c.selected)) << c.best;
    }
}

// Ten suggestions, the most the engine gives, all in view at once, and the
// buttons below the list, inside the dialog.
TEST(SpellingErrorDlgTest, AllTenSuggestionsAreInView)
{
    const CStringArray suggestions =
        Suggestions({L"bat", L"cat", L"eat", L"fat", L"hat", L"mat", L"oat", L"pat", L"rat", L"sat"});
    ScriptedUi ui;
    CSpellingErrorDlg dlg(nullptr, L"1. Roof", L"xat", &suggestions, 0, 2);
    int inView = 0;
    bool buttonsFit = true;
    ui.QueueDialog([&](QDialog& dialog) {
        auto* list = FindControl<QListWidget>(dialog, CSpellingErrorDlg::IDC_SUGGESTIONS);
        // visualItemRect is in viewport coordinates, so a row that is only partly visible does not
        // count.
        for (int row = 0; row < list->count(); ++row)
            inView += list->viewport()->rect().contains(list->visualItemRect(list->item(row))) ? 1 : 0;
        // Geometry is relative to a widget's parent, so these comparisons hold for buttons and a
        // list placed directly in the dialog.
        for (const QPushButton* button : dialog.findChildren<QPushButton*>())
            buttonsFit =
                buttonsFit && button->y() > list->geometry().bottom() && dialog.rect().contains(button->geometry());
        return PressCancel(dialog);
    });
    dlg.DoModal();
    EXPECT_EQ(inView, 10);
    EXPECT_TRUE(buttonsFit);
}

TEST(SpellingErrorDlgTest, WithoutSuggestionsChangeIsNotOfferedAndTheOtherAnswersAre)
{
    const CStringArray none;
    ScriptedUi ui;
    CSpellingErrorDlg dlg(nullptr, L"1. Roof", L"Seal the gap qxzzy repaired.", &none, 13, 17);
    std::map<int, bool> enabled;
    ui.QueueDialog([&](QDialog& dialog) {
        for (int id : {CSpellingErrorDlg::IDC_CHANGE, CSpellingErrorDlg::IDC_IGNORE, CSpellingErrorDlg::IDC_IGNORE_ALL,
                       CSpellingErrorDlg::IDC_ADD, CSpellingErrorDlg::IDC_EDIT, CSpellingErrorDlg::IDC_STOP})
            enabled[id] = FindControl<QPushButton>(dialog, id)->isEnabled();
        ClickButton(dialog, CSpellingErrorDlg::IDC_CHANGE);  // does nothing
        // Still visible means the disabled Change did not close the dialog; the Ignore that
        // follows then supplies the answer checked below.
        EXPECT_TRUE(dialog.isVisible());
        ClickButton(dialog, CSpellingErrorDlg::IDC_IGNORE);
        return dialog.result();
    });
    dlg.DoModal();
    EXPECT_FALSE(enabled[CSpellingErrorDlg::IDC_CHANGE]);
    // A missing map entry reads as false, so these checks also fail if the script never ran.
    for (int id : {CSpellingErrorDlg::IDC_IGNORE, CSpellingErrorDlg::IDC_IGNORE_ALL, CSpellingErrorDlg::IDC_ADD,
                   CSpellingErrorDlg::IDC_EDIT, CSpellingErrorDlg::IDC_STOP})
        EXPECT_TRUE(enabled[id]) << id;
    EXPECT_EQ(dlg.GetAction(), SPELL_IGNORE);
    EXPECT_TRUE(dlg.GetReplacement().IsEmpty());
}

// In a comment longer than the viewer the flagged word is scrolled into view.
TEST(SpellingErrorDlgTest, TheFlaggedWordOfALongCommentIsInView)
{
    CString comment;
    for (int line = 0; line < 60; ++line)
        comment += L"The shingles at the north ridge are worn and loose.\r\n";
    // Taken before the last line is added, so it is that line's index: 60 lines of 51 characters
    // plus "\r\n" make it 3180, and the word covers 3193 to 3198.
    const int start = comment.GetLength();
    comment += L"Seal the gap untill repaired.";
    const CStringArray suggestions = Suggestions({L"until"});
    ScriptedUi ui;
    CSpellingErrorDlg dlg(nullptr, L"1. Roof", comment, &suggestions, start + 13, start + 18);
    int scrolled = -1;
    bool wordInView = false;
    ui.QueueDialog([&](QDialog& dialog) {
        auto* viewer = dialog.findChild<QTextBrowser*>();
        scrolled = viewer->verticalScrollBar()->value();
        // cursorRect covers only the cursor's own position, so two cursors mark the word's two
        // ends and both must be in view. setPosition also drops the selection, which is why each
        // end is read from its own copy.
        QTextCursor word = viewer->document()->find(QStringLiteral("untill"));
        QTextCursor end = word;
        word.setPosition(word.selectionStart());
        end.setPosition(end.selectionEnd());
        const QRect view = viewer->viewport()->rect();
        wordInView = view.contains(viewer->cursorRect(word)) && view.contains(viewer->cursorRect(end));
        return PressCancel(dialog);
    });
    dlg.DoModal();
    EXPECT_GT(scrolled, 0);
    EXPECT_TRUE(wordInView);
}

}  // namespace
