// The numbered major systems and lettered items of the Texas item list, and
// how a step's major system text places it there: "1A-Foundation" is item
// A of section 1 (structural systems), named "Foundation".
#pragma once

#include "platform/text/CString.h"

// The section key is the first character, the item key the second; either
// is empty for a shorter text.
CString SectionKeyOf(const CString& majorSystem);
CString ItemKeyOf(const CString& majorSystem);
// The text after the first "-"; the step title when there is none.
CString ItemNameOf(const CString& majorSystem, const CString& stepTitle);

// "I. STRUCTURAL SYSTEMS" to "VI. OPTIONAL SYSTEMS" for the keys "1" to
// "6"; empty for any other key.
CString SectionHeadingOf(const CString& sectionKey);

// The form's item title, its instructions in italics and the comments
// caption, as RTF. An item the form does not list under sections 1 to 6 has
// none; a section outside them gives an empty line.
CString ItemCaptionsOf(const CString& sectionKey, const CString& itemKey);
