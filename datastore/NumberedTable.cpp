/*
 * Numbers new rows from a reserved block while one lasts, else from the counter.
 */
#include "datastore/NumberedTable.h"

#include "datastore/UniqueIDTable.h"

CNumberedTable::CNumberedTable(int database, const wchar_t* tableName, const wchar_t* counterKey)
    : CTableRecordset(database), m_strCounterKey(counterKey)
{
    m_strTableName = tableName;
}

void CNumberedTable::AddNew()
{
    CTableRecordset::AddNew();
    if (m_bBlockRefused) {
        // The rows the block was for are not added one by one instead.
        *m_pIdentifier = 0;
        // Holds for later AddNew calls too, until a reservation succeeds.
        m_bRefuseInsert = true;
        return;
    }
    // A block of 3 starting at 41 gives 41, 42 and 43; the next row asks the counter.
    if (m_nReservedCount > 0) {
        *m_pIdentifier = m_nNextReservedID++;
        m_nReservedCount--;
        return;
    }
    *m_pIdentifier = GetNextIDOf(m_nDatabase, m_strCounterKey);
    m_bRefuseInsert = *m_pIdentifier == 0;  // the counter said why
}

void CNumberedTable::ReserveBlock(int n)
{
    // Reserving again would overwrite the identifiers still unused.
    if (m_nReservedCount != 0)
        return;
    int firstID = 0;
    m_bBlockRefused = !ReserveIDsOf(m_nDatabase, m_strCounterKey, n, firstID);
    if (m_bBlockRefused)
        return;
    m_nReservedCount = n;
    m_nNextReservedID = firstID;
}
