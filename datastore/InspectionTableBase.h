// The columns and queries an inspection table shares with its staging twin:
// columns 0 to 17 of Inspection, the date and time texts, and identifiers
// from the live inspection counter, so staged and live inspections never
// share one.
#pragma once

#include "datastore/NumberedTable.h"

class CInspectionTableBase : public CNumberedTable {
public:
    // The base GetRow, then DateText and TimeText.
    void GetRow(int row);
    BOOL SelectByID(int id);

    int InspectionID = 0;
    CString DwellingAddress;
    CString ClientName;
    CString ClientsAgent;
    CString InspectionField4;
    CString GeneralComment;
    SYSTEMTIME InspectionDate;
    CString DocType;
    int InspectionFlag8 = 0;
    int InspectionFlag9 = 0;
    int InspectionNumber10 = 0;
    CString InspectionNum;  // the document number
    CString InspectionField12;
    CString DwellingCSZ;
    CString ClientAddress;
    CString ClientCSZ;
    int DocTypeID = 0;  // -1 while no document type is chosen
    CString RealEstateCompany;

    // Not columns: InspectionDate as month/day/year and hour:minute.
    CString DateText;
    CString TimeText;

protected:
    explicit CInspectionTableBase(const wchar_t* tableName);
};

// A date as month/day/year without leading zeros: "12/22/2026"; its time as
// hour:minute without leading zeros: "9:5".
CString InspectionDateText(const SYSTEMTIME& date);
CString InspectionTimeText(const SYSTEMTIME& date);
