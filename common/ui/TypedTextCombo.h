// Editable combos whose text is the user's: what is typed stays exactly as
// typed, and only a choice the user picks puts a choice's text in the box.
#pragma once

class QComboBox;

// Makes the combo editable that way: no completion of the typed text to the
// first matching choice (which leaving the box would then take as picked),
// and the typed text never becomes a new entry.
void MakeTypedTextCombo(QComboBox& combo);
