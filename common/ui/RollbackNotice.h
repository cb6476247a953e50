// The notice after a multi-row change was rolled back.
#pragma once

#include "platform/text/CString.h"

// "<what> Nothing was changed." and, when known, why.
CString RolledBackText(const CString& what, const CString& why);
// That text in a message box.
void ReportRolledBack(const CString& what, const CString& why);
