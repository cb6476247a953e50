/*
 * Binds the columns of the CategoryTemplate table and selects the templates that belong to one
 * inspection type.
 */
#include "datastore/CategoryTemplateTable.h"

#include "datastore/ColumnBinder.h"

CCategoryTemplateTable::CCategoryTemplateTable() : CTableRecordset(TEMPLATE_DATABASE)
{
    m_strTableName = L"CategoryTemplate";
    CColumnBinder(*this)
        .Integer(ID, L"ID")
        .Text(Title, L"Title")
        .Integer(Number, L"Number")
        .Text(TemplateField3, L"TemplateField3")
        .Text(DefComments, L"DefComments", L"Text")
        .Integer(FormType, L"FormType")
        .Flag(ExcludeFromApplyDefault, L"ExcludeFromApplyDefault");
}

BOOL CCategoryTemplateTable::SelectByInspectionType(const CString& typeName)
{
    // Goes from the type's name to its InspectionTypeCategory rows and from these to the
    // templates. Sorting by the link row's rowid gives the order of the links, not that of the
    // templates, and a template linked twice comes twice.
    return Execute(L"SELECT CategoryTemplate.* FROM CategoryTemplate"
                   L" INNER JOIN InspectionTypeCategory ON CategoryTemplate.ID = InspectionTypeCategory.CategoryID"
                   L" INNER JOIN InspectionType ON InspectionType.ID = InspectionTypeCategory.InspectionTypeID"
                   L" WHERE (((InspectionType.InspectionType)=?)) ORDER BY InspectionTypeCategory.rowid;",
                   {typeName});
}
