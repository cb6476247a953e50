// Readable names of table cases in test output.
#pragma once

#include <ostream>

#include "platform/text/CString.h"

inline std::string CaseText(const wchar_t* text)
{
    return "\"" + CString(text).ToUtf8() + "\"";
}
