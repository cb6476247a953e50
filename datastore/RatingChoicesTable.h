// Table RatingChoices (template database): the ratings of each rating type,
// with the flags that decide how a rating prints. Every selection keeps the
// table's own order; type and choice names match without regard to case.
#pragma once

#include "datastore/TableRecordset.h"

class CRatingChoicesTable : public CTableRecordset {
public:
    CRatingChoicesTable();

    BOOL SelectByTypeName(const CString& typeName);
    BOOL SelectChoice(const CString& typeName, const CString& choiceName);
    BOOL SelectDefaultChoice(const CString& typeName);
    BOOL SelectBold();
    BOOL SelectRedFlag();
    BOOL SelectSummary();

    int ChoiceField0 = 0;
    int RatingTypeID = 0;
    CString ChoiceName;
    int BoldFlag = 0;
    int SummaryFlag = 0;
    int CommentFlag = 0;  // choosing it in the step grid opens the Comments page
    int DefaultFlag = 0;
    int ChoiceFlag7 = 0;
    int RedFlag = 0;
};
