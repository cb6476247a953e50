// The Comments page: the picklist's groups, order and filters, comments
// joined at the caret with the stored line ends, shortcuts, placeholders,
// "Add Com", the comment picker's insert and delete, and the picture tag.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPlainTextEdit>
#include <QCoreApplication>
#include <QKeyEvent>

#include "common/ui/EnterTextDlg.h"
#include "common/ui/PictureNumberDlg.h"
#include "editor/dialogs/CommentPickerDlg.h"
#include "editor/step/CommentsPage.h"
#include "editor/step/ExpandedTextMap.h"
#include "editor/step/StepSheetWindow.h"
#include "datastore/OptionsTable.h"
#include "tests/editor/step/StepSheetFixture.h"

namespace {

// Types the text into the widget key by key, as a user would.
void Type(QWidget& widget, const QString& text)
{
    // A line feed is sent as the Return key with "\r" as its text. Every other character goes as
    // an unknown key that carries only its text, which is what the editor inserts.
    for (const QChar c : text) {
        const bool newLine = c == u'\n';
        QKeyEvent press(QEvent::KeyPress, newLine ? Qt::Key_Return : Qt::Key_unknown, Qt::NoModifier,
                        newLine ? QStringLiteral("\r") : QString(c));
        // sendEvent returns after the widget has handled the key, so the page can react to one
        // character, for example expand a shortcut at "@", before the next arrives.
        QCoreApplication::sendEvent(&widget, &press);
    }
}

class CommentsPageTest : public StepSheetTest {
protected:
    // The first characters "[", "Z" and "a" make the sort order visible, and the ratings Good,
    // Poor and none cover each outcome of the filter. A PairKey is the StepID and the CommentID
    // joined by "-".
    CommentsPageTest()
    {
        // A group of three comments for Roof Covering, besides the starter ones.
        RunSql(TEMPLATE_DATABASE,
               "INSERT INTO Comments (ID, Comments, Rating, GroupName) VALUES (90001, 'apple', 'Good', 'Zz'),"
               " (90002, 'Zebra', 'Poor', 'Zz'), (90003, '[A] text', '', 'Zz');"
               "INSERT INTO StepComment (StepID, CommentID, PairKey) VALUES (10201, 90001, '10201-90001'),"
               " (10201, 90002, '10201-90002'), (10201, 90003, '10201-90003')");
    }
    // The page, shown once the sheet is open.
    CCommentsPage& Page()
    {
        // Only the first call opens the sheet and activates the page. Later calls just find the
        // page, so a helper such as Comment() does not load the text again over what a test has
        // changed.
        const bool opening = !sheet;
        if (opening)
            OpenSheet(kRoofCovering);
        auto* page = FindControl<CCommentsPage>(sheet->Window(), CCommentsPage::IDD);
        if (opening)
            page->OnSetActive();
        return *page;
    }
    // Gives the text with its stored line ends, "\r\n"; the editor's own text in Edit() has "\n",
    // so positions in the two differ after a line break.
    std::string Comment() { return Page().CommentText().ToUtf8(); }
    QStringList Picklist()
    {
        // Fills the list anew, so a rating or a deletion changed just before is taken into
        // account. The items are cut to 12 characters to keep the expected lists short:
        // "********Zz********" becomes "********Zz**".
        Page().FillCommentList();
        auto* combo = FindControl<QComboBox>(Page(), CCommentsPage::IDC_COMMENT_COMBO);
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items.append(combo->itemText(i).left(12));
        return items;
    }
    QPlainTextEdit& Edit() { return *FindControl<QPlainTextEdit>(Page(), CCommentsPage::IDC_COMMENT_EDIT); }
    // The comment with the caret kept at a stored position.
    void SetComment(CCommentsPage& page, const char* text, int caret)
    {
        // Must be set before OnSetActive(), which takes the text from the sheet. The caret is set
        // after that and counts in the stored text, where a line end is two characters: 11 is the
        // end of "Worn.\r\nOld.".
        sheet->m_strComments = CString::FromUtf8(text);
        page.OnSetActive();
        page.SetKeptSelection(caret, caret);
    }
    // "Zebra", the last but one entry, picked and deleted, confirmed.
    void DeleteZebraThroughThePicker()
    {
        CCommentsPage& page = Page();
        // Counted before the picker opens, as the dialog has the same rows as the combo; row rows
        // - 2 is then "Zebra", with "apple" last.
        const int rows = FindControl<QComboBox>(page, CCommentsPage::IDC_COMMENT_COMBO)->count();
        ui.QueueDialog([rows](QDialog& dialog) {
            static_cast<CCommentPickerDlg&>(dialog).List().TapRow(rows - 2, CCommentPickerListCtrl::COLUMN_TEXT);
            ClickButton(dialog, CCommentPickerDlg::IDC_DELETE);
            // No OK is pressed here: the result the dialog has after the Delete button is passed
            // on. The answer queued below is for the confirmation.
            return dialog.result();
        });
        ui.QueueAnswer(IDYES);
        page.OnCommentPicker();
    }
    // Calls the page's handler directly with the index of the whole, case-exact text. ASSERT_GE
    // ends only this helper, but it also marks the test as failed.
    void Pick(CCommentsPage& page, const char* text)
    {
        auto* combo = FindControl<QComboBox>(page, CCommentsPage::IDC_COMMENT_COMBO);
        const int index = combo->findText(QString::fromUtf8(text));
        ASSERT_GE(index, 0) << text;
        page.OnSelchangeCommentCombo(index);
    }
};

TEST_F(CommentsPageTest, ThePicklistIsGroupedSortedAndFilteredByTheRating)
{
    const QStringList all = Picklist();
    EXPECT_EQ(all.join(u'|').toStdString(),
              "********Cond|[Std] The ro|The shingles|********Info|The roof has|********Limi|The roof was|"
              "********Main|Exposed nail|Moss and deb|********Repa|Roofing repa|Several shin|"
              "********Zz**|[A] text|Zebra|apple");  // "[" first, then by code units

    sheet->m_strRating = L"Poor";  // exact: comments of that rating, unrated ones and every header
    // Every header stays even if the filter empties its group, as with "********Cond". "apple"
    // goes because it is rated Good, while the unrated "[A] text" stays.
    EXPECT_EQ(Picklist().join(u'|').toStdString(),
              "********Cond|********Info|The roof has|********Limi|The roof was|********Main|Moss and deb|"
              "********Repa|Roofing repa|Several shin|********Zz**|[A] text|Zebra");
    sheet->m_strRating = L"poor";
    EXPECT_FALSE(Picklist().contains(QStringLiteral("Zebra")));
}

TEST_F(CommentsPageTest, CommentsHiddenByACheckedMaterialAreNotOffered)
{
    // Opens the sheet, and with it the inspection, before the row is changed.
    Page();
    RunStatement(INSPECTION_DATABASE,
                 "UPDATE Inspection SET MaterialVoids = '12201;12206'");  // Metal hides 14201, 14204
    // Without this the list read when the page was opened would be used again and the new
    // MaterialVoids would have no effect.
    sheet->m_bPicklistLoaded = false;
    const QStringList shown = Picklist();
    EXPECT_FALSE(shown.contains(QStringLiteral("The shingles")));
    EXPECT_FALSE(shown.contains(QStringLiteral("Exposed nail")));
    EXPECT_TRUE(shown.contains(QStringLiteral("Moss and deb")));
}

TEST_F(CommentsPageTest, APickedCommentJoinsTheTextAtTheCaretWithStoredLineEnds)
{
    CCommentsPage& page = Page();
    SetComment(page, "Worn.\r\nOld.", 11);  // the starter options put a blank line between comments
    Pick(page, "[A] text");                 // the bracketed part is not inserted
    EXPECT_EQ(Comment(), "Worn.\r\nOld.\r\n\r\n text");
    EXPECT_EQ(Edit().toPlainText().toStdString(), "Worn.\nOld.\n\n text");
    // "Worn.\nOld." has 10 characters here, the blank line adds 2 and " text" adds 5, which makes
    // 17. In the stored text the same place is 11 + 4 + 5 = 20.
    EXPECT_EQ(Edit().textCursor().position(), 17);  // after what was inserted, in the editor's text

    RunSql(TEMPLATE_DATABASE, "UPDATE Options SET YesNo36 = 0");
    DiscardOptions();
    SetComment(page, "Worn.", 5);
    Pick(page, "Zebra");
    EXPECT_EQ(Comment(), "Worn.  Zebra");  // two blanks without the option
    SetComment(page, "Worn.", 0);          // at the very start: before the text, no separator
    Pick(page, "Zebra");
    EXPECT_EQ(Comment(), "ZebraWorn.");
    SetComment(page, "Worn.", 5);
    Pick(page, "********Zz********");  // a header row inserts the separator only
    EXPECT_EQ(Comment(), "Worn.  ");

    // Until now the text was only in the page; Apply writes it to the step, with the trailing
    // blanks kept.
    sheet->Apply();
    EXPECT_EQ(StepText("Comments", kRoofCovering), "Worn.  ");
}

TEST_F(CommentsPageTest, AShortcutBeforeAtExpandsOnceAndExactly)
{
    RunSql(TEMPLATE_DATABASE, "INSERT INTO ExpandedText (ShortCut, Expanded, ID) VALUES ('loop', 'loop@', 19900)");
    // The row was added straight to the database, so the shortcuts have to be loaded again before
    // "loop" is known.
    GetExpandedTextMap().Load();
    CCommentsPage& page = Page();
    // In "x.hvac@" the full stop ends the word before it, so only "hvac" is looked up and
    // replaced, together with its "@".
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"x.hvac@", "x.heating, ventilation and air conditioning"},
        {"HVAC@", "HVAC@"},    // letter case counts
        {"hvac @", "hvac @"},  // the blank belongs to the word
        {"Old roof\nmon@", "Old roof\nThis condition should be monitored and repaired if it worsens."},
        {"loop@", "loop@"},  // an expansion ending in "@" does not expand again
    };
    for (const auto& c : cases) {
        SetComment(page, "", 0);
        Edit().setFocus();
        Type(Edit(), QString::fromUtf8(c.typed));
        EXPECT_EQ(Edit().toPlainText().toStdString(), c.shown) << c.typed;
    }
    // One more character typed before the change was seen stays after the expansion.
    SetComment(page, "", 0);
    // Setting the text leaves the caret at the start, so it is moved behind the "s", where typing
    // would have left it, before the handler is called. "hvac@" is replaced and the "s" is kept
    // after it.
    Edit().setPlainText(QStringLiteral("hvac@s"));
    QTextCursor atEnd = Edit().textCursor();
    atEnd.movePosition(QTextCursor::End);
    Edit().setTextCursor(atEnd);
    page.OnChangeCommentEdit();
    EXPECT_EQ(Edit().toPlainText().toStdString(), "heating, ventilation and air conditionings");
    EXPECT_EQ(Edit().textCursor().position(), Edit().toPlainText().size());
}

