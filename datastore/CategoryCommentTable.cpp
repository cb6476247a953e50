/*
 * Makes the CategoryID member the owner column of the CategoryComment link table.
 */
#include "datastore/CategoryCommentTable.h"

CCategoryCommentTable::CCategoryCommentTable() : CCommentLinkTable(L"CategoryComment")
{
    BindColumns(CategoryID, L"CategoryID");
}
