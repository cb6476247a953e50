/*
 * Adds to the shared category columns and selections the queries that run against the inspections'
 * own Category table.
 */
#include "datastore/CategoryTable.h"

#include "platform/database/DbConnection.h"

CCategoryTable::CCategoryTable() : CCategoryTableBase(L"Category", L"InspectionCategory")
{
}

BOOL CCategoryTable::SelectWithContent(int inspectionID)
{
    const CString& t = m_strTableName;
    CString sql;
    // NULL and empty text both fail the comparison with ' ', so a step whose three columns are all
    // blank brings in no category.
    sql.Format(L"SELECT %s.* FROM (Step INNER JOIN %s ON Step.CategoryID = %s.CategoryID)"
               L" INNER JOIN Inspection ON %s.InspectionID = Inspection.InspectionID"
               L" WHERE ((((Step.Comments)>' ') OR ((Step.Materials)>' ') OR ((Step.InspectResult)>' ') )"
               L"AND ((Inspection.InspectionID)= ?)) ORDER BY %s.CategoryNumber;",
               t, t, t, t, t);
    return Execute(sql, {inspectionID});
}

BOOL CCategoryTable::SelectByCategoryNumber(int number)
{
    CString text;
    // CategoryNumber is a text column, so the number is bound as decimal text: 7 becomes "7".
    text.Format(L"%d", number);
    return Execute(L"SELECT * FROM Category WHERE CategoryNumber = ?", {text});
}

bool CCategoryTable::IsCategoryNumberInUse(int number)
{
    CString text;
    text.Format(L"%d", number);
    CDbValue found;
    // With no matching row there is no value and found stays null; a query that fails also counts
    // as not in use.
    return SUCCEEDED(GetConnection()->QueryValue(L"SELECT 1 FROM Category WHERE CategoryNumber = ? LIMIT 1", {text},
                                                 found)) &&
           !found.IsNull();
}

BOOL CCategoryTable::SelectByTemplate(int inspectionID, int categoryTemplateID)
{
    return SelectWhere(L"((InspectionID = ?) AND (CategoryTemplateID = ?))", {inspectionID, categoryTemplateID});
}
