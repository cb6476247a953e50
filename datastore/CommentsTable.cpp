/*
 * Reads the comment picklist, either whole or narrowed to the comments linked to one owner. Each
 * kind of owner has its own link table, and SelectLinked picks the join from the kind. The links
 * hold only identifiers, so the comment columns come from the Comments table in every case.
 */
#include "datastore/CommentsTable.h"

#include "datastore/ColumnBinder.h"

// The counter key is the same word as the table name here, unlike in CCategoryTable, where the two
// differ.
CCommentsTable::CCommentsTable() : CNumberedTable(TEMPLATE_DATABASE, L"Comments", L"Comments")
{
    SetIdentifierMember(ID);
    CColumnBinder(*this)
        .Integer(ID, L"ID")
        .Integer(CommentField1, L"CommentField1")
        .Text(Comments, L"Comments", L"text")
        .Text(Rating, L"Rating", L"varchar(80)")
        .Text(GroupName, L"GroupName", L"varchar(80)")
        .Text(PicturePath, L"PicturePath")
        .Flag(VoidFlag, L"VoidFlag");
}

BOOL CCommentsTable::SelectLinked(int ownerID, int kind)
{
    // The ownerID is an identifier in the template database: of an inspection type, a category
    // template, a step template or a material template. Except for steps, the owner's own table is
    // joined too, so links whose owner row is gone give no comments.
    switch (kind) {
    case LINK_INSPECTION_TYPE:
        return Execute(L"SELECT Comments.* FROM Comments"
                       L" INNER JOIN InspectionTypeComment ON Comments.ID = InspectionTypeComment.CommentID"
                       L" INNER JOIN InspectionType ON InspectionType.ID = InspectionTypeComment.InspectionTypeID"
                       L" WHERE (((InspectionType.id)=?)) ORDER BY InspectionTypeComment.rowid;",
                       {ownerID});
    case LINK_CATEGORY:
        return Execute(L"SELECT Comments.* FROM Comments"
                       L" INNER JOIN CategoryComment ON Comments.ID = CategoryComment.CommentID"
                       L" INNER JOIN CategoryTemplate ON CategoryTemplate.ID = CategoryComment.CategoryID"
                       L" WHERE (((CategoryTemplate.ID)=?)) ORDER BY CategoryComment.rowid;",
                       {ownerID});
    case LINK_STEP:
        // Matches StepComment.StepID directly, without joining the step templates, and sorts by
        // text instead of by link order.
        return Execute(
            L"SELECT Comments.* FROM Comments INNER JOIN StepComment  ON Comments.ID = StepComment.CommentID "
            L" WHERE (((StepComment.StepID)=?))ORDER BY Comments.Comments;",
            {ownerID});
    case LINK_MATERIAL:
        return Execute(L"SELECT Comments.* FROM Comments"
                       L" INNER JOIN MaterialComment ON Comments.ID = MaterialComment.CommentID"
                       L" INNER JOIN MaterialTemplate ON MaterialTemplate.ID = MaterialComment.MaterialID"
                       L" WHERE (((MaterialTemplate.ID)=?)) ORDER BY MaterialComment.rowid;",
                       {ownerID});
    default:
        // The ownerID is not used here, and no order is asked for.
        return Execute(L"SELECT * FROM Comments");
    }
}

BOOL CCommentsTable::SelectByStepGrouped(int stepTemplateID)
{
    // Takes the same rows as LINK_STEP in SelectLinked, but comments with the same GroupName come
    // one after another.
    return Execute(L"SELECT Comments.* FROM Comments INNER JOIN StepComment  ON Comments.ID = StepComment.CommentID "
                   L" WHERE (((StepComment.StepID)=?))ORDER BY GroupName, Comments;",
                   {stepTemplateID});
}
