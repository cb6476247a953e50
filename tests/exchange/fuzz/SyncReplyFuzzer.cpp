// libFuzzer target: arbitrary bytes as what the sync server sends. The
// first byte picks the use:
//   0  one reply stream through the reply reader over a socket pair, cut
//      into pieces where the input says, the far end left open or closed;
//      what the reader takes must be the stream's start, within its limit;
//   1  the values of one received inspection (separated by 0x1E) through
//      the wire readers and the checks before storing; a refusal must say
//      why in readable text;
//   2  a whole session against a loopback server that answers each request
//      with the next reply of the input (separated by 0x1E), then stays
//      silent; the session must end and say why in readable text.
// Each receive is rolled back, so the database stays small. Sessions take
// most of the time; MORAVEL_FUZZ_NO_SESSIONS=1 leaves them out.
//
//   fuzz_sync_reply -dict=tests/exchange/fuzz/sync.dict -max_len=8192 CORPUS_COPY tests/exchange/fuzz/sync-corpus
#include <QDate>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "datastore/Connections.h"
#include "datastore/DbTransaction.h"
#include "datastore/InspectionTable.h"
#include "datastore/TableRecordset.h"
#include "exchange/ReceivedInspection.h"
#include "exchange/SyncProtocol.h"
#include "exchange/SyncReplyReader.h"
#include "exchange/SyncSession.h"
#include "exchange/SyncSettings.h"
#include "tests/exchange/fuzz/FuzzDevice.h"
#include "tests/support/LoopbackServer.h"

