// Where each form prints the values of its tests' full inspection today
// (each table in <Form>Places.cpp): the setup values, the owner's, the date
// and every step's rating, value or mark where it stands in its blank; the
// termite forms' comments too, which fill blanks of their own. The city
// forms' comment columns have checks of their own.
#pragma once

#include <vector>

#include "tests/forms/ValuePlaces.h"
#include "tests/support/OwnerRecord.h"

// The device owner whose name, company, address and telephone the tables hold.
inline void StoreTablesOwner()
{
    StoreOwnerRecord(L"Pat Evaluator", L"Birch Inspections", L"9 Birch Lane", L"(612) 555-0199");
}

extern const std::vector<ValuePlace> kBloomingtonPlaces;
extern const std::vector<ValuePlace> kSouthStPaulPlaces;
extern const std::vector<ValuePlace> kMinneapolisPlaces;
extern const std::vector<ValuePlace> kHopkinsPlaces;
extern const std::vector<ValuePlace> kMaplewoodPlaces;
extern const std::vector<ValuePlace> kSaintPaulPlaces;
extern const std::vector<ValuePlace> kWdiPlaces;
extern const std::vector<ValuePlace> kFloridaWdoPlaces;
extern const std::vector<ValuePlace> kTexasInspectionPlaces;
extern const std::vector<ValuePlace> kTexasMajorSystemsPlaces;
