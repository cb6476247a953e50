// A file opened by handheld path (mapped into the device folder) or by host
// path, with the open flags and seek origins of the handheld's file class.
// Failures return FALSE / -1 instead of throwing; GetErrorText says why.
#pragma once

#include <filesystem>

#include "platform/text/CString.h"
#include "platform/text/WinTypes.h"

class CFile {
public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = 0x8000,
    };
    enum SeekPosition : UINT { begin = 0, current = 1, end = 2 };

    CFile() = default;
    virtual ~CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // modeCreate makes the file or empties it (unless modeNoTruncate); without
    // it the file must exist. Share and type flags are accepted and ignored.
    BOOL Open(const CString& devicePath, UINT flags);
    BOOL OpenHost(const std::filesystem::path& hostPath, UINT flags);
    bool IsOpen() const { return m_fd >= 0; }
    void Close();

    // The number of bytes read; fewer than asked at the end of the file.
    UINT Read(void* buffer, UINT count);
    BOOL Write(const void* data, UINT count);
    // The new position, or -1 when the file is closed or the position would
    // be negative.
    LONG Seek(LONG offset, UINT from);
    void SeekToBegin() { Seek(0, begin); }
    LONG SeekToEnd() { return Seek(0, end); }
    DWORD GetPosition() const;
    DWORD GetLength() const;
    BOOL SetLength(DWORD length);
    BOOL Flush();

    // The handheld path it was opened by (for a host path inside the device
    // folder its handheld form, else the host path itself).
    CString GetFilePath() const { return m_filePath; }
    CString GetFileName() const;
    const std::filesystem::path& GetHostPath() const { return m_hostPath; }
    const CString& GetErrorText() const { return m_error; }

    // The handheld's DeleteFile and MoveFile: Remove deletes a file (not a
    // folder); Rename fails when the new name exists.
    static BOOL Remove(const CString& devicePath);
    static BOOL Rename(const CString& from, const CString& to);

private:
    BOOL OpenMapped(const std::filesystem::path& hostPath, const CString& filePath, UINT flags);
    void SetErrorFromErrno(const wchar_t* action);

    int m_fd = -1;
    std::filesystem::path m_hostPath;
    CString m_filePath;
    CString m_error;
};
