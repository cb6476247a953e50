#include "common/ui/HandheldDialog.h"

#include <QLabel>
#include <QPushButton>

#include "common/ui/ControlNames.h"
#include "platform/ui/DialogRunner.h"
#include "platform/ui/DialogUnits.h"
#include "resources/CommandIds.h"  // also IDOK and IDCANCEL

namespace {

// Buttons with these ids close a dialog as cancel.
constexpr int kCancelButton1000 = 1000;
constexpr int kCancelButton1002 = 1002;

// The strip below the template that holds the OK button (dialog units).
constexpr int kOkStripHeight = 16;
constexpr QSize kOkButtonSize(40, 12);

// The least room between a control and the right or bottom edge where the
// template leaves none (dialog units).
constexpr int kEdgeMargin = 2;

}  // namespace

CHandheldDialog::CHandheldDialog(const Template& dialogTemplate, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_strCaption(dialogTemplate.caption),
      m_templateSize(dialogTemplate.size),
      m_bAcceptsDialogOk(dialogTemplate.acceptsDialogOk)
{
    setObjectName(QString::number(dialogTemplate.id));
    setFont(DialogFont());
    setWindowTitle(m_strCaption.ToQString());
    FitSize();
}

int CHandheldDialog::DoModal()
{
    OnInitDialog();
    return RunModalDialog(*this);
}

bool CHandheldDialog::OnCommand(int id)
{
    if (id == IDOK || (id == cmd::DialogOk && m_bAcceptsDialogOk)) {
        OnOK();
        return true;
    }
    if (id == IDCANCEL || id == kCancelButton1000 || id == kCancelButton1002) {
        OnCancel();
        return true;
    }
    return OnDialogCommand(id);
}

void CHandheldDialog::accept()
{
    OnOK();
}

void CHandheldDialog::reject()
{
    OnCancel();
}

QLabel* CHandheldDialog::AddLabel(const QString& text, int id, const QRect& dialogUnits)
{
    auto* label = AddControl(new QLabel(text, this), id, dialogUnits);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QPushButton* CHandheldDialog::AddCommandButton(int id, const QString& text, const QRect& dialogUnits)
{
    auto* button = AddControl(new QPushButton(text, this), id, dialogUnits);
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, id] { OnCommand(id); });
    return button;
}

void CHandheldDialog::AddOkButton()
{
    AddButtonStrip(0);
}

void CHandheldDialog::AddOkCancelButtons(int cancelId)
{
    AddButtonStrip(cancelId);
}

void CHandheldDialog::AddButtonStrip(int cancelId)
{
    if (m_bHasOkStrip) return;
    m_bHasOkStrip = true;
    const int width = m_templateSize.width();
    const int height = m_templateSize.height();
    const QRect okRect(width - kOkButtonSize.width() - 4, height + (kOkStripHeight - kOkButtonSize.height()) / 2,
                       kOkButtonSize.width(), kOkButtonSize.height());
    QPushButton* ok = AddCommandButton(IDOK, QStringLiteral("OK"), okRect);
    ok->setDefault(true);
    if (cancelId != 0)
        AddCommandButton(cancelId, QStringLiteral("Cancel"), okRect.translated(-kOkButtonSize.width() - 4, 0));
    FitSize();
}

void CHandheldDialog::FitSize()
{
    const DialogBaseUnits base = DialogBaseUnitsOf(font());
    const int templateHeight = m_templateSize.height() + (m_bHasOkStrip ? kOkStripHeight : 0);
    QSize size(DialogXToPixels(m_templateSize.width(), base), DialogYToPixels(templateHeight, base));
    // Controls the template puts at or past its edge keep a margin inside.
    const int marginX = DialogXToPixels(kEdgeMargin, base), marginY = DialogYToPixels(kEdgeMargin, base);
    for (const QWidget* control : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (control->isHidden() && control->testAttribute(Qt::WA_WState_ExplicitShowHide)) continue;  // hidden
        const QRect area = control->geometry();
        size = size.expandedTo(QSize(area.right() + 1 + marginX, area.bottom() + 1 + marginY));
    }
    setFixedSize(size);
}

bool CHandheldDialog::OnInitDialog()
{
    setWindowTitle(m_strCaption.ToQString());
    return true;
}

void CHandheldDialog::OnOK()
{
    EndDialog(IDOK);
}

void CHandheldDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

bool CHandheldDialog::OnDialogCommand(int)
{
    return false;
}

void CHandheldDialog::EndDialog(int result)
{
    QDialog::done(result == IDOK ? QDialog::Accepted : QDialog::Rejected);
}

void CHandheldDialog::PlaceControl(QWidget& control, int id, const QRect& dialogUnits)
{
    Named(&control, id);
    if (control.parentWidget() != this) control.setParent(this);
    PlaceInDialogUnits(control, dialogUnits);
    FitSize();
}
