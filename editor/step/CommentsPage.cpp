/*
 * Edits a step's comment by typing, by buttons and from a list of prepared comments. The text
 * lives in three places: the editor, m_strComment with stored line ends, and the sheet.
 * DoDataExchange(true) carries it from the editor to the sheet, DoDataExchange(false) shows
 * m_strComment again. Code that changes the text therefore reads the editor first, edits
 * m_strComment and the kept selection, shows the result and reads it back. The selection is kept
 * in stored positions because the editor loses focus when another control is used.
 */
#include "editor/step/CommentsPage.h"

#include <algorithm>

#include <QComboBox>
#include <QEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include "common/ui/RollbackNotice.h"
#include "common/LineEnds.h"
#include "common/TextLists.h"
#include "common/ui/ComboDropDown.h"
#include "common/ui/Messages.h"
#include "common/ui/PicklistComment.h"
#include "common/ui/Placeholders.h"
#include "datastore/CommentsTable.h"
#include "datastore/OptionsTable.h"
#include "datastore/StepCommentTable.h"
#include "datastore/StepTable.h"
#include "editor/dialogs/CommentPickerDlg.h"
#include "editor/step/ExpandedTextMap.h"
#include "editor/step/StepPropertySheet.h"
#include "platform/ui/MessageBox.h"

namespace {

constexpr int kPicklistDropDownExtra = 200;

}  // namespace

CCommentsPage::CCommentsPage(CStepPropertySheet& sheet) : CStepPage(sheet, IDD, L"Comments")
{
    QFont textFont(QStringLiteral("Arial"));
    textFont.setPointSize(10);
    m_pEdit = Place(new QPlainTextEdit, IDC_COMMENT_EDIT, QRect(0, 0, 153, 70), TakesRoom);
    m_pEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_pEdit->setFont(textFont);
    m_pEdit->installEventFilter(this);
    connect(m_pEdit, &QPlainTextEdit::textChanged, this, &CCommentsPage::OnChangeCommentEdit);

    m_pPicklist = Place(new QComboBox, IDC_COMMENT_COMBO, QRect(0, 72, 118, 12), MovesDown);
    m_pPicklist->setFont(textFont);
    m_pPicklist->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_pPicklist->setMinimumContentsLength(8);
    SetDropDownListHeight(*m_pPicklist, m_pPicklist->sizeHint().height() + kPicklistDropDownExtra);
    connect(m_pPicklist, &QComboBox::activated, this, &CCommentsPage::OnSelchangeCommentCombo);
    connect(AddButton(IDC_ADD_COMMENT, "Add Com", QRect(119, 72, 34, 13), MovesDown), &QPushButton::clicked, this,
            &CCommentsPage::OnAddComment);

    const struct {
        int id;
        const char* text;
        QRect units;
        void (CCommentsPage::*handler)();
    } buttons[] = {
        {IDC_PERIOD, ".", QRect(0, 87, 14, 13), &CCommentsPage::OnPeriod},
        {IDC_COMMA, ",", QRect(15, 87, 14, 13), &CCommentsPage::OnComma},
        {IDC_SPACE, "Space", QRect(30, 87, 27, 13), &CCommentsPage::OnSpace},
        {IDC_AT, "@", QRect(58, 87, 14, 13), &CCommentsPage::OnAt},
        {IDC_CLEAR, "Clr", QRect(73, 87, 20, 13), &CCommentsPage::OnClear},
        {IDC_COMMENT_PICKER, "++", QRect(94, 87, 18, 13), &CCommentsPage::OnCommentPicker},
        {IDC_PICTURE_NUMBER, "Pict#", QRect(113, 87, 40, 13), &CCommentsPage::OnPictureNumber},
        {IDC_REPLACE_PLACEHOLDERS, "Replace ^", QRect(0, 102, 50, 13), &CCommentsPage::OnReplacePlaceholders},
    };
    for (const auto& button : buttons)
        connect(AddButton(button.id, button.text, button.units, MovesDown), &QPushButton::clicked, this,
                button.handler);
    AddRatingAndStepButtons(QRect(0, 119, 99, 14));
}

void CCommentsPage::LoadStep(const CStepTable& step)
{
    m_nStepTemplateID = step.StepTemplateID;
    m_strComment = step.Comments;
    m_strSummary = step.SummaryComment;
    m_nSelStart = m_nSelEnd = 0;
}

void CCommentsPage::OnSetActive()
{
    CStepPage::OnSetActive();
    FillCommentList();
    // The sheet holds the working text, which may be newer than what LoadStep read from the row.
    // The caret is put at its end, ready for appending.
    m_strComment = m_sheet.m_strComments;
    m_nSelStart = m_nSelEnd = m_strComment.GetLength();
    ShowComment();
}

