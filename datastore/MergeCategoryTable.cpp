/*
 * Sets up the shared category table for staging, with separate numbering.
 */
#include "datastore/MergeCategoryTable.h"

CMergeCategoryTable::CMergeCategoryTable() : CCategoryTableBase(L"MERGE_Category", L"MERGE_InspectionCategory")
{
}
