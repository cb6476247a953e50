// Table Field (inspection database): the values of a form-type category's fields.
#pragma once

#include "datastore/NumberedTable.h"

class CFieldTable : public CNumberedTable {
public:
    CFieldTable();

    BOOL SelectByCategory(int categoryID);  // in SequenceNumber order
    BOOL DeleteByCategory(int categoryID);

    int ID = 0;
    int CategoryID = 0;
    CString AssignedValue;
    int SequenceNumber = 0;
    int FieldType = 0;  // 0 edit box, 1 choice box
    CString FieldLabel;
};
