// Table Inspection (inspection database): one row per recorded inspection.
#pragma once

#include "datastore/InspectionTableBase.h"

class CInspectionTable : public CInspectionTableBase {
public:
    // Open reads every inspection in the table's own order.
    CInspectionTable();

    // The row at which Open's selection, made just before, holds the first
    // inspection of that identifier, found through the identifier's index
    // rather than by reading the rows before it; -1 when there is none.
    int GetRowOf(int inspectionID);

    // ";"-joined identifiers of the material templates marked void.
    CString MaterialVoids;
};
