/*
 * Gives the comment link tables their three columns and keeps PairKey in step with the
 * identifiers.
 */
#include "datastore/CommentLinkTable.h"

#include "datastore/ColumnBinder.h"

CCommentLinkTable::CCommentLinkTable(const wchar_t* tableName) : CTableRecordset(TEMPLATE_DATABASE)
{
    m_strTableName = tableName;
}

void CCommentLinkTable::BindColumns(int& ownerID, const wchar_t* ownerColumn)
{
    m_pOwnerID = &ownerID;
    CColumnBinder(*this).Integer(ownerID, ownerColumn).Integer(CommentID, L"CommentID").Text(PairKey, L"PairKey");
}

BOOL CCommentLinkTable::Update()
{
    // Owner 12 and comment 7 give "12-7". The owner is read through m_pOwnerID, so BindColumns
    // must have run before.
    PairKey.Format(L"%d-%d", *m_pOwnerID, CommentID);
    return CTableRecordset::Update();
}
