// Readable names of table cases in test output.
#pragma once

#include <ostream>

#include "platform/text/CString.h"

inline std::string CaseText(const wchar_t* text)
{
    const std::string utf8 = CString(text).ToUtf8();
    return "\"" + utf8 + "\"";
}
