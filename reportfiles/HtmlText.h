// User text for the HTML pages: its line ends and the URL parts it names.
// The escaping and the byte form of the pages are in common/HtmlEscape.h.
#pragma once

#include "common/HtmlEscape.h"
#include "platform/text/CString.h"

// Each CR LF, CR, LF and paragraph separator (U+2029) as one "<BR>".
CString ReplaceCRWithBR(const CString& text);
// The user text of a page: escaped, its line ends as "<BR>".
CString HtmlUserText(const CString& text);
// A URL part with every byte outside letters, digits and "-._~/:" as %XX of
// its UTF-8 form.
CString PercentEncode(const CString& text);
