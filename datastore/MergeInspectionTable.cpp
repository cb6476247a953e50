/*
 * Points the shared inspection columns at the staging table.
 */
#include "datastore/MergeInspectionTable.h"

CMergeInspectionTable::CMergeInspectionTable() : CInspectionTableBase(L"MERGE_Inspection")
{
    m_strSQL = L"SELECT * FROM MERGE_Inspection ORDER BY rowid";
}
