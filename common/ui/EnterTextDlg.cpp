/*
 * Lets the user type or assemble one value in a modal dialog. The caller sets the picker name and
 * the comment before DoModal, because OnInitDialog reads them to build the label and the choices,
 * and starts with an empty value. A picked choice rewrites the value box, and OnOK reads that box
 * into m_strValue. Box and member hold different text forms, so text passes through
 * StoredToEditorText or EditorToStoredText on each crossing.
 */
#include "common/ui/EnterTextDlg.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>

#include "common/LineEnds.h"
#include "common/ui/ComboDropDown.h"
#include "common/ui/SuggestionCombo.h"

namespace {

const CHandheldDialog::Template kTemplate{CEnterTextDlg::IDD, L"Enter Text", QSize(118, 126), "Arial", 10, true};
constexpr int kChoicesDropDownPixels = 150;

QPlainTextEdit* TextBox(QWidget* parent)
{
    auto* edit = new QPlainTextEdit(parent);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    return edit;
}

}  // namespace

CEnterTextDlg::CEnterTextDlg(QWidget* parent) : CHandheldDialog(kTemplate, parent)
{
    m_label = AddControl(new QLabel(QStringLiteral("Replace ^ with:"), this), IDC_LABEL, QRect(4, 3, 110, 10));
    m_label->setTextFormat(Qt::PlainText);
    m_value = AddControl(TextBox(this), IDC_VALUE, QRect(4, 14, 110, 32));
    // The filter sees the box's key presses before the box does, so Ctrl+Enter can close the
    // dialog from inside it.
    m_value->installEventFilter(this);
    m_choices = AddControl(new QComboBox(this), IDC_CHOICES, QRect(4, 49, 110, 12));
    // activated fires for a user's pick, even of the entry already shown, but not while
    // OnInitDialog fills the list.
    connect(m_choices, &QComboBox::activated, this, &CEnterTextDlg::OnSelchangeChoiceCombo);
    auto* commentLabel = AddControl(new QLabel(QStringLiteral("Comment:"), this), -1, QRect(4, 65, 60, 9));
    commentLabel->setTextFormat(Qt::PlainText);
    m_comment = AddControl(TextBox(this), IDC_COMMENT, QRect(4, 75, 110, 48));
    m_comment->setReadOnly(true);
    AddOkCancelButtons();
}

bool CEnterTextDlg::OnInitDialog()
{
    CHandheldDialog::OnInitDialog();
    m_strValue.Empty();
    m_choices->clear();
    SetDropDownListHeight(*m_choices, kChoicesDropDownPixels);
    if (m_strPickerName.IsEmpty()) {
        m_strLabel = L"Replace ^ with:";
        m_choices->hide();
    } else {
        m_strLabel.Format(L"Replace ^%s^ with:", m_strPickerName.GetString());
        FillSuggestionCombo(*m_choices, m_strPickerName);
        m_choices->show();
    }
    // Set before DoModal runs FitSize again, which widens the dialog for a long picker name.
    m_label->setText(m_strLabel.ToQString());
    m_value->setPlainText(StoredToEditorText(m_strValue));
    m_comment->setPlainText(StoredToEditorText(m_strComment));
    return true;
}

void CEnterTextDlg::OnSelchangeChoiceCombo(int index)
{
    if (index < 0)
        return;
    // Reads the box afresh so that typing since the last pick is kept: "red" in the box and a
    // picked "blue" give "red, blue", while an empty box gives just "blue".
    m_strValue = EditorToStoredText(m_value->toPlainText());
    if (!m_strValue.IsEmpty())
        m_strValue += L", ";
    m_strValue += SuggestionText(*m_choices, index);
    m_value->setPlainText(StoredToEditorText(m_strValue));
}

bool CEnterTextDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_value && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            key->modifiers().testFlag(Qt::ControlModifier)) {
            OnCommand(IDOK);
            return true;
        }
    }
    return CHandheldDialog::eventFilter(watched, event);
}

void CEnterTextDlg::OnOK()
{
    m_strValue = EditorToStoredText(m_value->toPlainText());
    CHandheldDialog::OnOK();
}
