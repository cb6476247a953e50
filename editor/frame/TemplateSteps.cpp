/*
 * Reads the step templates of one category template and writes a step row for each, linked to the
 * given category. Copies differ from first-time steps in number, title and major system. The
 * shorter overload opens the rating types itself and hands over to the other.
 */
#include "editor/frame/TemplateSteps.h"

#include "datastore/RatingTypeTable.h"
#include "datastore/StepTable.h"
#include "datastore/StepTemplateTable.h"
#include "editor/frame/CategoryCopyRules.h"

int CreateStepsFromTemplates(CRatingTypeTable& ratingTypes, int categoryTemplateID, int categoryID, int copyNumber)
{
    CStepTemplateTable templates;
    templates.SelectByCategoryTemplate(categoryTemplateID);
    // No templates gives 0, which callers must keep apart from the -1 of a failed write.
    const int count = templates.GetRecordCount();
    CStepTable step;
    step.ReserveIDs(count);
    for (int i = 0; i < count; ++i) {
        templates.GetRow(i);
        step.AddNew();
        step.StepTitle = templates.Title;
        step.StepTemplateID = templates.ID;
        step.CategoryID = categoryID;
        // The step stores the rating type's name as text, not its ID, so the caller's table must
        // be filled beforehand.
        step.ResultType = ratingTypes.GetNameByID(templates.RatingTypeID);
        step.StepInfoExists = templates.HasStepInfo() ? -1 : 0;
        if (copyNumber == kNotACopy) {
            step.StepNumber = templates.Number;
            step.MajorSystem = templates.GetMajorSystem();
        } else {
            const CopyMajorSystem major = MajorSystemOfCopy(templates.Keyword, copyNumber);
            // With copyNumber 2, a title "Roof" becomes "Roof #2" when numberTitle is set and
            // stays "Roof" otherwise.
            if (major.numberTitle)
                step.StepTitle.AppendFormat(L" #%d", copyNumber);
            step.StepNumber = CopyStepNumber(templates.Number, copyNumber);
            step.MajorSystem = major.majorSystem;
        }
        // Stops at the first failed write; steps written earlier in the loop are not removed here.
        if (!step.Update())
            return -1;
    }
    return count;
}

// Loads the rating types anew at each call; a caller making several categories can open one table
// and use the other overload.
int CreateStepsFromTemplates(int categoryTemplateID, int categoryID, int copyNumber)
{
    CRatingTypeTable ratingTypes;
    ratingTypes.OpenAll();
    return CreateStepsFromTemplates(ratingTypes, categoryTemplateID, categoryID, copyNumber);
}
