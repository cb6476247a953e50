// The first run on a machine: a device folder that does not exist yet is
// made from the installed starter set (the two databases, the dictionary
// and word list, logos) with the registry naming the databases and a sample
// owner record.
#pragma once

#include <filesystem>
#include <vector>

#include "platform/text/CString.h"

// The first of the candidate folders that holds a starter template database.
std::filesystem::path FindStarterFolder(const std::vector<std::filesystem::path>& candidates);

// Makes the device folder `root` (which must not exist) from the starter
// folder, then makes it the device root and writes its registry. On failure
// nothing is left at `root` and `error` says why.
bool SeedDeviceFolder(const std::filesystem::path& root, const std::filesystem::path& starter, CString& error);
