// How copies of a category number and name their steps and categories.
#pragma once

#include <vector>

#include "platform/text/CString.h"

// Step number of copy n: the template's number, "." and n ("4", 2: "4.2").
CString CopyStepNumber(const CString& templateNumber, int n);

// The major system of a step in copy n, and whether the step's title takes
// " #n" too.
struct CopyMajorSystem {
    CString majorSystem;
    bool numberTitle = false;
};
// "Other" for an empty keyword. A keyword beginning with "0" to "6" that has
// a blank takes n after its first blank ("3 Roof", 2: "3 2Roof"); when it
// also has a "-", " #n" is appended to it and the title is numbered too.
CopyMajorSystem MajorSystemOfCopy(const CString& keyword, int n);

// The title of a numbered copy: "%s #%d".
CString NumberedCopyTitle(const CString& base, int n);

// The titles copies numbered from n take: the name typed for the first (there
// even when count is below 1, so that name is still checked), then
// NumberedCopyTitle(base, n + c) for each further copy c below count.
std::vector<CString> CopyTitles(const CString& name, const CString& base, int n, int count);
