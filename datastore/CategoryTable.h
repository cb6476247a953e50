// Table Category (inspection database): the categories of the inspections.
#pragma once

#include "datastore/CategoryTableBase.h"

class CCategoryTable : public CCategoryTableBase {
public:
    CCategoryTable();

    // One row per step of the category that has comments, materials or a
    // rating, so a category comes once for each such step; by CategoryNumber.
    BOOL SelectWithContent(int inspectionID);
    // Every inspection's categories with that number.
    BOOL SelectByCategoryNumber(int number);
    // Whether a category of any inspection has that number: what
    // SelectByCategoryNumber finds rows for, without reading them.
    bool IsCategoryNumberInUse(int number);
    BOOL SelectByTemplate(int inspectionID, int categoryTemplateID);
};
