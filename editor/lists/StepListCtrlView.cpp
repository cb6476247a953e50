/*
 * Shows one category's steps in a grid and starts the work done on them: duplicating, filling
 * defaults, editing the category's comment and opening the step sheet. The grid and the sheet are
 * handed the document's own step table, so a method that moves its current row or changes its
 * selection affects them too. Showing the view leads through OnActivateView to OnInitialUpdate,
 * which makes missing steps and refills the grid; OnDuplicate ends there as well. The making and
 * the duplicating of steps each run as one ChangeAllOrNothing step.
 */
#include "editor/lists/StepListCtrlView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ui/AppWindow.h"
#include "common/ui/CommentDlg.h"
#include "datastore/CategoryTable.h"
#include "datastore/InspectionTable.h"
#include "datastore/OptionsTable.h"
#include "datastore/StepTable.h"
#include "editor/dialogs/NamePromptDlg.h"
#include "editor/frame/MainFrame.h"
#include "editor/frame/MoravelDoc.h"
#include "common/ui/RollbackNotice.h"
#include "editor/frame/TemplateSteps.h"
#include "editor/lists/CategoryView.h"
#include "editor/lists/StepListCtrl.h"
#include "editor/lists/StepRules.h"
#include "editor/lists/ViewTitle.h"
#include "editor/step/StepPropertySheet.h"
#include "platform/ui/MessageBox.h"

namespace {

// The id becomes the object name in decimal, so the Duplicate button is named "1057". The view
// owns the button as its Qt parent.
QPushButton* AddButton(QWidget* view, int id, const wchar_t* text)
{
    auto* button = new QPushButton(QString::fromWCharArray(text), view);
    button->setObjectName(QString::number(id));
    return button;
}

// Steps of the category made from its templates, all or none.
void MakeSteps(const CCategoryTable& category)
{
    // Only a negative result counts as a failure: zero steps made is still a success and leaves
    // the category empty.
    ChangeAllOrNothing(INSPECTION_DATABASE, L"The steps could not be made.",
                       [&] { return CreateStepsFromTemplates(category.CategoryTemplateID, category.CategoryID) >= 0; });
}

}  // namespace

StepListCtrlView::StepListCtrlView(QWidget* parent) : CMoravelViewBase(parent)
{
    setObjectName(QString::number(IDD));
    // Must come before MakeViewTitle, which derives the bold title font from the view's current
    // font.
    UseFormFont(*this);
    m_pTitle = MakeViewTitle(L"STEP LIST", IDC_TITLE, this);
    m_pTitle->setTextFormat(Qt::PlainText);
    m_pAddress = MakeAddressLine(IDC_ADDRESS, this);
    m_pList = new CStepListCtrl(this);
    m_pList->setObjectName(QString::number(IDC_STEP_LIST));
    // The grid opens the sheet through this callback. The captured pointer stays valid because the
    // grid is a child of the view.
    m_pList->SetSheetRunner([this](int row, int pageIndex) { return OpenStepSheet(row, pageIndex); });

    QPushButton* toCategories = AddButton(this, IDC_TO_CATEGORIES, L"To Categories");
    connect(toCategories, &QPushButton::clicked, this, &StepListCtrlView::OnToCategories);
    QPushButton* duplicate = AddButton(this, IDC_DUPLICATE, L"Duplicate...");
    connect(duplicate, &QPushButton::clicked, this, &StepListCtrlView::OnDuplicate);
    QPushButton* defaults = AddButton(this, IDC_DEFAULTS, L"Defaults");
    connect(defaults, &QPushButton::clicked, this, &StepListCtrlView::OnDefaults);

    auto* bottom = new QHBoxLayout();
    bottom->addWidget(toCategories);
    bottom->addWidget(duplicate);
    bottom->addWidget(defaults);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pTitle);
    layout->addWidget(m_pAddress);
    layout->addWidget(m_pList, 1);
    layout->addLayout(bottom);
}

void StepListCtrlView::OnActivateView(bool bActivate)
{
    CMoravelDoc* pDoc = GetDocument();
    if (!bActivate || !pDoc)
        return;
    // Reloaded on each showing: Defaults or a copy in the category list may
    // have changed this category's steps meanwhile.
    OnInitialUpdate();
    m_pTitle->setText((L"Steps: " + pDoc->m_pCategory->CategoryTitle).ToQString());
}

void StepListCtrlView::OnInitialUpdate()
{
    CMoravelDoc* pDoc = GetDocument();
    if (!pDoc)
        return;
    const CInspectionTable& inspection = *pDoc->m_pInspection;
    ShowAddressLine(*m_pAddress, inspection);
    CStepTable& steps = *pDoc->m_pStep;
    const CCategoryTable& category = *pDoc->m_pCategory;
    // An empty category gets its steps made here, and the making is tried again at each later
    // showing as long as none result.
    if (steps.GetRecordCount() == 0) {
        setCursor(Qt::WaitCursor);
        MakeSteps(category);
        // The steps were made in the database, not in this selection, so it is read again before
        // the grid is filled.
        steps.SelectByCategory(category.CategoryID);
        unsetCursor();
    }
    m_pList->SetStepTable(&steps);
    m_pList->FillRows(GetOptions()->ShowStepNumbers != 0);
}

