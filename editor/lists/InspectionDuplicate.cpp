/*
 * Copies an inspection from the top down: its own row first, then its categories, then its steps.
 * The identifier AddNew gives the new inspection row is handed to every category copy, and the old
 * and new category identifiers are kept in pairs so that the steps, copied last, can be linked to
 * the right copies. The first row that cannot be written ends the work with false; rows written
 * before it are left for the caller's transaction to undo.
 */
#include "editor/lists/InspectionDuplicate.h"

#include <vector>

#include "common/ui/ProgressDlg.h"
#include "datastore/CategoryTable.h"
#include "datastore/FieldTable.h"
#include "datastore/InspectionTable.h"
#include "datastore/StepTable.h"

namespace {

// The new inspection's row: what a copy keeps of the source; the flags, the
// numbers and the void materials start as a new row's.
bool AddInspectionCopy(const CInspectionTable& source, const CString& docNumber, int& newID)
{
    CInspectionTable copy;
    copy.AddNew();
    // The columns named here are left out of the copy. InspectionID has to be among them, or the
    // copy would take the source's identifier in place of the one AddNew gave it.
    copy.CopyColumnsFrom(source, {L"InspectionID", L"InspectionNum", L"InspectionFlag8", L"InspectionFlag9",
                                  L"InspectionNumber10", L"InspectionField12", L"MaterialVoids"});
    copy.InspectionNum = docNumber;
    newID = copy.InspectionID;
    return copy.Update();
}

// Source and copy identifiers of the categories, pair by pair.
struct CategoryPairs {
    // Parallel vectors: the same index in both belongs to one category, so they must grow
    // together.
    std::vector<int> sourceIDs;
    std::vector<int> copyIDs;

    // The copy of the source category; `fallback` when none was made.
    int CopyOf(int sourceID, int fallback) const
    {
        // With sourceIDs {7, 9} and copyIDs {21, 22}, source 9 gives 22, while source 8 gives the
        // fallback.
        for (size_t i = 0; i < sourceIDs.size(); ++i)
            if (sourceIDs[i] == sourceID)
                return copyIDs[i];
        return fallback;
    }
};

// The fields of a form category, with their answers, under its copy.
bool CopyCategoryFields(int sourceCategoryID, int copyCategoryID)
{
    CFieldTable fields;
    fields.SelectByCategory(sourceCategoryID);
    CFieldTable fieldCopy;
    // A category without fields makes no pass and counts as copied.
    for (int i = 0, count = fields.GetRecordCount(); i < count; ++i) {
        fields.GetRow(i);
        fieldCopy.AddNew();
        fieldCopy.CopyColumnsFrom(fields, {L"ID", L"CategoryID"});
        fieldCopy.CategoryID = copyCategoryID;
        if (!fieldCopy.Update())
            return false;
    }
    return true;
}

}  // namespace

bool DuplicateInspection(const CInspectionTable& source, const CString& docNumber, CProgressDlg* pProgress)
{
    int newID = 0;
    if (!AddInspectionCopy(source, docNumber, newID))
        return false;

    CCategoryTable categories;
    categories.SelectByInspection(source.InspectionID);
    CStepTable steps;
    steps.SelectByInspection(source.InspectionID);
    const int n = categories.GetRecordCount();
    const int m = steps.GetRecordCount();

    if (pProgress) {
        // One bar spans both loops: with 3 categories and 10 steps, the categories set positions 0
        // to 2 and the steps 3 to 12.
        pProgress->SetRange(0, n + m + 1);
        pProgress->SetStep(1);
        pProgress->SetWindowText(L"Duplicating Inspection...");
        pProgress->SetStatus(L"Duplicating Categories...");
    }

    CCategoryTable categoryCopy;
    categoryCopy.ReserveIDs(n);
    CategoryPairs pairs;
    for (int i = 0; i < n; ++i) {
        categories.GetRow(i);
        categoryCopy.AddNew();
        categoryCopy.CategoryTitle = categories.CategoryTitle;
        categoryCopy.CategoryNumber = categories.CategoryNumber;
        categoryCopy.CategoryComments = categories.CategoryComments;
        categoryCopy.CompleteFlag = categories.CompleteFlag;
        categoryCopy.NotPresentFlag = categories.NotPresentFlag;
        categoryCopy.CategoryTemplateID = categories.CategoryTemplateID;
        categoryCopy.Type = categories.Type;
        categoryCopy.InspectionID = newID;
        pairs.sourceIDs.push_back(categories.CategoryID);
        pairs.copyIDs.push_back(categoryCopy.CategoryID);
        // The category copy is written before its fields, and a failed write skips the fields
        // altogether.
        if (!categoryCopy.Update() || !CopyCategoryFields(categories.CategoryID, categoryCopy.CategoryID))
            return false;
        if (pProgress)
            pProgress->SetPos(i);
    }

    if (pProgress)
        pProgress->SetStatus(L"Duplicating Steps...");
    CStepTable stepCopy;
    stepCopy.ReserveIDs(m);
    for (int j = 0; j < m; ++j) {
        steps.GetRow(j);
        stepCopy.AddNew();
        // A step whose category is not among the pairs keeps the CategoryID it had after AddNew.
        stepCopy.CategoryID = pairs.CopyOf(steps.CategoryID, stepCopy.CategoryID);
        stepCopy.StepNumber = steps.StepNumber;
        stepCopy.StepTitle = steps.StepTitle;
        stepCopy.InspectResult = steps.InspectResult;
        stepCopy.Comments = steps.Comments;
        stepCopy.Materials = steps.Materials;
        stepCopy.ResultType = steps.ResultType;
        stepCopy.MaterialChoices = steps.MaterialChoices;
        stepCopy.StepTemplateID = steps.StepTemplateID;
        stepCopy.MajorSystem = steps.MajorSystem;
        stepCopy.StepInfoExists = steps.StepInfoExists;
        // Reset rather than carried over from the source step.
        stepCopy.StepFlag11 = 0;
        if (!stepCopy.Update())
            return false;
        if (pProgress)
            pProgress->SetPos(n + j);
    }
    return true;
}
