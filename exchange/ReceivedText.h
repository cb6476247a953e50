// Bytes that came from outside (an export file, the sync server) as text.
#pragma once

#include <string_view>

#include "platform/text/CString.h"

// One Windows-1252 character a byte; a 0 byte, which no stored text can hold
// (it would end the text early wherever it is read as a C string), becomes "?".
CString ReceivedText(std::string_view bytes);
