/*
 * Asks for one line of text under a prompt. The caller passes the texts through SetTexts before
 * the dialog opens; OnInitDialog copies them into the controls, and OnOK copies the edited line
 * back to m_strValue before the base class handles OK. Without OK, m_strValue keeps the text it
 * was given.
 */
#include "editor/dialogs/EditPickerChoiceDlg.h"

#include <QLabel>
#include <QLineEdit>

namespace {

const CHandheldDialog::Template kTemplate{
    CEditPickerChoiceDlg::IDD, L"Edit Picker Choice", QSize(80, 80), "Arial", 14, true};

}  // namespace

CEditPickerChoiceDlg::CEditPickerChoiceDlg(QWidget* parent) : CHandheldDialog(kTemplate, parent), m_strPrompt(L"prompt")
{
    m_prompt = AddControl(new QLabel(this), IDC_PROMPT, QRect(3, 7, 75, 16));
    // Plain text keeps Qt from reading a prompt that contains markup characters as rich text.
    m_prompt->setTextFormat(Qt::PlainText);
    m_prompt->setWordWrap(true);
    m_prompt->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_value = AddControl(new QLineEdit(this), IDC_VALUE, QRect(0, 25, 80, 41));
    AddOkButton();
}

void CEditPickerChoiceDlg::SetTexts(const CString& caption, const CString& prompt, const CString& value)
{
    m_strCaption = caption;
    m_strPrompt = prompt;
    m_strValue = value;
}

void CEditPickerChoiceDlg::SetTexts(const CString& caption, const CString& prompt)
{
    SetTexts(caption, prompt, CString());
}

bool CEditPickerChoiceDlg::OnInitDialog()
{
    m_prompt->setText(m_strPrompt.ToQString());
    m_value->setText(m_strValue.ToQString());
    return CHandheldDialog::OnInitDialog();
}

void CEditPickerChoiceDlg::OnOK()
{
    m_strValue = CString::FromQString(m_value->text());
    CHandheldDialog::OnOK();
}
