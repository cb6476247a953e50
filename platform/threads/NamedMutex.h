// Process-wide named mutexes with the handheld's semantics: one object per
// name, owned by the thread that took it, recursive, released by its owner.
#pragma once

#include "platform/text/CString.h"
#include "platform/text/WinTypes.h"

constexpr DWORD INFINITE = 0xFFFFFFFFu;
constexpr DWORD WAIT_OBJECT_0 = 0x00000000u;
constexpr DWORD WAIT_TIMEOUT = 0x00000102u;

class CNamedMutex;

// The mutex of this name, created (not owned) on first use. Names compare
// exactly, letter case included. An empty name gives a new unnamed mutex on
// every call. The objects live until the process ends.
CNamedMutex* CreateNamedMutex(const CString& name);

// Takes the mutex for the calling thread, waiting at most timeoutMs
// (INFINITE waits without limit, 0 only tries). The owner may take it again;
// each take needs its own release. Returns WAIT_OBJECT_0 or WAIT_TIMEOUT.
DWORD WaitForNamedMutex(CNamedMutex* mutex, DWORD timeoutMs = INFINITE);

// Gives back one take. A thread that does not own the mutex changes nothing
// and gets false.
bool ReleaseNamedMutex(CNamedMutex* mutex);
