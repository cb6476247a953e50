#include "exchange/SyncSettings.h"

#include "common/ui/Messages.h"
#include "datastore/OptionsTable.h"
#include "platform/secrets/SealedSecret.h"

namespace {

// Loads the stored row as it is (without the report setting corrections),
// lets change set the sync columns, writes the row and keeps the program's
// shared options object in step, so its next write does not bring the old
// values back.
bool WriteSyncColumns(const CString& userName, const CString& sealedPassword, const CString& address, int port)
{
    COptionsTable options;
    if (options.GetRecordCount() == 0)
        return false;
    options.GetRow(0);
    options.UserName = userName;
    options.Pswrd = sealedPassword;
    options.IPAddress = address;
    options.Port = port;
    if (!options.Update())
        return false;
    COptionsTable* shared = GetOptions();
    shared->UserName = userName;
    shared->Pswrd = sealedPassword;
    shared->IPAddress = address;
    shared->Port = port;
    return true;
}

bool SealPassword(const CString& password, CString& stored)
{
    if (password.IsEmpty()) {
        stored.Empty();
        return true;
    }
    if (SealSecret(password, stored))
        return true;
    Alert(L"The password could not be stored safely: the key file of this device cannot be read or made.");
    return false;
}

}  // namespace

SyncSettings LoadSyncSettings()
{
    COptionsTable options;
    SyncSettings settings;
    if (options.GetRecordCount() == 0)
        return settings;
    options.GetRow(0);
    settings.userName = options.UserName;
    settings.address = options.IPAddress;
    settings.port = options.Port;
    if (IsSealedSecret(options.Pswrd)) {
        settings.passwordReadable = OpenSealedSecret(options.Pswrd, settings.password);
    } else {
        settings.password = options.Pswrd;  // an earlier plain value: seal it now
        CString sealed;
        if (!settings.password.IsEmpty() && SealSecret(settings.password, sealed))
            WriteSyncColumns(settings.userName, sealed, settings.address, settings.port);
    }
    return settings;
}

bool StoreSyncSettings(const SyncSettings& settings)
{
    CString sealed;
    if (!SealPassword(settings.password, sealed))
        return false;
    return WriteSyncColumns(settings.userName, sealed, settings.address, settings.port);
}

bool SyncSettingsComplete(const SyncSettings& settings)
{
    return settings.port != 0 && !settings.userName.IsEmpty() && !settings.address.IsEmpty() &&
           settings.passwordReadable;
}
