// One inspection as the sync server sent it, and what the client checks of
// it before anything of the receive is stored: values that break what this
// device knows are a sign of a server out of step with its requests.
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

// The DocType text among the answers.
constexpr size_t kReceivedDocType = 5;

// What makes the values unfit to store, for a message; empty when none.
// Unfit: an empty number, a control character inside a value (tab, carriage
// return and line feed are text), a value longer than its column, a date
// that is not month/day/year, a type that is not one of this device's
// inspection types (no type at all is one with ID 0).
CString ReceivedInspectionProblem(const ReceivedInspection& received);