void CCommentsPage::DoDataExchange(bool save)
{
    if (!save) {
        ShowComment();
        return;
    }
    // Only the text is read here. The kept selection is updated when the editor loses focus or by
    // the method that changes the text.
    m_strComment = EditorToStoredText(m_pEdit->toPlainText());
    m_sheet.m_strComments = m_strComment;
    m_sheet.m_strSummary = m_strSummary;
}

void CCommentsPage::ShowComment()
{
    // setPlainText emits textChanged at once, and the flag keeps OnChangeCommentEdit from taking
    // this for typing.
    m_bChangingText = true;
    const QString shown = StoredToEditorText(m_strComment);
    // Setting the text would clear the editor's undo history, so equal text is left alone.
    if (m_pEdit->toPlainText() != shown)
        m_pEdit->setPlainText(shown);
    QTextCursor cursor = m_pEdit->textCursor();
    // A position of -1, meaning none kept, is shown as 0.
    const int end = std::max(m_nSelEnd, 0);
    cursor.setPosition(StoredToEditorPosition(m_strComment, std::max(m_nSelStart, 0)));
    cursor.setPosition(StoredToEditorPosition(m_strComment, end), QTextCursor::KeepAnchor);
    m_pEdit->setTextCursor(cursor);
    m_pEdit->ensureCursorVisible();
    m_bChangingText = false;
    // Gaining focus runs OnSetfocusCommentEdit, which applies the same kept selection again.
    m_pEdit->setFocus();
}

void CCommentsPage::SetKeptSelection(int start, int end)
{
    m_nSelStart = start;
    m_nSelEnd = end;
}

bool CCommentsPage::eventFilter(QObject* watched, QEvent* event)
{
    // Both events still go on to the base class, since the editor needs them for its own focus
    // handling.
    if (watched == m_pEdit && event->type() == QEvent::FocusOut)
        OnKillfocusCommentEdit();
    if (watched == m_pEdit && event->type() == QEvent::FocusIn)
        OnSetfocusCommentEdit();
    return CStepPage::eventFilter(watched, event);
}

void CCommentsPage::OnKillfocusCommentEdit()
{
    const QTextCursor cursor = m_pEdit->textCursor();
    const QString text = m_pEdit->toPlainText();
    // A line end is one character in the editor and two in the stored text. In "a", line end, "b"
    // the caret before "b" is 2 in the editor and 3 when stored.
    m_nSelStart = EditorToStoredPosition(text, cursor.selectionStart());
    m_nSelEnd = EditorToStoredPosition(text, cursor.selectionEnd());
}

void CCommentsPage::OnSetfocusCommentEdit()
{
    if (m_nSelStart < 0 || m_nSelEnd < 0)
        return;
    const CString stored = EditorToStoredText(m_pEdit->toPlainText());
    QTextCursor cursor = m_pEdit->textCursor();
    cursor.setPosition(StoredToEditorPosition(stored, m_nSelStart));
    cursor.setPosition(StoredToEditorPosition(stored, m_nSelEnd), QTextCursor::KeepAnchor);
    m_pEdit->setTextCursor(cursor);
}

void CCommentsPage::FillCommentList()
{
    // The list is built on first use and kept in the sheet. Clearing the flag makes the next call
    // read the database again.
    if (!m_sheet.m_bPicklistLoaded) {
        m_sheet.m_picklist = BuildCommentPicklist(m_nStepTemplateID, m_sheet.m_nInspectionID);
        m_sheet.m_bPicklistLoaded = true;
    }
    m_pPicklist->clear();
    m_shownEntries.clear();
    const std::vector<PicklistEntry>& entries = m_sheet.m_picklist;
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
        if (!ShowsForRating(entries[i], m_sheet.m_strRating))
            continue;
        m_pPicklist->addItem(StoredToEditorText(entries[i].text));
        // Pushed together with each combo item, so both stay aligned. If entry 1 of four is
        // filtered out this holds 0, 2, 3, and combo row 1 means entry 2.
        m_shownEntries.push_back(i);
    }
    m_pPicklist->setCurrentIndex(-1);
}

CStringArray CCommentsPage::ShownEntries() const
{
    CStringArray texts;
    for (int i : m_shownEntries)
        texts.Add(m_sheet.m_picklist.at(i).text);
    return texts;
}