void StepListCtrlView::OnDefaults()
{
    m_pList->ApplyDefaults();
}

void StepListCtrlView::OnToCategories()
{
    if (CMainFrame* pFrame = GetParentFrame())
        pFrame->OnViewCategoryList();
}

void StepListCtrlView::OnDuplicate()
{
    CMoravelDoc* pDoc = GetDocument();
    const int row = m_pList->SelectedRow();
    if (!pDoc || row < 0)
        return;
    CStepTable& steps = *pDoc->m_pStep;
    steps.GetRow(row);
    const CString base = CCategoryView::BaseTitleOf(steps.StepTitle);
    int m = 0;
    // Titles are matched by prefix, so for the base "Roof" both "Roof #2" and "Roof vent" count.
    // With just "Roof" and "Roof #2" present, m is 2, n is 3 and the proposed name is "Roof #3".
    for (int i = 0, count = steps.GetRecordCount(); i < count; ++i) {
        steps.GetRow(i);
        if (steps.StepTitle.Left(base.GetLength()) == base)
            ++m;
    }
    const int n = m + 1;
    CNamePromptDlg prompt(GetAppMainWindow());
    prompt.SetPrompt(L"Enter the name for the new duplicated step:", L"Duplicate Step");
    prompt.m_strName.Format(L"%s #%d", base.GetString(), n);
    prompt.m_nCount = 1;
    if (prompt.DoModal() != IDOK)
        return;

    // The counting loop left the table on its last row, so it goes back to the selected one. The
    // name source is a reference to steps, not a copy, so the row must not move until the
    // duplicate is written.
    steps.GetRow(row);
    const CStepTable& source = steps;
    // The identifier taken and the row written, both or neither.
    ChangeAllOrNothing(INSPECTION_DATABASE, L"The step could not be duplicated.", [&] {
        CStepTable copy;
        copy.AddNew();
        // A duplicate starts unrated, without comments, materials or notes.
        copy.CopyColumnsFrom(source, {L"StepID", L"StepTitle", L"StepNumber", L"MajorSystem", L"InspectResult",
                                      L"Comments", L"Materials", L"StepFlag11", L"SummaryComment", L"PictureBefore"});
        copy.StepTitle = prompt.m_strName;
        // The suffix follows the counted n even when the user typed another name: with n = 3, step
        // "4" gives "4b".
        copy.StepNumber = source.StepNumber + DuplicateStepSuffix(n);
        copy.MajorSystem = DuplicateMajorSystem(source.MajorSystem, prompt.m_strName);
        return copy.Update() != FALSE;
    });
    // Runs whether or not the change went through, so the grid shows what the database now holds.
    steps.SelectByCategory(source.CategoryID);
    OnInitialUpdate();
}

void StepListCtrlView::EditCategoryComment()
{
    CMoravelDoc* pDoc = GetDocument();
    if (!pDoc)
        return;
    // A separate record object, so the lookup does not move the document's own category record. It
    // is declared before the dialog, which keeps a pointer to it.
    CCategoryTable category;
    category.SelectByID(pDoc->m_pCategory->CategoryID);
    if (category.GetRecordCount() == 0)
        return;
    category.GetRow(0);
    CCommentDlg dlg;
    dlg.m_nMode = CCommentDlg::CATEGORY_COMMENT;
    dlg.m_pCategoryRecord = &category;
    dlg.DoModal();
}

int StepListCtrlView::OpenStepSheet(int row, int pageIndex)
{
    CMoravelDoc* pDoc = GetDocument();
    if (!pDoc)
        return CStepPropertySheet::RESULT_CANCEL;
    CStepTable& steps = *pDoc->m_pStep;
    CStepPropertySheet sheet(GetParentFrame());
    // The sheet must have its steps before CurrentStep is asked for the category below.
    sheet.SetSteps(&steps, row, steps.GetRecordCount());
    CCategoryTable category;
    category.SelectByID(sheet.CurrentStep().CategoryID);
    if (category.GetRecordCount() > 0) {
        category.GetRow(0);
        sheet.m_nInspectionID = category.InspectionID;
    }
    sheet.SetActivePage(pageIndex);
    const int result = sheet.Run();
    // The Materials page wrote MaterialVoids through its own object: read
    // the row again, so the setup pages' next write keeps the new list.
    CInspectionTable& inspection = *pDoc->m_pInspection;
    // Positions count from 1 and rows from 0, so position 3 reads row 2 again; at position 0 there
    // is no current row to refresh.
    if (inspection.GetPosition() > 0)
        inspection.GetRow(inspection.GetPosition() - 1);
    return result;
}
