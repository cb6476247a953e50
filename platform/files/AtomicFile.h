// Writing a file so that readers see either the old contents or the new,
// never a part: the bytes go to a temporary file beside the target, which is
// flushed to disk and renamed over the target on Commit. A commit also clears
// the temporary files that killed writes of the same target left behind.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/text/CString.h"

// Flushes a folder's entries (the renames made in it) to disk; an empty path
// is the current folder. Nothing when the folder cannot be opened.
void SyncFolder(const std::filesystem::path& folder);

// Whether a file name is that of a temporary file a CAtomicFile writes
// (".<target>.tmp-<pid>-<salt>-<n>").
bool IsAtomicTempName(const std::string& name);

class CAtomicFile {
public:
    explicit CAtomicFile(std::filesystem::path target);
    // Without a successful Commit the temporary file is removed and any
    // earlier target is left as it was.
    ~CAtomicFile();
    CAtomicFile(const CAtomicFile&) = delete;
    CAtomicFile& operator=(const CAtomicFile&) = delete;

    bool IsOpen() const { return m_fd >= 0; }
    bool Write(const void* data, size_t size);
    bool Write(std::string_view bytes) { return Write(bytes.data(), bytes.size()); }
    // False when the temporary file could not be made, a write failed or the
    // rename did; ErrorText says which.
    bool Commit();
    void Discard();

    const std::filesystem::path& TargetPath() const { return m_target; }
    const std::filesystem::path& TempPath() const { return m_temp; }
    const CString& ErrorText() const { return m_error; }

private:
    void Fail(const wchar_t* what);

    std::filesystem::path m_target;
    std::filesystem::path m_temp;
    int m_fd = -1;
    bool m_failed = false;
    bool m_committed = false;
    CString m_error;
};

bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes, CString* error = nullptr);
