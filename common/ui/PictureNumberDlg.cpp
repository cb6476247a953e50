/*
 * Lets the user confirm, step or reset a number that lives in m_nNumber and is mirrored in an edit
 * field. The caller sets the number before the dialog runs, as initialisation copies it into the
 * field. The buttons change the number and rewrite the field; leaving the field goes the other
 * way, reading the text back and showing the corrected result.
 */
#include "common/ui/PictureNumberDlg.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/Conversions.h"
#include "common/ui/Messages.h"
#include "platform/ui/MessageBox.h"

namespace {

const CHandheldDialog::Template kTemplate{CPictureNumberDlg::IDD, L"Dialog", QSize(137, 90), "System", 8, true};

}  // namespace

CPictureNumberDlg::CPictureNumberDlg(QWidget* parent) : CHandheldDialog(kTemplate, parent)
{
    auto* label = AddControl(new QLabel(QStringLiteral("Next Picture Number:"), this), -1, QRect(7, 10, 72, 8));
    label->setTextFormat(Qt::PlainText);
    m_number = AddControl(new QLineEdit(this), IDC_NUMBER, QRect(83, 9, 31, 14));
    // Routes the field's focus loss through eventFilter, which is where typed text reaches
    // m_nNumber.
    m_number->installEventFilter(this);
    AddCommandButton(IDC_PLUS, QStringLiteral("+"), QRect(119, 7, 11, 9));
    AddCommandButton(IDC_MINUS, QStringLiteral("-"), QRect(119, 16, 11, 9));
    AddCommandButton(IDC_RESET_COUNTER, QStringLiteral("Reset Counter"), QRect(7, 69, 55, 14));
    AddCommandButton(IDOK, QStringLiteral("OK"), QRect(81, 69, 22, 14))->setDefault(true);
    AddCommandButton(IDCANCEL, QStringLiteral("Cancel"), QRect(105, 69, 26, 14));
}

bool CPictureNumberDlg::OnInitDialog()
{
    CHandheldDialog::OnInitDialog();
    ShowNumber();
    return true;
}

void CPictureNumberDlg::ShowNumber()
{
    m_number->setText(QString::number(m_nNumber));
}

bool CPictureNumberDlg::OnDialogCommand(int id)
{
    switch (id) {
    case IDC_PLUS:
        OnPlus();
        return true;
    case IDC_MINUS:
        OnMinus();
        return true;
    case IDC_RESET_COUNTER:
        OnResetCounter();
        return true;
    default:
        return false;
    }
}

void CPictureNumberDlg::OnResetCounter()
{
    m_nNumber = 1;
    ShowNumber();
}

void CPictureNumberDlg::OnPlus()
{
    ++m_nNumber;
    ShowNumber();
}

void CPictureNumberDlg::OnMinus()
{
    // At 1 the number stays put, yet the field is still rewritten.
    if (m_nNumber > 1)
        --m_nNumber;
    ShowNumber();
}

void CPictureNumberDlg::OnKillfocusNumber()
{
    bool isNumber = false;
    const uint number = m_number->text().trimmed().toUInt(&isNumber);
    // The upper bound keeps the cast within int. "12" gives 12, while "abc", "0", "-5" and
    // "3000000000" all become 1.
    m_nNumber = isNumber && number >= 1 && number <= 0x7FFFFFFF ? static_cast<int>(number) : 1;
    ShowNumber();
}

void CPictureNumberDlg::OnOK()
{
    bool isInteger = false;
    // Reads the field itself, since Enter can trigger the default button without the field losing
    // focus first.
    const int number = m_number->text().trimmed().toInt(&isInteger);
    if (!isInteger) {
        Alert(L"Please enter an integer.");
        m_number->setFocus();
        m_number->selectAll();
        return;
    }
    m_nNumber = number;
    CHandheldDialog::OnOK();
}

bool CPictureNumberDlg::eventFilter(QObject* watched, QEvent* event)
{
    // The event is passed on afterwards, not consumed here.
    if (watched == m_number && event->type() == QEvent::FocusOut)
        OnKillfocusNumber();
    return CHandheldDialog::eventFilter(watched, event);
}
