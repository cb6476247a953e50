// What the category list shows of an inspection's categories, read alone:
// the title and the two status flags, with the row's rowid. The rows come in
// the order of CCategoryTable::SelectByInspection, so the rowids read select
// the same rows in the same order (CTableRecordset::SelectRows).
#pragma once

#include <cstdint>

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

    std::int64_t Rowid = 0;
    CString CategoryTitle;
    int CompleteFlag = 0;
    int NotPresentFlag = 0;

private:
    CDbRowStream m_rows;
};
