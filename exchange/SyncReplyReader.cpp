/*
 * Waits for data with a time limit before each recv, then either gathers bytes into one reply or
 * throws them away. Read judges everything gathered after each piece and picks the next wait from
 * the result. Skip, TakeLate and TakeUntilQuiet share one step, a single wait followed by a drain,
 * which AwaitClose and Settle repeat up to a deadline. Short pieces seen by Read lengthen its
 * later waits, and skipped replies lengthen AwaitClose.
 */
#include "exchange/SyncReplyReader.h"

#include <algorithm>
#include <chrono>

using namespace winsock;
using syncwire::FormProgress;

SyncReplyStatus SyncReplyReader::Read(syncwire::ReplyForm form, size_t maxBytes, std::string& bytes)
{
    using Clock = std::chrono::steady_clock;
    bytes.clear();
    m_lastEndedByQuiet = m_lastStartedInForm = false;
    Clock::time_point deadline;
    FormProgress progress = FormProgress::Other;
    int pieces = 0;
    bool shortQuiet = false;
    char block[4096];
    for (int wait = m_times.replyMs;;) {
        const int ready = WaitForData(m_socket, wait);
        if (ready == SOCKET_ERROR)
            return SyncReplyStatus::Closed;
        if (ready == 0) {
            if (bytes.empty())
                return SyncReplyStatus::NoAnswer;
            if (progress == FormProgress::Partial)
                return SyncReplyStatus::Incomplete;
            m_lastEndedByQuiet = shortQuiet;
            return SyncReplyStatus::Whole;
        }
        // One byte past the limit is enough to know the reply is too long.
        const size_t room = std::min(sizeof block, maxBytes + 1 - bytes.size());
        // The room is at least 1, since a size above maxBytes has already returned: with a limit
        // of 4 and 3 bytes held it is 2.
        const int received = recv(m_socket, block, static_cast<int>(room));
        if (received <= 0)
            return SyncReplyStatus::Closed;
        // The size is tested before the append, so it counts earlier pieces only: more after 200
        // bytes sets the flag, more after 600 does not.
        if (pieces++ == 0)
            deadline = Clock::now() + std::chrono::milliseconds(m_times.replyMs);
        else if (bytes.size() < kLeastSegment)
            m_sawShortPieces = true;
        bytes.append(block, static_cast<size_t>(received));
        if (bytes.size() > maxBytes)
            return SyncReplyStatus::TooLong;
        progress = syncwire::JudgeReply(form, bytes);
        if (pieces == 1)
            m_lastStartedInForm = progress != FormProgress::Other;
        if (progress == FormProgress::Complete)
            return SyncReplyStatus::Whole;
        // Tested after completeness, so a reply whole in its form counts even when late.
        if (Clock::now() > deadline)
            return progress == FormProgress::Partial ? SyncReplyStatus::Incomplete : SyncReplyStatus::NoAnswer;
        // A first piece of 10 text bytes waits quietMs, one of 700 waits retransmitMs.
        const bool mayBeArriving =
            progress == FormProgress::Partial || bytes.size() >= kLeastSegment || pieces > 1 || m_sawShortPieces;
        shortQuiet = !mayBeArriving;
        wait = mayBeArriving ? m_times.retransmitMs : m_times.quietMs;
    }
}

SyncReplyStatus SyncReplyReader::Skip()
{
    ++m_skipped;
    return TakeWhatComes(m_times.replyMs);
}

SyncReplyStatus SyncReplyReader::TakeWhatComes(int waitMs)
{
    const int ready = WaitForData(m_socket, waitMs);
    if (ready == SOCKET_ERROR)
        return SyncReplyStatus::Closed;
    if (ready == 0)
        return SyncReplyStatus::NoAnswer;
    // A closed connection also reports ready; the recv in Drain tells it from data.
    return Drain() ? SyncReplyStatus::Whole : SyncReplyStatus::Closed;
}

bool SyncReplyReader::Drain()
{
    // Bounded, so a server that never stops cannot hold the session here;
    // what is left is taken at the next drain.
    char block[4096];
    for (int round = 0; round < 16; ++round) {
        const int ready = WaitForData(m_socket, 0);
        if (ready == 0)
            return true;
        if (ready == SOCKET_ERROR || recv(m_socket, block, sizeof block) <= 0)
            return false;
    }
    return true;
}

void SyncReplyReader::AwaitClose()
{
    // With 30000 and 2500 ms, three skipped replies give at most 37500 ms.
    TakeUntilQuiet(m_times.replyMs + static_cast<long long>(m_times.retransmitMs) * m_skipped);
}

SyncReplyStatus SyncReplyReader::TakeLate()
{
    return TakeWhatComes(m_times.retransmitMs);
}

bool SyncReplyReader::Settle()
{
    return TakeUntilQuiet(m_times.replyMs);
}

bool SyncReplyReader::TakeUntilQuiet(long long mostMs)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(mostMs);
    while (Clock::now() < deadline) {
        switch (TakeWhatComes(m_times.retransmitMs)) {
        case SyncReplyStatus::Whole:
            break;
        case SyncReplyStatus::NoAnswer:
            return true;
        default:
            return false;
        }
    }
    // Reaching the deadline also gives true, so true does not prove the server fell silent.
    return true;
}

UnaskedInput LookForUnaskedInput(SOCKET s)
{
    const int ready = WaitForData(s, 0);
    if (ready == 0)
        return UnaskedInput::Nothing;
    char byte;
    // The byte read is gone from the stream, so a reply read after Bytes would lack its start.
    if (ready == SOCKET_ERROR || recv(s, &byte, 1) <= 0)
        return UnaskedInput::Closed;
    return UnaskedInput::Bytes;
}
