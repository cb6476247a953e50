// Pairs of a rating type name and a choice name, as the printed reports keep
// them for the choices that print bold, in red or in the summary; the HTML
// report keeps them too.
#pragma once

#include <vector>

#include "platform/text/CString.h"

class CRatingChoicesTable;

struct RatingPair {
    CString type;
    CString choice;
};
using RatingPairs = std::vector<RatingPair>;

// The pair of every RatingChoices row that select opens, in its order.
RatingPairs LoadRatingPairs(BOOL (CRatingChoicesTable::*select)());

// TRUE when the pair is among the pairs; both names compare exactly.
bool HasRatingPair(const RatingPairs& pairs, const CString& type, const CString& choice);
