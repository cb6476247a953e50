// File and key names compared the way the handheld compares them: without
// regard to letter case, with "*" and "?" wildcards in search patterns.
#pragma once

#include <string_view>

int CompareNamesNoCase(std::wstring_view a, std::wstring_view b);
bool SameNameNoCase(std::wstring_view a, std::wstring_view b);
// "*" matches any run of characters, "?" any one; "*.*" matches every name.
bool MatchesWildcard(std::wstring_view name, std::wstring_view pattern);
// The case-folded form, for keys of maps that ignore letter case.
std::wstring FoldNameCase(std::wstring_view name);
