// A disk with little room left, for the process: while a FileRoom lives, a
// file may grow to `room` bytes only, and a write past it fails (EFBIG) as a
// full disk's does, the signal it would raise being ignored.
#pragma once

#include <sys/resource.h>

class FileRoom {
public:
    explicit FileRoom(rlim_t room);
    ~FileRoom();
    FileRoom(const FileRoom&) = delete;
    FileRoom& operator=(const FileRoom&) = delete;

private:
    rlimit m_saved{};
    void (*m_handler)(int) = nullptr;
};
