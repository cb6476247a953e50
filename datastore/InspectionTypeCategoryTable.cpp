/*
 * Binds the pair of identifiers that links an inspection type to one of its category templates.
 */
#include "datastore/InspectionTypeCategoryTable.h"

#include "datastore/ColumnBinder.h"

CInspectionTypeCategoryTable::CInspectionTypeCategoryTable() : CTableRecordset(TEMPLATE_DATABASE)
{
    m_strTableName = L"InspectionTypeCategory";
    CColumnBinder(*this).Integer(InspectionTypeID, L"InspectionTypeID").Integer(CategoryID, L"CategoryID");
}
