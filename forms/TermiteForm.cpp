/*
 * Gates a termite form on its category count, joins a step's texts and draws a page in two passes.
 * CanPrint opens a run and clears the left-out flag; PrintFitted measures the page, shares out the
 * room it found and draws, setting the flag when it reports a loss.
 */
#include "forms/TermiteForm.h"

#include <algorithm>

#include "common/ChoiceList.h"
#include "common/ui/AppWindow.h"
#include "common/ui/Messages.h"
#include "datastore/OptionsTable.h"
#include "forms/FormPen.h"
#include "forms/FormValue.h"
#include "platform/ui/MessageBox.h"
#include "printing/PrintPage.h"

namespace {

// Kept free below the last text of a form's page.
constexpr double kFootMargin = 0.02;

}  // namespace

CTermiteForm::CTermiteForm(PrintOptions& options, int minimumCategories)
    : CFormReport(options), m_nMinimumCategories(minimumCategories)
{
}

bool CTermiteForm::CanPrint()
{
    m_bLeftOutReported = false;
    if (m_categories.GetRecordCount() >= m_nMinimumCategories)
        return true;
    MessageBox(GetAppMainWindow(), L"This termite template database doesn't have the right number of categories.",
               L"Error in structure", MB_OK);
    return false;
}

CString CTermiteForm::MaterialsText(int k)
{
    return FormatChoiceList(StepAt(k).Materials, GetOptions()->MaterialsDelimiter);
}

CString CTermiteForm::StepText(int k)
{
    return MaterialsText(k) + StepAt(k).Comments;
}

bool CTermiteForm::Rated(int k, const wchar_t* answer)
{
    return HasStep(k) && StepAt(k).InspectResult.str() == answer;
}

void CTermiteForm::AnswerBox(CFormPen& pen, double y, double x, bool marked)
{
    pen.Box(y, x, y + 0.138, x + 0.138);
    if (marked)
        pen.Mark(y, x + 0.02, y + 0.138, x + 0.138, 0x21, 9);
}

void CTermiteForm::PrintFitted(CPrintPage& page, const std::function<double(CFormPen&)>& layout)
{
    CFormPen measure(page, CFormPen::Mode::Measure);
    const double end = layout(measure);
    CFormPen pen(page);
    // On an 11 in. page whose measured layout ends at 9.5, the texts share 11 - 0.02 - 9.5 = 1.48
    // in.; a layout that already passes the foot leaves 0, not a negative room.
    pen.SetCommentRoom(std::max(0.0, page.GetPageHeightInches() - kFootMargin - end));
    // The same callback runs a second time here, so a layout must not change the values it reads.
    layout(pen);
    if (m_bLeftOutReported || (pen.FirstCut().IsEmpty() && !pen.Full()))
        return;
    m_bLeftOutReported = true;
    if (!pen.FirstCut().IsEmpty())
        Alert(NoRoomMessage(pen.FirstCut()));
    else
        Alert(L"Some texts of this inspection do not fit on the form and were left out; shorten them and print the "
              L"form again.");
}
