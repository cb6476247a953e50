// Folder listing, copying and folder creation on handheld paths.
#pragma once

#include <filesystem>

#include "platform/text/Collections.h"
#include "platform/text/CString.h"
#include "platform/text/WinTypes.h"

// The names (files and folders) in a folder that match the pattern of the
// last part ("\My Documents\*.jpg"; "*" and "?" wildcards, letter case
// ignored), sorted by name without regard to case. False when the folder
// does not exist or the pattern is empty.
bool ListDeviceFolder(const CString& devicePattern, CStringArray& names);

// The handheld's CopyFile: the copy is written beside its target and renamed
// into place, so a failed copy leaves an earlier target untouched.
BOOL CopyFile(const CString& from, const CString& to, BOOL failIfExists);
// How a copy ended: copied; the source could not be read (missing, not a
// file, a read error); or the copy could not be written (a full disk), when
// nothing of it is left.
enum class CopyOutcome { COPIED, SOURCE_UNREADABLE, NOT_WRITTEN };
// A handheld file copied to a host path as CopyFile copies; error says why
// it was not.
CopyOutcome CopyDeviceFileTo(const CString& from, const std::filesystem::path& hostTarget, CString* error = nullptr);
// The handheld's CreateDirectory: one folder whose parent exists; FALSE when
// it exists already.
BOOL CreateDirectory(const CString& devicePath);
// The handheld path of a host file: its own when it lies in the device
// folder, else that of a copy made in deviceFolder ("\My Documents"), keeping
// the name and adding "_2", "_3" ... before the extension when it is taken.
// Empty when the copy fails.
CString BringIntoDeviceFolder(const std::filesystem::path& hostFile, const CString& deviceFolder);
