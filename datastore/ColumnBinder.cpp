/*
 * Turns chained calls into column bindings of one table: each typed method picks the variant type
 * and SQL type, and Bind numbers the column and adds it.
 */
#include "datastore/ColumnBinder.h"

CColumnBinder::CColumnBinder(CTableRecordset& table) : m_table(table), m_nOrdinal(table.m_nBindings)
{
}

CColumnBinder& CColumnBinder::Integer(int& member, const wchar_t* name)
{
    return Bind(&member, VT_I4, name, L"integer");
}

CColumnBinder& CColumnBinder::Text(CString& member, const wchar_t* name, const wchar_t* sqlType)
{
    return Bind(&member, VT_BSTR, name, sqlType);
}

CColumnBinder& CColumnBinder::Flag(int& member, const wchar_t* name)
{
    return Bind(&member, VT_BOOL, name, L"bit");
}

CColumnBinder& CColumnBinder::Date(SYSTEMTIME& member, const wchar_t* name)
{
    return Bind(&member, VT_DATE, name, L"datetime");
}

CColumnBinder& CColumnBinder::Bind(void* member, WORD vt, const wchar_t* name, const wchar_t* sqlType)
{
    // Positions follow the order of the calls: on a table with two bound columns the next one gets
    // 2, so reordering a chain moves its columns.
    m_table.AddBinding(new CColumnBinding(member, m_nOrdinal++, vt, name, sqlType));
    return *this;
}
