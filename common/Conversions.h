// Conversions between texts, numbers and flags.
#pragma once

#include "platform/text/CString.h"
#include "platform/text/WinTypes.h"

// Decimal text, "-" before a negative value.
CString IntToString(LONG value);

// The integer at the start of the text: leading white space, an optional
// sign, then decimal digits up to the first other character. 0 without
// digits; values beyond the 32-bit range stop at its ends.
LONG StringToLong(const CString& text);

// The decimal number (optional exponent) at the start of the text, read in
// single precision and widened, so "0.1" gives the float nearest to 0.1.
// 0.0 for a text that does not begin with a number.
double StringToDouble(const CString& text);

// "TRUE" when the low byte of the flag is not 0, else "FALSE".
CString BoolToString(int flag);

// True exactly for "TRUE": letter case counts, nothing is trimmed.
bool IsTRUE(const CString& text);
