// The owner record of the control panel (registry "\ControlPanel\Owner",
// value "Owner" under HKEY_CURRENT_USER): 768 bytes of UTF-16 fields at
// fixed places, which COwnerInfo reads.
#pragma once

#include <vector>

#include "platform/text/CString.h"
#include "platform/text/WinTypes.h"

struct OwnerRecordFields {
    CString name;     // up to 35 characters
    CString company;  // up to 35
    CString address;  // up to 185, lines ended by CR LF
    CString phone;    // up to 126
};

// Each field ends with a zero character when there is room; longer texts
// are cut at their place's end.
std::vector<BYTE> EncodeOwnerRecord(const OwnerRecordFields& fields);
bool WriteOwnerRecord(const OwnerRecordFields& fields);
