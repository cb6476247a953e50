/*
 * Asks for a name and, where m_bAsksCount is set, a number of copies. The caller sets the members
 * and SetPrompt first; DoDataExchange carries them to the controls when the dialog opens and back
 * on OK. The picker suggestions replace the name, unlike the material dialog, where they add to
 * it.
 */
#include "editor/dialogs/NamePromptDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "common/ui/Messages.h"
#include "common/ui/SuggestionCombo.h"

namespace {

const CHandheldDialog::Template kTemplate{
    CNamePromptDlg::IDD, L"Duplicate Category", QSize(110, 109), "Arial", 12, true};
const CPromptDialog::Layout kLayout{QRect(3, 7, 105, 28), QRect(3, 41, 102, 23), CNamePromptDlg::kMaxNameLength,
                                    QRect(3, 70, 87, 12)};

}  // namespace

CNamePromptDlg::CNamePromptDlg(QWidget* parent) : CPromptDialog(kTemplate, kLayout, parent)
{
    // Part of the template but never shown, so the flag keeps its FALSE.
    m_withData =
        AddControl(new QCheckBox(QStringLiteral("Duplicate with data?"), this), IDC_WITH_DATA, QRect(7, 84, 85, 10));
    m_withData->hide();

    m_howMany = AddControl(new QLabel(QStringLiteral("How Many :"), this), IDC_HOW_MANY_LABEL, QRect(2, 99, 39, 8));
    m_howMany->setTextFormat(Qt::PlainText);
    m_count = AddControl(new QLineEdit(this), IDC_COUNT, QRect(42, 97, 15, 12));

    // Cancel beside OK, in one line below the fields.
    AddOkCancelButtons(IDC_CANCEL_BUTTON);
}

void CNamePromptDlg::SetPrompt(const CString& prompt, const CString& caption)
{
    m_strPrompt = prompt;
    m_strCaption = caption;
    m_nCount = 1;
}

bool CNamePromptDlg::OnInitDialog()
{
    DoDataExchange(false);
    CHandheldDialog::OnInitDialog();
    // Only a picker's own choices make suggestions here.
    const bool hasChoices = FillChoices(m_strPickerName) > 0;
    // FillChoices returns the number of the picker's own choices, so the combo may hold inline
    // items even at 0; they are removed here.
    if (!hasChoices)
        m_choices->clear();
    m_choices->setVisible(hasChoices);
    m_howMany->setVisible(m_bAsksCount);
    m_count->setVisible(m_bAsksCount);
    return true;
}

void CNamePromptDlg::OnOK()
{
    // A refused count skips the base class, so the dialog stays open for another try.
    if (DoDataExchange(true))
        CHandheldDialog::OnOK();
}

void CNamePromptDlg::OnSelchangeChoiceCombo(int index)
{
    if (index < 0)
        return;
    m_text->setText(SuggestionText(*m_choices, index).ToQString());
    m_strName = CString::FromQString(m_text->text());
}

bool CNamePromptDlg::DoDataExchange(bool bSaveAndValidate)
{
    if (!bSaveAndValidate) {
        m_text->setText(m_strName.Left(kMaxNameLength).ToQString());
        m_prompt->setText(m_strPrompt.ToQString());
        m_count->setText(QString::number(m_nCount));
        m_withData->setChecked(m_bWithData != FALSE);
        return true;
    }
    // When no count is asked, this starts true and m_nCount passes through unchanged. Otherwise
    // toInt sets it: " 3 " gives 3, while an empty field or "2.5" is refused.
    bool isInteger = !m_bAsksCount;
    const int count = m_bAsksCount ? m_count->text().trimmed().toInt(&isInteger) : m_nCount;
    if (!isInteger) {
        Alert(L"Please enter an integer.");
        m_count->setFocus();
        m_count->selectAll();
        return false;
    }
    // The members are written after the count has been accepted, so a refused OK leaves all of
    // them as they were.
    m_strName = CString::FromQString(m_text->text());
    m_strPrompt = CString::FromQString(m_prompt->text());
    m_nCount = count;
    m_bWithData = m_withData->isChecked() ? TRUE : FALSE;
    return true;
}
