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

std::mutex g_mutex;
RegistryReportHook g_report;

// A file reported once: its path, size and modification time.
using FileStamp = std::tuple<std::string, std::uintmax_t, long long>;
std::set<FileStamp> g_reported;

void Report(const CString& text)
{
    if (g_report) g_report(text);
    else std::fprintf(stderr, "%s\n", text.ToUtf8().c_str());
}

void ReportOnce(const fs::path& file, const wchar_t* problem)
{
    std::error_code ec;
    const std::uintmax_t size = fs::exists(file, ec) ? fs::file_size(file, ec) : 0;
    const auto time = fs::last_write_time(file, ec);
    if (!g_reported.emplace(file.string(), ec ? 0 : size, ec ? 0 : time.time_since_epoch().count()).second) return;
    const CString text = FormatString(L"The registry file \"%s\" %s; the registry is read as empty.",
                                      CString::FromUtf8(file.string()).GetString(), problem);
    Report(text);
}

// The registry as the file holds it; empty (and reported) when the file is
// missing or damaged.
RegistryStore Load()
{
    const fs::path file = RegistryFilePath();
    RegistryStore store;
    CFile in;
    if (!in.OpenHost(file, CFile::modeRead)) {
        std::error_code ec;
        ReportOnce(file, fs::exists(file, ec) ? L"cannot be read" : L"does not exist");
        return store;
    }
    std::string text(in.GetLength(), '\0');
    text.resize(in.Read(text.data(), static_cast<UINT>(text.size())));
    if (!in.GetErrorText().IsEmpty() || !store.Parse(text)) ReportOnce(file, L"is damaged");
    return store;
}

bool Save(const RegistryStore& store)
{
    CString error;
    if (WriteFileAtomically(RegistryFilePath(), store.Serialize(), &error)) return true;
    Report(error);
    return false;
}

}  // namespace

fs::path RegistryFilePath() { return GetDeviceRoot() / "registry.dat"; }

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
    if (!found) return false;
    const auto it = found->values.find(FoldNameCase(name.str()));
    if (it == found->values.end()) return false;
    out = it->second.second;
    return true;
}

bool RegistryWrite(RegRoot root, const CString& key, const CString& name, const RegistryValue& value)
{
    std::lock_guard lock(g_mutex);
    RegistryStore store = Load();
    RegistryKey& target = store.Create(root, key);
    auto [it, added] = target.values.try_emplace(FoldNameCase(name.str()), name, value);
    if (!added) it->second.second = value;
    return Save(store);
}

bool RegistryCreateKey(RegRoot root, const CString& key)
{
    std::lock_guard lock(g_mutex);
    RegistryStore store = Load();
    if (store.Find(root, key)) return true;
    store.Create(root, key);
    return Save(store);
}

bool RegistryKeyExists(RegRoot root, const CString& key)
{
    std::lock_guard lock(g_mutex);
    return Load().Find(root, key) != nullptr;
}

bool RegistryDeleteValue(RegRoot root, const CString& key, const CString& name)
{
    std::lock_guard lock(g_mutex);
    RegistryStore store = Load();
    RegistryKey* found = store.Find(root, key);
    if (!found || found->values.erase(FoldNameCase(name.str())) == 0) return false;
    return Save(store);
}
