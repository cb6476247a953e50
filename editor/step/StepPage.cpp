/*
 * Gives the sheet's pages their common frame: it places controls, refits them when the page is
 * resized, and passes rating, step moves, OK and cancel on to the sheet. The working rating and
 * the current row belong to the sheet, so pages agree on them; m_nRow is a copy refreshed on
 * activation and after a move. A page gets the rating combo and step buttons only by calling
 * AddRatingAndStepButtons, hence the null checks before their use.
 */
#include "editor/step/StepPage.h"

#include <algorithm>

#include <QComboBox>
#include <QPushButton>
#include <QResizeEvent>

#include "common/ui/ComboDropDown.h"
#include "editor/lists/StepListCtrl.h"
#include "editor/step/StepPropertySheet.h"
#include "platform/ui/DialogUnits.h"

namespace {

// The page's template size in dialog units.
constexpr int kPageWidthUnits = 153;
constexpr int kPageHeightUnits = 132;
// The rating list drops this much below the combo.
constexpr int kRatingDropDownExtra = 200;

}  // namespace

CStepPage::CStepPage(CStepPropertySheet& sheet, int dialogId, const wchar_t* tabText)
    : m_sheet(sheet), m_strTabText(tabText)
{
    setObjectName(QString::number(dialogId));
    // Set before the base units are taken, since these are computed from the page's font.
    setFont(DialogFont());
    const DialogBaseUnits base = DialogBaseUnitsOf(font());
    m_templateSize = QSize(DialogXToPixels(kPageWidthUnits, base), DialogYToPixels(kPageHeightUnits, base));
    setMinimumSize(m_templateSize);
}

void CStepPage::PlaceControl(QWidget& control, int id, const QRect& dialogUnits, int follow)
{
    control.setParent(this);
    control.setObjectName(QString::number(id));
    PlaceInDialogUnits(control, dialogUnits);
    // Recorded after placing, in pixels. resizeEvent starts from this rectangle each time, so
    // repeated resizing does not add up.
    m_placed.push_back({&control, control.geometry(), follow});
}

void CStepPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Never negative: a page smaller than its template leaves the controls at their template
    // places. With 40 pixels more width, a GrowsWide control is 40 wider and a MovesRight one sits
    // 40 further right.
    const int addedWidth = std::max(0, width() - m_templateSize.width());
    const int addedHeight = std::max(0, height() - m_templateSize.height());
    for (const Placed& placed : m_placed) {
        // The QPointer turns null when its control is destroyed, so such an entry is passed over.
        if (!placed.control)
            continue;
        QRect rect = placed.rect;
        rect.translate(placed.follow & MovesRight ? addedWidth : 0, placed.follow & MovesDown ? addedHeight : 0);
        rect.setWidth(rect.width() + (placed.follow & GrowsWide ? addedWidth : 0));
        rect.setHeight(rect.height() + (placed.follow & GrowsTall ? addedHeight : 0));
        placed.control->setGeometry(rect);
    }
}

QPushButton* CStepPage::AddButton(int id, const char* text, const QRect& dialogUnits, int follow)
{
    auto* button = Place(new QPushButton(QString::fromUtf8(text)), id, dialogUnits, follow);
    // Otherwise Enter in a dialog could press this button.
    button->setAutoDefault(false);
    return button;
}

void CStepPage::AddRatingAndStepButtons(const QRect& ratingUnits)
{
    m_pRating = Place(new QComboBox, IDC_RATING, ratingUnits, MovesDown);
    SetDropDownListHeight(*m_pRating, m_pRating->sizeHint().height() + kRatingDropDownExtra);
    // `activated` reports only the user's choices, so refilling the combo in FillRatingCombo does
    // not set the rating.
    connect(m_pRating, &QComboBox::activated, this, &CStepPage::OnSelchangeRatingCombo);
    m_pPrev = AddButton(IDC_PREV_STEP, "<<", QRect(101, 119, 25, 13), MovesDown);
    connect(m_pPrev, &QPushButton::clicked, this, &CStepPage::OnPrevStep);
    m_pNext = AddButton(IDC_NEXT_STEP, ">>", QRect(127, 119, 25, 13), MovesDown);
    connect(m_pNext, &QPushButton::clicked, this, &CStepPage::OnNextStep);
}

void CStepPage::OnSetActive()
{
    m_nRow = m_sheet.CurrentRow();
    FillRatingCombo();
    EnableStepButtons(m_nRow);
}

// Nothing to exchange here: a chosen rating goes to the sheet at once.
void CStepPage::DoDataExchange(bool /*save*/)
{
}

void CStepPage::LoadStep(const CStepTable& /*step*/)
{
}

void CStepPage::SaveStep(CStepTable& /*step*/) const
{
}

void CStepPage::OnOK()
{
    m_sheet.Apply();
}

void CStepPage::OnCancel()
{
    m_sheet.Cancel();
}

void CStepPage::FillRatingCombo()
{
    if (!m_pRating)
        return;
    m_pRating->clear();
    m_pRating->addItems(m_sheet.RatingChoices());
    m_pRating->setCurrentIndex(RatingComboIndex(*m_pRating, m_sheet.m_strRating));
}

void CStepPage::OnSelchangeRatingCombo(int index)
{
    const std::optional<CString> rating = ChosenRating(*m_pRating, m_pRating->itemText(index), m_sheet.m_strRating);
    if (!rating)
        return;  // nothing to rate with: the working rating stays
    m_sheet.m_strRating = *rating;
    OnRatingChanged();
}

void CStepPage::EnableStepButtons(int row)
{
    // Of three rows, row 0 disables "<<" and row 2 disables ">>"; a single row disables both.
    if (m_pNext)
        m_pNext->setEnabled(row < m_sheet.RowCount() - 1);
    if (m_pPrev)
        m_pPrev->setEnabled(row > 0);
}

void CStepPage::OnNextStep()
{
    // Asks the sheet for its row instead of trusting m_nRow, and checks the end again for calls
    // that do not come from the button.
    if (m_sheet.CurrentRow() >= m_sheet.RowCount() - 1)
        return;
    GoToStep(m_sheet.CurrentRow() + 1);
}

void CStepPage::OnPrevStep()
{
    if (m_sheet.CurrentRow() <= 0)
        return;
    GoToStep(m_sheet.CurrentRow() - 1);
}

void CStepPage::GoToStep(int row)
{
    m_sheet.GoToStep(row);
    // The step shown: the one asked for, or the one left when it could not be saved.
    m_nRow = m_sheet.CurrentRow();
    EnableStepButtons(m_nRow);
}
