/*
 * Runs a small TCP server on its own thread. The constructor listens before the thread starts, so
 * the port is known and a client can connect as soon as it returns. Received bytes collect in
 * m_pending; the reading methods take their part and leave the rest for the next call. Waits for
 * clients and bytes go through poll with a time limit, and a client that does not come in time
 * ends the thread.
 */
#include "tests/support/LoopbackServer.h"

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// Waits for the descriptor to become readable; false on time-out.
bool Readable(int fd, int waitMs)
{
    pollfd waiting{fd, POLLIN, 0};
    int ready;
    do {
        // A signal may interrupt poll; the wait then starts again with its full time.
        ready = ::poll(&waiting, 1, waitMs);
    } while (ready < 0 && errno == EINTR);
    return ready > 0;
}

// A listening socket on 127.0.0.1 with a port the system chose.
int ListenOnLoopback(std::uint16_t& port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t size = sizeof address;
    // The system picks the port during bind, so getsockname has to come after it to learn the
    // number.
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 1) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        ::close(fd);
        return -1;
    }
    port = ntohs(address.sin_port);
    return fd;
}

}  // namespace

// Appends one recv's worth of bytes. Time-out, a closed peer and an error all give false.
bool LoopbackConnection::Fill(int waitMs)
{
    if (m_fd < 0 || !Readable(m_fd, waitMs))
        return false;
    char buffer[4096];
    const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
    if (n <= 0)
        return false;
    m_pending.append(buffer, static_cast<size_t>(n));
    return true;
}

// With "AB\rC" pending and "\r" as terminator, out becomes "AB\r" and "C" stays for the next read.
// The time limit holds for each arrival, not for the whole request; on failure out is untouched
// and the partial bytes stay pending.
bool LoopbackConnection::ReadUntil(std::string_view terminators, std::string& out, int waitMs)
{
    for (;;) {
        const size_t end = m_pending.find_first_of(terminators);
        if (end != std::string::npos) {
            out = m_pending.substr(0, end + 1);
            m_pending.erase(0, end + 1);
            return true;
        }
        if (!Fill(waitMs))
            return false;
    }
}

bool LoopbackConnection::ReadExactly(size_t count, std::string& out, int waitMs)
{
    while (m_pending.size() < count)
        if (!Fill(waitMs))
            return false;
    out = m_pending.substr(0, count);
    m_pending.erase(0, count);
    return true;
}

bool LoopbackConnection::Write(std::string_view bytes)
{
    size_t sent = 0;
    while (sent < bytes.size()) {
        // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a write to a
        // closed peer into an error instead of a SIGPIPE that would end the test process.
        const ssize_t n = ::send(m_fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}

bool LoopbackConnection::WaitForClose(int waitMs)
{
    while (Fill(waitMs))
        m_pending.clear();
    // Fill failed: either the peer closed (readable, 0 bytes) or time ran out.
    char byte;
    // A closed stream stays readable and gives 0 bytes again, which tells it from a time-out even
    // after Fill has met the end.
    return m_fd >= 0 && Readable(m_fd, 0) && ::recv(m_fd, &byte, 1, MSG_DONTWAIT) == 0;
}

void LoopbackConnection::Close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    // Makes a second call harmless: the server closes after the handler, which may already have
    // done so.
    m_fd = -1;
}

LoopbackServer::LoopbackServer(Handler handler, int clients, int acceptWaitMs)
{
    m_listener = ListenOnLoopback(m_port);
    // Without a listener no thread starts, Port() stays 0 and Join() returns at once.
    if (m_listener < 0) {
        ADD_FAILURE() << "no loopback listener";
        return;
    }
    m_thread = std::thread([this, handler = std::move(handler), clients, acceptWaitMs] {
        for (int served = 0; served < clients; ++served) {
            if (!Readable(m_listener, acceptWaitMs))
                return;
            const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0)
                return;
            LoopbackConnection connection(client);
            handler(connection);
            connection.Close();
        }
    });
}

LoopbackServer::~LoopbackServer()
{
    // The thread polls the listener, so it must end before the descriptor is closed.
    Join();
    if (m_listener >= 0)
        ::close(m_listener);
}

void LoopbackServer::Join()
{
    if (m_thread.joinable())
        m_thread.join();
}

// Lets the system choose a free port, then releases it; gives 0 if no listener could be made.
std::uint16_t UnusedLoopbackPort()
{
    std::uint16_t port = 0;
    const int fd = ListenOnLoopback(port);
    if (fd >= 0)
        ::close(fd);
    return port;
}
