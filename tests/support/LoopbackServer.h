// A TCP server on 127.0.0.1 for tests. It listens on a free port, accepts
// its clients one after the other on its own thread and hands each
// connection to the handler; every wait is bounded, so it stops by itself
// when the handler has served the last client or no client comes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <thread>

class LoopbackConnection {
public:
    explicit LoopbackConnection(int fd) : m_fd(fd) {}

    // The bytes up to and including the first of the terminators; false
    // when the client closed or nothing came within waitMs.
    bool ReadUntil(std::string_view terminators, std::string& out, int waitMs = 5000);
    // Exactly count bytes; false when fewer came.
    bool ReadExactly(size_t count, std::string& out, int waitMs = 5000);
    bool Write(std::string_view bytes);
    // Waits until the client closes; false when it did not within waitMs.
    bool WaitForClose(int waitMs = 5000);
    // Drops the connection now.
    void Close();

private:
    bool Fill(int waitMs);

    int m_fd;
    std::string m_pending;
};

class LoopbackServer {
public:
    using Handler = std::function<void(LoopbackConnection&)>;

    explicit LoopbackServer(Handler handler, int clients = 1, int acceptWaitMs = 10000);
    // Waits for the handler to end.
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::uint16_t Port() const { return m_port; }
    // Waits for the handler to end.
    void Join();

private:
    int m_listener = -1;
    std::uint16_t m_port = 0;
    std::thread m_thread;
};

// A loopback port nothing listens on: a connect there is refused.
std::uint16_t UnusedLoopbackPort();
