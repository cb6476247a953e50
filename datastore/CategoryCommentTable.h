// Table CategoryComment (template database): the comments offered for a category template.
#pragma once

#include "datastore/CommentLinkTable.h"

class CCategoryCommentTable : public CCommentLinkTable {
public:
    CCategoryCommentTable();

    int CategoryID = 0;  // a category template
};
