/*
 * Streams four columns of an inspection's categories: Open starts the query, then each successful
 * Next copies one row into the public members, overwriting the row before.
 */
#include "datastore/CategoryListReader.h"

#include "datastore/CategoryTableBase.h"
#include "datastore/Connections.h"
#include "datastore/TableRecordset.h"

CCategoryListReader::CCategoryListReader() : m_rows(GetConnection(INSPECTION_DATABASE))
{
}

bool CCategoryListReader::Open(int inspectionID)
{
    return SUCCEEDED(
        m_rows.Open(CString(L"SELECT rowid, CategoryTitle, CompleteFlag, NotPresentFlag FROM Category WHERE ") +
                        kCategoriesOfInspection,
                    {inspectionID}));
}

bool CCategoryListReader::Next()
{
    if (!m_rows.Next())
        return false;
    // The indexes follow the SELECT list in Open (0 rowid to 3 NotPresentFlag), so the two must
    // change together.
    const std::vector<CDbValue>& values = m_rows.Values();
    Rowid = values[0].AsInteger();
    StoreText(values[1], CategoryTitle);
    CompleteFlag = FlagOf(values[2]);
    NotPresentFlag = FlagOf(values[3]);
    return true;
}
