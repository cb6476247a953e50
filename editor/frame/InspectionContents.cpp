/*
 * Empties an inspection of its categories and fills it again from templates. Neither function
 * opens a transaction: after a failure, the rows already deleted or added stay so unless the
 * caller rolls back, as the document-type change does.
 */
#include "editor/frame/InspectionContents.h"

#include "datastore/CategoryTable.h"
#include "datastore/CategoryTemplateTable.h"
#include "datastore/CommentsTable.h"
#include "datastore/FieldTable.h"
#include "datastore/StepTable.h"
#include "editor/frame/StarComments.h"
#include "common/ui/ProgressDlg.h"

bool DeleteInspectionContents(int inspectionID, CProgressDlg* pProgress)
{
    CCategoryTable categories;
    categories.SelectByInspection(inspectionID);
    const int count = categories.GetRecordCount();
    if (pProgress) {
        // With three categories the range ends at 4 and the bar goes to 0, 1, 2 and then 3, so it
        // stands one short of the end while the categories are deleted.
        pProgress->SetRange(0, count + 1);
        pProgress->SetStep(1);
        pProgress->SetWindowText(L"Deleting Inspection...");
        pProgress->SetStatus(L"Deleting Steps...");
        pProgress->PumpMessages();
    }

    CStepTable steps;
    CFieldTable fields;
    for (int i = 0; i < count; ++i) {
        categories.GetRow(i);
        // Steps and form values are found by category ID, so they go while the category rows can
        // still be listed.
        if (!steps.DeleteByCategory(categories.CategoryID) || !fields.DeleteByCategory(categories.CategoryID))
            return false;
        if (pProgress)
            pProgress->SetPos(i);
    }
    if (pProgress) {
        pProgress->SetStatus(L"Deleting Categories...");
        pProgress->SetPos(count);
    }
    return categories.DeleteByInspection(inspectionID);
}

bool BuildCategoriesFromTemplates(CCategoryTable& category, int inspectionID, const CString& docType)
{
    CCategoryTemplateTable templates;
    // A document type without templates adds no rows and still counts as success.
    templates.SelectByInspectionType(docType);
    CCommentsTable comments;
    for (int i = 0, count = templates.GetRecordCount(); i < count; ++i) {
        templates.GetRow(i);
        category.AddNew();
        category.CategoryTitle = templates.Title;
        category.CategoryNumber.Format(L"%d", templates.Number);
        category.InspectionID = inspectionID;
        category.CategoryTemplateID = templates.ID;
        category.Type = templates.FormType;

        // Comments are gathered between AddNew and Update so that they are written with the new
        // row. The loop passes on each linked comment without testing it.
        comments.SelectLinked(templates.ID, CCommentsTable::LINK_CATEGORY);
        for (int c = 0, linked = comments.GetRecordCount(); c < linked; ++c) {
            comments.GetRow(c);
            AppendStarComment(category.CategoryComments, comments.Comments);
        }
        if (!category.Update())
            return false;
    }
    return true;
}
