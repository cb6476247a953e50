#include "exchange/SyncReplyReader.h"

#include <algorithm>
#include <chrono>

using namespace winsock;

SyncReplyStatus ReadSyncReply(SOCKET s, const SyncReplyTimes& times, size_t maxBytes, std::string& bytes)
{
    using Clock = std::chrono::steady_clock;
    bytes.clear();
    Clock::time_point deadline;
    char block[4096];
    for (int wait = times.replyMs;; wait = times.replyEndMs) {
        const int ready = WaitForData(s, wait);
        if (ready == SOCKET_ERROR)
            return SyncReplyStatus::Closed;
        if (ready == 0)
            return bytes.empty() ? SyncReplyStatus::NoAnswer : SyncReplyStatus::Whole;
        // One byte past the limit is enough to know the reply is too long.
        const size_t room = std::min(sizeof block, maxBytes + 1 - bytes.size());
        const int received = recv(s, block, static_cast<int>(room));
        if (received <= 0)
            return SyncReplyStatus::Closed;
        if (bytes.empty())
            deadline = Clock::now() + std::chrono::milliseconds(times.replyMs);
        bytes.append(block, static_cast<size_t>(received));
        if (bytes.size() > maxBytes)
            return SyncReplyStatus::TooLong;
        if (Clock::now() > deadline)
            return SyncReplyStatus::NoAnswer;
    }
}

UnaskedInput LookForUnaskedInput(SOCKET s)
{
    const int ready = WaitForData(s, 0);
    if (ready == 0)
        return UnaskedInput::Nothing;
    char byte;
    if (ready == SOCKET_ERROR || recv(s, &byte, 1) <= 0)
        return UnaskedInput::Closed;
    return UnaskedInput::Bytes;
}
