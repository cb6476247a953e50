// Table InspectionTypeComment (template database): the general comments offered for an inspection type.
#pragma once

#include "datastore/CommentLinkTable.h"

class CInspectionTypeCommentTable : public CCommentLinkTable {
public:
    CInspectionTypeCommentTable();

    int InspectionTypeID = 0;  // an inspection type
};
