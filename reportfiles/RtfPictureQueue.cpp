/*
 * Keeps pictures and the text around them in file order while their data are made elsewhere. Calls
 * run BeginPicture, Append, SetData, Append, EndPicture, then Append for what follows; a place
 * passes to the output only from the front of the deque, so one slow picture holds back those
 * behind it.
 */
#include "reportfiles/RtfPictureQueue.h"

#include <chrono>
#include <utility>

void RtfPictureQueue::BeginPicture(const CString& file, std::string& out)
{
    TakeReady(out, false);
    while (m_pending.size() >= kPicturesInHand && !m_pending.front().open)
        TakeFirst(out);
    m_pending.push_back({file, {}, {}, {}, {}, true, {}});
}

void RtfPictureQueue::SetData(std::future<std::optional<std::string>> data, std::optional<std::string> instead)
{
    if (!IsPictureOpen())
        return;
    m_pending.back().data = std::move(data);
    m_pending.back().instead = std::move(instead);
}

void RtfPictureQueue::EndPicture()
{
    if (IsPictureOpen())
        m_pending.back().open = false;
}

void RtfPictureQueue::Append(std::string_view bytes)
{
    // Needs a pending picture; a valid future marks that the data come before these bytes.
    Pending& last = m_pending.back();
    if (!last.open)
        last.after.append(bytes);
    else if (last.data.valid())
        last.within.append(bytes);
    else
        last.before.append(bytes);
}

void RtfPictureQueue::TakeFirst(std::string& out)
{
    Pending& first = m_pending.front();
    // A place closed without SetData gives an empty string, not nullopt, so its bytes still go
    // out. Otherwise get waits for the worker.
    const std::optional<std::string> data = first.data.valid() ? first.data.get() : std::string();
    if (!data)
        m_leftOut.push_back(first.file);
    if (data || first.instead) {
        out += first.before;
        out += data ? *data : *first.instead;
        out += first.within;
    }
    // Text behind the place is written even when the picture is left out.
    out += first.after;
    m_pending.pop_front();
}

void RtfPictureQueue::TakeReady(std::string& out, bool wait)
{
    while (!m_pending.empty() && !m_pending.front().open) {
        const Pending& first = m_pending.front();
        if (!wait && first.data.valid() && first.data.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return;
        TakeFirst(out);
    }
}

std::vector<CString> RtfPictureQueue::TakeLeftOut()
{
    return std::exchange(m_leftOut, {});
}

void RtfPictureQueue::Clear()
{
    for (Pending& pending : m_pending)
        if (pending.data.valid())
            pending.data.wait();
    m_pending.clear();
    m_leftOut.clear();
}
