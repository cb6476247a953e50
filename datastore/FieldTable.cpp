/*
 * Binds the Field columns and selects or deletes the rows of one category, with the category
 * passed as a bound parameter.
 */
#include "datastore/FieldTable.h"

#include "datastore/ColumnBinder.h"

CFieldTable::CFieldTable() : CNumberedTable(INSPECTION_DATABASE, L"Field", L"Field")
{
    // AddNew writes the new identifier through this reference, so it must be set before a row is
    // added.
    SetIdentifierMember(ID);
    CColumnBinder(*this)
        .Integer(ID, L"ID")
        .Integer(CategoryID, L"CategoryID")
        .Text(AssignedValue, L"AssignedValue", L"Text")
        .Integer(SequenceNumber, L"SequenceNumber")
        .Integer(FieldType, L"FieldType")
        .Text(FieldLabel, L"FieldLabel", L"varchar(80)");
}

BOOL CFieldTable::SelectByCategory(int categoryID)
{
    const CString& t = m_strTableName;
    CString sql;
    sql.Format(L"SELECT * FROM %s WHERE %s.CategoryID = ? Order By %s.SequenceNumber", t, t, t);
    return Execute(sql, {categoryID});
}

BOOL CFieldTable::DeleteByCategory(int categoryID)
{
    return DeleteWhere(L"CategoryID = ?", {categoryID});
}
