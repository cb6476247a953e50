// The rating filter offered by the print sheet and the RTF export dialog:
// every summary rating once, whatever its letter case, and "<All Ratings>",
// in the order of the handheld's sorted combo box.
#pragma once

#include "platform/text/CString.h"

class QComboBox;

inline constexpr const wchar_t* kAllRatings = L"<All Ratings>";

// The order of a sorted list: letter case aside, signs and blanks before
// digits, digits before letters.
bool ComboSortsBefore(const CString& a, const CString& b);

// Empties the combo, fills it as above and selects "<All Ratings>".
void FillRatingFilterCombo(QComboBox& combo);

// The same with every rating choice of every rating type, summary or not:
// each name once, an exact match in any letter case counting as the same.
void FillAllRatingsCombo(QComboBox& combo);
