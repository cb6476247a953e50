/*
 * Adds the MaterialVoids column to the shared inspection columns and finds an inspection's row
 * position.
 */
#include "datastore/InspectionTable.h"

#include "datastore/ColumnBinder.h"
#include "platform/database/DbConnection.h"

CInspectionTable::CInspectionTable() : CInspectionTableBase(L"Inspection")
{
    m_strSQL = L"SELECT * FROM Inspection ORDER BY rowid";
    CColumnBinder(*this).Text(MaterialVoids, L"MaterialVoids", L"text");
}

int CInspectionTable::GetRowOf(int inspectionID)
{
    CDbValue row;
    // Counts the rows with a smaller rowid: with rowids 3, 7 and 9, the inspection at 7 gives 1.
    // MIN takes the first of duplicates.
    if (FAILED(GetConnection()->QueryValue(
            L"SELECT (SELECT COUNT(*) FROM Inspection WHERE rowid < MIN(i.rowid)) FROM Inspection AS i"
            L" WHERE i.InspectionID = ? HAVING COUNT(*) > 0",
            {inspectionID}, row)) ||
        row.IsNull())
        return -1;
    return static_cast<int>(row.AsInteger());
}
