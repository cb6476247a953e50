/*
 * Ties a record's two integer members to their columns in the template database's VoidComments
 * table.
 */
#include "datastore/VoidCommentsTable.h"

#include "datastore/ColumnBinder.h"

CVoidCommentsTable::CVoidCommentsTable() : CTableRecordset(TEMPLATE_DATABASE)
{
    m_strTableName = L"VoidComments";
    CColumnBinder(*this).Integer(MaterialID, L"MaterialID").Integer(CommentID, L"CommentID");
}
