// The columns and queries a category table shares with its staging twin.
#pragma once

#include "datastore/NumberedTable.h"

// The condition and order of SelectByInspection: the inspection's
// categories by CategoryNumber as text, then title, then rowid.
extern const wchar_t* const kCategoriesOfInspection;

class CCategoryTableBase : public CNumberedTable {
public:
    BOOL SelectByInspection(int inspectionID);  // by CategoryNumber as text, then title
    BOOL SelectByID(int categoryID);
    BOOL DeleteByInspection(int inspectionID);

    int CategoryID = 0;
    CString CategoryTitle;
    CString CategoryNumber;  // the template's number as decimal text
    CString CategoryField3;
    CString CategoryComments;
    int CompleteFlag = 0;  // no step of the category is unrated
    int NotPresentFlag = 0;
    int InspectionID = 0;
    int CategoryTemplateID = 0;
    int Type = 0;  // 1: a form-type category

protected:
    CCategoryTableBase(const wchar_t* tableName, const wchar_t* counterKey);
};
