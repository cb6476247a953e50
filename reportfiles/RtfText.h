// Turning wide text into the bytes of an RTF file.
#pragma once

#include <string>

#include "platform/text/CString.h"

// User text made safe to stand among control words: "\", "{" and "}" get a
// backslash before them; a paragraph end (CR, a LF that follows no CR,
// U+2029, and the not sign U+00AC that older comments use for one) becomes
// "\par ". The LF of a CR LF stays as it is; RTF readers ignore it. A tab
// becomes "\tab "; the other control characters (U+0000-U+001F, U+007F)
// are left out.
CString EscapeRtfText(const CString& text);

// The Windows-1252 bytes of the text; a character the code page cannot hold
// (the five positions it leaves undefined included) is written "\uN?" with N
// its UTF-16 code unit as a signed 16-bit number (two such words for a
// character beyond the 16-bit range).
std::string RtfAnsiBytes(const CString& text);

// The bytes as pairs of lowercase hexadecimal digits, appended to out.
void AppendLowerHex(const char* bytes, size_t count, std::string& out);
