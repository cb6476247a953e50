/*
 * Reads step templates singly or by the category template that lists them, and derives from the
 * current row what a new step records. GetMajorSystem and HasStepInfo use the bound members, so a
 * row must be loaded first.
 */
#include "datastore/StepTemplateTable.h"

#include "datastore/ColumnBinder.h"

CStepTemplateTable::CStepTemplateTable() : CTableRecordset(TEMPLATE_DATABASE)
{
    m_strTableName = L"StepTemplate";
    CColumnBinder(*this)
        .Integer(ID, L"ID")
        .Text(Title, L"Title")
        .Text(Number, L"Number")
        .Integer(RatingTypeID, L"RatingTypeID")
        .Text(StepInfo, L"StepInfo", L"Text")
        .Text(Keyword, L"Keyword", L"Text");
}

BOOL CStepTemplateTable::SelectByCategoryTemplate(int categoryTemplateID)
{
    // The order comes from the linking rows, not the templates; a template linked twice to the
    // category appears twice.
    return Execute(L"SELECT StepTemplate.* FROM StepTemplate"
                   L" INNER JOIN CategoryStep ON StepTemplate.ID = CategoryStep.StepID"
                   L" INNER JOIN CategoryTemplate ON CategoryStep.CategoryID = CategoryTemplate.ID"
                   L" WHERE (((CategoryTemplate.ID)=?)) ORDER BY CategoryStep.rowid;",
                   {categoryTemplateID});
}

BOOL CStepTemplateTable::SelectByID(int id)
{
    return Execute(L"SELECT StepTemplate.* FROM StepTemplate WHERE (((StepTemplate.ID)=?));", {id});
}

CString CStepTemplateTable::GetMajorSystem() const
{
    return Keyword.IsEmpty() ? CString(L"Other") : Keyword;
}

BOOL CStepTemplateTable::HasStepInfo() const
{
    // Text of one or two characters counts as no information: "ab" gives false, "abc" true.
    return StepInfo.GetLength() > 2;
}
