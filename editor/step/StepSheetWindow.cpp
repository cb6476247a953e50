#include "editor/step/StepSheetWindow.h"

#include <QDialogButtonBox>
#include <QEventLoop>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/ui/DialogUnits.h"
#include "platform/ui/MessageBox.h"

CStepSheetWindow::CStepSheetWindow(std::function<void()> onOk, std::function<void()> onCancel)
    : QDialog(nullptr), m_onOk(std::move(onOk)), m_onCancel(std::move(onCancel))
{
    setFont(DialogFont());
    setWindowTitle(QStringLiteral("Step Properties"));
    m_pTabs = new QTabWidget(this);
    m_pTabs->setObjectName(QString::number(IDC_TABS));
    m_pTabs->setUsesScrollButtons(false);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QString::number(IDOK));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QString::number(IDCANCEL));
    for (QAbstractButton* button : buttons->buttons())
        if (auto* push = qobject_cast<QPushButton*>(button))
            push->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::accepted, this, &CStepSheetWindow::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CStepSheetWindow::reject);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_pTabs, 1);
    layout->addWidget(buttons);
}

int CStepSheetWindow::exec()
{
    setResult(0);
    show();
    m_bShown = isVisible();
    if (m_bShown && !m_bFinished) {
        QEventLoop loop;
        m_pLoop = &loop;
        loop.exec();
        m_pLoop = nullptr;
    }
    hide();
    return result();
}

void CStepSheetWindow::Finish(int result)
{
    m_bFinished = true;
    setResult(result);
    if (m_pLoop)
        m_pLoop->quit();
}

void CStepSheetWindow::accept()
{
    m_onOk();
}

void CStepSheetWindow::reject()
{
    m_onCancel();
}
