// Trace points of the import, the report writers and the HTML report pass
// their texts here; nothing is written.
#pragma once

#include "platform/text/CString.h"

inline void DebugTrace(const CString& /*text*/)
{
}
