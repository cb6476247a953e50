#include "spelling/ui/SpellingErrorDlg.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <algorithm>

#include "common/HtmlEscape.h"
#include "common/LineEnds.h"
#include "platform/ui/DialogRunner.h"
#include "platform/ui/DialogUnits.h"
#include "platform/ui/MessageBox.h"
#include "spelling/Suggestions.h"

namespace {

// The template: 137 by 154 dialog units, shown in the one dialog font.
constexpr QSize kTemplateSize(137, 154);
// The static text with the title and the comment; the viewer covers it.
const QRect kTitleRect(0, 7, 136, 49);

// User text in HTML: markup characters as entities, every character outside
// ASCII as a numeric reference, and each stored line end as a line break
// (HTML would show it as a blank and join the comment's lines).
CString UserTextHtml(const CString& text)
{
    CString html = CString::FromUtf8(HtmlPageBytes(EscapeHtml(text)));
    html.Replace(L"\r\n", L"<BR>");
    return html;
}

// The list box sorts its entries without regard to case.
bool SortsBefore(const QString& a, const QString& b)
{
    const int order = a.compare(b, Qt::CaseInsensitive);
    return order != 0 ? order < 0 : a < b;
}

}  // namespace

CSpellingErrorDlg::CSpellingErrorDlg(QWidget* parent, const CString& title, const CString& text,
                                     const CStringArray* suggestions, int wordStart, int wordEnd, int bestSuggestion)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_strTitle(title), m_strText(text), m_pSuggestions(suggestions), m_nWordStart(wordStart), m_nWordEnd(wordEnd),
      m_nBestSuggestion(bestSuggestion)
{
    setObjectName(QString::number(IDD));
    setWindowTitle(QStringLiteral("Spelling Error"));
    setFont(DialogFont());
    const DialogBaseUnits base = DialogBaseUnitsOf(font());
    setFixedSize(DialogXToPixels(kTemplateSize.width(), base), DialogYToPixels(kTemplateSize.height(), base));

    m_pTitle = new QLabel(QStringLiteral("Title"), this);
    m_pTitle->setObjectName(QString::number(IDC_TITLE));
    m_pTitle->setTextFormat(Qt::PlainText);
    m_pTitle->setWordWrap(true);
    m_pTitle->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PlaceInDialogUnits(*m_pTitle, kTitleRect);

    // The comment with the word in bold, over the static text.
    m_pViewer = new QTextBrowser(this);
    m_pViewer->setObjectName(QStringLiteral("CommentViewer"));
    m_pViewer->setOpenLinks(false);
    m_pViewer->setFrameShape(QFrame::Box);
    PlaceInDialogUnits(*m_pViewer, kTitleRect);

    auto* possibilities = new QLabel(QStringLiteral("Possibilities:"), this);
    possibilities->setTextFormat(Qt::PlainText);
    PlaceInDialogUnits(*possibilities, QRect(0, 58, 126, 10));

    m_pList = new QListWidget(this);
    m_pList->setObjectName(QString::number(IDC_SUGGESTIONS));
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    PlaceInDialogUnits(*m_pList, QRect(0, 68, 137, 37));
    connect(m_pList, &QListWidget::itemDoubleClicked, this, [this] { OnChange(); });

    m_pChange = AddButton(IDC_CHANGE, QStringLiteral("Change"), QRect(0, 114, 40, 14), &CSpellingErrorDlg::OnChange);
    AddButton(IDC_IGNORE, QStringLiteral("Ignore"), QRect(47, 114, 40, 14), &CSpellingErrorDlg::OnIgnore);
    AddButton(IDC_IGNORE_ALL, QStringLiteral("Ignore All"), QRect(95, 114, 42, 14), &CSpellingErrorDlg::OnIgnoreAll);
    AddButton(IDC_ADD, QStringLiteral("Add"), QRect(0, 133, 41, 14), &CSpellingErrorDlg::OnAdd);
    AddButton(IDC_EDIT, QStringLiteral("Edit..."), QRect(48, 133, 40, 14), &CSpellingErrorDlg::OnEdit);
    AddButton(IDC_STOP, QStringLiteral("Stop"), QRect(95, 133, 42, 14), &CSpellingErrorDlg::OnStop);
    FitListToAllSuggestions();
}

void CSpellingErrorDlg::FitListToAllSuggestions()
{
    // The template's list shows four or five rows of the ten.
    m_pList->addItem(QStringLiteral("Roof"));
    const int rowHeight = m_pList->sizeHintForRow(0);
    m_pList->clear();
    // The list shows every suggestion the engine can give.
    const int needed = kMaxSuggestions * rowHeight + 2 * m_pList->frameWidth();
    const int extra = needed - m_pList->height();
    if (extra <= 0)
        return;
    const int listBottom = m_pList->geometry().bottom();
    m_pList->resize(m_pList->width(), needed);
    for (QPushButton* button : findChildren<QPushButton*>()) {
        if (button->y() > listBottom)
            button->move(button->x(), button->y() + extra);
    }
    setFixedSize(width(), height() + extra);
}

