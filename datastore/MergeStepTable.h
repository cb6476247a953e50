// Table MERGE_Step (inspection database): the steps of imported inspections
// waiting to be merged. Identifiers count under their own key.
#pragma once

#include "datastore/StepTableBase.h"

class CMergeStepTable : public CStepTableBase {
public:
    CMergeStepTable();
};
