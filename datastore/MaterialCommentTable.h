// Table MaterialComment (template database): the comments that come with a material template.
#pragma once

#include "datastore/CommentLinkTable.h"

class CMaterialCommentTable : public CCommentLinkTable {
public:
    CMaterialCommentTable();

    int MaterialID = 0;  // a material template
};
