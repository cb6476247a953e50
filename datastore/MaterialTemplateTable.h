// Table MaterialTemplate (template database): the materials a step offers.
#pragma once

#include "datastore/TableRecordset.h"

class CMaterialTemplateTable : public CTableRecordset {
public:
    CMaterialTemplateTable();

    BOOL SelectByStep(int stepTemplateID);         // in MaterialOrder
    BOOL SelectDefaultByStep(int stepTemplateID);  // the ones ticked by default

    int ID = 0;
    int StepID = 0;  // a step template
    CString MaterialName;
    int MaterialOrder = 0;
    int CommentsExist = 0;
    int DefaultMaterial = 0;
    CString PicturePath;
};
