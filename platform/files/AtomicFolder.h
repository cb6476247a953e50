// Writing a folder so that readers see either the earlier folder or the
// whole new one, never a mix: the files go into a hidden part folder beside
// the target (".<name>.part-<pid>-<n>"), which takes the target's place in
// one step on Commit. Without a Commit (a failed or cancelled write) the part
// folder is removed and the earlier folder stays as it was; the part folders
// of writers killed before they were done are removed by the next writer of
// the same target.
// The folder records the files its writer put in it (kWrittenFilesName):
// the next write replaces those, and keeps every other entry.
#pragma once

#include <filesystem>

#include "platform/text/CString.h"

// The record, in the folder, of the files its last writer put there: one
// line each, "<size> <modification time in ns> <name>".
extern const char kWrittenFilesName[];

class CAtomicFolder {
public:
    // Makes the part folder; its parent must exist.
    explicit CAtomicFolder(std::filesystem::path target);
    ~CAtomicFolder();
    CAtomicFolder(const CAtomicFolder&) = delete;
    CAtomicFolder& operator=(const CAtomicFolder&) = delete;

    bool IsOpen() const { return !m_part.empty(); }
    // Where the new folder's files are written.
    const std::filesystem::path& PartPath() const { return m_part; }
    // The system error of a part folder that could not be made.
    int ErrorNumber() const { return m_nErrorNumber; }

    // Puts the part folder in the target's place, with the record of the
    // files written into it. The earlier folder's entries that the new one
    // does not hold are kept in it (the files and folders a user put there),
    // but not the temporary files of writes that were killed, nor the files
    // the earlier writer recorded that are still as it left them. False
    // when any step failed; ErrorText says which, and the earlier folder is
    // as it was.
    bool Commit();
    const CString& ErrorText() const { return m_error; }

private:
    bool Fail(const wchar_t* what, int error);
    bool RecordWrittenFiles();
    bool KeepEarlierEntries();

    std::filesystem::path m_target;
    std::filesystem::path m_part;
    bool m_committed = false;
    int m_nErrorNumber = 0;
    CString m_error;
};
