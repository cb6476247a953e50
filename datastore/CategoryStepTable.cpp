/*
 * Sets up the CategoryStep table of the template database with its two identifier columns.
 */
#include "datastore/CategoryStepTable.h"

#include "datastore/ColumnBinder.h"

CCategoryStepTable::CCategoryStepTable() : CTableRecordset(TEMPLATE_DATABASE)
{
    m_strTableName = L"CategoryStep";
    CColumnBinder(*this).Integer(CategoryID, L"CategoryID").Integer(StepID, L"StepID");
}
