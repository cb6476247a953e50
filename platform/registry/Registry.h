// The handheld's registry: keys under three roots holding named values. Key
// and value names compare without regard to letter case. Everything lives in
// one file in the device folder, rewritten atomically on each change. A
// missing file (or a folder in its place) reads as an empty registry and is
// reported once; a damaged file is moved aside under a name of its own, what
// still reads of it is kept, and the kept copy is named in the report.
#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "platform/text/CString.h"
#include "platform/text/WinTypes.h"

constexpr DWORD REG_NONE = 0;
constexpr DWORD REG_SZ = 1;
constexpr DWORD REG_BINARY = 3;
constexpr DWORD REG_DWORD = 4;

enum class RegRoot { Users, CurrentUser, LocalMachine };

struct RegistryValue {
    DWORD type = REG_NONE;
    std::vector<BYTE> data;

    // UTF-16LE without a terminating zero; REG_SZ unless another type is given.
    static RegistryValue Text(const CString& text, DWORD type = REG_SZ);
    static RegistryValue Dword(DWORD value);
    static RegistryValue Binary(std::vector<BYTE> bytes);

    // The data as UTF-16LE text up to its first zero character (any type).
    CString AsText() const;
    // The first four bytes, little-endian; 0 when there are fewer.
    DWORD AsDword() const;

    bool operator==(const RegistryValue&) const = default;
};

// Key paths use backslashes; leading and trailing ones are ignored
// ("\ControlPanel\Owner" is "ControlPanel\Owner").
bool RegistryRead(RegRoot root, const CString& key, const CString& name, RegistryValue& out);
// Creates the key and its parents when missing. False when the file could
// not be written (the registry then stays as it was).
bool RegistryWrite(RegRoot root, const CString& key, const CString& name, const RegistryValue& value);
bool RegistryCreateKey(RegRoot root, const CString& key);
bool RegistryKeyExists(RegRoot root, const CString& key);
bool RegistryDeleteValue(RegRoot root, const CString& key, const CString& name);

// "registry.dat" in the device folder.
std::filesystem::path RegistryFilePath();

// Where reports of a missing, damaged or unusable registry file go (stderr unless
// replaced), and of a registry file that could not be written; returns the
// hook it replaces. An empty function restores stderr. The hook runs while the
// registry is locked and must not call it.
using RegistryReportHook = std::function<void(const CString& text)>;
RegistryReportHook SetRegistryReportHook(RegistryReportHook hook);
