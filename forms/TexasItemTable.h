// The items of the Texas property inspection form: each item code (a section
// digit and an item letter, 1A is Foundation) with its printed label and the
// instruction lines under it.
#pragma once

#include "platform/text/CString.h"

// The label and instructions of the code; "ERROR" for both when the form has
// no such item. FALSE then.
BOOL GetTrecItemText(const CString& code, CString& label, CString& instructions);

// The heading of a section by its digit; an error heading for any other.
CString TrecSectionHeading(const CString& sectionCharacter);
