#include "platform/files/AtomicFolder.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <system_error>

#include "platform/files/AtomicFile.h"
#include "platform/files/PartFiles.h"

namespace fs = std::filesystem;

const char kWrittenFilesName[] = ".written-files";

namespace {

// What a recorded file was when its writer finished.
struct WrittenFile {
    uintmax_t size = 0;
    long long modified = 0;  // ns since the epoch of the file clock
    bool operator==(const WrittenFile&) const = default;
};

// The file as it is now; false for anything but a regular file.
bool Describe(const fs::path& file, WrittenFile& described)
{
    std::error_code ec;
    if (fs::symlink_status(file, ec).type() != fs::file_type::regular)
        return false;
    described.size = fs::file_size(file, ec);
    if (ec)
        return false;
    const fs::file_time_type modified = fs::last_write_time(file, ec);
    described.modified = std::chrono::duration_cast<std::chrono::nanoseconds>(modified.time_since_epoch()).count();
    return !ec;
}

// The files a folder's record names, by name; none without a record.
std::map<std::string, WrittenFile> ReadWrittenFiles(const fs::path& folder)
{
    std::map<std::string, WrittenFile> files;
    std::ifstream record(folder / kWrittenFilesName);
    std::string line;
    while (std::getline(record, line)) {
        std::istringstream fields(line);
        WrittenFile file;
        if (!(fields >> file.size >> file.modified) || fields.get() != ' ')
            continue;
        std::string name;
        std::getline(fields, name);
        if (!name.empty() && name.find('/') == std::string::npos)
            files[name] = file;
    }
    return files;
}

// The hidden temporary file of a write that never finished (".x.htm.tmp-...",
// ".x.jpg.part-..."): it is not part of the folder.
bool IsUnfinishedWrite(const std::string& name)
{
    return IsAtomicTempName(name) || IsPartName(name);
}

// Both names swapped in one step; false with errno set when the file system
// cannot, or either is missing.
bool ExchangeNames(const fs::path& a, const fs::path& b)
{
    return ::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) == 0;
}

}  // namespace

CAtomicFolder::CAtomicFolder(fs::path target) : m_target(std::move(target))
{
    RemoveLeftPartFolders(m_target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path part = PartFileBeside(m_target);
        if (::mkdir(part.c_str(), 0777) == 0) {
            m_part = part;
            return;
        }
        if (errno != EEXIST)
            break;
    }
    Fail(L"could not make a folder beside it", errno);
}

CAtomicFolder::~CAtomicFolder()
{
    if (!m_committed && !m_part.empty()) {
        std::error_code ignored;
        fs::remove_all(m_part, ignored);
    }
}

bool CAtomicFolder::Fail(const wchar_t* what, int error)
{
    m_nErrorNumber = error;
    if (m_error.IsEmpty())
        m_error.Format(L"Could not write the folder \"%s\": %s (%s).", CString::FromUtf8(m_target.string()).GetString(),
                       what, CString::FromUtf8(std::strerror(error)).GetString());
    return false;
}

bool CAtomicFolder::RecordWrittenFiles()
{
    std::string record;
    std::error_code ec;
    for (fs::directory_iterator it(m_part, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        WrittenFile file;
        if (name == kWrittenFilesName || IsUnfinishedWrite(name) || name.find('\n') != std::string::npos ||
            !Describe(it->path(), file))
            continue;
        record += std::to_string(file.size) + " " + std::to_string(file.modified) + " " + name + "\n";
    }
    if (ec)
        return Fail(L"the new folder could not be read", ec.value());
    return WriteFileAtomically(m_part / kWrittenFilesName, record) ||
           Fail(L"the record of its files could not be written", errno);
}

bool CAtomicFolder::KeepEarlierEntries()
{
    // The earlier writer's files go unless the user changed them since.
    const std::map<std::string, WrittenFile> earlierWrites = ReadWrittenFiles(m_target);
    std::error_code ec;
    for (fs::directory_iterator it(m_target, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path name = it->path().filename();
        std::error_code exists;
        if (IsUnfinishedWrite(name.string()) ||
            fs::symlink_status(m_part / name, exists).type() != fs::file_type::not_found)
            continue;
        const auto written = earlierWrites.find(name.string());
        WrittenFile now;
        if (written != earlierWrites.end() && Describe(it->path(), now) && now == written->second)
            continue;
        // Links cost no room; a file system without them gets copies.
        std::error_code copied;
        fs::copy(it->path(), m_part / name,
                 fs::copy_options::recursive | fs::copy_options::copy_symlinks | fs::copy_options::create_hard_links,
                 copied);
        if (copied) {
            fs::remove_all(m_part / name, copied);
            fs::copy(it->path(), m_part / name, fs::copy_options::recursive | fs::copy_options::copy_symlinks, copied);
        }
        if (copied)
            return Fail(L"the earlier folder's other files could not be kept", copied.value());
    }
    return !ec || Fail(L"the earlier folder could not be read", ec.value());
}

bool CAtomicFolder::Commit()
{
    if (m_committed)
        return true;
    if (m_part.empty())
        return false;
    std::error_code ec;
    const fs::file_status earlier = fs::symlink_status(m_target, ec);
    const bool replacing = earlier.type() == fs::file_type::directory;
    if (!replacing && earlier.type() != fs::file_type::not_found)
        return Fail(L"something other than a folder has its name", EEXIST);
    if (!RecordWrittenFiles() || (replacing && !KeepEarlierEntries()))
        return false;
    SyncFolder(m_part);
    if (!replacing) {
        if (std::rename(m_part.c_str(), m_target.c_str()) != 0)
            return Fail(L"putting it in place failed", errno);
    } else if (!ExchangeNames(m_part, m_target)) {
        if (errno != EINVAL && errno != ENOSYS)
            return Fail(L"putting it in place failed", errno);
        // No exchange on this file system: the earlier folder steps aside
        // first, under a part name the next writer clears if need be.
        const fs::path aside = PartFileBeside(m_target);
        if (std::rename(m_target.c_str(), aside.c_str()) != 0)
            return Fail(L"putting it in place failed", errno);
        if (std::rename(m_part.c_str(), m_target.c_str()) != 0) {
            const int error = errno;
            std::rename(aside.c_str(), m_target.c_str());
            return Fail(L"putting it in place failed", error);
        }
        m_part = aside;
    }
    m_committed = true;
    // The earlier folder, now under the part name.
    if (replacing)
        fs::remove_all(m_part, ec);
    SyncFolder(m_target.parent_path());
    return true;
}
