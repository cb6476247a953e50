/*
 * Exercises the socket functions in the winsock namespace over the loopback address, with a
 * LoopbackServer playing the other end through a small handler. The tests cover address parsing,
 * connecting, sending, receiving and waiting, and above all what each returns when the peer is
 * absent, silent or gone. Where a test depends on something the handler did, it calls Join before
 * looking at the result.
 */
#include "platform/sockets/Winsock.h"

#include <string>

#include <gtest/gtest.h>

#include "tests/support/CaseName.h"
#include "tests/support/LoopbackServer.h"

using namespace winsock;

namespace {

const IN_ADDR kLoopback = inet_addr("127.0.0.1");

// A socket connected to the server, closed at the end of the scope.
class Client {
public:
    explicit Client(std::uint16_t port) : m_socket(socket())
    {
        // EXPECT and not ASSERT, since ASSERT contains a return and can't be used in a
        // constructor. After a failed connect the test goes on and its later calls fail too.
        EXPECT_NE(m_socket, INVALID_SOCKET);
        EXPECT_EQ(connect(m_socket, kLoopback, port, 5000), 0);
    }
    // Tests declare the client after the server, so it is destroyed first and the server's handler
    // sees the connection close.
    ~Client() { closesocket(m_socket); }
    SOCKET Get() const { return m_socket; }

private:
    SOCKET m_socket;
};

struct AddressCase {
    const char* text;
    bool valid;
};

class InetAddrTest : public ::testing::TestWithParam<AddressCase> {};

// "1.2.3" is refused although the classic inet_addr accepts such short forms; four parts, each up
// to 255, are required. A host name isn't looked up here.
TEST_P(InetAddrTest, OnlyDottedIPv4AddressesAreAddresses)
{
    EXPECT_EQ(inet_addr(GetParam().text) != INADDR_NONE, GetParam().valid) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Texts, InetAddrTest,
                         ::testing::Values(AddressCase{"127.0.0.1", true}, AddressCase{"10.1.2.3", true},
                                           AddressCase{"256.1.1.1", false}, AddressCase{"1.2.3", false},
                                           AddressCase{"sync.example", false}, AddressCase{"", false}),
                         [](const auto& info) { return CaseName(info.param.text); });

// The address is returned directly, not in a hostent structure, and null or empty names give
// INADDR_NONE.
TEST(WinsockTest, NamesResolveToTheirFirstIPv4AddressAndNothingResolvesToNone)
{
    EXPECT_EQ(gethostbyname("localhost"), kLoopback);
    EXPECT_EQ(gethostbyname(""), INADDR_NONE);
    EXPECT_EQ(gethostbyname(nullptr), INADDR_NONE);
}

TEST(WinsockTest, AConnectNobodyAnswersFails)
{
    const SOCKET s = socket();
    ASSERT_NE(s, INVALID_SOCKET);
    EXPECT_EQ(connect(s, kLoopback, UnusedLoopbackPort(), 2000), SOCKET_ERROR);
    // A socket whose connect failed is still open and has to be closed by the caller.
    EXPECT_EQ(closesocket(s), 0);
}

TEST(WinsockTest, ALongSendArrivesWholeAndRepliesComeBack)
{
    // 1,048,576 bytes, and one more for the closing "\r". So much rarely goes out in a single
    // system call, yet send must report the full count.
    const std::string big(1 << 20, 'x');
    std::string received;
    LoopbackServer server([&](LoopbackConnection& connection) {
        if (connection.ReadExactly(big.size() + 1, received))
            connection.Write("CNFM\r");
    });
    Client client(server.Port());
    ASSERT_EQ(send(client.Get(), (big + "\r").data(), static_cast<int>(big.size() + 1)),
              static_cast<int>(big.size() + 1));
    char reply[16] = {};
    // Keeps a missing reply from hanging the test.
    ASSERT_TRUE(SetReceiveTimeout(client.Get(), 5000));
    EXPECT_EQ(recv(client.Get(), reply, sizeof reply), 5);
    EXPECT_EQ(std::string(reply, 5), "CNFM\r");
    // The handler fills received, so it must have finished before the comparison below.
    server.Join();
    EXPECT_EQ(received, big + "\r");
}

// The handler holds the connection open without writing, so only the timeout can end recv. It is
// let go when the client closes at the end of the test.
TEST(WinsockTest, ASilentPeerTimesOutAReceive)
{
    LoopbackServer server([](LoopbackConnection& connection) { connection.WaitForClose(); });
    Client client(server.Port());
    ASSERT_TRUE(SetReceiveTimeout(client.Get(), 100));
    char reply[8];
    EXPECT_EQ(recv(client.Get(), reply, sizeof reply), SOCKET_ERROR);
}

TEST(WinsockTest, AClosedPeerGivesAnEmptyReceiveAndFailsSendsWithoutASignal)
{
    LoopbackServer server([](LoopbackConnection& connection) { connection.Close(); });
    Client client(server.Port());
    // Makes sure the peer has closed before the receive, which must then return 0 for an orderly
    // end and not SOCKET_ERROR.
    server.Join();
    char reply[8];
    EXPECT_EQ(recv(client.Get(), reply, sizeof reply), 0);
    const std::string data(64 * 1024, 'y');
    int result = 0;
    // The first sends may still succeed, because the system takes the data before it learns that
    // the peer is gone. The loop gives it up to 100 tries of 64 KB. On POSIX systems such a send
    // can raise SIGPIPE, which would end the whole test program.
    for (int attempt = 0; attempt < 100 && result != SOCKET_ERROR; ++attempt)
        result = send(client.Get(), data.data(), static_cast<int>(data.size()));
    EXPECT_EQ(result, SOCKET_ERROR);
}

TEST(WinsockTest, AWaitForDataSeesBytesAndACloseAndOtherwiseRunsOut)
{
    // The handler moves on only when a "\r" arrives, so the test decides when data comes and when
    // the connection closes.
    LoopbackServer server([](LoopbackConnection& connection) {
        std::string request;
        if (connection.ReadUntil("\r", request))
            connection.Write("ok");
        if (connection.ReadUntil("\r", request))
            connection.Close();
    });
    Client client(server.Port());
    // A wait of 0 just looks and returns at once.
    EXPECT_EQ(WaitForData(client.Get(), 0), 0);
    EXPECT_EQ(WaitForData(client.Get(), 50), 0);
    ASSERT_EQ(send(client.Get(), "a\r", 2), 2);
    EXPECT_EQ(WaitForData(client.Get(), 5000), 1);
    char reply[8];
    EXPECT_EQ(recv(client.Get(), reply, sizeof reply), 2);
    ASSERT_EQ(send(client.Get(), "b\r", 2), 2);
    // A close also counts as something to read; only the recv that follows, returning 0, tells it
    // from data.
    EXPECT_EQ(WaitForData(client.Get(), 5000), 1);
    EXPECT_EQ(recv(client.Get(), reply, sizeof reply), 0);
    EXPECT_EQ(WaitForData(INVALID_SOCKET, 0), SOCKET_ERROR);
}

}  // namespace
