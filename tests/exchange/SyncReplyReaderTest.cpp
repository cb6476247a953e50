// Reading one reply until it is whole in its form or the server stops
// sending, against a loopback server that writes its pieces with pauses
// between them.
#include "exchange/SyncReplyReader.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/LoopbackServer.h"

using namespace winsock;

namespace {

// A reply waits 300 ms for its first byte, a short one in one piece ends
// after 60 ms of quiet, one that may still be arriving after 150 ms.
constexpr SyncReplyTimes kTimes{300, 60, 150};

using syncwire::ReplyForm;

// Bytes written in one go, after a pause counted from the piece before or, for the first, from the
// request.
struct Piece {
    std::string bytes;
    int pauseBeforeMs = 0;
};

// Writes the pieces when the client's request comes, then closes or waits
// for the client to close.
class PieceServer {
public:
    // The constructor starts the server, connects and sends the request, so the pieces may already
    // be on their way when a test creates its reader. The socket is declared after the server
    // because it connects to the port the server has by then.
    PieceServer(std::vector<Piece> pieces, bool closeAfter)
        : m_server([pieces = std::move(pieces), closeAfter](LoopbackConnection& connection) {
              std::string request;
              // Nothing is written before the whole request has come, so the pauses start from it
              // and not from the connection.
              if (!connection.ReadUntil("\r", request))
                  return;
              for (const Piece& piece : pieces) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(piece.pauseBeforeMs));
                  connection.Write(piece.bytes);
              }
              // Holding the line open lets the reader meet silence instead of a close, which it
              // reports differently.
              if (!closeAfter)
                  connection.WaitForClose();
          }),
          m_socket(socket())
    {
        EXPECT_EQ(connect(m_socket, inet_addr("127.0.0.1"), m_server.Port(), 5000), 0);
        EXPECT_EQ(send(m_socket, "ASK\r", 4), 4);
    }
    // Closing the client's end releases a server still in WaitForClose. This runs before the
    // members are destroyed, so the server goes last.
    ~PieceServer() { closesocket(m_socket); }
    SOCKET Socket() const { return m_socket; }

private:
    LoopbackServer m_server;
    SOCKET m_socket;
};

// The expected bytes are given for failures too, since a reader that gives up still hands over
// what it took.
struct ReplyCase {
    const char* name;
    ReplyForm form;
    std::vector<Piece> pieces;
    bool closeAfter;
    size_t maxBytes;
    SyncReplyStatus status;
    std::string bytes;
};

TEST(SyncReplyReaderTest, AReplyEndsWhenItIsWholeOrTheServerStopsSending)
{
    const std::string full(2048, 'x');
    const std::string integer("\x05\0\0\0", 4);
    // The pauses are chosen around the times above. 20 and 30 ms fall inside the 60 ms quiet time;
    // 110 ms lies beyond it but within 150 ms, so those cases pass only if the reader knows that
    // more may come, from a form still partial or a first piece of 536 bytes. A reply too long is
    // cut one byte past its limit, 2049 of 5000. A refusal such as "NO\r" counts as whole; what it
    // means is not the reader's concern.
    const ReplyCase cases[] = {
        {"one piece", ReplyForm::Confirmation, {{"CNFM\r"}}, false, 2048, SyncReplyStatus::Whole, "CNFM\r"},
        {"two pieces within the quiet time",
         ReplyForm::Text,
         {{"CN"}, {"FM\r", 30}},
         false,
         2048,
         SyncReplyStatus::Whole,
         "CNFM\r"},
        {"a known form waits for its end past the quiet time",
         ReplyForm::Confirmation,
         {{"CN"}, {"FM\r", 110}},
         false,
         2048,
         SyncReplyStatus::Whole,
         "CNFM\r"},
        {"a count waits for its carriage return",
         ReplyForm::Count,
         {{"CONT 3"}, {"\r", 110}},
         false,
         2048,
         SyncReplyStatus::Whole,
         "CONT 3\r"},
        {"a date waits for its year",
         ReplyForm::Date,
         {{"12/1"}, {"9/2026", 110}},
         false,
         2048,
         SyncReplyStatus::Whole,
         "12/19/2026"},
        {"a reply of a segment or more waits for the rest",
         ReplyForm::Text,
         {{std::string(536, 'a')}, {"bcd", 110}},
         false,
         2048,
         SyncReplyStatus::Whole,
         std::string(536, 'a') + "bcd"},
        {"a piece a byte",
         ReplyForm::Text,
         {{"C"}, {"N", 20}, {"F", 20}, {"M", 20}, {"\r", 20}},
         false,
         2048,
         SyncReplyStatus::Whole,
         "CNFM\r"},
        {"as long as a reply may be, in three",
         ReplyForm::Text,
         {{full.substr(0, 1000)}, {full.substr(1000, 1000), 20}, {full.substr(2000), 20}},
         false,
         2048,
         SyncReplyStatus::Whole,
         full},
        {"a byte too long", ReplyForm::Text, {{full}, {"y", 20}}, false, 2048, SyncReplyStatus::TooLong, full + "y"},
        {"far too long in one",
         ReplyForm::Text,
         {{std::string(5000, 'A')}},
         false,
         2048,
         SyncReplyStatus::TooLong,
         std::string(2049, 'A')},
        {"an integer", ReplyForm::Integer, {{integer}}, false, 4, SyncReplyStatus::Whole, integer},
        {"an integer in two",
         ReplyForm::Integer,
         {{integer.substr(0, 1)}, {integer.substr(1), 110}},
         false,
         4,
         SyncReplyStatus::Whole,
         integer},
        {"an integer and more in one",
         ReplyForm::Integer,
         {{integer + "x"}},
         false,
         4,
         SyncReplyStatus::TooLong,
         integer + "x"},
        {"an integer cut short",
         ReplyForm::Integer,
         {{integer.substr(0, 3)}},
         false,
         4,
         SyncReplyStatus::Incomplete,
         integer.substr(0, 3)},
        {"a confirmation cut short",
         ReplyForm::Confirmation,
         {{"CNFM"}},
         false,
         2048,
         SyncReplyStatus::Incomplete,
         "CNFM"},
        {"a refusal", ReplyForm::Confirmation, {{"NO\r"}}, false, 2048, SyncReplyStatus::Whole, "NO\r"},
        {"nothing", ReplyForm::Text, {}, false, 2048, SyncReplyStatus::NoAnswer, ""},
        {"closed before replying", ReplyForm::Text, {}, true, 2048, SyncReplyStatus::Closed, ""},
        {"closed inside the reply", ReplyForm::Count, {{"CONT"}}, true, 2048, SyncReplyStatus::Closed, "CONT"},
    };
    for (const ReplyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh connection for each case, so that late or surplus bytes of one cannot reach the
        // next.
        PieceServer server(c.pieces, c.closeAfter);
        SyncReplyReader reader(server.Socket(), kTimes);
        std::string bytes;
        EXPECT_EQ(reader.Read(c.form, c.maxBytes, bytes), c.status);
        EXPECT_EQ(bytes, c.bytes);
    }
}

