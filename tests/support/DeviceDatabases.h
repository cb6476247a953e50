// The two databases of a test's device folder: the program's paths to them,
// and copies of the starter databases this build made.
#pragma once

#include <filesystem>

#include "tests/support/TempDevice.h"

// The starter folder this build made.
std::filesystem::path BuildStarterFolder();

// The program's database paths set to "\My Documents\Template_Data.cdb" and
// "\My Documents\Inspection_Data.cdb".
void PointAtDeviceDatabases();

// Copies of the starter Template_Data.cdb and Inspection_Data.cdb in the
// device's "My Documents", with the program's paths pointing at them.
void InstallStarterDatabases(const ScopedTempDevice& device);
// The same in the device folder at root (the device root, or to be made it).
void InstallStarterDatabases(const std::filesystem::path& root);

// Overwrites pages 2 to 4 of the device's database file (a path such as
// "My Documents/Inspection_Data.cdb") with bytes no page holds.
void DamageDatabasePages(const ScopedTempDevice& device, const char* file);
