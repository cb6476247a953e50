// The comment labels of items 1 to 80, which both truth-in-sale forms number
// alike: sections 1 to 13, each with one label for each of its steps. The
// forms differ only in how item 39's two smoke-detector lines are named and
// in where the bathrooms' and sleeping rooms' items begin among their steps.
#pragma once

#include <vector>

#include "forms/DisclosureReport.h"

struct TruthInSaleCommentWording {
    const wchar_t* properlyLocated;  // the label of item 39's second line
    const wchar_t* hardWired;        // and of its third
    int bathroomsFirstStep;          // section 8
    int sleepingRoomsFirstStep;      // section 9
};

// The bindings of sections 1 to 13.
std::vector<CommentBinding> TruthInSaleCommentBindings(const TruthInSaleCommentWording& wording);