TEST_F(CommentsPageTest, PlaceholdersOfAPickedCommentAreFilledThroughTheEnterTextDialog)
{
    CCommentsPage& page = Page();
    // The blank typed after "wet" is gone in the expected comment, so the answer is trimmed. It
    // replaces everything from "^(" to ")^", and the full stop after it stays.
    ui.QueueDialog([](QDialog& dialog) {
        SetEditText(dialog, CEnterTextDlg::IDC_VALUE, L"wet ");
        return PressOk(dialog);
    });
    SetComment(page, "", 0);
    Pick(page, "The roof was not walked because it was ^(wet,too steep,snow covered,too high)^.");
    EXPECT_EQ(Comment(), "The roof was not walked because it was wet.");
}

TEST_F(CommentsPageTest, AddComKeepsANewTextAsAPicklistCommentOfTheTemplate)
{
    CCommentsPage& page = Page();
    sheet->m_strRating = L"Marginal";
    for (const char* text : {"a", "ZEBRA"}) {  // too short; already offered in another case
        // An answer is queued for each try, so a comment that was wrongly offered for saving would
        // be confirmed and show up in the count below.
        ui.QueueAnswer(IDYES);
        SetComment(page, text, 0);
        page.OnAddComment();
    }
    // 90003 is the highest ID the fixture adds, so a higher one would be a newly kept comment.
    EXPECT_EQ(QueryInteger(TEMPLATE_DATABASE, "SELECT COUNT(*) FROM Comments WHERE ID > 90003"), 0);

    ui.QueueAnswer(IDYES);
    SetComment(page, "Gutters leak.\r\nRepair.", 0);
    // Positions 0 to 13 are exactly "Gutters leak."; the line end and "Repair." stay out of the
    // new comment.
    page.SetKeptSelection(0, 13);  // the selected part only
    page.OnAddComment();
    EXPECT_EQ(QueryText(TEMPLATE_DATABASE, "SELECT Rating FROM Comments WHERE Comments = 'Gutters leak.'"), "Marginal");
    const long long id = QueryInteger(TEMPLATE_DATABASE, "SELECT ID FROM Comments WHERE Comments = 'Gutters leak.'");
    // The new comment is linked to the step as well, with the same kind of key as the other links;
    // without a link it would not be offered on this page.
    EXPECT_EQ(QueryText(TEMPLATE_DATABASE, "SELECT PairKey FROM StepComment WHERE CommentID = " + std::to_string(id)),
              "10201-" + std::to_string(id));
    EXPECT_TRUE(Picklist().contains(QStringLiteral("Gutters leak")));

    ui.QueueAnswer(IDNO);
    SetComment(page, "Not kept.", 0);
    page.OnAddComment();
    EXPECT_EQ(QueryInteger(TEMPLATE_DATABASE, "SELECT COUNT(*) FROM Comments WHERE Comments = 'Not kept.'"), 0);
}

