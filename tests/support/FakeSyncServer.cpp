/*
 * Plays the server side of a text protocol over a loopback connection, following a SyncScript.
 * Serve reads a request, Record logs and counts it, Answer picks the reply and WriteReply sends it
 * whole, in pieces or cut short. The count restarts with each session, and the script's
 * closeAfter, silentAfter, cutAfter and splits refer to it. Transcript must wait for the server to
 * finish, as Serve fills the same vector.
 */
#include "tests/support/FakeSyncServer.h"

#include <chrono>
#include <cstdlib>
#include <thread>

std::string IntegerBytes(std::int32_t value)
{
    // Lowest byte first: 258 gives 02 01 00 00. Shifting the unsigned copy keeps negative values
    // well defined.
    const auto bits = static_cast<std::uint32_t>(value);
    std::string bytes;
    for (int i = 0; i < 4; ++i)
        bytes += static_cast<char>((bits >> (8 * i)) & 0xFF);
    return bytes;
}

std::vector<std::string> InspectionAnswers(const std::string& number, const std::string& name, std::int32_t typeId,
                                           const std::string& date, const std::string& typeName)
{
    // The order matters: INSP is answered with the first entry, and each FELD after it with the
    // next.
    return {number,
            "1 Elm St",
            name,
            "Agent",
            "Field4",
            "Comment",
            typeName.empty() ? "\x04" : typeName,
            "Springfield, IL 62701",
            "2 Oak Ave",
            "Shelbyville, IL 62565",
            IntegerBytes(typeId),
            "Realty",
            date};
}

FakeSyncServer::FakeSyncServer(SyncScript script) : m_script(std::move(script))
{
    // Reads m_script, not script, which has been moved from.
    m_server = std::make_unique<LoopbackServer>([this](LoopbackConnection& connection) { Serve(connection); },
                                                m_script.sessions);
}

const std::vector<std::string>& FakeSyncServer::Transcript()
{
    m_server->Join();
    return m_transcript;
}

bool FakeSyncServer::Record(const std::string& request)
{
    m_transcript.push_back(request);
    const int count = RequestNumber();
    return count != m_script.closeAfter && count != m_script.silentAfter;
}

int FakeSyncServer::RequestNumber() const
{
    return static_cast<int>(m_transcript.size() - m_sessionStart);
}

void FakeSyncServer::Serve(LoopbackConnection& connection)
{
    m_sessionStart = m_transcript.size();
    m_nextInspection = m_nextField = 0;
    m_stop = m_silent = false;
    std::string request;
    while (!m_stop && connection.ReadUntil("\r", request)) {
        const bool answers = Record(request);
        if (request == "QUIT\r")
            return;
        // Later requests are still logged, without a reply, until QUIT or the end of the
        // connection.
        if (m_silent)
            continue;
        if (!answers) {
            // Either the line drops now, or the server goes silent and only
            // listens until the client leaves.
            if (RequestNumber() == m_script.closeAfter)
                return;
            m_silent = true;
            continue;
        }
        if (!WriteReply(connection, Answer(request)))
            return;
        // "SEND " is 5 characters long, so atoi reads the count after it; values are read only
        // after a confirming reply.
        if (request.starts_with("SEND ") && m_script.sendReply == "CNFM\r")
            ReadSentValues(connection, std::atoi(request.c_str() + 5));
    }
}

std::string FakeSyncServer::Answer(const std::string& request)
{
    if (request.starts_with("USER "))
        return m_script.userReply;
    if (request.starts_with("PASS "))
        return m_script.passReply;
    if (request.starts_with("RECV "))
        return m_script.recvReply;
    if (request == "INSP\r") {
        m_nextField = 0;
        if (m_nextInspection >= m_script.inspections.size())
            return "\x04";
        return m_script.inspections[m_nextInspection++][m_nextField++];
    }
    if (request == "FELD\r") {
        if (m_nextInspection == 0)
            return "\x04";
        // INSP has already moved m_nextInspection on, so the inspection being read is one back.
        const auto& answers = m_script.inspections[m_nextInspection - 1];
        return m_nextField < answers.size() ? answers[m_nextField++] : "\x04";
    }
    if (request.starts_with("SEND "))
        return m_script.sendReply;
    return "ERR\r";
}

void FakeSyncServer::ReadSentValues(LoopbackConnection& connection, int inspections)
{
    std::string value;
    // Each sent value is recorded like a request, so closeAfter or silentAfter can fall among
    // them; either ends the session through m_stop.
    for (int i = 0; i < inspections * 12; ++i) {
        if (!connection.ReadUntil("\x04", value)) {
            m_stop = true;
            return;
        }
        if (!Record(value)) {
            m_stop = true;
            return;
        }
        if (!WriteReply(connection, "OK\r")) {
            m_stop = true;
            return;
        }
    }
}

// A first piece of 3 and further pieces of 4 cut 12 bytes at 3, 7 and 11.
std::vector<size_t> ReplyCuts(const ReplySplit& split, size_t size)
{
    std::vector<size_t> cuts;
    if (split.firstBytes == 0)
        return cuts;
    for (size_t at = split.firstBytes; at < size; at += split.pieceBytes) {
        cuts.push_back(at);
        // A zero step would never reach size, so it means a single cut.
        if (split.pieceBytes == 0)
            break;
    }
    return cuts;
}

// A split set for this request wins over the general splitAt, where a negative value means half: 9
// bytes are cut after 4.
ReplySplit FakeSyncServer::SplitOf(int request, size_t size) const
{
    const auto own = m_script.splits.find(request);
    if (own != m_script.splits.end())
        return own->second;
    if (m_script.splitAt == 0)
        return {};
    const size_t first = m_script.splitAt < 0 ? size / 2 : static_cast<size_t>(m_script.splitAt);
    return {first, 0, m_script.splitPauseMs};
}

bool FakeSyncServer::WriteReply(LoopbackConnection& connection, const std::string& reply)
{
    const int request = RequestNumber();
    // Half a reply, then false, which makes Serve or ReadSentValues end the session.
    if (request == m_script.cutAfter) {
        connection.Write(reply.substr(0, reply.size() / 2));
        return false;
    }
    const ReplySplit split = SplitOf(request, reply.size());
    size_t written = 0;
    for (const size_t cut : ReplyCuts(split, reply.size())) {
        if (!connection.Write(reply.substr(written, cut - written)))
            return false;
        written = cut;
        std::this_thread::sleep_for(std::chrono::milliseconds(split.pauseMs));
    }
    const bool whole = connection.Write(reply.substr(written));
    std::this_thread::sleep_for(std::chrono::milliseconds(split.pauseAfterMs));
    return whole;
}
