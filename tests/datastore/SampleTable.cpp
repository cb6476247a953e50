/*
 * Ties six members to columns in declaration order, each taking the current binding count as its
 * position; the unnamed form passes empty names and types, which leaves the table to generate
 * them.
 */
#include "tests/datastore/SampleTable.h"

CSampleTable::CSampleTable(bool named, int database) : CTableRecordset(database)
{
    m_strTableName = L"Sample";
    auto bind = [&](void* member, WORD vt, const wchar_t* name, const wchar_t* type) {
        AddBinding(new CColumnBinding(member, m_nBindings, vt, named ? name : L"", named ? type : L""));
    };
    bind(&Number, VT_I4, L"Number", L"integer");
    bind(&Width, VT_R8, L"Width", L"double");
    bind(&Stamp, VT_DATE, L"Stamp", L"datetime");
    bind(&Text, VT_BSTR, L"Text", L"varchar(255)");
    bind(&Flag, VT_BOOL, L"Flag", L"bit");
    bind(&Bytes, VT_ARRAY_UI1, L"Bytes", L"Long Varbinary");
}
