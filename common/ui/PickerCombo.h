// The picker combos of the setup pages: filled from a picker, followed by
// the "Edit List..." entry, and showing a stored text matched by its whole
// text without regard to letter case.
#pragma once

#include "platform/text/CString.h"

class QComboBox;
class QLineEdit;

// The last entry of every picker combo; choosing it edits the picker.
extern const wchar_t* const kEditListEntry;

// Fills the combo from the first picker when it has rows, else from the
// second, then adds "Edit List..."; returns the picker it was filled from.
CString FillPickerCombo(QComboBox& combo, const CString& firstPicker, const CString& secondPicker);
// Empties the combo and fills it from the picker, then "Edit List...".
void RefillPickerCombo(QComboBox& combo, const CString& picker);
bool IsEditListEntry(const QComboBox& combo, int index);

// The first entry whose whole text equals the text, letter case aside; -1
// for none (and for an empty text). The "Edit List..." entry never matches.
int FindWholeText(const QComboBox& combo, const CString& text);
// Selects the entry FindWholeText finds (none when it finds none) and, in an
// editable combo, shows the text itself as stored, from its start.
void ShowStoredText(QComboBox& combo, const CString& text);
// Shows a stored text in a one-line field from its start: a text longer than
// the field shows its beginning, not its end.
void ShowStoredText(QLineEdit& edit, const CString& text);