namespace {

void Require(bool holds, const char* what)
{
    if (!holds) {
        fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

class Input {
public:
    Input(const std::uint8_t* data, size_t size) : m_bytes(reinterpret_cast<const char*>(data), size) {}
    unsigned Byte()
    {
        if (m_at >= m_bytes.size())
            return 0;
        return static_cast<unsigned char>(m_bytes[m_at++]);
    }
    std::string_view Rest() const { return m_bytes.substr(std::min(m_at, m_bytes.size())); }

private:
    std::string_view m_bytes;
    size_t m_at = 0;
};

std::vector<std::string> Split(std::string_view bytes, char separator)
{
    std::vector<std::string> parts(1);
    for (const char ch : bytes) {
        if (ch == separator)
            parts.emplace_back();
        else
            parts.back() += ch;
    }
    return parts;
}

// Byte 1: the form and the limit; byte 2: bit 0 closes the far end after
// the stream, bit 1 sends the pieces a little apart, bits 2-3 the number
// of cuts, bit 4 repeats the stream to more than a reply may hold; then a
// byte for each cut, and the stream.
void ReadOneReply(Input& in)
{
    const unsigned formByte = in.Byte();
    const auto form = static_cast<syncwire::ReplyForm>(formByte % 5);
    const size_t limits[] = {syncwire::kMaxReply, 4, 16, syncwire::kMaxReply};
    const size_t maxBytes = limits[(formByte >> 3) % 4];
    const unsigned delivery = in.Byte();
    const bool close = (delivery & 1) != 0;
    const bool apart = (delivery & 2) != 0;
    std::vector<unsigned> cutBytes;
    for (unsigned cuts = (delivery >> 2) % 4; cuts > 0; --cuts)
        cutBytes.push_back(in.Byte());
    std::string stream(in.Rest());
    if ((delivery & 16) != 0 && !stream.empty())
        while (stream.size() <= 3 * syncwire::kMaxReply)
            stream += stream;
    std::vector<size_t> cuts;
    for (const unsigned cut : cutBytes)
        cuts.push_back(stream.size() * cut / 256);
    cuts.push_back(stream.size());

    int ends[2];
    Require(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) == 0, "socket pair");
    const int far = ends[1];
    auto send = [&] {
        size_t from = 0;
        for (const size_t cut : cuts) {
            if (cut > from && ::write(far, stream.data() + from, cut - from) < 0)
                break;
            from = std::max(from, cut);
            if (apart)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (close || stream.empty())
            ::shutdown(far, SHUT_WR);
    };
    std::thread writer;
    if (apart)
        writer = std::thread(send);
    else
        send();
    // Without pauses the whole stream waits before the read: no quiet time is needed.
    const int quietMs = apart ? 15 : 0;
    SyncReplyReader reader(ends[0], SyncReplyTimes{2000, quietMs, quietMs});
    std::string bytes;
    const SyncReplyStatus status = reader.Read(form, maxBytes, bytes);
    Require(bytes.size() <= maxBytes + 1, "no more than one byte past the limit");
    Require((status == SyncReplyStatus::TooLong) == (bytes.size() > maxBytes), "too long exactly past the limit");
    Require(std::string_view(stream).starts_with(bytes), "the bytes read are the stream's start");
    Require(status != SyncReplyStatus::Whole || syncwire::JudgeReply(form, bytes) != syncwire::FormProgress::Partial,
            "a whole reply is no mere start of its form");
    if (writer.joinable())
        writer.join();
    LookForUnaskedInput(ends[0]);
    reader.Drain();
    if (close)
        reader.Skip();
    reader.AwaitClose();
    ::close(ends[0]);
    ::close(far);
}

bool IsControl(wchar_t ch)
{
    return ch != L'\t' && ch != L'\r' && ch != L'\n' && (ch < 0x20 || (ch >= 0x7F && ch <= 0x9F));
}

void CheckValues(Input& in)
{
    const std::vector<std::string> values = Split(in.Rest(), '\x1e');
    for (const std::string& bytes : values) {
        const CString text = syncwire::ReplyText(bytes);
        Require(syncwire::InspectionCount(text) >= 0, "no count below 0");
        const bool confirmed =
            syncwire::JudgeReply(syncwire::ReplyForm::Confirmation, bytes) == syncwire::FormProgress::Complete;
        Require(confirmed == syncwire::IsConfirmation(text), "a confirmation is one in its form");
        SYSTEMTIME date{};
        if (syncwire::ReceivedDate(text, date))
            Require(QDate(date.wYear, date.wMonth, date.wDay).isValid() && date.wHour == 0 && date.wSecond == 0,
                    "a received date is a calendar date at midnight");
    }
    ReceivedInspection received;
    received.number = syncwire::ReplyText(values[0]);
    for (size_t field = 1; field < values.size() && field <= 12; ++field) {
        if (field == 10)
            received.docTypeId = syncwire::FieldInteger(values[field]);
        else if (field == 12)
            received.date = syncwire::ReplyText(values[field]);
        else
            received.texts.push_back(syncwire::ReplyText(values[field]));
    }
    const CString outOfStep = OutOfStepProblem(received);
    const CString unstorable = UnstorableProblem(received);
    Require(!HoldsUnreadableCharacter(outOfStep) && !HoldsUnreadableCharacter(unstorable) &&
                !HoldsUnreadableCharacter(NamedInspection(received, 1, 1)),
            "a refusal is readable");
    if (!outOfStep.IsEmpty())
        return;
    for (const CString& text : received.texts)
        for (const wchar_t ch : text.str())
            Require(!IsControl(ch), "a value in step holds no control character");
    if (!unstorable.IsEmpty())
        return;
    Require(!received.number.IsEmpty() && received.number.GetLength() <= 255, "a taken number fits");
    for (size_t i = 0; i < received.texts.size(); ++i)
        Require(i == 4 || received.texts[i].GetLength() <= 255, "a taken value fits its column");
    SYSTEMTIME date{};
    Require(syncwire::ReceivedDate(received.date, date), "a taken date reads");
}

// Byte 1: bits 0-1 the period, bit 2 answers the log-in and the count
// itself with byte 2 (mod 4) inspections, bit 3 sends each reply in two
// pieces, bit 4 asks to send an inspection; then the replies.
void RunSession(Input& in)
{
    const unsigned how = in.Byte();
    const unsigned announced = in.Byte() % 4;
    std::vector<std::string> replies = Split(in.Rest(), '\x1e');
    if ((how & 4) != 0)
        replies.insert(replies.begin(), {"CNFM\r", "CNFM\r", "CONT " + std::to_string(announced) + "\r"});
    const bool inPieces = (how & 8) != 0;
    const bool verbose = std::getenv("MORAVEL_FUZZ_VERBOSE") != nullptr;
    LoopbackServer server([&](LoopbackConnection& connection) {
        std::string request;
        for (const std::string& reply : replies) {
            if (!connection.ReadUntil("\r\x04", request, 1000) || request == "QUIT\r")
                return;
            if (verbose)
                fprintf(stderr, "request: %s\n", request.c_str());
            const size_t first = inPieces ? reply.size() / 2 : reply.size();
            connection.Write(reply.substr(0, first));
            if (first < reply.size()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                connection.Write(reply.substr(first));
            }
        }
        // Out of replies: silent until the client quits or gives up.
        while (connection.ReadUntil("\r\x04", request, 500) && request != "QUIT\r") {
        }
    });
    SyncSettings settings;
    settings.userName = L"inspector";
    settings.password = L"s3cret";
    settings.address = L"127.0.0.1";
    settings.port = server.Port();
    Require(StoreSyncSettings(settings), "settings stored");
    TakeLastMessage();
    CDbTransaction run(INSPECTION_DATABASE);
    std::vector<std::int32_t> toSend;
    if ((how & 16) != 0)
        toSend.push_back(1);
    CSyncSession session(static_cast<int>(how % 4), toSend);
    // A piece held back by Nagle's algorithm until the first is acknowledged
    // comes within the retransmission wait.
    session.SetTimeouts({2000, 150, 60, 5});
    Require(session.Run() == TRUE, "a session on loopback runs");
    server.Join();
    const CString message = TakeLastMessage();
    if (verbose)
        fprintf(stderr, "session: %s\n", message.ToUtf8().c_str());
    Require(session.Succeeded() || !message.IsEmpty(), "a failed session says so");
    Require(!HoldsUnreadableCharacter(message), "the session's message is readable");
    CInspectionTable rows;
    Require(rows.Open(), "the Inspection table opens");
    for (int i = 0; i < rows.GetRecordCount(); ++i) {
        rows.GetRow(i);
        Require(!rows.InspectionNum.IsEmpty(), "every stored inspection has a number");
        Require(rows.InspectionDate.wYear >= 1, "every stored inspection has a date");
    }
    run.Rollback();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartFuzzDevice(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input in(data, size);
    switch (in.Byte() % 3) {
    case 0:
        ReadOneReply(in);
        break;
    case 1:
        CheckValues(in);
        break;
    default:
        if (!std::getenv("MORAVEL_FUZZ_NO_SESSIONS"))
            RunSession(in);
        break;
    }
    return 0;
}
