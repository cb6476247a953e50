// Which rating choices print bold, print red or go to the summary report, by
// rating type name and choice name. Loaded from the rating tables at the
// first lookup, and again at every lookup while no choice goes to the
// summary. Lookups compare both names exactly, letter case included.
#pragma once

#include "platform/text/CString.h"

BOOL IsBoldChoice(const CString& ratingType, const CString& choice);
BOOL IsSummaryChoice(const CString& ratingType, const CString& choice);
BOOL IsRedFlagChoice(const CString& ratingType, const CString& choice);

// (Re)fills the three lists from the rating tables.
void LoadRatingFlags();
// Forgets the lists, so the next lookup reads the tables again (used when
// the template database is replaced).
void ClearRatingFlags();
