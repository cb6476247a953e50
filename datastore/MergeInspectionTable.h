// Table MERGE_Inspection (inspection database): imported inspections waiting
// to be merged; the columns of Inspection without MaterialVoids.
#pragma once

#include "datastore/InspectionTableBase.h"

class CMergeInspectionTable : public CInspectionTableBase {
public:
    // Open reads every staged inspection in the table's own order.
    CMergeInspectionTable();
};
