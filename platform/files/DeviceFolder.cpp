/*
 * Translates between handheld paths and host paths under one process-wide root. A handheld path is
 * split into parts, which are then looked up one by one from the root downwards; the way back
 * makes both paths canonical and takes the one relative to the other. The root is held under a
 * mutex and worked out on first use if none was set, so a root from the command line has to be set
 * before that to count from the start.
 */
#include "platform/files/DeviceFolder.h"

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <pwd.h>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "platform/files/NameMatch.h"
#include "platform/text/Utf8.h"

namespace fs = std::filesystem;

namespace {

// Guards g_root; an empty g_root means that none has been chosen yet.
std::mutex g_rootMutex;
fs::path g_root;

fs::path Normalized(const fs::path& path)
{
    std::error_code ec;
    fs::path normal = fs::absolute(path, ec);
    normal = (ec ? path : normal).lexically_normal();
    // A trailing slash leaves an empty last part, so "/data/dev/" is cut to "/data/dev". The root
    // "/" has no relative part and stays as it is.
    if (!normal.has_filename() && normal.has_relative_path())
        normal = normal.parent_path();
    return normal;
}

const char* NonEmptyEnv(const char* name)
{
    // A variable set to nothing is treated as unset, so the next choice applies.
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

fs::path HomeFolder()
{
    if (const char* home = NonEmptyEnv("HOME"))
        return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir)
        return entry->pw_dir;
    return fs::current_path();
}

bool IsPathSeparator(wchar_t ch)
{
    return ch == L'\\' || ch == L'/';
}

bool SplitDevicePath(const std::wstring& path, std::vector<std::wstring>& parts, CString* error)
{
    auto refuse = [&](const wchar_t* format) {
        if (error)
            error->Format(format, CString(path.c_str()).GetString());
        return false;
    };
    // Tested first because system calls take the path as a C string and would stop at the NUL,
    // using a different name from the one checked.
    if (path.find(L'\0') != std::wstring::npos)
        return refuse(L"The path \"%s\" contains a NUL character.");
    if (path.empty())
        return refuse(L"No path was given.");

    size_t start = 0;
    // "C:\images\logo1.jpg" starts at index 2 and yields "images" and "logo1.jpg". "C:" alone
    // yields no parts, which stands for the root.
    if (path.size() >= 2 && path[1] == L':' &&
        ((path[0] >= L'A' && path[0] <= L'Z') || (path[0] >= L'a' && path[0] <= L'z')))
        start = 2;
    while (start <= path.size()) {
        size_t stop = start;
        while (stop < path.size() && !IsPathSeparator(path[stop]))
            ++stop;
        const std::wstring part = path.substr(start, stop - start);
        // Refused wherever it occurs, even where a later part would lead back inside.
        if (part == L"..")
            return refuse(L"The path \"%s\" leads out of the device folder.");
        // Empty parts come from leading, doubled or trailing separators and are dropped.
        if (!part.empty() && part != L".")
            parts.push_back(part);
        start = stop + 1;
    }
    return true;
}

// The name of the entry of the folder that equals the part without regard to
// letter case; the exact spelling wins, then the first in name order.
bool FindEntryNoCase(const fs::path& folder, const std::wstring& part, std::string& hostName)
{
    const std::string exact = WideToUtf8(part);
    std::error_code ec;
    // The exact name is tried first, which also spares listing the folder. symlink_status does not
    // follow links, so a link whose target is missing still counts as an entry.
    if (fs::symlink_status(folder / exact, ec).type() != fs::file_type::not_found && !ec) {
        hostName = exact;
        return true;
    }
    bool found = false;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!SameNameNoCase(Utf8ToWide(name), part))
            continue;
        // Folders are listed in no fixed order, so the smallest name is kept: for "roof.jpg",
        // "ROOF.JPG" wins over "Roof.jpg" every time.
        if (!found || name < hostName)
            hostName = name;
        found = true;
    }
    return found;
}

}  // namespace

void SetDeviceRoot(const fs::path& root)
{
    std::lock_guard lock(g_rootMutex);
    g_root = Normalized(root);
}

fs::path GetDeviceRoot()
{
    std::lock_guard lock(g_rootMutex);
    // The lock is held during this call, so ResolveDeviceRoot must not call GetDeviceRoot or
    // SetDeviceRoot. The result is kept, and later changes to the environment have no effect.
    if (g_root.empty())
        g_root = ResolveDeviceRoot(0, nullptr);
    return g_root;
}

fs::path ResolveDeviceRoot(int argc, char** argv)
{
    for (int i = 1; i < argc && argv; ++i) {
        const std::string_view arg = argv[i];
        // As the last argument, without a folder after it, "--device" is passed over and the
        // environment decides.
        if (arg == "--device" && i + 1 < argc)
            return Normalized(argv[i + 1]);
        // 9 is the length of "--device="; with nothing after it the argument is ignored.
        if (arg.starts_with("--device=") && arg.size() > 9)
            return Normalized(std::string(arg.substr(9)));
    }
    if (const char* device = NonEmptyEnv("MORAVEL_DEVICE"))
        return Normalized(device);
    // Relative values of XDG_DATA_HOME are invalid and ignored.
    if (const char* data = NonEmptyEnv("XDG_DATA_HOME"); data && data[0] == '/')
        return Normalized(fs::path(data) / "moravel" / "device");
    return Normalized(HomeFolder() / ".local" / "share" / "moravel" / "device");
}

bool MapDevicePath(const CString& devicePath, fs::path& hostPath, CString* error)
{
    std::vector<std::wstring> parts;
    if (!SplitDevicePath(devicePath.str(), parts, error))
        return false;
    fs::path host = GetDeviceRoot();
    bool existing = true;
    for (const std::wstring& part : parts) {
        std::string name;
        // After the first missing part nothing below it can exist, so lookup stops and the rest is
        // kept as given. If only "My Documents" exists, "\my documents\New\a.txt" becomes "My
        // Documents/New/a.txt" under the root.
        existing = existing && FindEntryNoCase(host, part, name);
        host /= existing ? name : WideToUtf8(part);
    }
    hostPath = host;
    return true;
}

bool DeviceFileExists(const CString& devicePath)
{
    fs::path host;
    std::error_code ec;
    return MapDevicePath(devicePath, host) && fs::exists(host, ec);
}

CString HostToDevicePath(const fs::path& hostPath)
{
    std::error_code ec;
    // Links are resolved on both sides, so a root reached through a link still matches. The weak
    // form also accepts paths whose last parts do not exist yet.
    const fs::path root = fs::weakly_canonical(GetDeviceRoot(), ec);
    if (ec)
        return {};
    const fs::path path = fs::weakly_canonical(Normalized(hostPath), ec);
    if (ec)
        return {};
    const fs::path relative = path.lexically_relative(root);
    // A leading ".." means the path lies outside the root.
    if (relative.empty() || *relative.begin() == "..")
        return {};
    CString device;
    for (const fs::path& part : relative) {
        if (part == ".")
            continue;
        device += L'\\';
        device += CString::FromUtf8(part.string());
    }
    // The root itself is relative to itself as ".", which is skipped above, so nothing was added
    // and "\" is returned.
    return device.IsEmpty() ? CString(L"\\") : device;
}
