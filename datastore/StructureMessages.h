// The texts of the fatal structure errors, and the support contact every one
// of them ends with.
#pragma once

#include "platform/text/CString.h"

// Where users are told to turn when the data files are beyond repair.
inline constexpr const wchar_t* SUPPORT_CONTACT = L"support@moravel.example";

CString CreateTableFailedMessage(const CString& table);
CString ColumnTypeMismatchMessage(const CString& table, int position);
CString ReportIconMismatchMessage();
// `creating`: met while building CREATE TABLE rather than checking a table.
CString InvalidColumnTypeMessage(const CString& table, int position, bool creating);
CString DatabaseOpenFailedMessage(const CString& file, const CString& reason);

// Shows the text with a stop icon and ends the process (non-zero exit code).
[[noreturn]] void StopOnStructureError(const CString& text);
