// The Spelling Error dialog on its own: what it shows and what each way of
// closing it answers.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

#include "spelling/ui/SpellingErrorDlg.h"
#include "tests/support/ScriptedUi.h"

namespace {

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
    CSpellingErrorDlg dlg(nullptr, L"3. Roof Covering", L"Shingles are wron\r\nat <ridge>", &suggestions, 13, 16);
    std::vector<std::string> rows;
    QString context, viewerText;
    bool wordIsBold = false, restIsBold = true;
    ui.QueueDialog([&](QDialog& dialog) {
        context = FindControl<QLabel>(dialog, CSpellingErrorDlg::IDC_TITLE)->text();
        const QTextDocument* viewer = dialog.findChild<QTextBrowser*>()->document();
        viewerText = viewer->toPlainText();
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
    EXPECT_EQ(rows, (std::vector<std::string>{"torn", "Warn", "work", "worn"}));
    // The viewer shows the comment as text (HTML folds its line break), the word in bold.
    EXPECT_EQ(viewerText, QStringLiteral("Shingles are wron at <ridge>"));
    EXPECT_TRUE(wordIsBold);
    EXPECT_FALSE(restIsBold);
}

TEST(SpellingErrorDlgTest, TheViewerGetsTheCommentEscapedAroundTheBoldWord)
{
    EXPECT_EQ(
        CSpellingErrorDlg::MakeCommentHtml(L"<b>Caf\u00e9 & \"wrd\" ok", 11, 13),
        CString(L"<html><head><title>Comment</title></head><body>&lt;b&gt;Caf&#233; &amp; &quot;<B>wrd</B>&quot; ok"
                L"</body></html>"));
}

struct ButtonCase {
    int button;
    int action;
    int result;
};

TEST(SpellingErrorDlgTest, EachButtonGivesItsAnswer)
{
    const ButtonCase cases[] = {
        {CSpellingErrorDlg::IDC_CHANGE, SPELL_CHANGE, IDOK},
        {CSpellingErrorDlg::IDC_IGNORE, SPELL_IGNORE, IDOK},
        {CSpellingErrorDlg::IDC_IGNORE_ALL, SPELL_IGNORE_ALL, IDOK},
        {CSpellingErrorDlg::IDC_EDIT, SPELL_EDIT, IDOK},
        {CSpellingErrorDlg::IDC_ADD, SPELL_ADD, IDOK},
        {CSpellingErrorDlg::IDC_STOP, SPELL_STOP, IDCANCEL},
    };
    const CStringArray suggestions = Suggestions({L"roof"});
    for (const ButtonCase& c : cases) {
        ScriptedUi ui;
        CSpellingErrorDlg dlg(nullptr, L"1. Roof", L"rooof", &suggestions, 0, 4);
        ui.QueueDialog([&](QDialog& dialog) {
            ClickButton(dialog, c.button);
            return dialog.result();
        });
        EXPECT_EQ(dlg.DoModal(), c.result) << c.button;
        EXPECT_EQ(dlg.GetAction(), c.action) << c.button;
        EXPECT_TRUE(dlg.GetReplacement().IsEmpty()) << c.button;  // nothing was selected
    }
}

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
    const CStringArray suggestions = Suggestions({L"roofs", L"roof"});
    for (const bool doubleClick : {false, true}) {
        ScriptedUi ui;
        CSpellingErrorDlg dlg(nullptr, L"1. Roof", L"rooof", &suggestions, 0, 4);
        ui.QueueDialog([&](QDialog& dialog) {
            auto* list = FindControl<QListWidget>(dialog, CSpellingErrorDlg::IDC_SUGGESTIONS);
            list->setCurrentRow(1);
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

}  // namespace
