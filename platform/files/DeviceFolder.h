// The device folder: a host folder that stands for the handheld's file system
// root "\". Handheld paths ("\My Documents\x.cdb", "C:\images\logo1.jpg",
// with back or forward slashes) are mapped into it and never out of it.
#pragma once

#include <filesystem>

#include "platform/files/AtomicFile.h"
#include "platform/text/CString.h"

void SetDeviceRoot(const std::filesystem::path& root);
// The root set last; before any is set, the one the environment names.
std::filesystem::path GetDeviceRoot();
// "--device DIR" (or "--device=DIR"), else $MORAVEL_DEVICE, else
// $XDG_DATA_HOME/moravel/device, else ~/.local/share/moravel/device.
std::filesystem::path ResolveDeviceRoot(int argc, char** argv);

// The host path of a handheld path. A drive letter is dropped; each part that
// exists is found without regard to letter case, parts that do not exist are
// kept as given. A path with "..", a NUL character or nothing in it is refused
// with a message in *error.
bool MapDevicePath(const CString& devicePath, std::filesystem::path& hostPath, CString* error = nullptr);
// True when the file or folder exists (the handheld's GetFileAttributes test).
bool DeviceFileExists(const CString& devicePath);
// The handheld form ("\My Documents\roof.jpg") of a host path inside the
// device folder; empty when the path lies outside it.
CString HostToDevicePath(const std::filesystem::path& hostPath);
