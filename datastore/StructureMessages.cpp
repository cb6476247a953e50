/*
 * Composes the wording for tables and data files that cannot be used, and ends the process with
 * such a text. The builders only return strings and show nothing; StopOnStructureError is the one
 * step that acts, so a caller builds the text first and passes it on. WithContact adds the address
 * at the end, so the part given to it has to stop at the word "contact" and a blank.
 */
#include "datastore/StructureMessages.h"

#include "platform/ui/FatalStop.h"
#include "platform/ui/MessageBox.h"

namespace {

const wchar_t* const UNRECOVERABLE = L"Moravel is unable to recover from this error and will be terminated.  ";

CString WithContact(const CString& text)
{
    return text + SUPPORT_CONTACT + L".";
}

}  // namespace

CString CreateTableFailedMessage(const CString& table)
{
    return WithContact(FormatString(L"Error creating table: %s \n", table) + UNRECOVERABLE +
                       L"Please backup your data files and contact ");
}

CString ColumnTypeMismatchMessage(const CString& table, int position)
{
    return WithContact(FormatString(L"Column type mismatch in table: %s column: %d\n", table, position) +
                       UNRECOVERABLE + L"Please backup your data files and contact ");
}

CString ReportIconMismatchMessage()
{
    return L"There was an error found in the Template data file.  This file was transferred from a PC incorrectly. \n"
           L"To correct this error, retransfer the data file from the PC being sure to check the 'ReportIcon' field "
           L"under the 'Options' table.";
}

// Columns count from 0, as the callers pass their loop position: the third column is reported as
// 2.
CString InvalidColumnTypeMessage(const CString& table, int position, bool creating)
{
    return WithContact(FormatString(L"Invalid column type in table: %s column: %d\n", table, position) +
                       (creating ? L" " : L"") + UNRECOVERABLE + L"Please contact ");
}

CString DatabaseOpenFailedMessage(const CString& file, const CString& reason)
{
    return WithContact(FormatString(L"The data file %s cannot be opened.\n%s\n", file, reason) + UNRECOVERABLE +
                       L"Please backup your data files and contact ");
}

void StopOnStructureError(const CString& text)
{
    FatalStop(text, GetApplicationName());
}
