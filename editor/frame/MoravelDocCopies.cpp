// Copies of a category for the category list: new categories numbered past
// every category number in use, with fresh steps from the templates or with
// the source's steps and their contents.
#include "datastore/RatingTypeTable.h"
#include "datastore/StepTemplateTable.h"
#include "editor/frame/CategoryCopyRules.h"
#include "editor/frame/MoravelDoc.h"
#include "common/ui/RollbackNotice.h"
#include "editor/frame/TemplateSteps.h"
#include "common/Conversions.h"
#include "common/ui/Messages.h"

namespace {

// The first number above `start` that no category of any inspection has.
int UnusedCategoryNumber(int start)
{
    CCategoryTable probe;
    // Starts one above the given number and skips those in use: from 7, with 8 and 9 taken, the
    // result is 10.
    int number = start + 1;
    while (probe.IsCategoryNumberInUse(number))
        ++number;
    return number;
}

// Each step of the source category again, renumbered for copy n; a step
// whose template is gone is left out, with a notice.
bool CopySourceSteps(CRatingTypeTable& ratingTypes, int sourceCategoryID, int newCategoryID, int n)
{
    CStepTable source;
    source.SelectByCategory(sourceCategoryID);
    CStepTemplateTable stepTemplate;
    // Separate from the source object, so that adding a row does not disturb the rows being
    // walked.
    CStepTable step;
    for (int i = 0, count = source.GetRecordCount(); i < count; ++i) {
        source.GetRow(i);
        stepTemplate.SelectByID(source.StepTemplateID);
        if (stepTemplate.GetRecordCount() == 0) {
            Alert(L"Incorrect number of  StepTemplate records for this step. ERROR INFO: i = " + IntToString(i));
            // A missing template does not fail the copy; the remaining steps are still made.
            continue;
        }
        stepTemplate.GetRow(0);
        step.AddNew();
        // Takes over everything but the listed columns. StepID is left to the new row, and the
        // other three are set below.
        step.CopyColumnsFrom(source, {L"StepID", L"StepNumber", L"CategoryID", L"ResultType"});
        // Built from the template's number rather than the source step's, so a copy of a copy is
        // numbered from the same base.
        step.StepNumber = CopyStepNumber(stepTemplate.Number, n);
        step.CategoryID = newCategoryID;
        step.ResultType = ratingTypes.GetNameByID(stepTemplate.RatingTypeID);
        if (!step.Update())
            return false;
    }
    return true;
}

}  // namespace

void CMoravelDoc::AddCategoryCopies(int iRow, const CString& name, int n, int count, const CString& baseTitle)
{
    CopyCategory(iRow, name, n, count, baseTitle, false);
}

void CMoravelDoc::DuplicateCategory(int iRow, const CString& name, int n, int count, const CString& baseTitle)
{
    CopyCategory(iRow, name, n, count, baseTitle, true);
}

void CMoravelDoc::CopyCategory(int iRow, const CString& name, int n, int count, const CString& baseTitle,
                               bool bDuplicate)
{
    // Has to come before GetRow: applying a finished change selects the categories again, which
    // would move the record off the source row.
    WaitForDocTypeChange();
    m_pCategory->GetRow(iRow);
    if (!m_pCategory->HasCurrentRow())
        return;
    // The source's values are read out once, so the loop does not depend on where m_pCategory
    // stands.
    const int sourceID = m_pCategory->CategoryID;
    const int sourceNumber = StringToLong(m_pCategory->CategoryNumber);
    const int templateID = m_pCategory->CategoryTemplateID;
    const int type = m_pCategory->Type;
    const CString field3 = m_pCategory->CategoryField3;
    const CString comments = m_pCategory->CategoryComments;
    const int complete = m_pCategory->CompleteFlag;
    const int notPresent = m_pCategory->NotPresentFlag;

    CRatingTypeTable ratingTypes;
    ratingTypes.OpenAll();
    CCategoryTable copy;
    const std::vector<CString> titles = CopyTitles(name, baseTitle, n, count);
    ChangeAllOrNothing(INSPECTION_DATABASE, L"The copies of the category could not be made.", [&] {
        // Index and copy number advance together: n = 2 and count = 3 make copies 2, 3 and 4 with
        // titles[0] to titles[2].
        for (int c = 0; c < count; ++c, ++n) {
            copy.AddNew();
            copy.CategoryTitle = titles[c];
            // Searched anew for each copy, starting from the source's number, so that copies just
            // written are passed over: from source 12 with 13 free, the first gets 13 and the next
            // looks further.
            copy.CategoryNumber.Format(L"%d", UnusedCategoryNumber(sourceNumber));
            copy.InspectionID = m_pInspection->InspectionID;
            copy.CategoryTemplateID = templateID;
            copy.Type = type;
            if (bDuplicate) {
                copy.CategoryField3 = field3;
                copy.CategoryComments = comments;
                copy.CompleteFlag = complete;
                copy.NotPresentFlag = notPresent;
            }
            // The category is written first because its steps need the new CategoryID. From the
            // templates, a negative result means failure, while 0 steps is accepted.
            const bool copied =
                copy.Update() &&
                (bDuplicate ? CopySourceSteps(ratingTypes, sourceID, copy.CategoryID, n)
                            : CreateStepsFromTemplates(ratingTypes, templateID, copy.CategoryID, n) >= 0);
            if (!copied)
                return false;
        }
        return true;
    });
    // Also reached when the copies were rolled back; the count then only makes the category list
    // reload.
    CountCategoryRebuild();
    SelectCurrentCategories();
}
