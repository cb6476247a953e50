/*
 * Edits the comment of a category, an inspection or a step, as m_nMode and the matching record
 * pointer say; both must be set before DoModal. OnInitDialog loads the text and the picklist,
 * converting stored text to the editor's form. Insertions build a new whole text around the
 * positions saved when the editor lost focus and pass it to ShowText. The record is written on OK
 * alone, whereas Add stores a prepared comment at once, even if the dialog is cancelled
 * afterwards.
 */
#include "common/ui/CommentDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QVBoxLayout>

#include "common/LineEnds.h"
#include "common/TextLists.h"
#include "common/ui/ComboDropDown.h"
#include "common/ui/PicklistComment.h"
#include "common/ui/Placeholders.h"
#include "datastore/CategoryCommentTable.h"
#include "datastore/CategoryTable.h"
#include "datastore/CommentsTable.h"
#include "datastore/InspectionTable.h"
#include "datastore/InspectionTypeCommentTable.h"
#include "datastore/StepCommentTable.h"
#include "datastore/StepTable.h"
#include "platform/ui/DialogRunner.h"
#include "platform/ui/DialogUnits.h"
#include "platform/ui/MessageBox.h"

namespace {

// The template's size in dialog units; the dialog shows in the one dialog font.
constexpr int kWidthUnits = 160;
constexpr int kHeightUnits = 154;
// The edit box's and the picklist's own font.
const char kEditFont[] = "Arial";
constexpr int kEditFontPoints = 10;
// The picklist's drop-down is this much taller than the box.
constexpr int kPicklistDropDownExtra = 300;

QPushButton* Button(const char* text, int id, QWidget* parent)
{
    auto* button = new QPushButton(QString::fromLatin1(text), parent);
    button->setObjectName(QString::number(id));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then press
    // one of these.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

CCommentDlg::CCommentDlg() : QDialog(nullptr)
{
    setObjectName(QString::number(IDD));
    // The font comes before the size, because the dialog units are worked out from it.
    setFont(DialogFont());
    const DialogBaseUnits base = DialogBaseUnitsOf(font());
    resize(DialogXToPixels(kWidthUnits, base), DialogYToPixels(kHeightUnits, base));

    QFont editFont(QString::fromLatin1(kEditFont));
    editFont.setPointSize(kEditFontPoints);
    m_pCombo = new QComboBox(this);
    m_pCombo->setObjectName(QString::number(IDC_COMMENT_COMBO));
    m_pCombo->setFont(editFont);
    // Long prepared comments must not widen the dialog.
    m_pCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_pCombo->setMinimumContentsLength(12);
    // The activated signal comes from the user's choice only, so refilling the list or resetting
    // its index in code does not insert a comment.
    connect(m_pCombo, &QComboBox::activated, this, &CCommentDlg::OnSelchangeCommentCombo);
    m_pEdit = new QPlainTextEdit(this);
    m_pEdit->setObjectName(QString::number(IDC_COMMENT_EDIT));
    m_pEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_pEdit->setFont(editFont);
    // The filter lets the dialog see the editor lose focus, which is when the caret is saved.
    m_pEdit->installEventFilter(this);

    QPushButton* add = Button("Add->", IDC_ADD_COMMENT, this);
    connect(add, &QPushButton::clicked, this, &CCommentDlg::OnAddComment);
    QPushButton* clear = Button("Clear", IDC_CLEAR, this);
    connect(clear, &QPushButton::clicked, this, &CCommentDlg::OnClear);
    QPushButton* period = Button(".", IDC_PERIOD, this);
    connect(period, &QPushButton::clicked, this, &CCommentDlg::OnPeriod);
    QPushButton* comma = Button(",", IDC_COMMA, this);
    connect(comma, &QPushButton::clicked, this, &CCommentDlg::OnComma);
    QPushButton* space = Button("Space", IDC_SPACE, this);
    connect(space, &QPushButton::clicked, this, &CCommentDlg::OnSpace);
    QPushButton* picture = Button("Pict #", IDC_PICTURE_NUMBER, this);
    connect(picture, &QPushButton::clicked, this, &CCommentDlg::OnPictureNumber);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QString::number(IDOK));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QString::number(IDCANCEL));
    // Both buttons go through the dialog's virtual methods; accept leads to OnOK, which saves.
    connect(buttons, &QDialogButtonBox::accepted, this, &CCommentDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CCommentDlg::reject);

    auto* picklist = new QHBoxLayout();
    picklist->addWidget(m_pCombo, 1);
    picklist->addWidget(add);
    auto* punctuation = new QHBoxLayout();
    for (QPushButton* button : {clear, period, comma, space, picture})
        punctuation->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(picklist);
    layout->addWidget(m_pEdit, 1);
    layout->addLayout(punctuation);
    layout->addWidget(buttons);
}

