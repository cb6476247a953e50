// Table MaterialComment (template database): links the picklist of the materials' comments.
#pragma once

#include "datastore/CommentLinkTable.h"

class CMaterialCommentTable : public CCommentLinkTable {
public:
    CMaterialCommentTable();

    int MaterialID = 0;  // a material template
};
