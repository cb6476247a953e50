/*
 * Replaces a file by writing a temporary one in the same folder, flushing it and renaming it over
 * the target, so the target's name leads to the old content or the whole new one. The constructor
 * opens the temporary file, Write appends to it and Commit does the rest; the destructor discards
 * it when nothing was committed. The first failure is kept and makes later writes and commits
 * refuse.
 */
#include "platform/files/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <string>
#include <unistd.h>

#include "platform/files/PartFiles.h"

namespace {

constexpr const char* kTempMark = ".tmp-";
constexpr int kNumbersAfterId = 2;  // the process's salt and its count

// The process id and salt tell processes apart and the counter tells writes within one apart,
// giving names like .a.txt.tmp-12-7-0.
std::string TempNameFor(const std::filesystem::path& target)
{
    static std::atomic<unsigned> counter{0};
    static const unsigned salt = std::random_device{}();
    const std::string name = target.filename().string();
    return "." + name + kTempMark + std::to_string(::getpid()) + "-" + std::to_string(salt) + "-" +
           std::to_string(counter++);
}

}  // namespace

bool IsAtomicTempName(const std::string& name)
{
    return !name.empty() && name.front() == '.' && name.find(kTempMark) != std::string::npos;
}

void SyncFolder(const std::filesystem::path& folder)
{
    // A bare file name has an empty parent path, which means the current folder.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

CAtomicFile::CAtomicFile(std::filesystem::path target) : m_target(std::move(target))
{
    for (int attempt = 0; attempt < 100 && m_fd < 0; ++attempt) {
        m_temp = m_target.parent_path() / TempNameFor(m_target);
        m_fd = ::open(m_temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd < 0 && errno != EEXIST)
            break;
    }
    if (m_fd < 0) {
        // With no file of its own, the object must hold no name that Discard would unlink.
        m_temp.clear();
        Fail(L"could not create a temporary file beside it");
    }
}

CAtomicFile::~CAtomicFile()
{
    if (!m_committed)
        Discard();
}

void CAtomicFile::Fail(const wchar_t* what)
{
    if (m_failed)
        return;
    m_failed = true;
    m_error.Format(L"Could not write \"%s\": %s (%s).", CString::FromUtf8(m_target.string()).GetString(), what,
                   CString::FromUtf8(std::strerror(errno)).GetString());
}

bool CAtomicFile::Write(const void* data, size_t size)
{
    if (m_failed || m_committed || m_fd < 0)
        return false;
    const auto* bytes = static_cast<const char*>(data);
    // A write may take only part: if 4 of 10 bytes go out, the loop continues with the other 6.
    while (size > 0) {
        const ssize_t written = ::write(m_fd, bytes, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            Fail(L"writing failed");
            return false;
        }
        bytes += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

bool CAtomicFile::Commit()
{
    if (m_committed)
        return true;
    if (m_failed || m_fd < 0)
        return false;
    const bool synced = ::fsync(m_fd) == 0;
    const bool closed = ::close(m_fd) == 0;
    // The descriptor's number may be reused once closed, so Discard must not close it again.
    m_fd = -1;
    if (!synced || !closed) {
        Fail(L"flushing to disk failed");
        Discard();
        return false;
    }
    if (std::rename(m_temp.c_str(), m_target.c_str()) != 0) {
        // The message reads errno, so it is made before Discard's unlink can change it.
        Fail(L"renaming into place failed");
        Discard();
        return false;
    }
    m_committed = true;
    // The rename is a change to the folder, so the folder is synced too for it to survive a power
    // loss.
    SyncFolder(m_target.parent_path());
    // A write of this name that was killed left its temporary file; now that
    // the file is whole again, those of writers that have gone go too.
    RemoveLeftMarkedFiles(m_target, kTempMark, kNumbersAfterId);
    return true;
}

void CAtomicFile::Discard()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (!m_temp.empty())
        ::unlink(m_temp.c_str());
    m_temp.clear();
}

bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes, CString* error)
{
    CAtomicFile file(target);
    const bool ok = file.Write(bytes) && file.Commit();
    if (!ok && error)
        *error = file.ErrorText();
    return ok;
}
