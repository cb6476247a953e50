// What start-up makes sure of before anything writes to the data files:
// each opens, passes the engine's quick check, holds the tables this program
// needs, and was not made by a newer version.
#pragma once

#include "platform/text/CString.h"

// The structure version this program writes ("5.0").
extern const wchar_t kCurrentDataVersion[];

enum class DataVersionAge { Current, Older, Newer };
// "5.0" in any letter case is current; a version of numbers above it
// ("5.1", "9.9", "6") is newer; anything else, empty included, is older.
DataVersionAge AgeOfDataVersion(const CString& version);

// Checks both files at the program's paths. Empty when they can be used;
// otherwise the message naming the file that cannot, and why. Nothing is
// written to either file. With an older structure, the tables the structure
// update creates may be missing.
CString CheckDataFiles();
