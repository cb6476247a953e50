// What exports that were killed left: the hidden part files and folders of
// RTF files and HTML export folders (".<name>.part-<pid>-<n>") whose writing
// process no longer runs. Every export clears those in the folder it writes
// to and in the folders exports write to by default, whichever report left
// them; part folders only where HTML exports are made.
#pragma once

#include <filesystem>

// Clears them in the folder (a host path) and in "\My Documents" and the
// program folder of the device.
void RemoveLeftExportParts(const std::filesystem::path& exportFolder);
