#include "datastore/InspectionTable.h"

#include "datastore/ColumnBinder.h"

CInspectionTable::CInspectionTable() : CInspectionTableBase(L"Inspection")
{
    m_strSQL = L"SELECT * FROM Inspection ORDER BY rowid";
    CColumnBinder(*this).Text(MaterialVoids, L"MaterialVoids", L"text");
}