TEST_F(CommentsPageTest, PickedCommentsGoInInTheirNumberedOrder)
{
    CCommentsPage& page = Page();
    const int rows = FindControl<QComboBox>(page, CCommentsPage::IDC_COMMENT_COMBO)->count();
    ui.QueueDialog([rows](QDialog& dialog) {
        auto& list = static_cast<CCommentPickerDlg&>(dialog).List();
        EXPECT_EQ(list.topLevelItemCount(), rows);
        // Tapped from the bottom up: "apple" is number 1 although it stands below "Zebra". The
        // expected text follows these numbers and not the order of the list.
        list.TapRow(rows - 1, CCommentPickerListCtrl::COLUMN_TEXT);  // apple
        list.TapRow(rows - 2, CCommentPickerListCtrl::COLUMN_TEXT);  // Zebra
        return PressOk(dialog);
    });
    SetComment(page, "Old.", 4);
    page.OnCommentPicker();
    EXPECT_EQ(Comment(), "Old.\r\n\r\napple\r\n\r\nZebra");
}

TEST_F(CommentsPageTest, DeletingPickedCommentsUnlinksThemFromThisTemplateOnly)
{
    // Links the same comment to a second step, whose link must survive the deletion.
    RunSql(TEMPLATE_DATABASE,
           "INSERT INTO StepComment (StepID, CommentID, PairKey) VALUES (10202, 90002, '10202-90002')");
    DeleteZebraThroughThePicker();
    // The link is not removed but kept with its StepID negated, 10201 to -10201, and its PairKey
    // changed to match. The comment itself stays in Comments, as other steps may use it.
    EXPECT_EQ(QueryText(TEMPLATE_DATABASE, "SELECT PairKey FROM StepComment WHERE CommentID = 90002 AND StepID < 0"),
              "-10201-90002");
    EXPECT_EQ(
        QueryInteger(TEMPLATE_DATABASE, "SELECT COUNT(*) FROM StepComment WHERE StepID = 10202 AND CommentID = 90002"),
        1);
    EXPECT_EQ(QueryInteger(TEMPLATE_DATABASE, "SELECT COUNT(*) FROM Comments WHERE ID = 90002"), 1);
    EXPECT_FALSE(Picklist().contains(QStringLiteral("Zebra")));
    EXPECT_EQ(Comment(), "");  // nothing inserted
}

