/*
 * Makes a device folder from a starter folder and fills in its registry. FindStarterFolder picks
 * the source, and SeedDeviceFolder copies it, switches the device root to the copy and writes the
 * first values there. The steps go in that order because the registry belongs to the device root.
 */
#include "editor/frame/FirstRun.h"

#include <system_error>

#include "editor/frame/DatabasePaths.h"
#include "editor/frame/OwnerRecord.h"
#include "platform/files/DeviceFolder.h"
#include "platform/registry/Registry.h"

namespace fs = std::filesystem;

namespace {

const char kStarterTemplate[] = "My Documents/Template_Data.cdb";

CString HostText(const fs::path& path)
{
    return CString::FromUtf8(path.string());
}

bool WriteSeedRegistry()
{
    const OwnerRecordFields sample{L"Sample Inspector", L"Sample Home Inspections",
                                   L"100 Main Street\r\nSpringfield IL 62701", L"(555) 010-0100"};
    // The key comes first because the values are stored under it. The default template path names
    // the same file that kStarterTemplate looks for, so the new registry points at the copied
    // database.
    return OpenMoravelKey() && WriteDatabasePath(kTemplatePathValue, kDefaultTemplatePath) &&
           WriteDatabasePath(kInspectionPathValue, kDefaultInspectionPath) && WriteOwnerRecord(sample);
}

}  // namespace

fs::path FindStarterFolder(const std::vector<fs::path>& candidates)
{
    for (const fs::path& candidate : candidates) {
        std::error_code ec;
        // An empty candidate is skipped because joining it would give a relative path, looked up
        // in the working directory. With the error code, a folder that cannot be read counts as no
        // match instead of throwing.
        if (!candidate.empty() && fs::is_regular_file(candidate / kStarterTemplate, ec))
            return candidate;
    }
    return {};
}

bool SeedDeviceFolder(const fs::path& root, const fs::path& starter, CString& error)
{
    std::error_code ec;
    if (starter.empty() || !fs::is_regular_file(starter / kStarterTemplate, ec)) {
        error = L"The starter data files of Moravel were not found, so the device folder " + HostText(root) +
                L" could not be made.";
        return false;
    }
    // Built beside its place and renamed into it, so a failed copy leaves
    // no half-made device folder.
    fs::path building = root;
    building += ".new";
    // Clears what an interrupted run may have left. Each call sets ec anew, so a parent folder
    // that could not be made shows up as a failure of the copy.
    fs::remove_all(building, ec);
    fs::create_directories(building.parent_path(), ec);
    fs::copy(starter, building, fs::copy_options::recursive, ec);
    if (!ec)
        fs::rename(building, root, ec);
    if (ec) {
        fs::remove_all(building, ec);
        error = L"The device folder " + HostText(root) + L" could not be made from " + HostText(starter) + L".";
        return false;
    }

    SetDeviceRoot(root);
    // The new folder has no registry file yet; that is no news here, and a
    // failed write is reported below.
    RegistryReportHook previous = SetRegistryReportHook([](const CString&) {});
    const bool written = WriteSeedRegistry();
    // The former hook is put back before the result is looked at, so the failure path restores it
    // too.
    SetRegistryReportHook(previous);
    if (!written) {
        fs::remove_all(root, ec);
        error = L"The registry of the new device folder " + HostText(root) + L" could not be written.";
        return false;
    }
    return true;
}
