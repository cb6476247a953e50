// A table class for the base's tests: one column of every bound type.
#pragma once

#include "datastore/TableRecordset.h"

class CSampleTable : public CTableRecordset {
public:
    // `named`: the bindings declare names and SQL types; else they are left
    // to the generated names.
    explicit CSampleTable(bool named = true, int database = INSPECTION_DATABASE);

    int Number = 0;
    double Width = 0.0;
    SYSTEMTIME Stamp;
    CString Text;
    int Flag = 0;
    CByteArray Bytes;
};

// The columns of the Sample table, as the schema of a test file declares them.
inline const char* const SAMPLE_COLUMNS =
    "Number integer, Width double, Stamp datetime, Text varchar(255), Flag bit, Bytes Long Varbinary";
