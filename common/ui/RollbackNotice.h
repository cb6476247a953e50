// The notice after a multi-row change was rolled back.
#pragma once

#include <functional>

#include "platform/text/CString.h"

// "<what> Nothing was changed." and, when known, why.
CString RolledBackText(const CString& what, const CString& why);
// That text in a message box.
void ReportRolledBack(const CString& what, const CString& why);

// Runs `change` in one transaction of the database (TEMPLATE_DATABASE or
// INSPECTION_DATABASE): kept when it returns true and the commit succeeds,
// else rolled back and told with ReportRolledBack. True when kept.
bool ChangeAllOrNothing(int database, const CString& what, const std::function<bool()>& change);
