// The texts the fixed-layout forms make of a step: a rating as the form's
// code, and a label padded with dots.
#pragma once

#include "platform/text/CString.h"

// The form code of a rating choice, white space trimmed from both ends and
// compared exactly: "M - Meets reqs" is "M", "B -  Below reqs" (two blanks)
// is "B", "Yes" is "Y". Any other rating comes back trimmed and unchanged.
CString RateToFormCode(const CString& rating);

// Above 8, the label, a blank and n - 8 dots; else the label itself.
CString PadWithDots(const CString& label, int n);
