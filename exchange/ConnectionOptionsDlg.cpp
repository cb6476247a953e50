/*
 * Edits the login and server address used by the sync session. The edits are filled from
 * LoadSyncSettings, and OK reads them into a new SyncSettings that is stored once the checks have
 * passed. Each check reports its own failure through Refuse, so OnOK has nothing to say and simply
 * returns. The dialog closes when storing succeeded.
 */
#include "exchange/ConnectionOptionsDlg.h"

#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>

#include "common/ui/Messages.h"
#include "exchange/SyncSettings.h"

namespace {

const CHandheldDialog::Template kTemplate{
    CConnectionOptionsDlg::IDD, L"Connection Options", QSize(97, 88), "Times New Roman", 12, true};

// The message comes first, since its box takes the focus. Selecting the whole text lets the next
// key typed replace the refused value.
void Refuse(QLineEdit& edit, const CString& rule)
{
    Alert(rule);
    edit.setFocus();
    edit.selectAll();
}

}  // namespace

CConnectionOptionsDlg::CConnectionOptionsDlg(QWidget* parent) : CHandheldDialog(kTemplate, parent)
{
    AddControl(new QGroupBox(QStringLiteral("Login"), this), -1, QRect(2, 1, 93, 41));
    AddLabel(QStringLiteral("User Name:"), -1, QRect(6, 11, 38, 9));
    m_userName = AddControl(new QLineEdit(this), IDC_USER_NAME, QRect(45, 10, 46, 12));
    AddLabel(QStringLiteral("Password:"), -1, QRect(6, 26, 38, 9));
    m_password = AddControl(new QLineEdit(this), IDC_PASSWORD, QRect(45, 25, 46, 12));
    m_password->setEchoMode(QLineEdit::Password);
    // The limit also applies to setText in OnInitDialog: a stored value of 20 characters would
    // show its first 16.
    m_password->setMaxLength(kMaxPassword);

    AddControl(new QGroupBox(QStringLiteral("Server Address"), this), -1, QRect(2, 44, 93, 42));
    AddLabel(QStringLiteral("IP Address:"), -1, QRect(6, 55, 38, 9));
    m_address = AddControl(new QLineEdit(this), IDC_IP_ADDRESS, QRect(45, 54, 46, 12));
    m_address->setMaxLength(kMaxAddress);
    AddLabel(QStringLiteral("Port:"), -1, QRect(6, 70, 38, 9));
    m_port = AddControl(new QLineEdit(this), IDC_PORT, QRect(45, 69, 30, 12));
    // Wider than the range accepted on OK: 20000 can be typed, and CheckPort then refuses it with
    // the rule. The edit owns the validator and deletes it.
    m_port->setValidator(new QIntValidator(0, 99999, m_port));  // digits only, as a number edit
    AddOkButton();
}

bool CConnectionOptionsDlg::OnInitDialog()
{
    CHandheldDialog::OnInitDialog();
    const SyncSettings settings = LoadSyncSettings();
    m_userName->setText(settings.userName.ToQString());
    m_password->setText(settings.password.ToQString());
    m_address->setText(settings.address.ToQString());
    m_port->setText(QString::number(settings.port));
    return true;
}

bool CConnectionOptionsDlg::CheckLength(QLineEdit& edit, int maxChars)
{
    // The limit itself is allowed: 16 characters pass for the password, 17 do not.
    if (edit.text().size() <= maxChars)
        return true;
    CString rule;
    rule.Format(L"Enter no more than %d characters.", maxChars);
    Refuse(edit, rule);
    return false;
}

bool CConnectionOptionsDlg::CheckPort(int& port)
{
    bool isNumber = false;
    // Text that is no number, an empty edit included, leaves isNumber false and port 0, so port is
    // of use only when the result is true.
    port = m_port->text().trimmed().toInt(&isNumber);
    if (isNumber && port >= kMinPort && port <= kMaxPort)
        return true;
    CString rule;
    rule.Format(L"Please enter an integer between %d and %d.", kMinPort, kMaxPort);
    Refuse(*m_port, rule);
    return false;
}

void CConnectionOptionsDlg::OnOK()
{
    SyncSettings settings;
    // Stops at the first failure, so one message appears at a time, in the order password,
    // address, port.
    if (!CheckLength(*m_password, kMaxPassword) || !CheckLength(*m_address, kMaxAddress) || !CheckPort(settings.port))
        return;
    settings.userName = CString::FromQString(m_userName->text());
    settings.password = CString::FromQString(m_password->text());
    settings.address = CString::FromQString(m_address->text());
    // When storing fails the dialog stays open and keeps what was typed.
    if (StoreSyncSettings(settings))
        CHandheldDialog::OnOK();
}
