// Reading the sync server's replies off the connection. The protocol marks
// the end of only some replies; a value ends where the server stops sending.
// So a reply of a form the client knows ends as soon as it is whole, and
// any other ends after a quiet time: short when it can only have come in
// one piece, long enough for a lost segment to come again when it may still
// be arriving.
#pragma once

#include <string>

#include "exchange/SyncProtocol.h"
#include "platform/sockets/Winsock.h"

enum class SyncReplyStatus {
    Whole,       // complete in its form, or the server stopped sending
    Incomplete,  // the start of a known form, and the rest never came
    NoAnswer,    // nothing came in time, or bytes kept coming past the reply time
    Closed,      // the connection closed or failed, before or inside the reply
    TooLong,     // more than the reply may hold came; the rest is left unread
};

struct SyncReplyTimes {
    // The wait for the first byte, and again the most the rest may take.
    int replyMs;
    // The quiet time that ends a short reply that came in one piece.
    int quietMs;
    // The quiet time that ends a reply that may still be arriving: one of
    // 536 bytes or more (the least segment TCP guarantees, so a longer
    // reply may have been cut on the way), one that came in more than one
    // piece, and the start of a known form.
    int retransmitMs;
};

class SyncReplyReader {
public:
    // The least segment size TCP guarantees.
    static constexpr size_t kLeastSegment = 536;

    SyncReplyReader(winsock::SOCKET s, const SyncReplyTimes& times) : m_socket(s), m_times(times) {}

    // One reply of at most maxBytes bytes into bytes (whatever came, whatever
    // the status).
    SyncReplyStatus Read(syncwire::ReplyForm form, size_t maxBytes, std::string& bytes);
    // A reply nobody examines: waits for its first byte and takes what has
    // come, without a quiet time.
    SyncReplyStatus Skip();
    // Takes whatever waits now as the rest of skipped replies; false when
    // the connection closed or failed.
    bool Drain();
    // After the last request: takes what still comes until the server
    // closes, or until nothing came for the retransmission wait. Closing
    // with bytes unread resets the connection, and the server may lose
    // requests it has not read yet: skipped replies are not waited out, so
    // a server that writes them in pieces falls behind, by at most a
    // retransmission wait a skipped reply; that and the reply time bound it.
    void AwaitClose();
    // What comes within the retransmission wait after the last reply asked
    // for: NoAnswer when nothing did, Whole when bytes came (taken).
    SyncReplyStatus TakeLate();
    // After replies that fell out of step: takes what still comes until
    // nothing came for the retransmission wait, for at most the reply time;
    // false when the connection closed or failed.
    bool Settle();

    void SetQuietMs(int quietMs) { m_times.quietMs = quietMs; }
    // Whether a reply came with a first piece shorter than a segment and
    // then more: this server or link cuts short replies, so from then on
    // every reply waits as one that may still be arriving.
    bool SawShortPieces() const { return m_sawShortPieces; }
    // Whether the last reply read was ended by the short quiet time.
    bool LastEndedByQuiet() const { return m_lastEndedByQuiet; }
    // Whether the first piece of the last reply read was (the start of) its
    // known form; never for a text.
    bool LastStartedInForm() const { return m_lastStartedInForm; }

private:
    // Waits up to waitMs for a first byte and takes what has come.
    SyncReplyStatus TakeWhatComes(int waitMs);
    // Takes what comes until nothing came for the retransmission wait, for
    // at most mostMs; false when the connection closed or failed.
    bool TakeUntilQuiet(long long mostMs);

    winsock::SOCKET m_socket;
    SyncReplyTimes m_times;
    bool m_sawShortPieces = false;
    bool m_lastEndedByQuiet = false;
    bool m_lastStartedInForm = false;
    int m_skipped = 0;
};

// What waits on the connection before a request, when every reply asked for
// has been read.
enum class UnaskedInput { Nothing, Bytes, Closed };
UnaskedInput LookForUnaskedInput(winsock::SOCKET s);
