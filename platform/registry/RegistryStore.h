// The registry's contents in memory and their file form: one record a line,
// tab-separated, names escaped, data in hex, ended by a line with the record
// count and a checksum so that a cut or damaged file is recognised.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "platform/registry/Registry.h"

struct RegistryKey {
    CString path;                                                      // as first written
    std::map<std::wstring, std::pair<CString, RegistryValue>> values;  // by case-folded name
};

class RegistryStore {
public:
    RegistryKey* Find(RegRoot root, const CString& path);
    // The key, made with its parents when missing.
    RegistryKey& Create(RegRoot root, const CString& path);

    std::string Serialize() const;
    // False (and the store left empty) when the text is not a whole registry file.
    bool Parse(std::string_view text);
    // What a damaged file still holds: every record on a whole line that
    // reads as one. Returns how many records were taken.
    size_t Salvage(std::string_view text);

private:
    bool ParseRecord(std::string_view line);

    using KeyId = std::pair<RegRoot, std::wstring>;
    std::map<KeyId, RegistryKey> m_keys;  // by root and case-folded path
};

// The key path without leading or trailing backslashes.
CString NormalizeKeyPath(const CString& path);
