// One inspection as the sync server sent it, and what the client checks of
// it before anything of the receive is stored. A received inspection is
// stored as it came, whatever type it names; the checks only tell a server
// out of step with its requests, and an inspection no column can hold.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/text/CString.h"

class CInspectionTable;

// A text column of an inspection as the exchange carries it.
struct InspectionTextColumn {
    const wchar_t* name;
    CString CInspectionTable::*member;
    int maxLength;  // 0: no limit
};

// The ten text columns in the order the exchange carries them, after the
// number: DwellingAddress, ClientName, ClientsAgent, InspectionField4,
// GeneralComment, DocType, DwellingCSZ, ClientAddress, ClientCSZ,
// RealEstateCompany.
extern const std::array<InspectionTextColumn, 10> kInspectionTextColumns;

struct ReceivedInspection {
    CString number;
    // The text answers, in the order of kInspectionTextColumns.
    std::vector<CString> texts;
    std::int32_t docTypeId = 0;
    CString date;
};

// What shows that the answers are not this inspection's values but the
// stream out of step, for a message; empty when nothing does. Out of step:
// a control character inside a value (tab, carriage return and line feed
// are text), or a reply of the protocol ("CNFM", "OK", a count) where the
// number or a value belongs.
CString OutOfStepProblem(const ReceivedInspection& received);
// Why this inspection, its values in step, cannot be stored, for a
// message; empty when it can. Unstorable: an empty number, a value longer
// than its column, a date whose year is not four digits or that gives no
// calendar day.
CString UnstorableProblem(const ReceivedInspection& received);
// How a message names the inspection: its place in the receive ("inspection
// 2 of 3") and its number, quoted on one line, when it has one.
CString NamedInspection(const ReceivedInspection& received, int place, int count);
