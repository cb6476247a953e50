/*
 * Fills unrated steps from their templates and keeps CompleteFlag in line with the ratings.
 * ApplyCategoryDefaults walks the inspection's categories and hands those not excluded to
 * ApplyDefaultsToCategory, which writes the steps before it works out the flag. The first failed
 * write ends the walk with false, so the writes before it stand until the caller's transaction
 * undoes them.
 */
#include "editor/lists/CategoryDefaults.h"

#include "datastore/CategoryTable.h"
#include "datastore/CategoryTemplateTable.h"
#include "datastore/CommentsTable.h"
#include "datastore/MaterialTemplateTable.h"
#include "datastore/RatingChoicesTable.h"
#include "datastore/StepTable.h"
#include "editor/frame/TemplateSteps.h"

namespace {

bool IsExcludedFromDefaults(int categoryTemplateID)
{
    CCategoryTemplateTable categoryTemplate;
    categoryTemplate.Execute(L"SELECT * FROM CategoryTemplate WHERE ID = ?", {categoryTemplateID});
    // A category whose template row is not found counts as not excluded and still gets the
    // defaults.
    if (categoryTemplate.GetRecordCount() == 0)
        return false;
    categoryTemplate.GetRow(0);
    return categoryTemplate.ExcludeFromApplyDefault != 0;
}

}  // namespace

void FillDefaultMaterial(CStepTable& step)
{
    CMaterialTemplateTable materials;
    materials.SelectDefaultByStep(step.StepTemplateID);
    if (materials.GetRecordCount() == 0)
        return;
    materials.GetRow(0);
    // This replaces the whole Materials text, so ApplyDefaultsToCategory calls here just for a
    // step without any; Comments below is appended to, which keeps text already entered.
    step.Materials = materials.MaterialName + L";";
    if (!materials.CommentsExist)
        return;
    CCommentsTable comments;
    comments.SelectLinked(materials.ID, CCommentsTable::LINK_MATERIAL);
    if (comments.GetRecordCount() == 0)
        return;
    comments.GetRow(0);
    step.Comments += comments.Comments;
}

void FillDefaultRating(CStepTable& step)
{
    if (step.ResultType.IsEmpty())
        return;
    CRatingChoicesTable choices;
    choices.SelectDefaultChoice(step.ResultType);
    if (choices.GetRecordCount() == 0)
        return;
    choices.GetRow(0);
    step.InspectResult = choices.ChoiceName;
}

bool UpdateCompleteFlag(CCategoryTable& category)
{
    CStepTable unrated;
    unrated.SelectUnrated(category.CategoryID);
    // -1 stands for true. A category without steps has no unrated ones and so becomes complete.
    category.CompleteFlag = unrated.GetRecordCount() == 0 ? -1 : 0;
    return category.Update();
}

bool UpdateCompleteFlagOf(int categoryID)
{
    CCategoryTable category;
    category.SelectByID(categoryID);
    // With no such category there is nothing to write, which counts as success.
    if (category.GetRecordCount() == 0)
        return true;
    category.GetRow(0);
    return UpdateCompleteFlag(category);
}

namespace {

bool ApplyDefaultsToCategory(CCategoryTable& category)
{
    CStepTable steps;
    steps.SelectByCategory(category.CategoryID);
    if (steps.GetRecordCount() == 0) {
        if (CreateStepsFromTemplates(category.CategoryTemplateID, category.CategoryID) < 0)
            return false;
        // Selected again, since the first selection was empty and the steps were made after it.
        steps.SelectByCategory(category.CategoryID);
    }
    for (int i = 0, count = steps.GetRecordCount(); i < count; ++i) {
        steps.GetRow(i);
        if (steps.InspectResult.IsEmpty()) {
            if (steps.Materials.IsEmpty())
                FillDefaultMaterial(steps);
            FillDefaultRating(steps);
        }
        if (!steps.Update())
            return false;
    }
    // Comes after the loop because the unrated steps are looked up in the table, where the new
    // ratings must already be written.
    return UpdateCompleteFlag(category);
}

}  // namespace

bool ApplyCategoryDefaults(int inspectionID)
{
    CCategoryTable categories;
    categories.SelectByInspection(inspectionID);
    for (int i = 0, count = categories.GetRecordCount(); i < count; ++i) {
        categories.GetRow(i);
        if (IsExcludedFromDefaults(categories.CategoryTemplateID))
            continue;
        if (!ApplyDefaultsToCategory(categories))
            return false;
    }
    return true;
}
