// A sync server for the tests, on 127.0.0.1 only: it answers the protocol
// from a script and records every request it read, terminator included.
// It serves its sessions one after the other, each from the script's
// start, and stops by itself. Each reply goes out in one
// write, or in pieces with pauses between them, as a slow link or a server
// that writes a reply in parts delivers it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/LoopbackServer.h"

// How one reply goes out: cut after firstBytes bytes and then every
// pieceBytes bytes (0: only the first cut), pauseMs between the pieces.
struct ReplySplit {
    size_t firstBytes = 0;
    size_t pieceBytes = 0;
    int pauseMs = 0;
    // A pause after the last piece before the next request is read: on a
    // real link the next reply leaves only when the last piece was
    // acknowledged.
    int pauseAfterMs = 0;
};

struct SyncScript {
    std::string userReply = "CNFM\r";
    std::string passReply = "CNFM\r";
    std::string recvReply = "CONT 0\r";
    // Per inspection: the answer to INSP, then the answers to its twelve
    // FELD requests (the tenth as four raw bytes).
    std::vector<std::vector<std::string>> inspections;
    std::string sendReply = "CNFM\r";
    // The sessions served, one after the other.
    int sessions = 1;
    // Requests of a session after which the server drops the connection, or stops
    // answering and waits for the client to go; -1 for never.
    int closeAfter = -1;
    int silentAfter = -1;
    // The request whose reply stops half-way: the connection drops there.
    int cutAfter = -1;
    // Every reply of two bytes or more in two writes splitPauseMs apart,
    // the first splitAt bytes long (-1: half the reply); 0 for one write.
    int splitAt = 0;
    int splitPauseMs = 0;
    // Replies cut their own way, by the number of the request they answer
    // (1: the reply to USER); they take the place of the split above.
    std::map<int, ReplySplit> splits;
};

// The byte offsets where a reply of that size is cut (none: one write).
std::vector<size_t> ReplyCuts(const ReplySplit& split, size_t size);

// Time-outs of a session against this server on loopback (connect, reply,
// retransmission wait, least quiet time): a split reply's pieces come well
// within the retransmission wait.
inline constexpr int kFakeServerConnectMs = 2000;
inline constexpr int kFakeServerReplyMs = 300;
inline constexpr int kFakeServerRetransmitMs = 150;
inline constexpr int kFakeServerQuietMs = 30;
inline constexpr int kSplitPauseMs = 20;

// Twelve field answers: the texts are given, the tenth is the integer; the
// type's name is empty (sent as 0x04) unless given.
std::vector<std::string> InspectionAnswers(const std::string& number, const std::string& name, std::int32_t typeId,
                                           const std::string& date, const std::string& typeName = "");
// The four little-endian bytes of the integer.
std::string IntegerBytes(std::int32_t value);

class FakeSyncServer {
public:
    explicit FakeSyncServer(SyncScript script);

    std::uint16_t Port() const { return m_server->Port(); }
    // Waits for the sessions to end, then the requests of all in order.
    const std::vector<std::string>& Transcript();

private:
    void Serve(LoopbackConnection& connection);
    std::string Answer(const std::string& request);
    // The values of announced inspections end with 0x04, not CR.
    void ReadSentValues(LoopbackConnection& connection, int inspections);
    bool Record(const std::string& request);
    // The number of the last request read in this session (1: USER).
    int RequestNumber() const;
    // The reply in one piece or in pieces; false when the connection drops inside it.
    bool WriteReply(LoopbackConnection& connection, const std::string& reply);
    ReplySplit SplitOf(int request, size_t size) const;

    SyncScript m_script;
    std::vector<std::string> m_transcript;
    size_t m_sessionStart = 0;
    size_t m_nextInspection = 0;
    size_t m_nextField = 0;
    bool m_stop = false;
    bool m_silent = false;
    std::unique_ptr<LoopbackServer> m_server;
};