TEST(SyncReplyReaderTest, AWholeKnownFormLeavesWhatFollowsUnread)
{
    const std::string integer("\x05\0\0\0", 4);
    // The extra byte comes after 40 ms, inside the quiet time. A reader that waited for quiet
    // after a complete integer would take it in and call the reply too long.
    PieceServer server({{integer}, {"x", 40}}, false);
    SyncReplyReader reader(server.Socket(), kTimes);
    std::string bytes;
    EXPECT_EQ(reader.Read(ReplyForm::Integer, 4, bytes), SyncReplyStatus::Whole);
    EXPECT_EQ(bytes, integer);
    // Time enough for the extra byte to arrive, so the next look finds it still unread.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    EXPECT_EQ(LookForUnaskedInput(server.Socket()), UnaskedInput::Bytes);
}

TEST(SyncReplyReaderTest, AShortFirstPieceFollowedByMoreIsSeen)
{
    // The second value says whether a short first piece was followed by more. 536 bytes is the
    // border: a first piece of that size is not short, one of 535 is.
    const std::pair<std::vector<Piece>, bool> cases[] = {
        {{{"CNFM\r"}}, false},
        {{{std::string(536, 'a')}, {"b", 20}}, false},
        {{{std::string(535, 'a')}, {"b", 20}}, true},
        {{{"CN"}, {"FM\r", 20}}, true},
    };
    for (const auto& [pieces, seen] : cases) {
        PieceServer server(pieces, false);
        SyncReplyReader reader(server.Socket(), kTimes);
        std::string bytes;
        // Read as text, "CNFM\r" has no recognised end, so only the waiting times decide when the
        // reply is over.
        EXPECT_EQ(reader.Read(ReplyForm::Text, 2048, bytes), SyncReplyStatus::Whole);
        EXPECT_EQ(reader.SawShortPieces(), seen) << bytes.size();
        // One whole short reply ended after the short quiet time, the others
        // waited as replies that may still be arriving.
        EXPECT_EQ(reader.LastEndedByQuiet(), pieces.size() == 1);
    }
}

TEST(SyncReplyReaderTest, ASkippedReplyTakesWhatHasComeAndTheRestIsDrainedLater)
{
    PieceServer server({{"OK"}, {"\r", 100}}, true);
    SyncReplyReader reader(server.Socket(), kTimes);
    // Skipping does not wait for quiet: the "OK" is enough, though its carriage return is still
    // 100 ms away.
    EXPECT_EQ(reader.Skip(), SyncReplyStatus::Whole);
    // True means that the line is still open, even with nothing there to take.
    EXPECT_TRUE(reader.Drain());
    // Longer than the 100 ms pause, so both the late byte and the close are waiting for the second
    // drain.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // The late byte and then the close.
    EXPECT_FALSE(reader.Drain());
}

