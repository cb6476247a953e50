// Table FieldTemplate (template database): the fields of a form-type category.
#pragma once

#include "datastore/TableRecordset.h"

class CFieldTemplateTable : public CTableRecordset {
public:
    CFieldTemplateTable();

    BOOL SelectByCategory(int categoryTemplateID);  // in Sequence order

    int ID = 0;
    CString Label;
    int Type = 0;  // 0 edit box, 1 choice box
    int Sequence = 0;
    int CategoryID = 0;  // a category template
};
