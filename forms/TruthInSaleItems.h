// The item lines both truth-in-sale forms print alike: the same labels at
// the same dotted widths, bound to the same steps of their sections.
#pragma once

#include <vector>

#include "forms/DisclosureReport.h"

using DisclosureItems = std::vector<DisclosureItem>;

struct TruthInSaleItems {
    DisclosureItems basement;         // section 1: items 1 to 6
    DisclosureItems electrical;       // section 2: items 8 and 9
    DisclosureItems additionalUnits;  // section 4: items 18 a to c
    DisclosureItems garage;           // section 13: items 75 to 80
};
const TruthInSaleItems& SharedItemLines();

// Section 12, the exterior: items 63 to 74; each form words item 71 its own
// way.
DisclosureItems ExteriorItemLines(const wchar_t* item71);
