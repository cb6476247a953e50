/*
 * Offers Winsock-style calls for IPv4 TCP on top of POSIX sockets, with failures turned into
 * SOCKET_ERROR, INVALID_SOCKET, INADDR_NONE or false. Sockets are in blocking mode except while
 * connect runs, which is what lets the send and receive timeouts take effect. Calls into the
 * system carry a leading "::", as a plain send or connect would name the wrapper itself.
 */
#include "platform/sockets/Winsock.h"

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace winsock {

namespace {

bool SetBlocking(SOCKET s, bool blocking)
{
    const int flags = ::fcntl(s, F_GETFL, 0);
    if (flags < 0)
        return false;
    return ::fcntl(s, F_SETFL, blocking ? flags & ~O_NONBLOCK : flags | O_NONBLOCK) == 0;
}

bool SetTimeout(SOCKET s, int option, int timeoutMs)
{
    // A zero timeval means no limit, so 0 or less waits forever; 1500 becomes 1 s and 500000 µs.
    timeval tv{};
    if (timeoutMs > 0) {
        tv.tv_sec = timeoutMs / 1000;
        tv.tv_usec = (timeoutMs % 1000) * 1000;
    }
    return ::setsockopt(s, SOL_SOCKET, option, &tv, sizeof tv) == 0;
}

// Waits for the pending connect to finish; true when it stands.
bool AwaitConnect(SOCKET s, int timeoutMs)
{
    pollfd waiting{s, POLLOUT, 0};
    int ready;
    do {
        // An interrupted poll starts again with the full timeout, so the total wait can be longer.
        ready = ::poll(&waiting, 1, timeoutMs > 0 ? timeoutMs : -1);
    } while (ready < 0 && errno == EINTR);
    if (ready <= 0)
        return false;
    // A failed connect also makes the socket writable; only SO_ERROR tells the two apart.
    int error = 0;
    socklen_t size = sizeof error;
    return ::getsockopt(s, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

}  // namespace

SOCKET socket()
{
    const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
    return s < 0 ? INVALID_SOCKET : s;
}

int closesocket(SOCKET s)
{
    return s == INVALID_SOCKET || ::close(s) != 0 ? SOCKET_ERROR : 0;
}

IN_ADDR inet_addr(const char* text)
{
    in_addr address{};
    // The address stays in network byte order, and connect uses it unchanged; only the port is
    // converted there.
    return text && ::inet_pton(AF_INET, text, &address) == 1 ? address.s_addr : INADDR_NONE;
}

IN_ADDR gethostbyname(const char* name)
{
    if (!name || !*name)
        return INADDR_NONE;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(name, nullptr, &hints, &found) != 0 || !found)
        return INADDR_NONE;
    // The first address found is taken, and copied before the list is freed.
    const IN_ADDR address = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr;
    ::freeaddrinfo(found);
    return address;
}

int connect(SOCKET s, IN_ADDR address, std::uint16_t port, int timeoutMs)
{
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(port);
    peer.sin_addr.s_addr = address;
    if (!SetBlocking(s, false))
        return SOCKET_ERROR;
    bool connected = ::connect(s, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) == 0;
    // An interrupted connect goes on in the background, so it is awaited and not called again.
    if (!connected && (errno == EINPROGRESS || errno == EINTR))
        connected = AwaitConnect(s, timeoutMs);
    // SetBlocking stands first so that it runs after a failed connect too. The socket stays open
    // either way; closing it is up to the caller.
    return SetBlocking(s, true) && connected ? 0 : SOCKET_ERROR;
}

bool SetSendTimeout(SOCKET s, int timeoutMs)
{
    return SetTimeout(s, SO_SNDTIMEO, timeoutMs);
}
bool SetReceiveTimeout(SOCKET s, int timeoutMs)
{
    return SetTimeout(s, SO_RCVTIMEO, timeoutMs);
}

int send(SOCKET s, const char* data, int length)
{
    if (length < 0)
        return SOCKET_ERROR;
    int sent = 0;
    while (sent < length) {
        // One call may take only part of the data, hence the loop. MSG_NOSIGNAL turns a closed
        // connection into an error instead of a SIGPIPE that would end the process.
        const ssize_t n = ::send(s, data + sent, static_cast<size_t>(length - sent), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return SOCKET_ERROR;
        sent += static_cast<int>(n);
    }
    return sent;
}

int recv(SOCKET s, char* buffer, int length)
{
    // A zero length is refused because its result, 0, would look like the peer's end of the
    // stream.
    if (length <= 0)
        return SOCKET_ERROR;
    ssize_t n;
    do {
        n = ::recv(s, buffer, static_cast<size_t>(length), 0);
    } while (n < 0 && errno == EINTR);
    return n < 0 ? SOCKET_ERROR : static_cast<int>(n);
}

int WaitForData(SOCKET s, int timeoutMs)
{
    if (s == INVALID_SOCKET)
        return SOCKET_ERROR;
    pollfd waiting{s, POLLIN, 0};
    int ready;
    do {
        // Here 0 or less means a look without waiting, unlike in AwaitConnect.
        ready = ::poll(&waiting, 1, timeoutMs > 0 ? timeoutMs : 0);
    } while (ready < 0 && errno == EINTR);
    if (ready < 0 || (ready > 0 && (waiting.revents & POLLNVAL)))
        return SOCKET_ERROR;
    // 1 also covers a hang-up or a socket error; the next recv then shows which it is.
    return ready > 0 ? 1 : 0;
}

}  // namespace winsock
