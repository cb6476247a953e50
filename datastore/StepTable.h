// Table Step (inspection database): the steps of the categories, with their
// ratings, comments, materials and pictures.
#pragma once

#include "datastore/StepTableBase.h"

class CStepTable : public CStepTableBase {
public:
    CStepTable();

    // The category's steps with comments, materials or a rating.
    BOOL SelectWithContent(int categoryID);
    // The category's steps with an empty rating.
    BOOL SelectUnrated(int categoryID);
    // The inspection's steps with comments; and those with one rating.
    // The text SelectWithComments (rated: SelectWithCommentsRated) runs, with
    // `columns` in place of "Step.*".
    static CString CommentedStepsSql(const wchar_t* columns, bool rated);
    BOOL SelectWithComments(int inspectionID);
    BOOL SelectWithCommentsRated(int inspectionID, const CString& rating);
    // Every step of the inspection: by major system, then step number; and
    // in no particular order.
    BOOL SelectMajorSystems(int inspectionID);
    BOOL SelectByInspection(int inspectionID);
};
