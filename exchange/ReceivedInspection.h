// One inspection as the sync server sent it, and what the client checks of
// it before anything of the receive is stored: values that break what this
// device knows are a sign of a server out of step with its requests.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/text/CString.h"

struct ReceivedInspection {
    CString number;
    // The text answers in order: DwellingAddress, ClientName, ClientsAgent,
    // InspectionField4, GeneralComment, DocType, DwellingCSZ, ClientAddress,
    // ClientCSZ, RealEstateCompany.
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
