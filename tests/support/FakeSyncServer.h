// A sync server for the tests, on 127.0.0.1 only: it answers the protocol
// from a script and records every request it read, terminator included.
// It serves one session and stops by itself.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/LoopbackServer.h"

struct SyncScript {
    std::string userReply = "CNFM\r";
    std::string passReply = "CNFM\r";
    std::string recvReply = "CONT 0\r";
    // Per inspection: the answer to INSP, then the answers to its twelve
    // FELD requests (the tenth as four raw bytes).
    std::vector<std::vector<std::string>> inspections;
    std::string sendReply = "CNFM\r";
    // Requests after which the server drops the connection, or stops
    // answering and waits for the client to go; -1 for never.
    int closeAfter = -1;
    int silentAfter = -1;
};

// Twelve field answers: the texts are given, the tenth is the integer.
std::vector<std::string> InspectionAnswers(const std::string& number, const std::string& name, std::int32_t typeId,
                                           const std::string& date);
// The four little-endian bytes of the integer.
std::string IntegerBytes(std::int32_t value);

class FakeSyncServer {
public:
    explicit FakeSyncServer(SyncScript script);

    std::uint16_t Port() const { return m_server->Port(); }
    // Waits for the session to end, then the requests in order.
    const std::vector<std::string>& Transcript();

private:
    void Serve(LoopbackConnection& connection);
    std::string Answer(const std::string& request);
    // The values of announced inspections end with 0x04, not CR.
    void ReadSentValues(LoopbackConnection& connection, int inspections);
    bool Record(const std::string& request);

    SyncScript m_script;
    std::vector<std::string> m_transcript;
    size_t m_nextInspection = 0;
    size_t m_nextField = 0;
    bool m_stop = false;
    bool m_silent = false;
    std::unique_ptr<LoopbackServer> m_server;
};
