// Table CategoryTemplate (template database): the categories an inspection
// is built from.
#pragma once

#include "datastore/TableRecordset.h"

class CCategoryTemplateTable : public CTableRecordset {
public:
    CCategoryTemplateTable();

    // The category templates of the inspection type of that name, in the
    // order the type lists them.
    BOOL SelectByInspectionType(const CString& typeName);

    int ID = 0;
    CString Title;
    int Number = 0;
    CString TemplateField3;
    CString DefComments;
    int FormType = 0;  // 1: a form of fields
    int ExcludeFromApplyDefault = 0;
};
