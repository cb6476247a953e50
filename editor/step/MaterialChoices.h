// The two material texts of a step, both ";"-closed item lists: the
// choices offered (MaterialChoices: each material's name, followed by "+"
// when it adds its comment) and the materials found (Materials: the checked
// boxes' texts without a final "+"; "Other:" with its free text; a name
// ending in ":+" followed by the text added to it).
#pragma once

#include "platform/text/CString.h"

// A box of the Materials page: checked or not, with its text.
struct MaterialBox {
    bool checked = false;
    CString text;
};

// The box of a choice item for a chosen list.
MaterialBox BoxForChoice(const CString& item, const CString& chosen);

// The entry a checked box adds to the chosen list: its text without a final
// "+", followed by ";".
CString ChosenEntryOf(const CString& boxText);

// Where an entry of the list (at its start or after a ";") begins with the
// prefix; -1 when none does.
int FindEntryStartingWith(const CString& list, const CString& prefix);
