// Table Pickers (template database): named lists of choices, one row per
// choice, for the setup pages and the "^" placeholders of comments. Names
// match without regard to letter case.
#pragma once

#include "datastore/NumberedTable.h"

class CPickersTable : public CNumberedTable {
public:
    // Open reads every list, by name.
    CPickersTable();

    BOOL SelectByName(const CString& name);  // its choices in alphabetical order
    BOOL DeleteByName(const CString& name);

    CString PickerName;
    CString PickerChoice;
    int ID = 0;
};
