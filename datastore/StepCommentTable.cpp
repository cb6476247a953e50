/*
 * Binds the step number on top of the shared comment-link columns.
 */
#include "datastore/StepCommentTable.h"

CStepCommentTable::CStepCommentTable() : CCommentLinkTable(L"StepComment")
{
    BindColumns(StepID, L"StepID");
}
