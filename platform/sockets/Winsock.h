// The handful of Winsock calls the sync session makes, over POSIX sockets:
// an IPv4 TCP stream, name lookup, and connect, send and receive that give
// up after a time-out instead of blocking for ever.
#pragma once

#include <cstdint>

namespace winsock {

using SOCKET = int;
constexpr SOCKET INVALID_SOCKET = -1;
constexpr int SOCKET_ERROR = -1;
// An IPv4 address in network byte order; INADDR_NONE is "no address".
using IN_ADDR = std::uint32_t;
constexpr IN_ADDR INADDR_NONE = 0xFFFFFFFFu;

// A TCP stream socket; INVALID_SOCKET when none can be made.
SOCKET socket();
int closesocket(SOCKET s);

// The dotted IPv4 address ("127.0.0.1"); INADDR_NONE when the text is not one.
IN_ADDR inet_addr(const char* text);
// The first IPv4 address of a host name; INADDR_NONE when it cannot be resolved.
IN_ADDR gethostbyname(const char* name);

// Connects to address:port, waiting at most timeoutMs. 0 on success,
// SOCKET_ERROR when refused, unreachable or timed out.
int connect(SOCKET s, IN_ADDR address, std::uint16_t port, int timeoutMs);

// How long each send and each receive may wait (milliseconds, 0 for ever).
bool SetSendTimeout(SOCKET s, int timeoutMs);
bool SetReceiveTimeout(SOCKET s, int timeoutMs);

// Sends all length bytes, completing partial sends; the length, or
// SOCKET_ERROR when the connection failed or a send timed out. A closed peer
// gives SOCKET_ERROR, never a signal.
int send(SOCKET s, const char* data, int length);
// One receive of at most length bytes: the count received, 0 when the peer
// closed the connection, SOCKET_ERROR on failure or time-out.
int recv(SOCKET s, char* buffer, int length);
// Waits at most timeoutMs (0: only looks) until a receive would not block:
// 1 when bytes or the peer's close are waiting, 0 when time ran out,
// SOCKET_ERROR on failure.
int WaitForData(SOCKET s, int timeoutMs);

}  // namespace winsock
