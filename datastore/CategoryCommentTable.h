// Table CategoryComment (template database): links the picklist of the categories' comments.
#pragma once

#include "datastore/CommentLinkTable.h"

class CCategoryCommentTable : public CCommentLinkTable {
public:
    CCategoryCommentTable();

    int CategoryID = 0;  // a category template
};
