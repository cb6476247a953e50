// The identifiers and titles of a category's steps, read alone, in the order
// of CStepTableBase::SelectByCategory on the same table, ties included: what
// the merge matches staged steps by. Where the engine could not be shown to
// read them in that order, Open refuses and the table is read instead.
#pragma once

#include "platform/database/DbRowStream.h"
#include "platform/text/CString.h"

class CStepTitleReader {
public:
    // On this thread's connection to the inspection database; the steps of
    // the table named (Step or its staging twin).
    explicit CStepTitleReader(const wchar_t* tableName);

    // Starts the read of the category's steps; false when they cannot be
    // read this way.
    bool Open(int categoryID);
    // The next step's values into the members; false after the last and on
    // a failure (then Failed).
    bool Next();
    bool Failed() const { return !m_rows.GetLastError().IsEmpty(); }

    int StepID = 0;
    CString StepTitle;

private:
    CString m_strTableName;
    CDbRowStream m_rows;
};
