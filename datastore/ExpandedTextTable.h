// Table ExpandedText (template database): text shortcuts of the comment
// editors and what they expand into.
#pragma once

#include "datastore/TableRecordset.h"

class CExpandedTextTable : public CTableRecordset {
public:
    CExpandedTextTable();

    CString ShortCut;
    CString Expanded;
    int ID = 0;
};
