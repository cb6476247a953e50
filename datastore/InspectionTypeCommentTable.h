// Table InspectionTypeComment (template database): links the picklist of the inspection types' general comments.
#pragma once

#include "datastore/CommentLinkTable.h"

class CInspectionTypeCommentTable : public CCommentLinkTable {
public:
    CInspectionTypeCommentTable();

    int InspectionTypeID = 0;  // an inspection type
};