TEST(SyncReplyReaderTest, AServerThatNeverStopsSendingIsCutOffAfterTheReplyTime)
{
    // Twenty bytes 30 ms apart take about 600 ms and never leave a gap as long as the quiet time,
    // so only the 300 ms limit can end the read.
    std::vector<Piece> drip(20, Piece{"d", 30});
    PieceServer server(drip, false);
    SyncReplyReader reader(server.Socket(), kTimes);
    std::string bytes;
    EXPECT_EQ(reader.Read(ReplyForm::Text, 2048, bytes), SyncReplyStatus::NoAnswer);
    // About ten bytes fit into 300 ms. The wide bounds allow for a slow machine and still show
    // that the read neither stopped at the first byte nor took them all.
    EXPECT_GE(bytes.size(), 2u);
    EXPECT_LT(bytes.size(), drip.size());
}

TEST(SyncReplyReaderTest, APieceAfterTheQuietTimeIsInputNobodyAskedFor)
{
    // 250 ms outlasts even the longer wait of 150 ms, so "CN" has to be taken for the whole text.
    PieceServer server({{"CN"}, {"FM\r", 250}}, false);
    SyncReplyReader reader(server.Socket(), kTimes);
    std::string bytes;
    EXPECT_EQ(reader.Read(ReplyForm::Text, 2048, bytes), SyncReplyStatus::Whole);
    EXPECT_EQ(bytes, "CN");
    // The look right after the read comes before the late piece, so it finds nothing; the one
    // after the sleep finds bytes.
    EXPECT_EQ(LookForUnaskedInput(server.Socket()), UnaskedInput::Nothing);
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_EQ(LookForUnaskedInput(server.Socket()), UnaskedInput::Bytes);
}

TEST(SyncReplyReaderTest, AClosedConnectionIsSeenBeforeTheNextRequest)
{
    PieceServer server({{"CNFM\r"}}, true);
    SyncReplyReader reader(server.Socket(), kTimes);
    std::string bytes;
    // The text came complete, yet the close is what is reported, so the caller learns that no
    // further request can be answered.
    EXPECT_EQ(reader.Read(ReplyForm::Text, 2048, bytes), SyncReplyStatus::Closed);
    EXPECT_EQ(LookForUnaskedInput(server.Socket()), UnaskedInput::Closed);
    // A socket that was never opened counts as closed, so a caller needs no check of its own
    // before looking.
    EXPECT_EQ(LookForUnaskedInput(INVALID_SOCKET), UnaskedInput::Closed);
}

int Rounds()
{
    const char* rounds = std::getenv("MORAVEL_SYNC_REPLY_ROUNDS");
    // Text that is not a number gives 0 from atoi, which is raised to 1 like a negative value, so
    // the test cannot pass by running no rounds.
    return rounds ? std::max(1, std::atoi(rounds)) : 12;
}

// Replies of any length and bytes, cut into pieces a short pause apart, the
// connection sometimes closed after them: the reader takes exactly what was
// sent, or the first byte too many, or says the line closed. More rounds:
// MORAVEL_SYNC_REPLY_ROUNDS=N (run it under the sanitizers).
TEST(SyncReplyReaderTest, RepliesInRandomPiecesAreTakenWholeOrRefused)
{
    constexpr size_t kMax = 2048;
    // The fixed seed gives the same replies and cuts in every run, so the round named by a failure
    // can be repeated.
    std::mt19937 random(35);
    for (int round = 0, rounds = Rounds(); round < rounds; ++round) {
        SCOPED_TRACE(round);
        // From 1 to 3000 bytes, so roughly a third of the replies exceed the limit of 2048.
        std::string reply(1 + random() % 3000, '\0');
        for (char& byte : reply)
            byte = static_cast<char>(random());
        std::vector<Piece> pieces;
        for (size_t at = 0; at < reply.size();) {
            // A piece is 1 to 700 bytes long, but no more than what is left, so the pieces add up
            // to exactly the reply.
            const size_t length = std::min(reply.size() - at, size_t{1} + random() % 700);
            // Pauses of at most 5 ms stay well under the quiet time, so a cut is not mistaken for
            // the end.
            pieces.push_back({reply.substr(at, length), at == 0 ? 0 : static_cast<int>(random() % 6)});
            at += length;
        }
        const bool closed = random() % 4 == 0;
        PieceServer server(pieces, closed);
        SyncReplyReader reader(server.Socket(), kTimes);
        std::string bytes;
        const SyncReplyStatus status = reader.Read(ReplyForm::Text, kMax, bytes);
        // Length is judged before the close: the reader stops at byte 2049 and does not get to see
        // whether the line ended afterwards.
        if (reply.size() > kMax) {
            EXPECT_EQ(status, SyncReplyStatus::TooLong);
            EXPECT_EQ(bytes, reply.substr(0, kMax + 1));
        } else {
            // A closed line is reported even when every byte arrived, and the bytes are still
            // handed over in full.
            EXPECT_EQ(status, closed ? SyncReplyStatus::Closed : SyncReplyStatus::Whole);
            EXPECT_EQ(bytes, reply);
        }
    }
}

}  // namespace
