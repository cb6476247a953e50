// What start-up makes sure of before anything writes to the data files:
// each opens, passes the engine's quick check, holds the tables this program
// needs, and was not made by a newer version.
#pragma once

#include <array>
#include <string>

#include "platform/text/CString.h"

// The structure version this program writes ("5.0").
extern const wchar_t kCurrentDataVersion[];

enum class DataVersionAge { Current, Older, Newer };
// "5.0" in any letter case is current; a version of numbers above it
// ("5.1", "9.9", "6") is newer; anything else, empty included, is older.
DataVersionAge AgeOfDataVersion(const CString& version);

// The fingerprints (FileFingerprint) of the two data files, by database
// number, as their bytes passed the engine's quick check; empty where none is
// known.
using CheckedFingerprints = std::array<std::string, 2>;

// Checks both files at the program's paths. Empty when they can be used;
// otherwise the message naming the file that cannot, and why. Nothing is
// written to either file. With an older structure, the tables the structure
// update creates may be missing.
// The quick check reads every page; a file whose bytes are those that passed
// it before (passedBefore) is not checked again, since the same bytes give
// the same answer. passedNow receives the fingerprints of the files that
// passed this time.
CString CheckDataFiles(const CheckedFingerprints& passedBefore, CheckedFingerprints& passedNow);

// At the end of a run, once nothing writes any more: the fingerprints of the
// files as they are now, each file quick-checked again unless its bytes are
// still those that passed at start; empty for a file that fails the check or
// cannot be read, so that the next start checks it and says what it found.
CheckedFingerprints CheckedFingerprintsAtEnd(const CheckedFingerprints& passedAtStart);
