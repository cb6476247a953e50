// Secrets kept at rest (the sync password): sealed with a key of this device
// so that only this program on this device turns them back into text. The
// key lives in a file of the device folder that only its owner may read;
// it is made on first use. A copied database or a lost key leaves a sealed
// value that no longer opens.
#pragma once

#include <filesystem>

#include "platform/text/CString.h"

// Whether the stored text carries the mark of the sealed form.
bool IsSealedSecret(const CString& stored);
// The stored form of the secret; false (stored untouched) when the device
// key could not be made or read.
bool SealSecret(const CString& plain, CString& stored);
// The secret of a sealed form; false (plain emptied) when the text is not a
// sealed form or does not open with this device's key.
bool OpenSealedSecret(const CString& stored, CString& plain);

// The key file in the device folder.
std::filesystem::path SecretKeyPath();
