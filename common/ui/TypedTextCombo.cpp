#include "common/ui/TypedTextCombo.h"

#include <QComboBox>

void MakeTypedTextCombo(QComboBox& combo)
{
    combo.setEditable(true);
    combo.setInsertPolicy(QComboBox::NoInsert);
    // The box's own completer fills in the rest of the first choice that
    // begins with the typed text, and on leaving the box that choice counts
    // as activated: "Vacant" would be stored as "Vacant, furnished".
    combo.setCompleter(nullptr);
}
