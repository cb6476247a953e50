// The four settings of the sync connection in the options row: UserName,
// Pswrd, IPAddress and Port. The password is kept sealed (platform secrets);
// it is turned back into text only to be sent or edited.
#pragma once

#include "platform/text/CString.h"

struct SyncSettings {
    CString userName;
    CString password;
    // False when the stored password does not open on this device (a copied
    // database, a lost key): it then counts as no password.
    bool passwordReadable = true;
    CString address;
    int port = 0;
};

// Reads the settings from the options row. A password still stored as plain
// text is sealed and written back on the way.
SyncSettings LoadSyncSettings();
// Writes the four settings into the options row, the password sealed. False,
// nothing written, when the password could not be sealed (said so).
bool StoreSyncSettings(const SyncSettings& settings);
// Whether a session can start on them: a port, a user name, an address and
// a password that opened; otherwise the user is asked for them.
bool SyncSettingsComplete(const SyncSettings& settings);
