#include "editor/dialogs/MaterialPickerDlg.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "common/ui/ComboDropDown.h"
#include "common/ui/SuggestionCombo.h"

namespace {

const CHandheldDialog::Template kTemplate{CMaterialPickerDlg::IDD, L"Material Picker", QSize(121, 104), "Arial", 12, true};

// The whole drop-down, edit part included, as the handheld sized it.
constexpr int kDropDownPixels = 150;

}  // namespace

CMaterialPickerDlg::CMaterialPickerDlg(QWidget* parent) : CHandheldDialog(kTemplate, parent)
{
    m_prompt = AddControl(new QLabel(QStringLiteral("Enter the name for the new duplicated category:"), this),
                          IDC_PROMPT, QRect(7, 7, 105, 27));
    m_prompt->setTextFormat(Qt::PlainText);
    m_prompt->setWordWrap(true);
    m_prompt->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_text = AddControl(new QLineEdit(this), IDC_TEXT, QRect(7, 38, 92, 26));
    m_text->setMaxLength(kMaxTextLength);

    m_choices = AddControl(new QComboBox(this), IDC_CHOICE_COMBO, QRect(7, 68, 88, 12));
    m_choices->setEditable(true);
    m_choices->setInsertPolicy(QComboBox::NoInsert);
    connect(m_choices, &QComboBox::activated, this, &CMaterialPickerDlg::OnSelchangeChoiceCombo);

    AddCommandButton(IDC_CANCEL_BUTTON, QStringLiteral("Cancel"), QRect(65, 91, 36, 9));
    AddOkButton();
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
    m_choices->clear();
    SetDropDownListHeight(*m_choices, kDropDownPixels - m_choices->height());
    if (m_strPickerName.IsEmpty()) {
        m_choices->hide();
    } else {
        FillSuggestionCombo(*m_choices, m_strPickerName);
        m_choices->show();
    }
    return true;
}

void CMaterialPickerDlg::OnOK()
{
    DoDataExchange(true);
    CHandheldDialog::OnOK();
}

void CMaterialPickerDlg::OnSelchangeChoiceCombo(int index)
{
    if (index < 0) return;
    CString text = CString::FromQString(m_text->text());
    if (!text.IsEmpty()) text += L", ";
    text += SuggestionText(*m_choices, index);
    m_text->setText(text.ToQString());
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
