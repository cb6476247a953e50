/*
 * Edits one step at a time through a CStepTable cursor shared with the caller and the pages.
 * GoToStep saves the step shown, moves the cursor and copies three columns into the working
 * members; the pages load the rest themselves and write it back in SaveStep. m_pages holds the
 * pages now in the sheet in tab order, so a tab index is also an index into it. Run needs SetSteps
 * first, since without steps or pages it returns cancel at once.
 */
#include "editor/step/StepPropertySheet.h"

#include <algorithm>

#include <QScopeGuard>
#include <QTabWidget>
#include <QWindow>

#include "common/ui/RollbackNotice.h"
#include "datastore/RatingChoicesTable.h"
#include "datastore/StepTable.h"
#include "editor/lists/CategoryDefaults.h"
#include "editor/lists/StepListCtrl.h"
#include "editor/step/CommentsPage.h"
#include "editor/step/MaterialsPage.h"
#include "editor/step/PicturePage.h"
#include "editor/step/StepInfoPage.h"
#include "editor/step/StepSheetWindow.h"
#include "platform/ui/DialogRunner.h"

// The callbacks look up the active page when they are called, so OK and Cancel reach whichever
// page is in front. m_pages is declared after the page members and does not exist yet while they
// are built, so a page constructor must not ask the sheet for its pages.
CStepPropertySheet::CStepPropertySheet(QWidget* parent)
    : m_pParent(parent),
      m_pWindow(std::make_unique<CStepSheetWindow>([this] { m_pages.at(GetActivePage())->OnOK(); },
                                                   [this] { m_pages.at(GetActivePage())->OnCancel(); })),
      m_pMaterialsPage(std::make_unique<CMaterialsPage>(*this)),
      m_pCommentsPage(std::make_unique<CCommentsPage>(*this)), m_pPicturePage(std::make_unique<CPicturePage>(*this)),
      m_pInfoPage(std::make_unique<CStepInfoPage>(*this))
{
    QObject::connect(&m_pWindow->Tabs(), &QTabWidget::currentChanged, m_pWindow.get(),
                     [this](int index) { OnTabChanged(index); });
}

// Deleting a page takes its tab out, and the tab widget would then signal OnTabChanged. That slot
// reads m_pages, which is declared last and therefore destroyed first.
CStepPropertySheet::~CStepPropertySheet()
{
    // The pages go before the window that shows them.
    m_pWindow->Tabs().blockSignals(true);
}

void CStepPropertySheet::SetSteps(CStepTable* pSteps, int startRow, int rowCount)
{
    m_pSteps = pSteps;
    // Set before GoToStep, which tests the row against it: with 5 rows, a startRow of 5 loads
    // nothing.
    m_nRowCount = rowCount;
    GoToStep(startRow);
}

CStepTable& CStepPropertySheet::CurrentStep() const
{
    m_pSteps->GetRow(m_nCurrentRow);
    return *m_pSteps;
}

const QStringList& CStepPropertySheet::RatingChoices()
{
    if (m_bRatingChoicesLoaded)
        return m_ratingChoices;
    // GoToStep resets the flag and leaves the list, so the previous step's choices would otherwise
    // stay in front of the new ones.
    m_ratingChoices.clear();
    CRatingChoicesTable choices;
    choices.SelectByTypeName(CurrentStep().ResultType);
    for (int i = 0, count = choices.GetRecordCount(); i < count; ++i) {
        choices.GetRow(i);
        m_ratingChoices.append(choices.ChoiceName.ToQString());
    }
    if (m_ratingChoices.isEmpty())
        m_ratingChoices = {QString(), QString::fromWCharArray(kNoRatingsEntry)};
    else
        m_ratingChoices.append(QString::fromWCharArray(kClearRatingEntry));
    m_bRatingChoicesLoaded = true;
    return m_ratingChoices;
}

bool CStepPropertySheet::SaveCurrentStep()
{
    // Takes what was typed on the page in front; pages left earlier were taken by OnTabChanged.
    if (!m_pages.empty())
        m_pages.at(GetActivePage())->DoDataExchange(true);
    // The assignments below go to the cursor's row, so it must be on the step being saved.
    m_pSteps->GetRow(m_nCurrentRow);
    m_pSteps->InspectResult = m_strRating;
    m_pSteps->Comments = m_strComments;
    m_pSteps->SummaryComment = m_strSummary;
    // Goes over m_pages, not AllPages: a Materials page that is not in the sheet writes nothing to
    // the step.
    for (CStepPage* page : m_pages)
        page->SaveStep(*m_pSteps);
    // The step and its category's complete flag, both or neither.
    return ChangeAllOrNothing(INSPECTION_DATABASE, L"The step could not be saved.",
                              [this] { return m_pSteps->Update() && UpdateCompleteFlagOf(m_pSteps->CategoryID); });
}

void CStepPropertySheet::GoToStep(int row)
{
    // Out of range is ignored before anything is saved, so asking for CurrentRow() - 1 on row 0
    // changes nothing.
    if (!m_pSteps || row < 0 || row >= m_nRowCount)
        return;
    // A step that could not be saved stays shown with what was typed.
    if (m_nCurrentRow != -1 && !SaveCurrentStep())
        return;
    // Changed only after the save, because SaveCurrentStep writes to the row this names.
    m_nCurrentRow = row;
    m_bRatingChoicesLoaded = false;
    m_bPicklistLoaded = false;
    m_pSteps->GetRow(row);
    // A reference to the shared cursor, not a copy. The title is read from it after the pages have
    // loaded, so they must leave the table on this row.
    const CStepTable& step = *m_pSteps;
    m_strRating = step.InspectResult;
    m_strComments = step.Comments;
    m_strSummary = step.SummaryComment;
    const bool hasMaterials = m_pMaterialsPage->LoadMaterials(step.StepTemplateID);
    for (CStepPage* page : AllPages())
        page->LoadStep(step);
    ShowPagesFor(hasMaterials);
    SetTitle(step.StepNumber + L". " + step.StepTitle);
    // The page in front shows the new step.
    if (m_bRunning && !m_pages.empty())
        m_pages.at(GetActivePage())->OnSetActive();
}

