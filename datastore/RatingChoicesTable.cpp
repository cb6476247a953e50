/*
 * Selects rating choices either by the name of their rating type, through a join with RatingType,
 * or by one of their flags. Each selection replaces the plain table read with its own query, and
 * the bound members take the values of the row moved to.
 */
#include "datastore/RatingChoicesTable.h"

#include "datastore/ColumnBinder.h"

namespace {

// The inner join leaves out a choice whose RatingTypeID matches no rating type; the flag
// selections below read RatingChoices alone and still return it.
const wchar_t* const kChoicesOfType =
    L"SELECT RatingChoices.* FROM RatingType INNER JOIN RatingChoices ON RatingType.ID = RatingChoices.RatingTypeID";

}  // namespace

CRatingChoicesTable::CRatingChoicesTable() : CTableRecordset(TEMPLATE_DATABASE)
{
    m_strTableName = L"RatingChoices";
    CColumnBinder(*this)
        .Integer(ChoiceField0, L"ChoiceField0")
        .Integer(RatingTypeID, L"RatingTypeID")
        .Text(ChoiceName, L"ChoiceName")
        .Flag(BoldFlag, L"BoldFlag")
        .Flag(SummaryFlag, L"SummaryFlag")
        .Flag(CommentFlag, L"CommentFlag")
        .Flag(DefaultFlag, L"DefaultFlag")
        .Flag(ChoiceFlag7, L"ChoiceFlag7")
        .Flag(RedFlag, L"RedFlag");
}

BOOL CRatingChoicesTable::SelectByTypeName(const CString& typeName)
{
    return Execute(CString(kChoicesOfType) + L" WHERE (((RatingType.RatingType)=?)) ORDER BY RatingChoices.rowid",
                   {typeName});
}

BOOL CRatingChoicesTable::SelectChoice(const CString& typeName, const CString& choiceName)
{
    // The values bind in the order of the question marks, so the type name must come before the
    // choice name.
    return Execute(CString(kChoicesOfType) +
                       L" WHERE (((RatingType.RatingType) = ?) AND ((RatingChoices.ChoiceName) = ?))"
                       L" ORDER BY RatingChoices.rowid;",
                   {typeName, choiceName});
}

BOOL CRatingChoicesTable::SelectDefaultChoice(const CString& typeName)
{
    // Several choices of a type may carry the flag; the one with the lowest rowid is then row 0.
    return Execute(CString(kChoicesOfType) +
                       L" WHERE (((RatingType.RatingType) = ?) AND ((RatingChoices.DefaultFlag) <> 0))"
                       L" ORDER BY RatingChoices.rowid;",
                   {typeName});
}

BOOL CRatingChoicesTable::SelectBold()
{
    return Execute(L"SELECT * FROM RatingChoices WHERE RatingChoices.BoldFlag <> 0 ORDER BY rowid;");
}

BOOL CRatingChoicesTable::SelectRedFlag()
{
    return Execute(L"SELECT * FROM RatingChoices WHERE RatingChoices.RedFlag <> 0 ORDER BY rowid;");
}

BOOL CRatingChoicesTable::SelectSummary()
{
    return Execute(L"SELECT * FROM RatingChoices WHERE RatingChoices.SummaryFlag <> 0 ORDER BY rowid;");
}
