// Proposed names of report files.
#pragma once

#include "platform/text/CString.h"

// User text fit to stand in a file name: path separators ("\" and "/"),
// ":", ".." and control characters are left out.
CString FileNameSafeText(const CString& text);

// prefix + the document number made safe + ".rtf": "Inspection_" and "12/A"
// give "Inspection_12A.rtf".
CString ReportFileName(const CString& prefix, const CString& docNumber);
