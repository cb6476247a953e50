/*
 * Sets up the recordset over the named choice lists and gives it a query and a deletion that each
 * cover one list.
 */
#include "datastore/PickersTable.h"

#include "datastore/ColumnBinder.h"

CPickersTable::CPickersTable() : CNumberedTable(TEMPLATE_DATABASE, L"Pickers", L"Pickers")
{
    m_strSQL = L"SELECT * FROM Pickers ORDER BY PickerName";
    SetIdentifierMember(ID);
    CColumnBinder(*this).Text(PickerName, L"PickerName").Text(PickerChoice, L"PickerChoice").Integer(ID, L"ID");
}

BOOL CPickersTable::SelectByName(const CString& name)
{
    // The name is bound to the placeholder, so quotes in it cannot alter the query.
    return Execute(L"SELECT Pickers.* FROM Pickers WHERE PickerName = ? ORDER BY PickerChoice;", {name});
}

BOOL CPickersTable::DeleteByName(const CString& name)
{
    return DeleteWhere(L"PickerName = ?", {name});
}
