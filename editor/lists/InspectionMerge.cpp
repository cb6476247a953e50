// The inspection list's "Merge...": a staged inspection of an import merged
// into the selected one, category by category matched on their titles and
// step by step matched on theirs.
#include "common/Conversions.h"
#include "common/ui/AppWindow.h"
#include "common/ui/ProgressDlg.h"
#include "datastore/CategoryTable.h"
#include "datastore/InspectionTable.h"
#include "datastore/MergeCategoryTable.h"
#include "datastore/MergeInspectionTable.h"
#include "datastore/MergeStepTable.h"
#include "datastore/StepTable.h"
#include "editor/frame/MoravelDoc.h"
#include "common/ui/RollbackNotice.h"
#include "editor/lists/InspectionOverview.h"
#include "editor/lists/StepTitleIndex.h"
#include "exchange/MergeInspectionDlg.h"
#include "platform/ui/MessageBox.h"

namespace {

// The category's flag as its steps stand now: complete when every step has
// a rating. A category without steps has nothing to count and keeps the
// flag it has (the staged category's, when it took the staged fields).
int CompleteFlagOf(int categoryID, int currentFlag)
{
    CStepTable steps;
    steps.SelectByCategory(categoryID);
    if (steps.GetRecordCount() == 0)
        return currentFlag;
    CStepTable unrated;
    unrated.SelectUnrated(categoryID);
    return unrated.GetRecordCount() == 0 ? -1 : 0;
}

// The staged step's columns (at the current row of `staged`) into the target
// step at `row` of `target` when the target has no rating, comments and
// materials yet. One result of the target category's steps serves every
// staged step, so each step costs its own read and write only.
bool MergeStepRows(CStepTable& target, const CMergeStepTable& staged, int row)
{
    target.GetRow(row);
    if (!target.HasCurrentRow())
        return true;
    if (!target.InspectResult.IsEmpty() || !target.Comments.IsEmpty() || !target.Materials.IsEmpty())
        return true;
    target.CopyColumnsFrom(staged, {L"StepID", L"CategoryID"});
    return target.Update();
}

// A target that has no type yet (a new device's first inspection) takes the
// staged inspection's, so that the categories merged into it open as their
// type's and a later type choice knows there is something to lose.
bool TakeStagedDocType(int targetInspectionID, const CMergeInspectionTable& staged)
{
    CInspectionTable target;
    target.SelectByID(targetInspectionID);
    if (target.GetRecordCount() == 0)
        return true;
    target.GetRow(0);
    if (!target.DocType.IsEmpty() || staged.DocType.IsEmpty())
        return true;
    target.DocType = staged.DocType;
    target.DocTypeID = staged.DocTypeID;
    return target.Update();
}

}  // namespace

void CInspectionOverview::OnMerge()
{
    const int row = GetSelectedRow();
    if (row < 0) {
        MessageBox(GetAppMainWindow(), L"You must select an inspection before pressing the button.", L"Error",
                   MB_OK | MB_ICONSTOP);
        return;
    }
    const int staged = ChooseMergeSource();
    if (staged == -1 || !GetDocument())
        return;
    GetDocument()->SelectInspection(row);
    MergeInspection(GetDocument()->CurrentInspectionID(), staged);
}

int CInspectionOverview::ChooseMergeSource()
{
    CMergeInspectionDlg chooser(GetAppMainWindow());
    chooser.m_ChosenID = L"-1";
    if (chooser.DoModal() != IDOK || chooser.m_ChosenID == L"-1")
        return -1;
    CMergeInspectionTable staged;
    staged.SelectByID(StringToLong(chooser.m_ChosenID));
    if (staged.GetRecordCount() == 0)
        return -1;
    staged.GetRow(0);
    return staged.InspectionID;
}

bool CInspectionOverview::MergeInspection(int targetInspectionID, int stagedInspectionID)
{
    const bool merged = ChangeAllOrNothing(INSPECTION_DATABASE, L"The inspections could not be merged.", [&] {
        CProgressDlg progress;  // closed before a notice of failure is shown
        progress.Create(GetAppMainWindow());
        return MergeAllCategories(targetInspectionID, stagedInspectionID, progress);
    });
    if (CMoravelDoc* pDoc = GetDocument()) {
        pDoc->CountCategoryRebuild();
        if (pDoc->CurrentInspectionID() == targetInspectionID)
            pDoc->ReadCurrentInspectionAgain();
    }
    return merged;
}

