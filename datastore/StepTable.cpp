/*
 * Builds the step selections for one category or, through the joins from Step to Category to
 * Inspection, for a whole inspection. CommentedStepsSql is the single source of the
 * commented-steps text, so a reader with fewer columns keeps the same filter and order.
 */
#include "datastore/StepTable.h"

CStepTable::CStepTable() : CStepTableBase(L"Step", L"Step")
{
}

BOOL CStepTable::SelectWithContent(int categoryID)
{
    const CString& t = m_strTableName;
    CString sql;
    // Text counts as content when it sorts after a single space: "A" does, an empty string or one
    // space does not. The six arguments fill the six table names.
    sql.Format(L"SELECT %s.* FROM %s INNER JOIN Category ON %s.CategoryID = Category.CategoryID"
               L" WHERE ((((%s.Comments)>' ') OR ((%s.Materials)>' ') OR ((%s.InspectResult)>' ') )"
               L"AND ((Category.CategoryID)=?)) ORDER BY StepNumber;",
               t, t, t, t, t, t);
    return Execute(sql, {categoryID});
}

BOOL CStepTable::SelectUnrated(int categoryID)
{
    const CString& t = m_strTableName;
    CString sql;
    // An empty rating sorts before a space and is selected; "Good" sorts after it and is not.
    sql.Format(L"SELECT %s.* FROM %s INNER JOIN Category ON %s.CategoryID = Category.CategoryID"
               L" WHERE ((  ((%s.InspectResult)<' ') )AND ((Category.CategoryID)=?)) ORDER BY StepNumber;",
               t, t, t, t);
    return Execute(sql, {categoryID});
}

CString CStepTable::CommentedStepsSql(const wchar_t* columns, bool rated)
{
    // The test here is against the empty string, so a comment of one space counts, unlike in
    // SelectWithContent. The inspection number binds first, then the rating if there is one.
    return CString(L"SELECT ") + columns +
           L" FROM (Step INNER JOIN Category ON Step.CategoryID = Category.CategoryID)"
           L" INNER JOIN Inspection ON Category.InspectionID = Inspection.InspectionID"
           L" WHERE (((Step.Comments)>'') AND ((Inspection.InspectionID)= ?)" +
           (rated ? L" AND ((Step.InspectResult)= ?))" : L")") + L" ORDER BY StepNumber;";
}

BOOL CStepTable::SelectWithComments(int inspectionID)
{
    return Execute(CommentedStepsSql(L"Step.*", false), {inspectionID});
}

BOOL CStepTable::SelectWithCommentsRated(int inspectionID, const CString& rating)
{
    return Execute(CommentedStepsSql(L"Step.*", true), {inspectionID, rating});
}

namespace {

// Every step of one inspection, in the given order (none when empty).
CString StepsOfInspectionSql(const wchar_t* orderBy)
{
    // The inner joins leave out steps whose category or inspection row does not exist.
    return CString(
               L"SELECT Step.* FROM (Category INNER JOIN Inspection ON Category.InspectionID = Inspection.InspectionID)"
               L" INNER JOIN Step ON Category.CategoryID = Step.CategoryID"
               L" WHERE (((Inspection.InspectionID)= ?))") +
           orderBy + L";";
}

}  // namespace

BOOL CStepTable::SelectMajorSystems(int inspectionID)
{
    return Execute(StepsOfInspectionSql(L" ORDER BY Step.MajorSystem, Step.StepNumber"), {inspectionID});
}

BOOL CStepTable::SelectByInspection(int inspectionID)
{
    return Execute(StepsOfInspectionSql(L""), {inspectionID});
}
