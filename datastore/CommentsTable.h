// Table Comments (template database): the comment picklist.
#pragma once

#include "datastore/NumberedTable.h"

class CCommentsTable : public CNumberedTable {
public:
    // Owners of linked comments, for SelectLinked; any other kind selects
    // every comment.
    enum LinkKind { LINK_INSPECTION_TYPE = 0, LINK_CATEGORY = 1, LINK_STEP = 2, LINK_MATERIAL = 3 };

    CCommentsTable();

    // The comments linked to an owner of that kind: a step's by comment
    // text, the others' in the order they were linked.
    BOOL SelectLinked(int ownerID, int kind);
    // A step template's comments by group, then text.
    BOOL SelectByStepGrouped(int stepTemplateID);

    int ID = 0;
    int CommentField1 = 0;
    CString Comments;
    CString Rating;  // the rating the comment was written for
    CString GroupName;
    CString PicturePath;
    int VoidFlag = 0;
};
