// The two database paths in the registry: key
// ".Default\Software\Farrowgate\Moravel" under HKEY_USERS, values
// "TemplatePath" and "InspectionPath", each the path's UTF-16 characters
// without a terminator, value type REG_NONE. Beside them, "TemplateChecked"
// and "InspectionChecked" (REG_SZ): the fingerprints of the files' bytes as
// they last passed the engine's quick check.
#pragma once

#include "datastore/DataFileCheck.h"
#include "platform/text/CString.h"

extern const wchar_t kMoravelKey[];
extern const wchar_t kTemplatePathValue[];
extern const wchar_t kInspectionPathValue[];
extern const wchar_t kDefaultTemplatePath[];
extern const wchar_t kDefaultInspectionPath[];

// Creates the key when missing; false when it cannot be created.
bool OpenMoravelKey();
// The stored path: the first (byte count / 2) characters of the value. A
// value that is missing or longer than the 510-byte buffer gives the default,
// which is written back.
CString ReadDatabasePath(const wchar_t* valueName, const wchar_t* defaultPath);
bool WriteDatabasePath(const wchar_t* valueName, const CString& path);

// The fingerprints the last run left; empty where none is stored.
CheckedFingerprints ReadCheckedFingerprints();
// A write that fails is not said: the next start checks the files again.
void WriteCheckedFingerprints(const CheckedFingerprints& fingerprints);
