// Loading the main word table from a dictionary file.
#pragma once

#include <cstddef>

#include "platform/text/WinTypes.h"

// Loads the dictionary file at a handheld path (8-bit, ANSI), mapped into the
// device folder. 0 when the whole file loaded; -1 when it does not open or is
// not a usable dictionary, with the reason on the standard error stream for a
// wrong version or damaged tables. A failed load leaves the engine as it was.
int LoadDictionary(const char* fileName);

// The same from the file's bytes.
int LoadDictionaryImage(const BYTE* data, size_t size);
