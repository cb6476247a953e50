// Captions of the inspection details in the report headers.
#pragma once

#include <array>

#include "platform/text/CString.h"

class COptionsTable;

// Captions 1 to 8: dwelling address, client address, client's agent, doc
// type, real estate company, doc #, client name, date.
struct ReportCaptions {
    std::array<CString, 8> text;

    const CString& operator[](int number) const { return text[static_cast<size_t>(number - 1)]; }
};

// The built-in captions, or all eight custom labels (empty ones too) when
// the first custom label is set.
ReportCaptions ReportCaptionsOf(const COptionsTable& options);
