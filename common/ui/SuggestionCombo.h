// The suggestion combo of the name and material prompts: the choices of a
// picker, followed by the items of an inline list when the picker name is
// one, such as "(North,South)".
#pragma once

#include "platform/text/CString.h"
#include "platform/text/Collections.h"

class QComboBox;

// The items of an inline list: a name that begins with "(" runs to the first
// ")" (or its end) and holds items separated by ","; blanks stay as typed and
// a list without a comma is one item. Any other name gives no items.
CStringArray InlineListItems(const CString& pickerName);

// Empties the combo and fills it with the picker's choices in their stored
// order, then the inline items; no entry is selected. Returns the number of
// the picker's own choices.
int FillSuggestionCombo(QComboBox& combo, const CString& pickerName);

// The text a chosen suggestion gives: without a leading "[...]" part.
CString SuggestionText(const QComboBox& combo, int index);
