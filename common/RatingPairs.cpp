/*
 * Turns the rating choice rows picked by a caller's query into name pairs, which reports then
 * search one by one for an exact match.
 */
#include "common/RatingPairs.h"

#include <algorithm>

#include "datastore/RatingChoicesTable.h"
#include "datastore/RatingTypeTable.h"

RatingPairs LoadRatingPairs(BOOL (CRatingChoicesTable::*select)())
{
    CRatingTypeTable types;
    types.OpenAll();
    CRatingChoicesTable choices;
    (choices.*select)();
    RatingPairs pairs;
    for (int i = 0, n = choices.GetRecordCount(); i < n; ++i) {
        choices.GetRow(i);
        // The row holds just the type's ID, so the open types table supplies its name.
        pairs.push_back({types.GetNameByID(choices.RatingTypeID), choices.ChoiceName});
    }
    return pairs;
}

bool HasRatingPair(const RatingPairs& pairs, const CString& type, const CString& choice)
{
    return std::any_of(pairs.begin(), pairs.end(),
                       [&](const RatingPair& pair) { return pair.type == type && pair.choice == choice; });
}