void CStepPropertySheet::ShowPagesFor(bool hasMaterials)
{
    std::vector<CStepPage*> wanted = {m_pCommentsPage.get(), m_pPicturePage.get(), m_pInfoPage.get()};
    if (hasMaterials)
        wanted.insert(wanted.begin(), m_pMaterialsPage.get());
    QTabWidget& tabs = m_pWindow->Tabs();
    // Neighbouring steps with the same pages keep their tabs; just a change in the need for
    // Materials rebuilds them.
    const bool changed = wanted != m_pages;
    if (changed) {
        // Each removal or insertion can change the current tab. OnTabChanged would then take
        // controls using m_pages, which still holds the old list here. removeTab does not delete
        // the page, so the unique_ptrs keep ownership.
        tabs.blockSignals(true);
        while (tabs.count() > 0)
            tabs.removeTab(0);
        for (CStepPage* page : wanted)
            tabs.addTab(page, page->TabText().ToQString());
        tabs.blockSignals(false);
        m_pages = wanted;
    }
    if (changed || GetActivePage() != 0) {
        m_nActivePage = 0;
        tabs.blockSignals(true);
        tabs.setCurrentIndex(0);
        tabs.blockSignals(false);
        // Set by hand because the blocked signal did not reach OnTabChanged.
        m_nShownTab = 0;
    }
}

std::vector<CStepPage*> CStepPropertySheet::AllPages() const
{
    return {m_pMaterialsPage.get(), m_pCommentsPage.get(), m_pPicturePage.get(), m_pInfoPage.get()};
}

void CStepPropertySheet::SetActivePage(int index)
{
    // With 3 pages, 5 becomes 2 and -1 becomes 0; the inner max keeps the upper bound at 0 when
    // there are no pages.
    m_nActivePage = std::clamp(index, 0, std::max(GetPageCount() - 1, 0));
    if (m_bRunning)
        m_pWindow->Tabs().setCurrentIndex(m_nActivePage);
}

int CStepPropertySheet::GetActivePage() const
{
    // Before Run the wanted page is known only to m_nActivePage. currentIndex is -1 for an empty
    // tab widget, hence the max.
    return m_bRunning ? std::max(m_pWindow->Tabs().currentIndex(), 0) : m_nActivePage;
}

void CStepPropertySheet::SetTitle(const CString& title)
{
    m_strTitle = title;
    m_pWindow->setWindowTitle(title.ToQString());
}

void CStepPropertySheet::OnTabChanged(int index)
{
    // Leaving a page takes its controls, as a property sheet does.
    if (m_nShownTab >= 0 && m_nShownTab < GetPageCount())
        m_pages.at(m_nShownTab)->DoDataExchange(true);
    m_nShownTab = index;
    m_nActivePage = index;
    if (index >= 0 && index < GetPageCount())
        m_pages.at(index)->OnSetActive();
}

int CStepPropertySheet::Run()
{
    if (!m_pSteps || m_pages.empty())
        return RESULT_CANCEL;
    m_nResult = RESULT_RUNNING;
    if (m_pParent)
        m_pParent->setEnabled(false);
    // Runs on each way out from here on, after the return value has been worked out.
    const auto enableParent = qScopeGuard([this] {
        m_bRunning = false;
        if (m_pParent)
            m_pParent->setEnabled(true);
    });
    CStepSheetWindow& window = *m_pWindow;
    window.PlaceOver(m_pParent ? m_pParent->window() : nullptr);
    QTabWidget& tabs = window.Tabs();
    // Selecting the start tab must not count as leaving a page; its OnSetActive is called once,
    // below.
    tabs.blockSignals(true);
    tabs.setCurrentIndex(m_nActivePage);
    tabs.blockSignals(false);
    m_nShownTab = m_nActivePage;
    // Set before OnSetActive, so that a page asking for the active page gets the tab widget's
    // answer.
    m_bRunning = true;
    m_pages.at(m_nActivePage)->OnSetActive();
    // Forces the native window into being; before the first show windowHandle() could still be
    // null.
    window.winId();
    if (m_pParent && m_pParent->window()->windowHandle())
        window.windowHandle()->setTransientParent(m_pParent->window()->windowHandle());
    RunModalDialog(window);
    window.RememberSize();
    if (m_nResult != RESULT_RUNNING)
        return m_nResult;
    // Never shown: nothing could end it, so it counts as cancelled.
    return window.WasShown() ? RESULT_RUNNING : RESULT_CANCEL;
}

void CStepPropertySheet::Apply()
{
    // Not saved: the sheet stays open with what was typed, for another try
    // or a cancel.
    if (SaveCurrentStep())
        Finish(RESULT_OK);
}

void CStepPropertySheet::Cancel()
{
    Finish(RESULT_CANCEL);
}

void CStepPropertySheet::Finish(int result)
{
    // Run takes its result from here, not from the window's exec.
    m_nResult = result;
    m_pWindow->Finish(result);
}
