// Table StepComment (template database): the comments offered for a step template.
#pragma once

#include "datastore/CommentLinkTable.h"

class CStepCommentTable : public CCommentLinkTable {
public:
    CStepCommentTable();

    int StepID = 0;  // a step template
};
