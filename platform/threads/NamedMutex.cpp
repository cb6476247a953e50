/*
 * Keeps a process-wide table of recursive mutexes and lets threads take and release them. Creation
 * looks a name up under the table's lock; waiting and releasing then use only the mutex's own
 * guard, so a long wait does not hold up the table. A depth of 0 means free, and the owner counts
 * only while the depth is above 0.
 */
#include "platform/threads/NamedMutex.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class CNamedMutex {
public:
    DWORD Wait(DWORD timeoutMs)
    {
        const std::thread::id self = std::this_thread::get_id();
        std::unique_lock lock(m_guard);
        // Without this the owner would wait for itself.
        if (m_depth > 0 && m_owner == self) {
            ++m_depth;
            return WAIT_OBJECT_0;
        }
        // Checked again after each wake-up, since another thread may have taken the mutex first.
        // With a timeout of 0 it is still checked, so a free mutex is taken.
        const auto isFree = [this] { return m_depth == 0; };
        if (timeoutMs == INFINITE)
            m_freed.wait(lock, isFree);
        else if (!m_freed.wait_for(lock, std::chrono::milliseconds(timeoutMs), isFree))
            return WAIT_TIMEOUT;
        m_owner = self;
        m_depth = 1;
        return WAIT_OBJECT_0;
    }

    bool Release()
    {
        std::unique_lock lock(m_guard);
        if (m_depth == 0 || m_owner != std::this_thread::get_id())
            return false;
        if (--m_depth == 0) {
            m_owner = std::thread::id();
            // Unlocked first, so that the woken thread need not wait for the guard. One is enough,
            // as only one can take the mutex.
            lock.unlock();
            m_freed.notify_one();
        }
        return true;
    }

private:
    std::mutex m_guard;
    std::condition_variable m_freed;
    std::thread::id m_owner;
    int m_depth = 0;
};

namespace {

struct MutexTable {
    std::mutex guard;
    std::map<std::wstring, std::unique_ptr<CNamedMutex>> named;
    // Held by pointer, so the addresses handed out stay valid when the vector grows.
    std::vector<std::unique_ptr<CNamedMutex>> unnamed;
};

MutexTable& Table()
{
    static MutexTable table;
    return table;
}

}  // namespace

CNamedMutex* CreateNamedMutex(const CString& name)
{
    MutexTable& table = Table();
    std::lock_guard lock(table.guard);
    if (name.IsEmpty())
        return table.unnamed.emplace_back(std::make_unique<CNamedMutex>()).get();
    // A new name gets an empty slot here, filled just below.
    std::unique_ptr<CNamedMutex>& slot = table.named[name.str()];
    if (!slot)
        slot = std::make_unique<CNamedMutex>();
    return slot.get();
}

DWORD WaitForNamedMutex(CNamedMutex* mutex, DWORD timeoutMs)
{
    return mutex->Wait(timeoutMs);
}

bool ReleaseNamedMutex(CNamedMutex* mutex)
{
    return mutex->Release();
}
