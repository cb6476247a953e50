// The columns and queries a step table shares with its staging twin.
#pragma once

#include "datastore/NumberedTable.h"

// The condition and order of SelectByCategory: "CategoryID = ?" by StepNumber.
extern const wchar_t* const kStepsOfCategory;

class CStepTableBase : public CNumberedTable {
public:
    BOOL SelectByCategory(int categoryID);  // by StepNumber as text
    BOOL SelectByID(int stepID);
    BOOL DeleteByCategory(int categoryID);

    int StepID = 0;
    CString StepNumber;
    CString StepTitle;
    int CategoryID = 0;
    CString InspectResult;  // the rating, a choice name of ResultType; empty when unrated
    CString Comments;
    CString Materials;   // a choice list
    CString ResultType;  // the rating type's name
    CString StepField8;
    CString MaterialChoices;  // the materials offered; empty: no materials page
    int StepTemplateID = 0;
    int StepFlag11 = 0;
    CString MajorSystem;
    int StepInfoExists = 0;
    CString SummaryComment;
    CString BitmapPath;
    int PictureBefore = 0;

protected:
    CStepTableBase(const wchar_t* tableName, const wchar_t* counterKey);
};
