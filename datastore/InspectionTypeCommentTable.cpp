/*
 * Gives the shared comment-link table its name and owner column.
 */
#include "datastore/InspectionTypeCommentTable.h"

CInspectionTypeCommentTable::CInspectionTypeCommentTable() : CCommentLinkTable(L"InspectionTypeComment")
{
    BindColumns(InspectionTypeID, L"InspectionTypeID");
}
