// The step editor: one step at a time among the steps of a category, on the
// pages Materials (only for a step whose template offers materials),
// Comments, Pict and CC / Info. It runs modeless with its own event loop
// while its parent is disabled, until a page ends it with OK (1) or cancel
// (2). "<<" and ">>" on every page move to the neighbouring step; moving
// writes the step left at once. Calling order: construct, SetSteps, set
// m_nInspectionID, SetActivePage, Run.
#pragma once

#include <memory>
#include <vector>

#include <QStringList>

#include "editor/step/CommentPicklist.h"
#include "platform/text/CString.h"

class CCommentsPage;
class CMaterialsPage;
class CPicturePage;
class CStepInfoPage;
class CStepPage;
class CStepSheetWindow;
class CStepTable;
class QWidget;

class CStepPropertySheet {
public:
    enum Result { RESULT_RUNNING = 0, RESULT_OK = 1, RESULT_CANCEL = 2 };

    explicit CStepPropertySheet(QWidget* parent);
    virtual ~CStepPropertySheet();
    CStepPropertySheet(const CStepPropertySheet&) = delete;
    CStepPropertySheet& operator=(const CStepPropertySheet&) = delete;

    // The caller's steps; loads the start row.
    void SetSteps(CStepTable* pSteps, int startRow, int rowCount);
    // Writes the step shown (when one is), then loads the row; when the step
    // could not be written (said) it stays shown as it was typed.
    void GoToStep(int row);

    void SetActivePage(int index);
    int GetActivePage() const;
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    CStepPage* GetPage(int index) const { return m_pages.at(index); }
    void SetTitle(const CString& title);
    const CString& GetTitle() const { return m_strTitle; }

    // Shows the sheet and waits: 1 when a page accepted, 2 when one
    // cancelled or the sheet could not be shown, 0 when the program quit
    // meanwhile. The parent is enabled again in every case.
    int Run();
    // From a page's OK: the active page's controls and the working copies
    // written to the step, the category's CompleteFlag recomputed; ends
    // with 1. When the step could not be written (said) the sheet stays
    // open with what was typed.
    void Apply();
    // From a page's cancel (also Escape and closing the window): nothing
    // written; steps already left with "<<" or ">>" stay written. Ends with 2.
    void Cancel();
    int GetResult() const { return m_nResult; }

    // What the pages share.
    CStepTable& Steps() const { return *m_pSteps; }
    // The steps moved back to the current row (a page may have walked them).
    CStepTable& CurrentStep() const;
    int CurrentRow() const { return m_nCurrentRow; }
    int RowCount() const { return m_nRowCount; }
    // The rating choices of the current step: its type's choice names and
    // "<clear>", or an empty text and "<no ratings>" for a type without
    // choices; read once per step.
    const QStringList& RatingChoices();

    CString m_strRating;  // working copies of the current step's columns
    CString m_strComments;
    CString m_strSummary;
    int m_nInspectionID = 0;  // of the steps' category, set by the caller
    // The Comments page's picklist of the current step, built once per step
    // and again after the materials changed.
    std::vector<PicklistEntry> m_picklist;
    bool m_bPicklistLoaded = false;

    CStepSheetWindow& Window() const { return *m_pWindow; }

private:
    // The active page's controls and every page's columns into the step,
    // which is written; then the category's CompleteFlag. False when
    // nothing was written (said).
    bool SaveCurrentStep();
    // The pages the step needs, in order; the first selected when the list
    // changed or another page was in front.
    void ShowPagesFor(bool hasMaterials);
    void OnTabChanged(int index);
    std::vector<CStepPage*> AllPages() const;
    void Finish(int result);

    CStepTable* m_pSteps = nullptr;
    int m_nCurrentRow = -1;
    int m_nRowCount = 0;
    CString m_strTitle;
    QStringList m_ratingChoices;
    bool m_bRatingChoicesLoaded = false;
    int m_nResult = RESULT_RUNNING;
    int m_nActivePage = 0;
    int m_nShownTab = -1;
    bool m_bRunning = false;
    QWidget* m_pParent;
    std::unique_ptr<CStepSheetWindow> m_pWindow;
    std::unique_ptr<CMaterialsPage> m_pMaterialsPage;
    std::unique_ptr<CCommentsPage> m_pCommentsPage;
    std::unique_ptr<CPicturePage> m_pPicturePage;
    std::unique_ptr<CStepInfoPage> m_pInfoPage;
    std::vector<CStepPage*> m_pages;  // the pages in the sheet, in order
};
