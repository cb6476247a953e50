/*
 * Reads the rating types and finds their names by number. SelectByID runs a new query, while
 * GetNameByID searches the rows already selected, so a selection must come first.
 */
#include "datastore/RatingTypeTable.h"

#include "datastore/ColumnBinder.h"

CRatingTypeTable::CRatingTypeTable() : CTableRecordset(TEMPLATE_DATABASE)
{
    m_strTableName = L"RatingType";
    CColumnBinder(*this).Integer(ID, L"ID").Text(RatingType, L"RatingType").Text(RatingTypeField2, L"RatingTypeField2");
}

BOOL CRatingTypeTable::SelectByID(int id)
{
    return Execute(L"SELECT * FROM RatingType WHERE RatingType.ID = ?", {id});
}

CString CRatingTypeTable::GetNameByID(int id)
{
    const int count = GetRecordCount();
    for (int row = 0; row < count; row++) {
        GetRow(row);
        // Returning here leaves the matching row current.
        if (HasCurrentRow() && ID == id)
            return RatingType;
    }
    return CString();
}
