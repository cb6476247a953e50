// The four check boxes of the Texas report, I (inspected), NI (not
// inspected), NP (not present) and R (not functioning or in need of repair),
// marked by the letters a rating text begins with.
#pragma once

#include <vector>

#include "platform/text/CString.h"

struct TexasMarks {
    bool inspected = false;
    bool notInspected = false;
    bool notPresent = false;
    bool repair = false;
};

// "I ", "R " and "C " mark I, "NI " NI, "NP " NP, and "R " also R; letter
// case counts and the blank must follow. Any other rating marks nothing.
TexasMarks MarksOfRating(const CString& rating);

// The one rating that marks an item made of several steps (their ratings,
// "Omit" ones left out): "NI " when every rating begins so, else "NP " when
// every one begins so, else the first that begins "R ", else "I ". An
// unrated step counts as inspected.
CString ItemMarkOfRatings(const std::vector<CString>& ratings);
