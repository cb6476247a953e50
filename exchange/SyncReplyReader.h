// Reading the sync server's replies off the connection. The protocol marks no
// end of a reply: the server sends it, in as many pieces as the link makes of
// it, and then waits for the next request. So a reply has ended when no byte
// has come for a quiet time after its last one.
#pragma once

#include <string>

#include "platform/sockets/Winsock.h"

enum class SyncReplyStatus {
    Whole,     // the server stopped sending
    NoAnswer,  // nothing came in time, or bytes kept coming past the reply time
    Closed,    // the connection closed or failed, before or inside the reply
    TooLong,   // more than the reply may hold came; the rest is left unread
};

struct SyncReplyTimes {
    // The wait for the first byte, and again the most the rest may take.
    int replyMs;
    // The quiet time that ends a reply.
    int replyEndMs;
};

// One reply of at most maxBytes bytes into bytes (whatever came, whatever the
// status).
SyncReplyStatus ReadSyncReply(winsock::SOCKET s, const SyncReplyTimes& times, size_t maxBytes, std::string& bytes);

// What waits on the connection before a request, when every reply asked for
// has been read.
enum class UnaskedInput { Nothing, Bytes, Closed };
UnaskedInput LookForUnaskedInput(winsock::SOCKET s);