int CCommentDlg::DoModal()
{
    OnInitDialog();
    return RunModalDialog(*this);
}

// Copies the record's text into m_strText and from there into the editor. When no record fits the
// mode, the title is left alone and the editor shows what m_strText already holds.
BOOL CCommentDlg::OnInitDialog()
{
    if (m_nMode == CATEGORY_COMMENT && m_pCategoryRecord) {
        setWindowTitle(m_pCategoryRecord->CategoryTitle.ToQString());
        m_strText = m_pCategoryRecord->CategoryComments;
    } else if (m_nMode == GENERAL_COMMENT && m_pInspectionRecord) {
        setWindowTitle(QStringLiteral("General Comment"));
        m_strText = m_pInspectionRecord->GeneralComment;
    } else if (m_nMode == STEP_COMMENT && m_pStepRecord) {
        setWindowTitle((m_pStepRecord->StepNumber + L". " + m_pStepRecord->StepTitle).ToQString());
        m_strText = m_pStepRecord->Comments;
    }
    FillPicklist();
    // The list's height is the closed box's height plus the extra, so the combo's font must be set
    // by now.
    SetDropDownListHeight(*m_pCombo, m_pCombo->sizeHint().height() + kPicklistDropDownExtra);
    m_pEdit->setPlainText(StoredToEditorText(m_strText));
    m_pEdit->setFocus();
    return TRUE;
}

// Offers the prepared comments linked to the template or document type of the record, not to the
// single record. AddCommentWithLink uses the same IDs, so an added comment is found here next
// time. Without a matching record the list stays empty.
void CCommentDlg::FillPicklist()
{
    m_pCombo->clear();
    CCommentsTable comments;
    if (m_nMode == CATEGORY_COMMENT && m_pCategoryRecord)
        comments.SelectLinked(m_pCategoryRecord->CategoryTemplateID, CCommentsTable::LINK_CATEGORY);
    else if (m_nMode == GENERAL_COMMENT && m_pInspectionRecord)
        comments.SelectLinked(m_pInspectionRecord->DocTypeID, CCommentsTable::LINK_INSPECTION_TYPE);
    else if (m_nMode == STEP_COMMENT && m_pStepRecord)
        comments.SelectLinked(m_pStepRecord->StepTemplateID, CCommentsTable::LINK_STEP);
    else
        return;
    for (int i = 0, count = comments.GetRecordCount(); i < count; ++i) {
        comments.GetRow(i);
        m_pCombo->addItem(StoredToEditorText(comments.Comments));
    }
    // A combo selects the first item added to an empty list; -1 undoes that, so nothing looks
    // picked.
    m_pCombo->setCurrentIndex(-1);
}

bool CCommentDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pEdit && event->type() == QEvent::FocusOut)
        OnKillfocusCommentEdit();
    // The event is passed on, since the editor must still handle its own loss of focus.
    return QDialog::eventFilter(watched, event);
}

// Saves the selection for the insertions, which run after a button or the picklist has been used.
// The positions also serve as indexes into toPlainText, where a line break counts as one
// character, as it does in the document.
void CCommentDlg::OnKillfocusCommentEdit()
{
    const QTextCursor cursor = m_pEdit->textCursor();
    m_nSelStart = cursor.selectionStart();
    m_nSelEnd = cursor.selectionEnd();
}

// Replaces the whole text and puts the caret at the given index, with the focus back in the editor
// so that typing can go on.
void CCommentDlg::ShowText(const QString& text, int caret)
{
    m_pEdit->setPlainText(text);
    QTextCursor cursor = m_pEdit->textCursor();
    // This has to follow setPlainText, which puts the caret back at the start. The limit keeps the
    // position inside the new text.
    cursor.setPosition(std::min(caret, static_cast<int>(text.size())));
    m_pEdit->setTextCursor(cursor);
    m_pEdit->ensureCursorVisible();
    m_pEdit->setFocus();
    // The saved positions follow the caret, so another insertion without a focus change in between
    // lands behind this one.
    m_nSelStart = m_nSelEnd = caret;
}

// Puts the text in place of the saved selection, or at the caret when nothing is selected. With
// "ab cd", selection 3 to 5 and "." the result is "ab ." with the caret at 4.
void CCommentDlg::InsertAtCaret(const CString& text)
{
    const QString comment = m_pEdit->toPlainText();
    const QString inserted = StoredToEditorText(text);
    // A position of 0 means the front of the text: the insertion goes before everything and a
    // selection starting there is kept.
    if (m_nSelStart < 1 || m_nSelEnd < 1) {
        ShowText(inserted + comment, inserted.size());
        return;
    }
    ShowText(comment.left(m_nSelStart) + inserted + comment.mid(m_nSelEnd), m_nSelStart + inserted.size());
}