TEST_F(CommentsPageTest, ACommentIDFoundTwiceIsReportedAndLeftLinked)
{
    // A second row with the ID 90002 makes it unclear which comment is meant. The deletion then
    // has to be reported and the link left with its positive StepID.
    RunSql(TEMPLATE_DATABASE, "INSERT INTO Comments (ID, Comments) VALUES (90002, 'Zebra')");
    DeleteZebraThroughThePicker();
    bool reported = false;
    // Other messages, such as the confirmation, are recorded too, so the whole list is searched.
    for (const RecordedMessage& message : ui.Messages())
        reported = reported || message.text == CString(L"[ERROR CODE => 999] CCommentsPage::OnCommentPicker.");
    EXPECT_TRUE(reported);
    EXPECT_EQ(QueryInteger(TEMPLATE_DATABASE, "SELECT COUNT(*) FROM StepComment WHERE StepID < 0"), 0);
}

TEST_F(CommentsPageTest, PictNumberInsertsATagAndStoresTheNextNumber)
{
    RunSql(TEMPLATE_DATABASE, "UPDATE Options SET NextPictNumber = 0");
    DiscardOptions();
    CCommentsPage& page = Page();
    int proposed = 0;
    // Keeps the number the dialog proposes before it is overwritten: with 0 stored, that is 1.
    ui.QueueDialog([&proposed](QDialog& dialog) {
        proposed = static_cast<CPictureNumberDlg&>(dialog).m_nNumber;
        SetEditText(dialog, CPictureNumberDlg::IDC_NUMBER, L"7");
        return PressOk(dialog);
    });
    SetComment(page, "Roof.", 5);
    page.OnPictureNumber();
    EXPECT_EQ(proposed, 1);
    EXPECT_EQ(Comment(), "Roof. ***Picture-7;Scaling=100***");
    // The stored number follows the one that was entered and not the one proposed: 7 gives 8.
    EXPECT_EQ(QueryInteger(TEMPLATE_DATABASE, "SELECT NextPictNumber FROM Options"), 8);
}

}  // namespace
