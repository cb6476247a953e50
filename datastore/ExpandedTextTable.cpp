/*
 * Ties the shortcut, its expansion and the identifier to their columns in the template database.
 */
#include "datastore/ExpandedTextTable.h"

#include "datastore/ColumnBinder.h"

CExpandedTextTable::CExpandedTextTable() : CTableRecordset(TEMPLATE_DATABASE)
{
    m_strTableName = L"ExpandedText";
    CColumnBinder(*this)
        .Text(ShortCut, L"ShortCut", L"varchar(80)")
        .Text(Expanded, L"Expanded", L"Text")
        .Integer(ID, L"ID");
}
