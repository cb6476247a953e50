// Table Inspection (inspection database): one row per recorded inspection.
#pragma once

#include "datastore/InspectionTableBase.h"

class CInspectionTable : public CInspectionTableBase {
public:
    // Open reads every inspection in the table's own order.
    CInspectionTable();

    // ";"-joined identifiers of the material templates marked void.
    CString MaterialVoids;
};
