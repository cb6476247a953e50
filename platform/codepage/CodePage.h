// Windows-1252, the ANSI code page of the handheld, to and from wide text.
// Every byte has a character, so bytes -> wide -> bytes is lossless; a wide
// character the code page cannot hold becomes "?".
#pragma once

#include <string>
#include <string_view>

std::string WideToAnsi(std::wstring_view wide);
std::wstring AnsiToWide(std::string_view ansi);

// The byte that holds the character, or -1 when Windows-1252 has none.
int AnsiByteOf(wchar_t ch);
bool IsAnsiRepresentable(wchar_t ch);
// Whether every character of the text has a byte (WideToAnsi puts no "?"
// in place of one).
bool IsAnsiText(std::wstring_view wide);
