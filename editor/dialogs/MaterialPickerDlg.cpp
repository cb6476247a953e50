/*
 * Builds a free text from typed words and picker suggestions. OnInitDialog moves the members into
 * the controls and fills the combo, choosing suggestions extends the text, and OnOK moves the
 * controls back into the members.
 */
#include "editor/dialogs/MaterialPickerDlg.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "common/ui/SuggestionCombo.h"

namespace {

const CHandheldDialog::Template kTemplate{
    CMaterialPickerDlg::IDD, L"Material Picker", QSize(121, 84), "Arial", 12, true};
const CPromptDialog::Layout kLayout{QRect(7, 7, 105, 27), QRect(7, 38, 92, 26), CMaterialPickerDlg::kMaxTextLength,
                                    QRect(7, 68, 88, 12)};

}  // namespace

CMaterialPickerDlg::CMaterialPickerDlg(QWidget* parent) : CPromptDialog(kTemplate, kLayout, parent)
{
    // Cancel beside OK below the suggestions, as on the other dialogs.
    AddOkCancelButtons(IDC_CANCEL_BUTTON);
}

void CMaterialPickerDlg::SetPrompt(const CString& prompt, const CString& caption)
{
    m_strPrompt = prompt;
    m_strCaption = caption;
}

bool CMaterialPickerDlg::OnInitDialog()
{
    DoDataExchange(false);
    CHandheldDialog::OnInitDialog();
    FillChoices(m_strPickerName);
    // The name decides, not the number of choices: a named picker without choices still shows its
    // combo.
    m_choices->setVisible(!m_strPickerName.IsEmpty());
    return true;
}

void CMaterialPickerDlg::OnOK()
{
    DoDataExchange(true);
    CHandheldDialog::OnOK();
}

void CMaterialPickerDlg::OnSelchangeChoiceCombo(int index)
{
    if (index < 0)
        return;
    // With "Oak" in the field, choosing "Pine" gives "Oak, Pine"; an empty field gets "Pine"
    // alone.
    CString text = CString::FromQString(m_text->text());
    if (!text.IsEmpty())
        text += L", ";
    text += SuggestionText(*m_choices, index);
    m_text->setText(text.ToQString());
    // Read back from the control because it cuts at kMaxTextLength: 47 characters plus ", Pine"
    // keep just ", P".
    m_strText = CString::FromQString(m_text->text());
}

void CMaterialPickerDlg::DoDataExchange(bool bSaveAndValidate)
{
    if (bSaveAndValidate) {
        m_strText = CString::FromQString(m_text->text());
        m_strPrompt = CString::FromQString(m_prompt->text());
    } else {
        m_text->setText(m_strText.Left(kMaxTextLength).ToQString());
        m_prompt->setText(m_strPrompt.ToQString());
    }
}
