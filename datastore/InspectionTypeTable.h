// Table InspectionType (template database): the document types an
// inspection can take, with the layout of their RTF reports.
#pragma once

#include "datastore/TableRecordset.h"

class CInspectionTypeTable : public CTableRecordset {
public:
    // Open reads every type in the table's own order (start-up takes the first).
    CInspectionTypeTable();

    BOOL SelectByID(int id);
    // The report style of the type with this identifier; empty when none has it.
    static CString ReportStyleOfID(int id);

    int ID = 0;
    CString InspectionType;
    CString TypeField2;
    CString TypeField3;
    CString TypeField4;
    CString ReportStyle;  // "4 Column", "3 Column", "2 Column", "2 Column French", "Full Narrative", "Narrative"
    int TypeFlag6 = 0;
    int TypeNumber7 = 0;
};
