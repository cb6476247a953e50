/*
 * Builds a modal dialog from template data and keeps its size in step with its contents. The
 * constructor sets the font first, since dialog units become pixels by it; derived constructors
 * then add controls, and PlaceControl records each one's pixel rectangle. FitSize lays them out
 * from those records after each addition and again in DoModal, once OnInitDialog has set the
 * texts. Button clicks, Enter, Escape and the close button lead to virtual methods, of which OnOK
 * and OnCancel close through EndDialog.
 */
#include "common/ui/HandheldDialog.h"

#include <algorithm>

#include <QApplication>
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
// A control whose right edge is this close to the template's right edge
// reaches that side (dialog units).
constexpr int kRightSideReach = 6;

// The title bar's icon, its buttons and the room around the caption (pixels).
constexpr int kCaptionChrome = 110;

// Children of a dialog not yet shown count as hidden in Qt, so only a hide() asked for explicitly
// leaves a control out of the size.
bool IsShown(const QWidget& control)
{
    return !(control.isHidden() && control.testAttribute(Qt::WA_WState_ExplicitShowHide));
}

}  // namespace

CHandheldDialog::CHandheldDialog(const Template& dialogTemplate, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_strCaption(dialogTemplate.caption), m_templateSize(dialogTemplate.size),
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
    FitSize();  // for the caption and texts just set
    return RunModalDialog(*this);
}

// The closing ids are tested first, so a derived OnDialogCommand never receives them from here.
// cmd::DialogOk does go on to it where the template does not accept that command.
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

// Does not call QDialog::accept, so a derived OnOK that returns without EndDialog keeps the dialog
// open.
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
    // Buttons in a QDialog are auto-default at first, and Enter would press the focused one
    // instead of the default OK.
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
    if (m_bHasOkStrip)
        return;
    // Set before the buttons are added, because each addition runs FitSize, which counts the
    // strip's height only with this flag.
    m_bHasOkStrip = true;
    const int width = m_templateSize.width();
    const int height = m_templateSize.height();
    // For a template of 118 by 126 units OK lands at x 118 - 40 - 4 = 74 and y 126 + 2 = 128, and
    // Cancel 44 units to its left at x 30.
    const QRect okRect(width - kOkButtonSize.width() - 4, height + (kOkStripHeight - kOkButtonSize.height()) / 2,
                       kOkButtonSize.width(), kOkButtonSize.height());
    QPushButton* ok = AddCommandButton(IDOK, QStringLiteral("OK"), okRect);
    ok->setDefault(true);
    if (cancelId != 0)
        AddCommandButton(cancelId, QStringLiteral("Cancel"), okRect.translated(-kOkButtonSize.width() - 4, 0));
    FitSize();
}

int CHandheldDialog::CaptionWidth(const QString& caption)
{
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    return QFontMetrics(titleFont).horizontalAdvance(caption) + kCaptionChrome;
}

int CHandheldDialog::LabelWidth(const QLabel& label, const QRect& rect)
{
    const int line = label.fontMetrics().horizontalAdvance(label.text()) + 2 * label.margin() + 2;
    if (!label.wordWrap())
        return line;
    // Widens in steps of 4 pixels until the wrapped text is no taller than the rectangle, or the
    // single-line width is reached. The result can be less than the rectangle's width, so FitSize
    // uses it only where it is larger.
    int width = rect.width();
    while (width < line && label.heightForWidth(width) > rect.height())
        width += 4;
    return std::min(width, line);
}

// Starts from the recorded template rectangles, never from the current geometry, so repeated calls
// do not add up their growth.
void CHandheldDialog::FitSize()
{
    const DialogBaseUnits base = DialogBaseUnitsOf(font());
    const int templateWidth = DialogXToPixels(m_templateSize.width(), base);
    const int templateHeight = DialogYToPixels(m_templateSize.height() + (m_bHasOkStrip ? kOkStripHeight : 0), base);
    const int marginX = DialogXToPixels(kEdgeMargin, base), marginY = DialogYToPixels(kEdgeMargin, base);
    const int rightSide = templateWidth - DialogXToPixels(kRightSideReach, base);
    const auto reachesRight = [rightSide](const QRect& rect) { return rect.right() + 1 >= rightSide; };

    // Room for every control, then for the caption and every label's text; a
    // label at the right side gets its room from the dialog's growth.
    int placedWidth = templateWidth;
    for (const Placed& placed : m_placed)
        if (placed.control && IsShown(*placed.control))
            placedWidth = std::max(placedWidth, placed.rect.right() + 1 + marginX);
    int width = std::max(placedWidth, CaptionWidth(windowTitle()));
    for (const Placed& placed : m_placed) {
        const auto* label = qobject_cast<const QLabel*>(placed.control.data());
        if (!label || !IsShown(*label))
            continue;
        // With placedWidth 240, a label at the right side lacking 30 pixels needs a width of 270,
        // as it stretches with the dialog. One whose edge is at 80 needs only 110 plus the margin,
        // so 240 is enough.
        const int lacking = LabelWidth(*label, placed.rect) - placed.rect.width();
        if (lacking > 0)
            width = std::max(width, reachesRight(placed.rect) ? placedWidth + lacking
                                                              : placed.rect.right() + 1 + lacking + marginX);
    }
    const int extra = width - placedWidth;
    int height = templateHeight;
    for (const Placed& placed : m_placed) {
        if (!placed.control)
            continue;
        QRect rect = placed.rect;
        const auto* label = qobject_cast<const QLabel*>(placed.control.data());
        if (extra > 0 && reachesRight(rect)) {
            if (qobject_cast<const QPushButton*>(placed.control.data()))
                rect.translate(extra, 0);
            else
                rect.setRight(rect.right() + extra);
        } else if (label) {
            rect.setWidth(std::max(rect.width(), LabelWidth(*label, rect)));
        }
        placed.control->setGeometry(rect);
        if (IsShown(*placed.control))
            height = std::max(height, rect.bottom() + 1 + marginY);
    }
    setFixedSize(width, height);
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

// QDialog::done is called directly, since accept() and reject() are overridden here and would lead
// back to OnOK and OnCancel.
void CHandheldDialog::EndDialog(int result)
{
    QDialog::done(result == IDOK ? QDialog::Accepted : QDialog::Rejected);
}

void CHandheldDialog::PlaceControl(QWidget& control, int id, const QRect& dialogUnits)
{
    Named(&control, id);
    // setParent moves a widget to 0, 0 of its new parent, so it must come before the placing.
    if (control.parentWidget() != this)
        control.setParent(this);
    PlaceInDialogUnits(control, dialogUnits);
    // The rectangle is recorded before FitSize can stretch or move the control.
    m_placed.push_back({&control, control.geometry()});
    FitSize();
}
