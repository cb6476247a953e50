// Table MERGE_Category (inspection database): the categories of imported
// inspections waiting to be merged. Identifiers count under their own key.
#pragma once

#include "datastore/CategoryTableBase.h"

class CMergeCategoryTable : public CCategoryTableBase {
public:
    CMergeCategoryTable();
};
