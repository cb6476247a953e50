/*
 * Serves registry calls straight from the file: a call that reads or changes keys or values takes
 * g_mutex, loads the whole file into a RegistryStore of its own, works on that copy and, after a
 * change, writes the whole store back. No contents are cached between calls, so a file changed by
 * other means is seen at the next call. What stays in memory is the report hook and the set of
 * files already reported, both used under the same mutex. Load also repairs a damaged file, so
 * even a plain read may rename and rewrite it.
 */
#include "platform/registry/Registry.h"

#include <cstdio>
#include <mutex>
#include <set>
#include <system_error>
#include <tuple>

#include "platform/files/CFile.h"
#include "platform/files/DeviceFolder.h"
#include "platform/files/NameMatch.h"
#include "platform/registry/RegistryStore.h"

namespace fs = std::filesystem;

namespace {

// Held from Load to Save, so that two threads cannot load the same state and the later save undo
// the earlier change. It is not recursive: the helpers here rely on the public functions holding
// it and must not lock it again.
std::mutex g_mutex;
RegistryReportHook g_report;

// A file reported once: its path, size and modification time.
using FileStamp = std::tuple<std::string, std::uintmax_t, long long>;
std::set<FileStamp> g_reported;

void Report(const CString& text)
{
    if (g_report)
        g_report(text);
    else
        std::fprintf(stderr, "%s\n", text.ToUtf8().c_str());
}

void ReportOnce(const fs::path& file, const wchar_t* problem)
{
    std::error_code ec;
    const std::uintmax_t size = fs::exists(file, ec) ? fs::file_size(file, ec) : 0;
    // This call overwrites ec, so the tests below ask only whether the time could be read. For a
    // missing file it fails and the stamp is the path with 0 and 0, which stays the same until
    // something appears at that path.
    const auto time = fs::last_write_time(file, ec);
    if (!g_reported.emplace(file.string(), ec ? 0 : size, ec ? 0 : time.time_since_epoch().count()).second)
        return;
    const CString text = FormatString(L"The registry file \"%s\" %s; the registry is read as empty.",
                                      CString::FromUtf8(file.string()).GetString(), problem);
    Report(text);
}

constexpr wchar_t kFolderProblem[] = L"is a folder, not a file; changes to the settings cannot be saved";

// A free name beside the registry file for a damaged copy: "registry.damaged.dat",
// then "registry.damaged-2.dat" and so on, so that no earlier copy is replaced.
fs::path KeptCopyPath(const fs::path& file)
{
    std::error_code ec;
    for (int n = 1;; ++n) {
        const std::string number = std::to_string(n);
        const std::string suffix = n == 1 ? "" : "-" + number;
        const fs::path candidate = file.parent_path() / (file.stem().string() + ".damaged" + suffix + ".dat");
        // symlink_status looks at the link itself, so a link whose target is gone also counts as a
        // taken name.
        if (!fs::exists(fs::symlink_status(candidate, ec)))
            return candidate;
    }
}

// A damaged file is moved aside unchanged, what still reads is kept in a new
// whole file, and the user is told where the old one went.
void KeepDamagedFile(const fs::path& file, std::string_view text, RegistryStore& store)
{
    const size_t recovered = store.Salvage(text);
    const fs::path kept = KeptCopyPath(file);
    std::error_code ec;
    // The damaged bytes must leave this path before the new file is written to it, or they would
    // be replaced.
    fs::rename(file, kept, ec);
    if (ec) {
        ReportOnce(file, L"is damaged and could not be moved aside");
        return;
    }
    CString error;
    const bool saved = WriteFileAtomically(file, store.Serialize(), &error);
    Report(FormatString(L"The registry file \"%s\" was damaged. It was kept as \"%s\"; %d of its records could "
                        L"still be read and were kept.%s",
                        CString::FromUtf8(file.string()), CString::FromUtf8(kept.string()), static_cast<int>(recovered),
                        saved ? CString() : L"\n" + error));
}

// The registry as the file holds it; empty (and reported) when the file is
// missing, unreadable or a folder.
RegistryStore Load()
{
    const fs::path file = RegistryFilePath();
    RegistryStore store;
    std::error_code ec;
    if (fs::is_directory(file, ec)) {
        ReportOnce(file, kFolderProblem);
        return store;
    }
    CFile in;
    if (!in.OpenHost(file, CFile::modeRead)) {
        ReportOnce(file, fs::exists(file, ec) ? L"cannot be read" : L"does not exist");
        return store;
    }
    std::string text(in.GetLength(), '\0');
    // Cut to the bytes that really came, so that a short read leaves no padding zeros in the text
    // to be parsed.
    text.resize(in.Read(text.data(), static_cast<UINT>(text.size())));
    // Read errors are settled before parsing: a half-read text would fail Parse, and a file that
    // may be whole would be moved aside as damaged.
    if (!in.GetErrorText().IsEmpty())
        ReportOnce(file, L"cannot be read");
    else if (!store.Parse(text))
        KeepDamagedFile(file, text, store);
    return store;
}

bool Save(const RegistryStore& store)
{
    const fs::path file = RegistryFilePath();
    std::error_code ec;
    if (fs::is_directory(file, ec)) {
        ReportOnce(file, kFolderProblem);  // said once, not at every change
        return false;
    }
    CString error;
    if (WriteFileAtomically(file, store.Serialize(), &error))
        return true;
    Report(error);
    return false;
}

}  // namespace

fs::path RegistryFilePath()
{
    return GetDeviceRoot() / "registry.dat";
}

RegistryReportHook SetRegistryReportHook(RegistryReportHook hook)
{
    std::lock_guard lock(g_mutex);
    std::swap(g_report, hook);
    return hook;
}

bool RegistryRead(RegRoot root, const CString& key, const CString& name, RegistryValue& out)
{
    std::lock_guard lock(g_mutex);
    RegistryStore store = Load();
    const RegistryKey* found = store.Find(root, key);
    if (!found)
        return false;
    const auto it = found->values.find(FoldNameCase(name.str()));
    if (it == found->values.end())
        return false;
    // out is touched only on success, so a caller can put a default in it beforehand.
    out = it->second.second;
    return true;
}

bool RegistryWrite(RegRoot root, const CString& key, const CString& name, const RegistryValue& value)
{
    std::lock_guard lock(g_mutex);
    RegistryStore store = Load();
    RegistryKey& target = store.Create(root, key);
    // An existing entry keeps the spelling it was first written with and gets only the new value:
    // writing "Owner" and then "OWNER" leaves one entry, named "Owner".
    auto [it, added] = target.values.try_emplace(FoldNameCase(name.str()), name, value);
    if (!added)
        it->second.second = value;
    return Save(store);
}

bool RegistryCreateKey(RegRoot root, const CString& key)
{
    std::lock_guard lock(g_mutex);
    RegistryStore store = Load();
    // An existing key counts as success and leaves the file alone.
    if (store.Find(root, key))
        return true;
    store.Create(root, key);
    return Save(store);
}

bool RegistryKeyExists(RegRoot root, const CString& key)
{
    std::lock_guard lock(g_mutex);
    // The loaded store lives only to the end of this expression, so the pointer is compared here
    // and must not be kept.
    return Load().Find(root, key) != nullptr;
}

bool RegistryDeleteValue(RegRoot root, const CString& key, const CString& name)
{
    std::lock_guard lock(g_mutex);
    RegistryStore store = Load();
    RegistryKey* found = store.Find(root, key);
    // A missing key or name gives false without a save. Erasing the last value leaves its key in
    // place.
    if (!found || found->values.erase(FoldNameCase(name.str())) == 0)
        return false;
    return Save(store);
}
