/*
 * Keeps the database paths and the check fingerprints in the registry, all under one key that
 * OpenMoravelKey makes when it is missing. Reading a path can also write, since a default that had
 * to be used is stored at once.
 */
#include "editor/frame/DatabasePaths.h"

#include "datastore/TableRecordset.h"
#include "platform/registry/Registry.h"
#include "platform/text/Utf8.h"

const wchar_t kMoravelKey[] = L".Default\\Software\\Farrowgate\\Moravel";
const wchar_t kTemplatePathValue[] = L"TemplatePath";
const wchar_t kInspectionPathValue[] = L"InspectionPath";
const wchar_t kDefaultTemplatePath[] = L"\\My Documents\\Template_Data.cdb";
const wchar_t kDefaultInspectionPath[] = L"\\My Documents\\Inspection_Data.cdb";

namespace {

constexpr size_t kPathBufferBytes = 510;

const wchar_t* CheckedValueName(int database)
{
    return database == TEMPLATE_DATABASE ? L"TemplateChecked" : L"InspectionChecked";
}

}  // namespace

bool OpenMoravelKey()
{
    return RegistryKeyExists(RegRoot::Users, kMoravelKey) || RegistryCreateKey(RegRoot::Users, kMoravelKey);
}

CString ReadDatabasePath(const wchar_t* valueName, const wchar_t* defaultPath)
{
    RegistryValue value;
    // The value's type is not tested, as paths are stored with REG_NONE. A value of zero bytes
    // passes this test and gives an empty path, not the default.
    if (!RegistryRead(RegRoot::Users, kMoravelKey, valueName, value) || value.data.size() > kPathBufferBytes) {
        WriteDatabasePath(valueName, defaultPath);
        return defaultPath;
    }
    std::u16string units(value.data.size() / 2, u'\0');
    // The low byte comes first: 0x43 0x00 is "C". An odd last byte is dropped by the division
    // above.
    for (size_t i = 0; i < units.size(); ++i)
        units[i] = static_cast<char16_t>(value.data[2 * i] | (value.data[2 * i + 1] << 8));
    return CString(Utf16ToWide(units));
}

bool WriteDatabasePath(const wchar_t* valueName, const CString& path)
{
    return RegistryWrite(RegRoot::Users, kMoravelKey, valueName, RegistryValue::Text(path, REG_NONE));
}

CheckedFingerprints ReadCheckedFingerprints()
{
    CheckedFingerprints fingerprints;
    for (int database : {TEMPLATE_DATABASE, INSPECTION_DATABASE}) {
        RegistryValue value;
        // A value that is missing or of another type leaves that database's entry as it was
        // constructed, without touching the other one.
        if (RegistryRead(RegRoot::Users, kMoravelKey, CheckedValueName(database), value) && value.type == REG_SZ)
            fingerprints[database] = value.AsText().ToUtf8();
    }
    return fingerprints;
}

void WriteCheckedFingerprints(const CheckedFingerprints& fingerprints)
{
    // Both values are written on each call, so a caller with news of one database must pass the
    // other's fingerprint as it was read, or it is overwritten.
    for (int database : {TEMPLATE_DATABASE, INSPECTION_DATABASE})
        RegistryWrite(RegRoot::Users, kMoravelKey, CheckedValueName(database),
                      RegistryValue::Text(CString::FromUtf8(fingerprints[database])));
}
