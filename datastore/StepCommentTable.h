// Table StepComment (template database): links the picklist of the steps' comments.
#pragma once

#include "datastore/CommentLinkTable.h"

class CStepCommentTable : public CCommentLinkTable {
public:
    CStepCommentTable();

    int StepID = 0;  // a step template
};
