/*
 * Binds the material templates and selects those of one step, either in their set order or only
 * the defaults.
 */
#include "datastore/MaterialTemplateTable.h"

#include "datastore/ColumnBinder.h"

CMaterialTemplateTable::CMaterialTemplateTable() : CTableRecordset(TEMPLATE_DATABASE)
{
    m_strTableName = L"MaterialTemplate";
    CColumnBinder(*this)
        .Integer(ID, L"ID")
        .Integer(StepID, L"StepID")
        .Text(MaterialName, L"MaterialName")
        .Integer(MaterialOrder, L"MaterialOrder")
        .Flag(CommentsExist, L"CommentsExist")
        .Flag(DefaultMaterial, L"DefaultMaterial")
        .Text(PicturePath, L"PicturePath");
}

BOOL CMaterialTemplateTable::SelectByStep(int stepTemplateID)
{
    return Execute(L"SELECT * FROM MaterialTemplate WHERE StepID = ? ORDER BY MaterialOrder", {stepTemplateID});
}

BOOL CMaterialTemplateTable::SelectDefaultByStep(int stepTemplateID)
{
    // A non-zero flag counts as set, so 1 and -1 both match. Without an ORDER BY, the order of
    // several defaults is not guaranteed.
    return Execute(L"SELECT * FROM MaterialTemplate WHERE (StepID = ?) AND (DefaultMaterial <> 0);", {stepTemplateID});
}
