// Stored choice lists ("Brick;Other:Stucco;[12];") turned into report text.
#pragma once

#include "platform/text/CString.h"

// The sentence a report prints for a stored choice list: the entries joined
// by the delimiter plus one blank, "Other:" markers and "[...]" parts
// removed, and ".  " after a result longer than two characters. The last
// character of the stored text (the ";" of the last entry) is always dropped.
// The delimiter is the options' materials delimiter.
CString FormatChoiceList(const CString& stored, const CString& delimiter);
