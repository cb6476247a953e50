// Table StepTemplate (template database): the steps a category is built from.
#pragma once

#include "datastore/TableRecordset.h"

class CStepTemplateTable : public CTableRecordset {
public:
    CStepTemplateTable();

    // The step templates of a category template, in the order it lists them.
    BOOL SelectByCategoryTemplate(int categoryTemplateID);
    BOOL SelectByID(int id);

    // What a step made from the current row records: its major system (the
    // keyword, "Other" when there is none) and whether it has information.
    CString GetMajorSystem() const;
    BOOL HasStepInfo() const;

    int ID = 0;
    CString Title;
    CString Number;
    int RatingTypeID = 0;
    CString StepInfo;
    CString Keyword;
};