void CCommentsPage::InsertAtCaret(const CString& text)
{
    // Fetches what was typed since the last exchange, which the insertion would otherwise
    // overwrite.
    DoDataExchange(true);
    int caret = text.GetLength();
    if (m_nSelStart < 0 || m_nSelEnd < 0) {
        m_strComment = text + m_strComment;
    } else {
        // The kept positions may lie beyond a text that has become shorter, so they are limited to
        // its length. With "Roof ok" and 5 to 7 selected, inserting "bad" gives "Roof bad" and the
        // caret 8.
        const int start = std::min(m_nSelStart, m_strComment.GetLength());
        const int end = std::clamp(m_nSelEnd, start, m_strComment.GetLength());
        m_strComment = m_strComment.Left(start) + text + m_strComment.Mid(end);
        caret += start;
    }
    m_nSelStart = m_nSelEnd = caret;
    DoDataExchange(false);
    DoDataExchange(true);
}

void CCommentsPage::InsertComment(const CString& picked)
{
    // Works on m_strComment and the kept selection alone. The caller must read the editor before
    // the call and show the result after it.
    const CString separator = GetOptions()->BlankLineBetweenComments ? L"\r\n\r\n" : L"  ";
    CString text = StripBracketPrefix(picked);
    // A picked header row is recognised by its eight leading marker characters, and its group name
    // must not get into the comment.
    if (text.Left(8) == g_strGroupMarker)
        text.Empty();
    text = ReplacePlaceholders(text, this);
    // The test is against 1, not 0, so position 0 also counts as the very start. No separator is
    // added there, and the existing comment stays whole behind the new text.
    if (m_nSelStart < 1 || m_nSelEnd < 1) {
        m_strComment = text + m_strComment;
        m_nSelStart = m_nSelEnd = text.GetLength();
        return;
    }
    const int start = std::min(m_nSelStart, m_strComment.GetLength());
    const int end = std::clamp(m_nSelEnd, start, m_strComment.GetLength());
    // With two blanks as separator, "Ok." and the caret at 3, picking "Dry." gives "Ok.  Dry." and
    // the caret 3 + 2 + 4 = 9.
    m_strComment = m_strComment.Left(start) + separator + text + m_strComment.Mid(end);
    m_nSelStart = m_nSelEnd = start + separator.GetLength() + text.GetLength();
}

void CCommentsPage::OnSelchangeCommentCombo(int index)
{
    if (index < 0 || index >= static_cast<int>(m_shownEntries.size()))
        return;
    // Copied before anything else changes, because the combo row has to be translated through
    // m_shownEntries into an index of the sheet's list.
    const CString picked = m_sheet.m_picklist.at(m_shownEntries[index]).text;
    m_pPicklist->setCurrentIndex(-1);  // the same comment can be picked again
    DoDataExchange(true);
    InsertComment(picked);
    DoDataExchange(false);
    DoDataExchange(true);
}

void CCommentsPage::OnChangeCommentEdit()
{
    // Without this, text inserted by the page itself, such as an expansion containing "@", could
    // be expanded again.
    if (m_bChangingText)
        return;
    const QString edited = m_pEdit->toPlainText();
    const int caret = m_pEdit->textCursor().position();
    ShortcutAtCaret found;
    if (!FindShortcutAtCaret(CString::FromQString(edited), caret, found))
        return;
    const CString expansion = GetExpandedTextMap().Lookup(found.word);
    if (expansion.IsEmpty())
        return;
    // The shortcut was found in editor positions, while InsertAtCaret replaces the kept selection
    // in stored positions. Selecting the word together with its "@" makes the expansion take the
    // place of both.
    m_nSelStart = EditorToStoredPosition(edited, found.wordStart);
    m_nSelEnd = EditorToStoredPosition(edited, found.replaceEnd);
    InsertAtCaret(expansion);
    // A character typed after the "@" keeps the caret after it.
    const int typedAfter = caret - found.replaceEnd;
    // InsertAtCaret leaves the caret right behind the expansion. After typing "gar@" the
    // difference is 0 and that is correct; with a blank typed behind the "@" it is 1, and the
    // caret moves past the blank.
    if (typedAfter <= 0)
        return;
    m_nSelStart = m_nSelEnd = m_nSelEnd + typedAfter;
    ShowComment();
}

void CCommentsPage::OnAt()
{
    // The insertion happens with m_bChangingText set, so the textChanged signal expands nothing.
    // The handler is called directly to make the button act like a typed "@".
    InsertAtCaret(L"@");
    OnChangeCommentEdit();
}

void CCommentsPage::OnClear()
{
    m_strComment.Empty();
    m_nSelStart = m_nSelEnd = 0;
    DoDataExchange(false);
    DoDataExchange(true);
}

