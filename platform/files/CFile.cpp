/*
 * Wraps a POSIX file descriptor in the handheld's file class. Both ways of opening lead to
 * OpenMapped, which resets the paths and the error text and stores the descriptor only once the
 * file has passed its checks. The other calls test that descriptor first, so on a closed file they
 * fail or return zero. System call failures in opening, reading, writing and resizing are turned
 * into a message from errno, which must be read before another call changes it.
 */
#include "platform/files/CFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/DeviceFolder.h"

namespace {

int OpenFlagsFor(UINT flags)
{
    // Programs started by this process do not inherit the descriptor, whatever flags the caller
    // gives.
    int os = O_CLOEXEC;
    // modeRead is zero and cannot be tested as a bit, so reading alone is what remains when
    // neither write bit is set.
    if (flags & CFile::modeReadWrite)
        os |= O_RDWR;
    else if (flags & CFile::modeWrite)
        os |= O_WRONLY;
    else
        os |= O_RDONLY;
    if (flags & CFile::modeCreate) {
        os |= O_CREAT;
        if (!(flags & CFile::modeNoTruncate))
            os |= O_TRUNC;
    }
    return os;
}

DWORD ClampToDword(off_t value)
{
    // A failed lseek gives -1, which becomes 0 here; a value too large for a DWORD becomes the
    // largest DWORD instead of wrapping round to a small one.
    if (value < 0)
        return 0;
    constexpr auto kMax = std::numeric_limits<DWORD>::max();
    return static_cast<unsigned long long>(value) > kMax ? kMax : static_cast<DWORD>(value);
}

}  // namespace

CFile::~CFile()
{
    Close();
}

void CFile::SetErrorFromErrno(const wchar_t* action)
{
    m_error.Format(L"Could not %s \"%s\": %s.", action, m_filePath.GetString(),
                   CString::FromUtf8(std::strerror(errno)).GetString());
}

BOOL CFile::Open(const CString& devicePath, UINT flags)
{
    Close();
    std::filesystem::path host;
    if (!MapDevicePath(devicePath, host, &m_error))
        return FALSE;
    return OpenMapped(host, devicePath, flags);
}

BOOL CFile::OpenHost(const std::filesystem::path& hostPath, UINT flags)
{
    // An object can be opened again: the earlier descriptor is closed first, even if the new open
    // then fails.
    Close();
    CString shown = HostToDevicePath(hostPath);
    if (shown.IsEmpty())
        shown = CString::FromUtf8(hostPath.string());
    return OpenMapped(hostPath, shown, flags);
}

BOOL CFile::OpenMapped(const std::filesystem::path& hostPath, const CString& filePath, UINT flags)
{
    m_hostPath = hostPath;
    m_filePath = filePath;
    m_error.Empty();
    const int fd = ::open(hostPath.c_str(), OpenFlagsFor(flags), 0666);
    if (fd < 0) {
        SetErrorFromErrno(L"open");
        return FALSE;
    }
    struct stat info {};
    // The system lets a folder be opened for reading, so it can be recognised only after the open.
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        errno = EISDIR;
        // The message is built before close, which could change errno.
        SetErrorFromErrno(L"open");
        ::close(fd);
        return FALSE;
    }
    m_fd = fd;
    return TRUE;
}

void CFile::Close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

UINT CFile::Read(void* buffer, UINT count)
{
    if (m_fd < 0 || !buffer)
        return 0;
    auto* bytes = static_cast<char*>(buffer);
    UINT done = 0;
    // One read may deliver less than asked, so it is repeated until the count is reached, the file
    // ends or an error occurs. After an error the bytes already read are still counted, and only
    // the error text tells this from the end of the file.
    while (done < count) {
        const ssize_t got = ::read(m_fd, bytes + done, count - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            SetErrorFromErrno(L"read");
        if (got <= 0)
            break;
        done += static_cast<UINT>(got);
    }
    return done;
}

BOOL CFile::Write(const void* data, UINT count)
{
    if (m_fd < 0 || (!data && count > 0))
        return FALSE;
    const auto* bytes = static_cast<const char*>(data);
    UINT done = 0;
    while (done < count) {
        const ssize_t put = ::write(m_fd, bytes + done, count - done);
        if (put < 0 && errno == EINTR)
            continue;
        // Zero bytes written counts as a failure too, as the loop would otherwise never end. Bytes
        // put by earlier rounds stay in the file.
        if (put <= 0) {
            SetErrorFromErrno(L"write");
            return FALSE;
        }
        done += static_cast<UINT>(put);
    }
    return TRUE;
}

LONG CFile::Seek(LONG offset, UINT from)
{
    if (m_fd < 0)
        return -1;
    // An origin other than current or end counts from the beginning.
    const int whence = from == current ? SEEK_CUR : from == end ? SEEK_END : SEEK_SET;
    const off_t position = ::lseek(m_fd, offset, whence);
    if (position < 0)
        return -1;
    // Only the returned number is limited to the range of LONG; the file itself stands at the full
    // position.
    return position > std::numeric_limits<LONG>::max() ? std::numeric_limits<LONG>::max() : static_cast<LONG>(position);
}

DWORD CFile::GetPosition() const
{
    return m_fd < 0 ? 0 : ClampToDword(::lseek(m_fd, 0, SEEK_CUR));
}

DWORD CFile::GetLength() const
{
    struct stat info {};
    if (m_fd < 0 || ::fstat(m_fd, &info) != 0)
        return 0;
    return ClampToDword(info.st_size);
}

BOOL CFile::SetLength(DWORD length)
{
    if (m_fd < 0)
        return FALSE;
    if (::ftruncate(m_fd, static_cast<off_t>(length)) != 0) {
        SetErrorFromErrno(L"resize");
        return FALSE;
    }
    return TRUE;
}

BOOL CFile::Flush()
{
    return m_fd >= 0 && ::fsync(m_fd) == 0 ? TRUE : FALSE;
}

CString CFile::GetFileName() const
{
    // ReverseFind gives -1 when there is no separator, so Mid starts at 0 and returns the whole
    // path. In "\My Documents\x.cdb" the last separator is at 13 and Mid(14) gives "x.cdb".
    const int slash = std::max(m_filePath.ReverseFind(L'\\'), m_filePath.ReverseFind(L'/'));
    return m_filePath.Mid(slash + 1);
}

BOOL CFile::Remove(const CString& devicePath)
{
    std::filesystem::path host;
    if (!MapDevicePath(devicePath, host))
        return FALSE;
    return ::unlink(host.c_str()) == 0 ? TRUE : FALSE;
}

BOOL CFile::Rename(const CString& from, const CString& to)
{
    std::filesystem::path source, target;
    if (!MapDevicePath(from, source) || !MapDevicePath(to, target))
        return FALSE;
    // RENAME_NOREPLACE makes the test for an existing target and the rename a single step. The
    // target was mapped without regard to letter case, so a name that differs only in case also
    // counts as existing.
    return ::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0 ? TRUE : FALSE;
}
