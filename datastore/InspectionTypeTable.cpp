/*
 * Binds the inspection types and reads them whole, by identifier, or for just the report style of
 * one.
 */
#include "datastore/InspectionTypeTable.h"

#include "datastore/ColumnBinder.h"

CInspectionTypeTable::CInspectionTypeTable() : CTableRecordset(TEMPLATE_DATABASE)
{
    m_strTableName = L"InspectionType";
    m_strSQL = L"SELECT * FROM InspectionType ORDER BY rowid";
    CColumnBinder(*this)
        .Integer(ID, L"ID")
        .Text(InspectionType, L"InspectionType")
        .Text(TypeField2, L"TypeField2")
        .Text(TypeField3, L"TypeField3")
        .Text(TypeField4, L"TypeField4")
        .Text(ReportStyle, L"ReportStyle")
        .Flag(TypeFlag6, L"TypeFlag6")
        .Integer(TypeNumber7, L"TypeNumber7");
}

BOOL CInspectionTypeTable::SelectByID(int id)
{
    return Execute(L"SELECT * FROM InspectionType WHERE ID = ?", {id});
}

CString CInspectionTypeTable::ReportStyleOfID(int id)
{
    // A separate table object keeps the lookup from disturbing a row that a caller has loaded
    // elsewhere.
    CInspectionTypeTable type;
    // A successful query may still find nothing, so the count is checked before row 0 is read.
    if (!type.SelectByID(id) || type.GetRecordCount() <= 0)
        return CString();
    type.GetRow(0);
    return type.ReportStyle;
}
