/*
 * Shows the inspections as four-column rows and keeps the document's current inspection in step
 * with the row picked. The row number itself is what SelectInspection receives, so the list has to
 * stand in the same order as the document's inspections. Columns are set up on the first
 * activation that is not held off by the busy flag, and later activations only read the rows
 * again. Duplicating holds that flag from the prompt to the end of the copy.
 */
#include "editor/lists/InspectionOverview.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ui/AppWindow.h"
#include "common/ui/ProgressDlg.h"
#include "datastore/InspectionListReader.h"
#include "editor/dialogs/NamePromptDlg.h"
#include "editor/frame/MainFrame.h"
#include "editor/frame/MoravelDoc.h"
#include "common/ui/RollbackNotice.h"
#include "editor/lists/InspectionDuplicate.h"
#include "editor/lists/RowListCtrl.h"
#include "editor/lists/ViewTitle.h"
#include "platform/ui/MessageBox.h"

CInspectionOverview::CInspectionOverview(QWidget* parent) : CMoravelViewBase(parent)
{
    setObjectName(QString::number(IDD));
    UseFormFont(*this);
    m_pTitle = MakeViewTitle(L"INSPECTION LIST", IDC_TITLE, this);
    m_pList = new CRowListCtrl(this);
    m_pList->setObjectName(QString::number(IDC_INSPECTION_LIST));
    connect(m_pList, &CRowListCtrl::RowClicked, this, &CInspectionOverview::OnClickInspectionList);
    connect(m_pList, &CRowListCtrl::RowDoubleClicked, this, &CInspectionOverview::OnDblclkInspectionList);

    auto* merge = new QPushButton(QStringLiteral("Merge..."), this);
    merge->setObjectName(QString::number(IDC_MERGE));
    connect(merge, &QPushButton::clicked, this, &CInspectionOverview::OnMerge);
    auto* duplicate = new QPushButton(QStringLiteral("Duplicate..."), this);
    duplicate->setObjectName(QString::number(IDC_DUPLICATE));
    connect(duplicate, &QPushButton::clicked, this, &CInspectionOverview::OnDuplicate);

    auto* buttons = new QHBoxLayout();
    // Equal stretches on both sides keep the two buttons centred.
    buttons->addStretch();
    buttons->addWidget(merge);
    buttons->addWidget(duplicate);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pTitle);
    layout->addWidget(m_pList, 1);
    layout->addLayout(buttons);
}

void CInspectionOverview::OnActivateView(bool bActivate)
{
    // Tested before the first-activation flag, so an activation that comes while busy does not use
    // up the set-up.
    if (m_bBusy || !bActivate)
        return;
    if (m_bFirstActivation) {
        m_bFirstActivation = false;
        OnInitialUpdate();
    } else {
        FillList();
    }
}

// The last argument of SetColumns, 1, is the zero-based index of the address column.
void CInspectionOverview::OnInitialUpdate()
{
    // The address takes the list's width that the others leave; the name,
    // the city and the document number show in full.
    m_pList->SetColumns({{L"Client Name", 165, true},
                         {L"Dwelling Address", 188},
                         {L"City, State Zip", 188, true},
                         {L"Doc #", 98, true}},
                        1);
    FillList();
}

void CInspectionOverview::FillList()
{
    CInspectionListReader inspections;
    inspections.Open();
    m_rows.Clear();
    while (inspections.Next()) {
        m_rows.Add(
            {inspections.ClientName, inspections.DwellingAddress, inspections.DwellingCSZ, inspections.InspectionNum},
            inspections.InspectionID);
    }
    m_pList->FillRows(m_rows.Rows());
}

void CInspectionOverview::RefreshList()
{
    // Before the first activation the columns are not set up, and that activation fills the list
    // anyway.
    if (!m_bBusy && !m_bFirstActivation)
        FillList();
}

int CInspectionOverview::GetSelectedRow() const
{
    return m_pList->GetSelectedRow();
}

int CInspectionOverview::GetSelectedCount() const
{
    return m_pList->GetSelectedCount();
}

int CInspectionOverview::GetSelectedInspection(int& row) const
{
    // Written even when nothing is selected; the callers here take a negative row as no selection.
    row = GetSelectedRow();
    return GetSelectedCount();
}

void CInspectionOverview::OnClickInspectionList(int)
{
    // Goes by the list's selection, not by the row the signal passes.
    if (GetSelectedRow() >= 0 && GetDocument())
        GetDocument()->SelectInspection(GetSelectedRow());
}

void CInspectionOverview::OnDblclkInspectionList(int)
{
    if (GetSelectedRow() < 0 || !GetDocument())
        return;
    // The inspection is made current before the setup page opens on it.
    GetDocument()->SelectInspection(GetSelectedRow());
    if (CMainFrame* pFrame = GetParentFrame())
        pFrame->OnViewInspectionSetup();
}

void CInspectionOverview::OnDuplicate()
{
    const int row = GetSelectedRow();
    CMoravelDoc* pDoc = GetDocument();
    if (row < 0 || !pDoc)
        return;

    // While busy, OnActivateView and RefreshList leave the list alone, so it is not refilled
    // through them while the dialogs are up. Every return from here on has to clear the flag.
    SetBusy(true);
    CNamePromptDlg prompt(GetAppMainWindow());
    prompt.SetPrompt(L"Enter the Doc # of the new Inspection:", L"Duplicate Inspection");
    if (prompt.DoModal() != IDOK) {
        SetBusy(false);
        return;
    }
    // Makes the chosen inspection the current row of m_pInspection, which DuplicateInspection
    // reads as its source.
    pDoc->SelectInspection(row);

    CProgressDlg progress;
    progress.Create(GetAppMainWindow());
    ChangeAllOrNothing(INSPECTION_DATABASE, L"The inspection could not be duplicated.",
                       [&] { return DuplicateInspection(*pDoc->m_pInspection, prompt.m_strName, &progress); });
    progress.DestroyWindow();

    // Done whether or not the copy succeeded: the document goes back to the source inspection, and
    // the list is read again.
    pDoc->SelectInspection(row);
    SetBusy(false);
    FillList();
}
