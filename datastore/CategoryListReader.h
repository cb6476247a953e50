// What the category list shows of an inspection's categories, read alone:
// the title and the two status flags. The rows come in the order of
// CCategoryTable::SelectByInspection, so right after that selection the
// n-th row read here is the one its GetRow(n) gives.
#pragma once

#include "platform/database/DbRowStream.h"
#include "platform/text/CString.h"

class CCategoryListReader {
public:
    // On this thread's connection to the inspection database.
    CCategoryListReader();

    // Starts the read of the inspection's categories; false when the table
    // could not be read.
    bool Open(int inspectionID);
    // The next category's values into the members; false after the last.
    bool Next();

    CString CategoryTitle;
    int CompleteFlag = 0;
    int NotPresentFlag = 0;

private:
    CDbRowStream m_rows;
};
