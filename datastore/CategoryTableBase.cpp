/*
 * Binds the category columns once for the tables that share them and supplies their common
 * selections by inspection and by identifier.
 */
#include "datastore/CategoryTableBase.h"

#include "datastore/ColumnBinder.h"

CCategoryTableBase::CCategoryTableBase(const wchar_t* tableName, const wchar_t* counterKey)
    : CNumberedTable(INSPECTION_DATABASE, tableName, counterKey)
{
    // Has no condition, so it covers the categories of every inspection; the Select methods pass
    // their own.
    m_strSQL.Format(L"SELECT * FROM %s ORDER BY CategoryNumber;", m_strTableName);
    SetIdentifierMember(CategoryID);
    CColumnBinder(*this)
        .Integer(CategoryID, L"CategoryID")
        .Text(CategoryTitle, L"CategoryTitle")
        .Text(CategoryNumber, L"CategoryNumber")
        .Text(CategoryField3, L"CategoryField3")
        .Text(CategoryComments, L"CategoryComments", L"text")
        .Flag(CompleteFlag, L"CompleteFlag")
        .Flag(NotPresentFlag, L"NotPresentFlag")
        .Integer(InspectionID, L"InspectionID")
        .Integer(CategoryTemplateID, L"CategoryTemplateID")
        .Integer(Type, L"Type");
}

// Text order puts "10" before "2". The rowid settles ties between equal numbers and titles, so
// that CCategoryListReader, which uses the same string, meets the rows in the same order.
const wchar_t* const kCategoriesOfInspection = L"InspectionID = ? ORDER BY CategoryNumber, CategoryTitle, rowid";

BOOL CCategoryTableBase::SelectByInspection(int inspectionID)
{
    return SelectWhere(kCategoriesOfInspection, {inspectionID});
}

BOOL CCategoryTableBase::SelectByID(int categoryID)
{
    return SelectWhere(L"CategoryID = ?", {categoryID});
}

BOOL CCategoryTableBase::DeleteByInspection(int inspectionID)
{
    return DeleteWhere(L"InspectionID = ?", {inspectionID});
}
