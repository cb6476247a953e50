// Table CategoryStep (template database): which step templates a category
// template is made of.
#pragma once

#include "datastore/TableRecordset.h"

class CCategoryStepTable : public CTableRecordset {
public:
    CCategoryStepTable();

    int CategoryID = 0;  // a category template
    int StepID = 0;      // a step template
};
