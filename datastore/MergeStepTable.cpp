/*
 * Sets up the shared step table for staging, with separate numbering.
 */
#include "datastore/MergeStepTable.h"

CMergeStepTable::CMergeStepTable() : CStepTableBase(L"MERGE_Step", L"MERGE_Step")
{
}
