// Table VoidComments (template database): the comments that a material
// marked void in an inspection hides from the step's comment list.
#pragma once

#include "datastore/TableRecordset.h"

class CVoidCommentsTable : public CTableRecordset {
public:
    CVoidCommentsTable();

    int MaterialID = 0;
    int CommentID = 0;
};
