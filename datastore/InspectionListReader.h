// What the inspection list shows of every inspection, read alone: the
// identifier, the client's name, the dwelling's address and city, state and
// zip, and the document number. The rows come in the order of
// CInspectionTable's Open (the table's row order), so the n-th row read here
// is the one CInspectionTable::GetRow(n) gives.
#pragma once

#include "platform/database/DbRowStream.h"
#include "platform/text/CString.h"

class CInspectionListReader {
public:
    // On this thread's connection to the inspection database.
    CInspectionListReader();

    // Starts the read; false when the table could not be read.
    bool Open();
    // The next inspection's values into the members; false after the last.
    bool Next();

    int InspectionID = 0;
    CString ClientName;
    CString DwellingAddress;
    CString DwellingCSZ;
    CString InspectionNum;

private:
    CDbRowStream m_rows;
};
