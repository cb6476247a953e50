/*
 * Gives the shared comment-link table its name and owner column.
 */
#include "datastore/MaterialCommentTable.h"

CMaterialCommentTable::CMaterialCommentTable() : CCommentLinkTable(L"MaterialComment")
{
    BindColumns(MaterialID, L"MaterialID");
}
