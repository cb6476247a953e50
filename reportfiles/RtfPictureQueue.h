// Picture data being re-encoded on worker threads while a writer goes on
// writing, with the bytes written after each picture, kept in file order.
// At most as many pictures as the machine has cores are in hand at once:
// adding one more waits for the oldest.
#pragma once

#include <deque>
#include <future>
#include <string>
#include <string_view>

class RtfPictureQueue {
public:
    RtfPictureQueue();

    bool IsEmpty() const { return m_pending.empty(); }
    // A picture's data to come (lowercase hexadecimal pairs).
    void Add(std::future<std::string> data);
    // Bytes that follow the last picture added.
    void Append(std::string_view bytes);
    // Moves the leading pictures that are done, with the bytes after each, to
    // out: every one when wait is set, else at least those beyond the limit.
    void TakeReady(std::string& out, bool wait);
    // Waits for the work in hand and forgets it.
    void Clear();
    // The bytes held after the last picture.
    size_t TailSize() const { return m_pending.empty() ? 0 : m_pending.back().after.size(); }

private:
    struct Pending {
        std::future<std::string> data;
        std::string after;
    };
    std::deque<Pending> m_pending;
    size_t m_limit;
};
