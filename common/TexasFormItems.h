// The major systems items of the Texas property inspection form, which the
// printed form and the report file both list: the item codes in the form's
// order, each a section digit and an item letter ("1A" is the first item of
// section 1), and the headings of the six sections. Each output keeps its own
// item texts, in the same order.
#pragma once

#include <cstddef>

#include "platform/text/CString.h"

inline constexpr std::size_t kTexasItemCount = 41;

// The code's place among the form's items, from 0; -1 for a code the form
// does not list (an exact match).
int TexasItemIndex(const CString& code);

// 1 to 6 for the section keys "1" to "6", else 0.
int TexasSectionNumber(const CString& sectionKey);
// "I. STRUCTURAL SYSTEMS" to "VI. OPTIONAL SYSTEMS" for the keys "1" to "6";
// null for any other key.
const wchar_t* TexasSectionHeading(const CString& sectionKey);
