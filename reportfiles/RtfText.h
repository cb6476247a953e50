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

// The text as the ASCII bytes of an RTF file in code page 1252: ASCII as it
// is, a Windows-1252 character above 127 as "\'hh" (its byte in lowercase
// hexadecimal), and a character the code page cannot hold (the five
// positions it leaves undefined included) as "\uN\'3f", N its UTF-16 code
// unit as a signed 16-bit number and "?" the fallback of readers without
// Unicode (two such words for a character beyond the 16-bit range).
std::string RtfAnsiBytes(const CString& text);

// What follows a table row: a paragraph reset, and no text before it. Some
// readers take a blank after a row's end for the start of another row of
// the table, and lose the paragraph that follows with it; without the reset
// they may take the next paragraph itself for one.
inline constexpr wchar_t kRtfAfterRow[] = L"\\pard ";

// The opening of every RTF document, "{\rtf1\ansi\ansicpg1252\deffN",
// with the default font given.
CString RtfDocumentStart(int defaultFont);

// The bytes as pairs of lowercase hexadecimal digits, appended to out.
void AppendLowerHex(const char* bytes, size_t count, std::string& out);