void CCommentsPage::OnReplacePlaceholders()
{
    DoDataExchange(true);
    m_strComment = ReplacePlaceholders(m_strComment, this);
    // Filling placeholders can shorten the text, so the kept positions are cut to the new length.
    m_nSelStart = std::min(m_nSelStart, m_strComment.GetLength());
    m_nSelEnd = std::min(m_nSelEnd, m_strComment.GetLength());
    DoDataExchange(false);
    DoDataExchange(true);
}

void CCommentsPage::OnPictureNumber()
{
    const CString tag = AskPictureTag(this);
    if (!tag.IsEmpty())
        InsertAtCaret(tag);
}

void CCommentsPage::OnAddComment()
{
    if (!Caution(L"Are you sure you want to add this comment to your picklist?"))
        return;
    DoDataExchange(true);
    // A kept selection limits the new comment to the selected part; with a bare caret the whole
    // text is taken.
    const bool selection = m_nSelStart >= 0 && m_nSelEnd > m_nSelStart;
    const CString text = selection ? m_strComment.Mid(m_nSelStart, m_nSelEnd - m_nSelStart) : m_strComment;
    // Texts of fewer than two characters are dropped without a message.
    if (text.GetLength() < 2)
        return;
    const CStringArray shown = ShownEntries();
    // Compared without regard to case, and only with the entries the current rating shows.
    for (int i = 0; i < shown.GetSize(); ++i)
        if (shown[i].CompareNoCase(text) == 0)
            return;
    CStepCommentTable link;
    link.AddNew();
    // The link refers to the step's template, not to the step itself, so the comment is offered
    // wherever that template is used.
    link.StepID = m_nStepTemplateID;
    if (!AddPicklistComment(text, m_sheet.m_strRating, link))
        return;
    // Appended at the end of the list, outside its sorted place, until the list is built again.
    // The index and the combo item must be added along with it to keep the three aligned.
    m_sheet.m_picklist.push_back({text, m_sheet.m_strRating, false});
    m_shownEntries.push_back(static_cast<int>(m_sheet.m_picklist.size()) - 1);
    m_pPicklist->addItem(StoredToEditorText(text));
    m_pPicklist->setCurrentIndex(-1);
}

void CCommentsPage::OnCommentPicker()
{
    CCommentPickerDlg picker(this);
    picker.SetComments(ShownEntries());
    picker.m_bHideDelete = false;
    if (picker.DoModal() != IDOK)
        return;
    CStringArray texts, marks;
    picker.GetOrderedSelection(texts, marks);
    if (!picker.m_bDelete) {
        DoDataExchange(true);
        // Each insertion moves the caret behind its text, so the comments follow one another in
        // the order picked. Starting from an empty comment, the first goes in bare and the second
        // is joined after the separator.
        for (int i = 0; i < texts.GetSize(); ++i) {
            InsertComment(texts[i]);
            DoDataExchange(false);
        }
        DoDataExchange(true);
        return;
    }
    if (!Caution(L"Please confirm the deleting of these comments."))
        return;
    // DeletePicked returns false at the first failed write, so that ChangeAllOrNothing learns that
    // the whole change failed.
    ChangeAllOrNothing(TEMPLATE_DATABASE, L"The comments could not be deleted.", [&] { return DeletePicked(texts); });
    // The list is read again whether or not the change succeeded, so the combo shows what the
    // database now holds.
    m_sheet.m_bPicklistLoaded = false;
    FillCommentList();
}

// The picker hands back texts, not IDs, so every link of the template is followed to its comment
// and the texts are compared exactly. Several linked comments with the same text are all removed.
bool CCommentsPage::DeletePicked(const CStringArray& picked)
{
    for (int p = 0; p < picked.GetSize(); ++p) {
        CStepCommentTable links;
        links.SelectWhere(L"StepID = ?", {m_nStepTemplateID});
        for (int i = 0, count = links.GetRecordCount(); i < count; ++i) {
            links.GetRow(i);
            if (links.StepID != m_nStepTemplateID)
                continue;  // unlinked meanwhile
            CCommentsTable comment;
            comment.SelectWhere(L"ID = ?", {links.CommentID});
            if (comment.GetRecordCount() > 1) {
                Alert(L"[ERROR CODE => 999] CCommentsPage::OnCommentPicker.");
                continue;
            }
            if (comment.GetRecordCount() == 0)
                continue;
            comment.GetRow(0);
            if (comment.Comments != picked[p])
                continue;
            // A negative StepID marks the link removed from the picklist.
            links.StepID = -links.StepID;
            if (!links.Update())
                return false;
        }
    }
    return true;
}
