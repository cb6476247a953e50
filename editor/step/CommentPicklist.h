// The prepared comments a step's Comments page offers: its template's
// comments by group, each group under a header row, without the comments
// that a material checked in the inspection hides, filtered by the rating.
#pragma once

#include <vector>

#include "platform/text/CString.h"

// "********", around a group name in its header row.
extern const wchar_t g_strGroupMarker[];

struct PicklistEntry {
    CString text;
    CString rating;  // "<<GroupName>>" for a header row
    bool header = false;
};

// In display order: the comments without a group first, under no header,
// then each group's header and comments. Within a run a text beginning
// with "[" comes first, the rest by UTF-16 code units, letter case
// counting. Comments linked through VoidComments to a material listed in
// the inspection's MaterialVoids are left out.
std::vector<PicklistEntry> BuildCommentPicklist(int stepTemplateID, int inspectionID);

// Shown for the step's rating: every entry while the rating is empty, else
// the entries of that exact rating, those without one and every header.
bool ShowsForRating(const PicklistEntry& entry, const CString& rating);

// The order of comments within a group.
bool PicklistTextBefore(const CString& a, const CString& b);
