// Table RatingType (template database): the kinds of rating a step can take.
#pragma once

#include "datastore/TableRecordset.h"

class CRatingTypeTable : public CTableRecordset {
public:
    CRatingTypeTable();

    BOOL SelectByID(int id);
    BOOL OpenAll() { return Open(); }
    void MoveTo(int row) { GetRow(row); }
    // The name of the first row of the current result with that ID; "" when
    // no row has it. Moves the current row.
    CString GetNameByID(int id);

    int ID = 0;
    CString RatingType;
    CString RatingTypeField2;
};
