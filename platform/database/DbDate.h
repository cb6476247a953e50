// Dates are stored as text "YYYY-MM-DD HH:MM:SS".
#pragma once

#include "platform/text/CString.h"
#include "platform/text/SystemTime.h"

CString FormatDbDate(const SYSTEMTIME& time);
// Also takes "YYYY-MM-DD", a "T" between date and time, and fractions of a
// second. False, `time` untouched, for any other text or an impossible date.
bool ParseDbDate(const CString& text, SYSTEMTIME& time);
