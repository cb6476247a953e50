// Small text helpers shared by the report producers and the export file.
#pragma once

#include "platform/text/CString.h"
#include "platform/text/Collections.h"

// Cuts the text at every occurrence of the delimiter: n occurrences give
// n + 1 pieces (a trailing delimiter gives an empty last piece). A text
// without the delimiter, and any text when the delimiter is empty, gives no
// pieces at all. The array is emptied first.
void SplitAtDelimiter(const CString& text, CStringArray& pieces, const CString& delimiter);

// The owner's name field holds "name#licence". Key "Inspector" gives the
// part before the first "#" (the whole field without one); key "License"
// gives the part from the first "#" on, "#" included (empty without one).
// Keys are exact; any other key gives "*ERROR*".
CString GetNameLicensePart(const CString& key, const CString& nameField);

// The text after the first "---", or the whole text when it holds none.
CString GetTextAfterDashes(const CString& text);