QPushButton* CSpellingErrorDlg::AddButton(int id, const QString& text, const QRect& dialogUnits,
                                          void (CSpellingErrorDlg::*handler)())
{
    auto* button = new QPushButton(text, this);
    button->setObjectName(QString::number(id));
    button->setAutoDefault(false);
    PlaceInDialogUnits(*button, dialogUnits);
    connect(button, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
    return button;
}

int CSpellingErrorDlg::DoModal()
{
    OnInitDialog();
    return RunModalDialog(*this);
}

CString CSpellingErrorDlg::MakeCommentHtml(const CString& text, int wordStart, int wordEnd)
{
    const int wordLength = wordEnd - wordStart + 1;
    // Qt's viewer drops text that follows the head outside a body.
    return L"<html><head><title>Comment</title></head><body>" + UserTextHtml(text.Left(wordStart)) + L"<B>" +
           UserTextHtml(text.Mid(wordStart, wordLength)) + L"</B>" + UserTextHtml(text.Mid(wordEnd + 1)) +
           L"</body></html>";
}

BOOL CSpellingErrorDlg::OnInitDialog()
{
    const int wordLength = m_nWordEnd - m_nWordStart + 1;
    const CString shown = m_strTitle + L"\n\n" + m_strText.Left(m_nWordStart) + L"** " +
                          m_strText.Mid(m_nWordStart, wordLength) + L" **" + m_strText.Mid(m_nWordEnd + 1);
    m_pTitle->setText(StoredToEditorText(shown));
    m_pViewer->setHtml(MakeCommentHtml(m_strText, m_nWordStart, m_nWordEnd).ToQString());

    QStringList suggestions;
    if (m_pSuggestions) {
        for (const CString& suggestion : *m_pSuggestions)
            suggestions.append(suggestion.ToQString());
    }
    std::stable_sort(suggestions.begin(), suggestions.end(), SortsBefore);
    m_pList->clear();
    m_pList->addItems(suggestions);
    // The engine's likeliest word is selected, so that Change takes it and
    // the user sees which it takes.
    if (m_pSuggestions && m_nBestSuggestion >= 0 && m_nBestSuggestion < m_pSuggestions->GetSize()) {
        const QString best = m_pSuggestions->GetAt(m_nBestSuggestion).ToQString();
        m_pList->setCurrentRow(static_cast<int>(suggestions.indexOf(best)));
    }
    // Without a suggestion there is nothing to change the word to.
    m_pChange->setEnabled(m_pList->count() > 0);
    return TRUE;
}

void CSpellingErrorDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ShowFlaggedWord();
}

void CSpellingErrorDlg::ShowFlaggedWord()
{
    // The word is the viewer's bold text; the viewer scrolls to it.
    const QTextDocument* document = m_pViewer->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            if (fragment.fragment().charFormat().fontWeight() < QFont::Bold)
                continue;
            QTextCursor cursor(m_pViewer->document());
            cursor.setPosition(fragment.fragment().position() + fragment.fragment().length());
            m_pViewer->setTextCursor(cursor);
            m_pViewer->ensureCursorVisible();
            cursor.setPosition(fragment.fragment().position());
            m_pViewer->setTextCursor(cursor);
            m_pViewer->ensureCursorVisible();
            return;
        }
    }
}

void CSpellingErrorDlg::Answer(int action, int result)
{
    m_nAction = action;
    QDialog::done(result == IDOK ? QDialog::Accepted : QDialog::Rejected);
}

void CSpellingErrorDlg::OnChange()
{
    // The word is never changed to nothing: with no suggestion selected it
    // takes the first one shown, and without any Change does nothing.
    const QList<QListWidgetItem*> selected = m_pList->selectedItems();
    const QListWidgetItem* chosen = selected.isEmpty() ? m_pList->item(0) : selected.front();
    if (!chosen)
        return;
    m_strReplacement = CString::FromQString(chosen->text());
    Answer(SPELL_CHANGE, IDOK);
}

void CSpellingErrorDlg::OnIgnore()
{
    Answer(SPELL_IGNORE, IDOK);
}
void CSpellingErrorDlg::OnIgnoreAll()
{
    Answer(SPELL_IGNORE_ALL, IDOK);
}
void CSpellingErrorDlg::OnEdit()
{
    Answer(SPELL_EDIT, IDOK);
}
void CSpellingErrorDlg::OnAdd()
{
    Answer(SPELL_ADD, IDOK);
}
void CSpellingErrorDlg::OnStop()
{
    Answer(SPELL_STOP, IDCANCEL);
}

void CSpellingErrorDlg::reject()
{
    OnStop();
}
