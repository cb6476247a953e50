/*
 * Streams five columns of the inspections without loading whole rows. Open must succeed before
 * Next is called; Next then overwrites the public members with one row at a time.
 */
#include "datastore/InspectionListReader.h"

#include "datastore/Connections.h"
#include "datastore/TableRecordset.h"

CInspectionListReader::CInspectionListReader() : m_rows(GetConnection(INSPECTION_DATABASE))
{
}

bool CInspectionListReader::Open()
{
    return SUCCEEDED(m_rows.Open(L"SELECT InspectionID, ClientName, DwellingAddress, DwellingCSZ, InspectionNum"
                                 L" FROM Inspection ORDER BY rowid"));
}

bool CInspectionListReader::Next()
{
    if (!m_rows.Next())
        return false;
    const std::vector<CDbValue>& values = m_rows.Values();
    // The positions follow the SELECT list in Open, so both must change together.
    InspectionID = static_cast<int>(values[0].AsInteger());
    StoreText(values[1], ClientName);
    StoreText(values[2], DwellingAddress);
    StoreText(values[3], DwellingCSZ);
    StoreText(values[4], InspectionNum);
    return true;
}