void CCommentDlg::OnSelchangeCommentCombo(int index)
{
    const QString comment = m_pEdit->toPlainText();
    if (index < 0) {
        ShowText(comment, std::max(m_nSelStart, 0));
        return;
    }
    // The bracket prefix only labels the choice in the list, so it is cut before the placeholders
    // are filled in.
    CString picked = StripBracketPrefix(EditorToStoredText(m_pCombo->itemText(index)));
    picked = ReplacePlaceholders(picked, this);
    m_pCombo->setCurrentIndex(-1);  // the same comment can be picked again
    const QString text = StoredToEditorText(picked);
    if (m_nSelStart < 1 || m_nSelEnd < 1) {
        ShowText(text + comment, text.size());
        return;
    }
    // The start is at least 1 here, so the index cannot be negative; the test against the size
    // guards the other end. A null character then counts as "other" and gets one blank.
    const QChar before = m_nSelStart <= comment.size() ? comment.at(m_nSelStart - 1) : QChar();
    const QString joint = before == QLatin1Char('.')   ? QStringLiteral("  ")
                          : before == QLatin1Char(' ') ? QString()
                                                       : QStringLiteral(" ");
    // A picked comment is set off from the text before it: two blanks after a period, none after a
    // blank, else one. "Roof ok." with the caret at 8 and the pick "Leak" gives "Roof ok.  Leak",
    // caret at 8 + 2 + 4 = 14.
    ShowText(comment.left(m_nSelStart) + joint + text + comment.mid(m_nSelEnd),
             m_nSelStart + joint.size() + text.size());
}

void CCommentDlg::OnClear()
{
    // Only the editor is emptied; the record keeps its comment until OK.
    ShowText(QString(), 0);
}

void CCommentDlg::OnAddComment()
{
    const CString text = EditorToStoredText(m_pEdit->toPlainText());
    // Empty texts and single characters are not stored as prepared comments.
    if (text.GetLength() < 2)
        return;
    // MatchFixedString ignores letter case, so "leak" is not added beside "Leak". The text is
    // compared in the editor's form, which the list items have too.
    if (m_pCombo->findText(StoredToEditorText(text), Qt::MatchFixedString) >= 0)
        return;
    if (!AddCommentWithLink(text))
        return;
    // The list grows only after the comment was stored, so it does not offer one that failed.
    m_pCombo->addItem(StoredToEditorText(text));
    m_pCombo->setCurrentIndex(-1);
}

// Starts a new link row of the kind that fits the mode, sets its template or type ID and hands it
// to AddPicklistComment with the text. False, also when no record fits the mode, tells
// OnAddComment to leave the list as it is.
bool CCommentDlg::AddCommentWithLink(const CString& text)
{
    if (m_nMode == CATEGORY_COMMENT && m_pCategoryRecord) {
        CCategoryCommentTable link;
        link.AddNew();
        link.CategoryID = m_pCategoryRecord->CategoryTemplateID;
        return AddPicklistComment(text, CString(), link);
    }
    if (m_nMode == GENERAL_COMMENT && m_pInspectionRecord) {
        CInspectionTypeCommentTable link;
        link.AddNew();
        link.InspectionTypeID = m_pInspectionRecord->DocTypeID;
        return AddPicklistComment(text, CString(), link);
    }
    if (m_nMode == STEP_COMMENT && m_pStepRecord) {
        CStepCommentTable link;
        link.AddNew();
        link.StepID = m_pStepRecord->StepTemplateID;
        return AddPicklistComment(text, CString(), link);
    }
    return false;
}

void CCommentDlg::OnPictureNumber()
{
    const CString tag = AskPictureTag(this);
    // An empty tag means there is nothing to insert, and the text and caret stay untouched.
    if (!tag.IsEmpty())
        InsertAtCaret(tag);
}

void CCommentDlg::accept()
{
    OnOK();
}

// Takes the editor's text into m_strText in any mode, then writes it to the record that fits the
// mode, if there is one.
void CCommentDlg::OnOK()
{
    m_strText = EditorToStoredText(m_pEdit->toPlainText());
    if (m_nMode == CATEGORY_COMMENT && m_pCategoryRecord) {
        m_pCategoryRecord->CategoryComments = m_strText;
        m_pCategoryRecord->Update();
    } else if (m_nMode == GENERAL_COMMENT && m_pInspectionRecord) {
        m_pInspectionRecord->GeneralComment = m_strText;
        m_pInspectionRecord->Update();
    } else if (m_nMode == STEP_COMMENT && m_pStepRecord) {
        m_pStepRecord->Comments = m_strText;
        m_pStepRecord->Update();
    }
    // The dialog is closed with done, because accept leads back to this method and would call it
    // without end.
    QDialog::done(QDialog::Accepted);
}
