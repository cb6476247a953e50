// Field type numbers and result codes, as the handheld's engine reported them.
#pragma once

#include "platform/text/CString.h"
#include "platform/text/WinTypes.h"

// Field types of a result's columns.
constexpr int DB_TYPE_EMPTY = 0;
constexpr int DB_TYPE_INTEGER = 3;
constexpr int DB_TYPE_DOUBLE = 5;
constexpr int DB_TYPE_DATE = 7;
constexpr int DB_TYPE_BOOLEAN = 11;
constexpr int DB_TYPE_VARIANT = 12;
constexpr int DB_TYPE_TEXT = 202;       // variable text
constexpr int DB_TYPE_LONG_TEXT = 203;  // long text ("Text", "memo")
constexpr int DB_TYPE_LONG_BINARY = 205;

// "no such table".
constexpr HRESULT DB_E_NOTABLE = static_cast<HRESULT>(0x80040E37u);

// The field type of a declared column type, compared without regard to case:
// "integer" 3, "double"/"float" 5, "datetime"/"date" 7, "varchar (255)" 202,
// "Text"/"memo" 203, "bit" 11, "Long Varbinary" 205. Unknown or empty: 12.
int FieldTypeOfDeclaredType(const CString& declaredType);

// Whether a declared column type holds text (and so compares without case).
bool IsTextDeclaredType(const CString& declaredType);
