#include "common/ui/ProgressDlg.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "common/ui/AppWindow.h"
#include "platform/ui/DialogUnits.h"

namespace {

CString CaptionText(UINT captionId)
{
    return captionId == CProgressDlg::IDS_PROGRESS_CAPTION ? CString(L"Updating Structure...") : CString();
}

bool IsEnterKey(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// The bar takes its bounds as 16-bit values.
int BarBound(int bound)
{
    return static_cast<WORD>(bound);
}

template <typename Control>
Control* Named(Control* control, int id)
{
    control->setObjectName(QString::number(id));
    return control;
}

}  // namespace

CProgressDlg::CProgressDlg(UINT captionId)
    : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_nCaptionID(captionId == 0 ? IDS_PROGRESS_CAPTION : captionId)
{
    setObjectName(QString::number(IDD));
    setModal(false);
    BuildControls();
    m_nextFrame.setSingleShot(true);
    connect(&m_nextFrame, &QTimer::timeout, this, [this] {
        if (m_bFrameHeld)
            Redraw();
    });
}

CProgressDlg::~CProgressDlg()
{
    if (m_bCreated)
        DestroyWindow();
}

void CProgressDlg::BuildControls()
{
    m_status = Named(new QLabel(this), IDC_STATUS);
    m_status->setTextFormat(Qt::PlainText);
    m_status->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    PlaceInDialogUnits(*m_status, QRect(0, 7, 154, 8));
    // A line of the font whole, however the dialog units round.
    m_status->setGeometry(
        m_status->geometry().adjusted(0, 0, 0, std::max(0, m_status->fontMetrics().height() + 2 - m_status->height())));

    // Kept from the template; nothing shows it.
    m_percent = Named(new QLabel(QStringLiteral(" 0 %"), this), IDC_PERCENT);
    m_percent->setTextFormat(Qt::PlainText);
    m_percent->setEnabled(false);
    m_percent->hide();
    PlaceInDialogUnits(*m_percent, QRect(71, 23, 18, 8));

    m_Progress = Named(new QProgressBar(this), IDC_PROGDLG_PROGRESS);
    m_Progress->setTextVisible(false);
    PlaceInDialogUnits(*m_Progress, QRect(0, 34, 154, 13));

    m_cancel = Named(new QPushButton(QStringLiteral("Cancel"), this), IDC_CANCEL);
    m_cancel->setDefault(true);
    m_cancel->installEventFilter(this);
    m_cancel->hide();  // until the operation polls it
    PlaceInDialogUnits(*m_cancel, QRect(45, 58, 50, 14));
    connect(m_cancel, &QPushButton::clicked, this, [this] { OnCancel(); });

    const DialogBaseUnits base = DialogBaseUnitsOf(font());
    setFixedSize(DialogXToPixels(154, base), DialogYToPixels(79, base));
}

bool CProgressDlg::Create(QWidget* parent)
{
    QWidget* owner = parent ? parent->window() : GetAppMainWindow();
    if (owner)
        owner = owner->window();
    m_pParentWnd = owner;
    if (owner && owner->isEnabled()) {
        owner->setEnabled(false);
        m_bParentDisabled = true;
    }

    // Not a child of the owner: a disabled parent would disable this window
    // too. The transient parent keeps it above the owner all the same.
    OnInitDialog();
    winId();
    if (owner && owner->windowHandle() && windowHandle())
        windowHandle()->setTransientParent(owner->windowHandle());
    const QRect area =
        owner ? owner->frameGeometry() : (screen() ? screen()->availableGeometry() : QRect(QPoint(0, 0), size()));
    move(area.center() - rect().center());
    show();
    activateWindow();
    m_bCreated = true;
    return true;
}

bool CProgressDlg::OnInitDialog()
{
    m_nPos = m_nLower;
    ShowPosition();
    setWindowTitle(CaptionText(m_nCaptionID).ToQString());
    return true;
}

bool CProgressDlg::DestroyWindow()
{
    if (m_bParentDisabled && m_pParentWnd)
        m_pParentWnd->setEnabled(true);
    m_bParentDisabled = false;
    const bool existed = m_bCreated;
    hide();
    m_bCreated = false;
    return existed;
}

void CProgressDlg::SetRange(int lower, int upper)
{
    m_nLower = lower;
    m_nUpper = upper;
    ShowPosition();
}

void CProgressDlg::SetStep(int step)
{
    m_nStep = step;
}

int CProgressDlg::SetPos(int position)
{
    PumpMessages();
    const int previous = m_nPos;
    m_nPos = position;
    ShowPosition();
    return previous;
}

int CProgressDlg::StepIt()
{
    PumpMessages();
    const int previous = m_nPos;
    m_nPos += m_nStep;
    ShowPosition();
    return previous;
}

// The position stays inside the bar's range, as the handheld's bar keeps it.
void CProgressDlg::ShowPosition()
{
    const FrameHold hold(*this);
    const int lower = BarBound(m_nLower);
    const int upper = std::max(BarBound(m_nUpper), lower);
    m_nPos = std::clamp(m_nPos, lower, upper);
    // An empty range would make Qt's bar a busy indicator; show it empty.
    m_Progress->setRange(lower, upper == lower ? lower + 1 : upper);
    m_Progress->setValue(m_nPos);
}

void CProgressDlg::SetStatus(const CString& text)
{
    const FrameHold hold(*this);
    QString shown = text.ToQString();
    while (shown.endsWith(u'\n') || shown.endsWith(u'\r'))
        shown.chop(1);
    m_status->setText(shown);
}

void CProgressDlg::SetWindowText(const CString& caption)
{
    setWindowTitle(caption.ToQString());
}

bool CProgressDlg::CheckCancelButton()
{
    if (m_cancel->isHidden())
        m_cancel->show();
    if (PumpDue())
        PumpMessages();
    const bool cancelled = m_bCancel;
    m_bCancel = false;
    return cancelled;
}

void CProgressDlg::PumpMessages()
{
    if (m_bFrameHeld)
        Redraw();
    const FrameHold hold(*this);
    m_lastPump.start();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool CProgressDlg::PumpDue() const
{
    return !m_lastPump.isValid() || m_lastPump.elapsed() >= FRAME_MS;
}

void CProgressDlg::Redraw()
{
    if (!FrameDue()) {
        HoldFrame();
        return;
    }
    QEvent request(QEvent::UpdateRequest);  // paints what changed since the last frame
    event(&request);
}

void CProgressDlg::HoldFrame()
{
    m_bFrameHeld = true;
    if (!m_nextFrame.isActive())
        m_nextFrame.start(static_cast<int>(std::max<qint64>(FRAME_MS - m_lastFrame.elapsed(), 0)));
}

bool CProgressDlg::FrameDue() const
{
    return !m_lastFrame.isValid() || m_lastFrame.elapsed() >= FRAME_MS;
}

// A paint asked for while the operation changes or pumps the window (the bar
// paints itself at once on a new position) waits for the next frame; the
// window's other paints (shown, uncovered, during a message box) never wait.
bool CProgressDlg::event(QEvent* event)
{
    if (event->type() == QEvent::UpdateRequest) {
        if (m_nHolds > 0 && !FrameDue()) {
            HoldFrame();
            return true;
        }
        m_bFrameHeld = false;
        m_lastFrame.start();
    }
    return QDialog::event(event);
}

void CProgressDlg::OnCancel()
{
    m_bCancel = true;
}

void CProgressDlg::OnOK()
{
}

void CProgressDlg::accept()
{
    OnOK();
}

void CProgressDlg::reject()
{
    OnCancel();
}

void CProgressDlg::closeEvent(QCloseEvent* event)
{
    event->ignore();
    OnCancel();
}

void CProgressDlg::keyPressEvent(QKeyEvent* event)
{
    if (IsEnterKey(event)) {
        OnOK();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Enter on the focused Cancel button would press it; it does nothing here.
bool CProgressDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_cancel && IsEnterKey(event)) {
        OnOK();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
