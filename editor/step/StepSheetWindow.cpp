/*
 * Hosts the tabs with OK and Cancel and waits in a local QEventLoop. The buttons do not close the
 * window: accept and reject call the owner's callbacks, and the wait ends when the owner calls
 * Finish. PlaceOver belongs before exec and RememberSize after it, since the latter compares the
 * final size with the one PlaceOver recorded.
 */
#include "editor/step/StepSheetWindow.h"

#include <QDialogButtonBox>
#include <algorithm>

#include <QEventLoop>
#include <QFontMetrics>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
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
    // Push buttons in a QDialog are auto-default, which makes one the default button merely by
    // having the focus.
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

namespace {

// A comment line of about this many characters fits the starting width.
constexpr int kCommentCharacters = 80;

// The size the user gave the sheet, for the rest of the run.
QSize g_userSize;

}  // namespace

QSize CStepSheetWindow::StartingSize(const QWidget* mainWindow) const
{
    // The comment box is the page's full width, less its frame and scroll bar.
    const int commentWidth = QFontMetrics(font()).averageCharWidth() * kCommentCharacters +
                             style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8;
    const int pageWidth = m_pTabs->currentWidget() ? m_pTabs->currentWidget()->minimumWidth() : 0;
    const QSize least = minimumSizeHint().expandedTo(sizeHint());
    // What the window needs around a page, plus the comment width: a least width of 420 with a
    // page of 400 leaves 20, and a commentWidth of 505 gives 525.
    QSize size(least.width() - pageWidth + commentWidth, mainWindow ? mainWindow->height() : least.height());
    if (const QScreen* screen = mainWindow ? mainWindow->screen() : QWidget::screen())
        size = size.boundedTo(screen->availableGeometry().size());
    // Applied last, so the pages' needs win over the screen's bounds.
    return size.expandedTo(least);
}

void CStepSheetWindow::PlaceOver(const QWidget* mainWindow)
{
    // Style and font must be in effect before the size hints are measured.
    ensurePolished();
    // A default QSize is invalid, meaning the user has set no size yet. A kept size is raised to
    // the minimum, as this sheet's pages may need more than the last one's.
    resize(g_userSize.isValid() ? g_userSize.expandedTo(minimumSizeHint()) : StartingSize(mainWindow));
    m_placedSize = size();
    if (!mainWindow)
        return;
    QRect frame(QPoint(), size());
    frame.moveCenter(mainWindow->geometry().center());
    if (const QScreen* screen = mainWindow->screen()) {
        const QRect room = screen->availableGeometry();
        // The max keeps the upper bound from falling below the lower, which std::clamp requires.
        // For a room from 0 to 799 and a frame 900 wide it is 0, so the left edge stays visible.
        frame.moveLeft(std::clamp(frame.left(), room.left(), std::max(room.left(), room.right() - frame.width())));
        frame.moveTop(std::clamp(frame.top(), room.top(), std::max(room.top(), room.bottom() - frame.height())));
    }
    move(frame.topLeft());
}

void CStepSheetWindow::RememberSize() const
{
    if (size() != m_placedSize)
        g_userSize = size();
}

void CStepSheetWindow::ForgetSize()
{
    g_userSize = QSize();
}

int CStepSheetWindow::exec()
{
    setResult(0);
    show();
    m_bShown = isVisible();
    // Finish may already have been called during show(), when there was no loop to quit; entering
    // one then would wait for nothing.
    if (m_bShown && !m_bFinished) {
        QEventLoop loop;
        m_pLoop = &loop;
        loop.exec();
        // The loop lives on this stack frame, so a later Finish must not find it.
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

// QDialog::accept is not called, since it would hide the window although the owner may refuse to
// finish.
void CStepSheetWindow::accept()
{
    m_onOk();
}

void CStepSheetWindow::reject()
{
    m_onCancel();
}
