// Helpers for texts and lists of texts.
#pragma once

#include "platform/text/CString.h"
#include "platform/text/Collections.h"

// Without the "[...]" part at the start of a picker choice or comment:
// a text that begins with "[" and holds a "]" loses everything up to and
// including the first "]"; any other text comes back as it is.
CString StripBracketPrefix(const CString& text);

// Index of the first element equal to the text (letter case counts), -1
// when none.
int FindInStringArray(const CStringArray& list, const CString& text);

// Empties the list, then appends the pieces of the text between separators;
// a trailing separator gives an empty last piece, a text without one gives
// one piece and the empty text none.
void SplitString(const CString& text, CStringArray& list, const CString& separator);

// The elements with the separator between neighbours; empty for no elements.
CString JoinStringArray(const CStringArray& list, const CString& separator);
