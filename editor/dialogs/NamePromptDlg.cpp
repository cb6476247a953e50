#include "editor/dialogs/NamePromptDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "common/ui/ComboDropDown.h"
#include "common/ui/SuggestionCombo.h"
#include "common/ui/Messages.h"

namespace {

const CHandheldDialog::Template kTemplate{CNamePromptDlg::IDD, L"Duplicate Category", QSize(110, 109), "Arial", 12, true};

// The whole drop-down, edit part included, as the handheld sized it.
constexpr int kDropDownPixels = 150;

}  // namespace

CNamePromptDlg::CNamePromptDlg(QWidget* parent) : CHandheldDialog(kTemplate, parent)
{
    m_prompt = AddControl(new QLabel(QStringLiteral("Enter the name for the new duplicated category:"), this),
                          IDC_PROMPT, QRect(3, 7, 105, 28));
    m_prompt->setTextFormat(Qt::PlainText);
    m_prompt->setWordWrap(true);
    m_prompt->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_name = AddControl(new QLineEdit(this), IDC_NAME, QRect(3, 41, 102, 23));
    m_name->setMaxLength(kMaxNameLength);

    m_choices = AddControl(new QComboBox(this), IDC_CHOICE_COMBO, QRect(3, 70, 87, 12));
    m_choices->setEditable(true);
    m_choices->setInsertPolicy(QComboBox::NoInsert);
    connect(m_choices, &QComboBox::activated, this, &CNamePromptDlg::OnSelchangeChoiceCombo);

    // Part of the template but never shown, so the flag keeps its FALSE.
    m_withData = AddControl(new QCheckBox(QStringLiteral("Duplicate with data?"), this), IDC_WITH_DATA,
                            QRect(7, 84, 85, 10));
    m_withData->hide();

    auto* howMany = AddControl(new QLabel(QStringLiteral("How Many :"), this), IDC_HOW_MANY_LABEL, QRect(2, 99, 39, 8));
    howMany->setTextFormat(Qt::PlainText);
    m_count = AddControl(new QLineEdit(this), IDC_COUNT, QRect(42, 97, 15, 12));

    AddCommandButton(IDC_CANCEL_BUTTON, QStringLiteral("Cancel"), QRect(72, 100, 30, 9));
    AddOkButton();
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
    m_choices->clear();
    SetDropDownListHeight(*m_choices, kDropDownPixels - m_choices->height());
    const bool hasChoices = !m_strPickerName.IsEmpty() && FillSuggestionCombo(*m_choices, m_strPickerName) > 0;
    if (!hasChoices) {
        m_choices->clear();
        m_choices->hide();
    } else {
        m_choices->show();
    }
    return true;
}

void CNamePromptDlg::OnOK()
{
    if (DoDataExchange(true)) CHandheldDialog::OnOK();
}

void CNamePromptDlg::OnSelchangeChoiceCombo(int index)
{
    if (index < 0) return;
    m_name->setText(SuggestionText(*m_choices, index).ToQString());
    m_strName = CString::FromQString(m_name->text());
}

bool CNamePromptDlg::DoDataExchange(bool bSaveAndValidate)
{
    if (!bSaveAndValidate) {
        m_name->setText(m_strName.Left(kMaxNameLength).ToQString());
        m_prompt->setText(m_strPrompt.ToQString());
        m_count->setText(QString::number(m_nCount));
        m_withData->setChecked(m_bWithData != FALSE);
        return true;
    }
    bool isInteger = false;
    const int count = m_count->text().trimmed().toInt(&isInteger);
    if (!isInteger) {
        Alert(L"Please enter an integer.");
        m_count->setFocus();
        m_count->selectAll();
        return false;
    }
    m_strName = CString::FromQString(m_name->text());
    m_strPrompt = CString::FromQString(m_prompt->text());
    m_nCount = count;
    m_bWithData = m_withData->isChecked() ? TRUE : FALSE;
    return true;
}
