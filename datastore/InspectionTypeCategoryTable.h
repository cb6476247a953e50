// Table InspectionTypeCategory (template database): which category templates
// an inspection type is made of.
#pragma once

#include "datastore/TableRecordset.h"

class CInspectionTypeCategoryTable : public CTableRecordset {
public:
    CInspectionTypeCategoryTable();

    int InspectionTypeID = 0;
    int CategoryID = 0;  // a category template
};
