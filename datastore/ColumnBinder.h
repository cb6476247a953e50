// Declares a table class's columns in position order. Every column carries
// its real name and SQL type, so a table that the structure check creates or
// extends gets the names the queries use.
#pragma once

#include "datastore/TableRecordset.h"

class CColumnBinder {
public:
    // Continues after the columns the table has already bound.
    explicit CColumnBinder(CTableRecordset& table);

    CColumnBinder& Integer(int& member, const wchar_t* name);
    CColumnBinder& Text(CString& member, const wchar_t* name, const wchar_t* sqlType = L"varchar(255)");
    CColumnBinder& Flag(int& member, const wchar_t* name);
    CColumnBinder& Date(SYSTEMTIME& member, const wchar_t* name);

private:
    CColumnBinder& Bind(void* member, WORD vt, const wchar_t* name, const wchar_t* sqlType);

    CTableRecordset& m_table;
    int m_nOrdinal;
};
