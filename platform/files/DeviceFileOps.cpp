/*
 * Carries out folder operations by mapping handheld paths to host paths and then working on the
 * host files. The copying functions all end in CopyHostFileTo, which reads through CFile and
 * writes through CAtomicFile, so the target changes only at the final Commit. Its outcome tells a
 * bad source from a failed write, and the simpler callers reduce that to success or failure.
 */
#include "platform/files/DeviceFileOps.h"

#include <algorithm>
#include <sys/stat.h>
#include <system_error>
#include <vector>

#include "platform/files/AtomicFile.h"
#include "platform/files/CFile.h"
#include "platform/files/DeviceFolder.h"
#include "platform/files/NameMatch.h"

namespace fs = std::filesystem;

namespace {

CopyOutcome CopyHostFileTo(const fs::path& source, const fs::path& target, CString* error)
{
    CFile in;
    const auto fail = [error](CopyOutcome outcome, const CString& why) {
        if (error)
            *error = why;
        return outcome;
    };
    if (!in.OpenHost(source, CFile::modeRead))
        return fail(CopyOutcome::SOURCE_UNREADABLE, in.GetErrorText());
    // Made only after the source has opened, so a missing source leaves no temporary file. Each
    // return before Commit lets the destructor remove what was written.
    CAtomicFile out(target);
    char buffer[64 * 1024];
    for (UINT got; (got = in.Read(buffer, sizeof buffer)) > 0;) {
        if (!out.Write(buffer, got))
            return fail(CopyOutcome::NOT_WRITTEN, out.ErrorText());
    }
    // Read returns 0 both at the end of the file and on an error. Opening emptied the error text,
    // so any text now means a read failed, and a shortened copy must not be committed.
    if (!in.GetErrorText().IsEmpty())
        return fail(CopyOutcome::SOURCE_UNREADABLE, in.GetErrorText());
    if (!out.Commit())
        return fail(CopyOutcome::NOT_WRITTEN, out.ErrorText());
    return CopyOutcome::COPIED;
}

bool CopyHostFile(const fs::path& source, const fs::path& target)
{
    return CopyHostFileTo(source, target, nullptr) == CopyOutcome::COPIED;
}

CString JoinDevicePath(const CString& folder, const CString& name)
{
    // An empty folder gives a path directly under the root: "x.jpg" becomes "\x.jpg".
    CString path = folder;
    if (path.IsEmpty() || (path.Right(1) != L"\\" && path.Right(1) != L"/"))
        path += L'\\';
    return path + name;
}

}  // namespace

bool ListDeviceFolder(const CString& devicePattern, CStringArray& names)
{
    names.RemoveAll();
    // "\My Documents\*.jpg" splits into the folder "\My Documents\" and the pattern "*.jpg".
    // Without a separator the root is listed.
    const int slash = std::max(devicePattern.ReverseFind(L'\\'), devicePattern.ReverseFind(L'/'));
    const CString folder = slash < 0 ? CString(L"\\") : devicePattern.Left(slash + 1);
    const CString pattern = devicePattern.Mid(slash + 1);
    fs::path host;
    std::error_code ec;
    if (pattern.IsEmpty() || !MapDevicePath(folder, host) || !fs::is_directory(host, ec))
        return false;

    // Names are gathered apart from the result, so a listing that breaks off halfway leaves the
    // caller's array empty.
    std::vector<CString> found;
    for (fs::directory_iterator it(host, ec), end; !ec && it != end; it.increment(ec)) {
        const CString name = CString::FromUtf8(it->path().filename().string());
        if (MatchesWildcard(name.str(), pattern.str()))
            found.push_back(name);
    }
    if (ec)
        return false;
    // Names equal but for case are ordered by exact comparison, so the result does not depend on
    // the order in which the folder yields them.
    std::sort(found.begin(), found.end(), [](const CString& a, const CString& b) {
        const int order = CompareNamesNoCase(a.str(), b.str());
        return order != 0 ? order < 0 : a < b;
    });
    for (const CString& name : found)
        names.Add(name);
    return true;
}

BOOL CopyFile(const CString& from, const CString& to, BOOL failIfExists)
{
    fs::path source, target;
    std::error_code ec;
    if (!MapDevicePath(from, source) || !MapDevicePath(to, target))
        return FALSE;
    if (failIfExists && fs::exists(target, ec))
        return FALSE;
    return CopyHostFile(source, target) ? TRUE : FALSE;
}

CopyOutcome CopyDeviceFileTo(const CString& from, const fs::path& hostTarget, CString* error)
{
    fs::path source;
    // A source path that cannot be mapped counts as an unreadable source, with the mapper's
    // message in error.
    if (!MapDevicePath(from, source, error))
        return CopyOutcome::SOURCE_UNREADABLE;
    return CopyHostFileTo(source, hostTarget, error);
}

BOOL CreateDirectory(const CString& devicePath)
{
    fs::path host;
    if (!MapDevicePath(devicePath, host))
        return FALSE;
    // mkdir makes one level only, so a missing parent is a failure and not created.
    return ::mkdir(host.c_str(), 0777) == 0 ? TRUE : FALSE;
}

CString BringIntoDeviceFolder(const fs::path& hostFile, const CString& deviceFolder)
{
    if (CString inside = HostToDevicePath(hostFile); !inside.IsEmpty())
        return inside;
    const CString stem = CString::FromUtf8(hostFile.stem().string());
    const CString extension = CString::FromUtf8(hostFile.extension().string());
    CString devicePath = JoinDevicePath(deviceFolder, stem + extension);
    // With "roof.jpg" taken, "roof_2.jpg" is tried, then "roof_3.jpg". A path that cannot be
    // mapped counts as not existing, which ends the loop; the mapping below then fails and the
    // result is empty.
    for (int n = 2; DeviceFileExists(devicePath); ++n)
        devicePath = JoinDevicePath(deviceFolder, FormatString(L"%s_%d%s", stem.GetString(), n, extension.GetString()));
    fs::path target;
    if (!MapDevicePath(devicePath, target) || !CopyHostFile(hostFile, target))
        return {};
    return devicePath;
}