bool CInspectionOverview::MergeAllCategories(int targetInspectionID, int stagedInspectionID, CProgressDlg& progress)
{
    CMergeInspectionTable stagedInspection;
    stagedInspection.SelectByID(stagedInspectionID);
    const bool oneStaged = stagedInspection.GetRecordCount() == 1;
    if (oneStaged) {
        stagedInspection.GetRow(0);
        if (!TakeStagedDocType(targetInspectionID, stagedInspection))
            return false;
    }

    CMergeCategoryTable stagedCategories;
    stagedCategories.SelectByInspection(stagedInspectionID);
    const int n = stagedCategories.GetRecordCount();
    progress.SetRange(0, n);
    progress.SetStep(0);
    progress.SetWindowText(L"Merging Inspections...");
    progress.SetStatus(L"Merging Categories...");
    for (int i = 0; i < n; ++i) {
        stagedCategories.GetRow(i);
        if (!MergeCategory(targetInspectionID, stagedCategories.CategoryID))
            return false;
        progress.SetPos(i + 1);
    }
    if (!stagedCategories.DeleteByInspection(stagedInspectionID))
        return false;
    return !oneStaged || stagedInspection.Delete();
}

bool CInspectionOverview::MergeCategory(int targetInspectionID, int stagedCategoryID)
{
    CMergeCategoryTable staged;
    staged.SelectByID(stagedCategoryID);
    if (staged.GetRecordCount() == 0)
        return true;
    staged.GetRow(0);
    int targetID = FindCategoryByTitle(targetInspectionID, staged.CategoryTitle);
    if (targetID == -1) {
        CCategoryTable added;
        added.AddNew();
        added.CategoryTitle = staged.CategoryTitle;
        added.InspectionID = targetInspectionID;
        if (!added.Update())
            return false;
        targetID = added.CategoryID;
    }
    return MergeCategorySteps(targetID, stagedCategoryID);
}

int CInspectionOverview::FindCategoryByTitle(int inspectionID, const CString& title)
{
    CCategoryTable categories;
    categories.SelectByInspection(inspectionID);
    for (int i = 0, count = categories.GetRecordCount(); i < count; ++i) {
        categories.GetRow(i);
        if (categories.CategoryTitle.Compare(title) == 0)
            return categories.CategoryID;
    }
    return -1;
}

int CInspectionOverview::FindStepByName(int categoryID, const CString& title)
{
    CStepTable steps;
    const int row = CStepTitleIndex(steps, categoryID).Find(title);
    if (row < 0)
        return -1;
    steps.GetRow(row);
    return steps.HasCurrentRow() ? steps.StepID : -1;
}

bool CInspectionOverview::MergeCategorySteps(int targetCategoryID, int stagedCategoryID)
{
    CCategoryTable target;
    target.SelectByID(targetCategoryID);
    CMergeCategoryTable staged;
    staged.SelectByID(stagedCategoryID);
    if (target.GetRecordCount() == 0 || staged.GetRecordCount() == 0)
        return true;
    target.GetRow(0);
    staged.GetRow(0);
    if (target.CompleteFlag == 0) {
        target.CopyColumnsFrom(staged, {L"CategoryID", L"InspectionID"});
        if (!target.Update())
            return false;
    }

    CMergeStepTable stagedSteps;
    stagedSteps.SelectByCategory(stagedCategoryID);
    // The target's steps and their titles, read once for all the staged steps.
    CStepTable targetSteps;
    CStepTitleIndex targetTitles(targetSteps, targetCategoryID);
    for (int i = 0, count = stagedSteps.GetRecordCount(); i < count; ++i) {
        stagedSteps.GetRow(i);
        if (!stagedSteps.HasCurrentRow())
            continue;  // gone since the selection, as a staged step not found by its identifier
        int row = targetTitles.Find(stagedSteps.StepTitle);
        if (row == -1) {
            targetSteps.AddNew();
            targetSteps.CategoryID = targetCategoryID;
            if (!targetSteps.Update())
                return false;
            row = targetSteps.GetRecordCount() - 1;          // added as the result's last row
            targetTitles.Added(stagedSteps.StepTitle, row);  // it takes the staged title below
        }
        // The staged step as its row was just read.
        if (!MergeStepRows(targetSteps, stagedSteps, row))
            return false;
    }
    if (!stagedSteps.DeleteByCategory(stagedCategoryID))
        return false;

    // The category's completeness follows the steps it has now.
    target.SelectByID(targetCategoryID);
    target.GetRow(0);
    const int complete = CompleteFlagOf(targetCategoryID, target.CompleteFlag);
    if (target.CompleteFlag == complete)
        return true;
    target.CompleteFlag = complete;
    return target.Update();
}
