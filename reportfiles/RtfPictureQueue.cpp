#include "reportfiles/RtfPictureQueue.h"

#include <algorithm>
#include <chrono>
#include <thread>

RtfPictureQueue::RtfPictureQueue() : m_limit(std::max(2u, std::thread::hardware_concurrency()))
{
}

void RtfPictureQueue::Add(std::future<std::string> data)
{
    m_pending.push_back({std::move(data), {}});
}

void RtfPictureQueue::Append(std::string_view bytes)
{
    m_pending.back().after.append(bytes);
}

void RtfPictureQueue::TakeReady(std::string& out, bool wait)
{
    while (!m_pending.empty()) {
        Pending& first = m_pending.front();
        const bool mustWait = wait || m_pending.size() > m_limit;
        if (!mustWait && first.data.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return;
        out += first.data.get();
        out += first.after;
        m_pending.pop_front();
    }
}

void RtfPictureQueue::Clear()
{
    for (Pending& pending : m_pending)
        pending.data.wait();
    m_pending.clear();
}
