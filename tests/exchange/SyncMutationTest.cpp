// Sessions against a server that mangles a reply now and then and writes
// many in pieces, a few of them further apart than the session's quiet time:
// whatever it sends, the session ends, says why, and leaves a readable
// Inspection table, unchanged when it says nothing received was stored. More
// rounds: MORAVEL_SYNC_MUTATION_ROUNDS=N (run it under the sanitizers).
#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>

#include <gtest/gtest.h>

#include "datastore/Connections.h"
#include "exchange/SyncProtocol.h"
#include "exchange/SyncSession.h"
#include "platform/database/DbConnection.h"
#include "tests/exchange/SyncFixture.h"

namespace {

int Rounds()
{
    const char* rounds = std::getenv("MORAVEL_SYNC_MUTATION_ROUNDS");
    return rounds ? std::max(1, std::atoi(rounds)) : 12;
}

// A reply that is mostly what the client hopes for, changed a little or a lot.
std::string Mangled(std::mt19937& random, const std::string& hoped)
{
    std::string reply = hoped;
    switch (random() % 6) {
    case 0:
        return reply;
    case 1:  // random bytes, up to a little more than one reply
        reply.assign(random() % 2100, '\0');
        for (char& byte : reply)
            byte = static_cast<char>(random());
        return reply.empty() ? "\x04" : reply;
    case 2:
        return "\x04";
    default:  // a few bytes flipped, dropped or added
        for (int edits = 1 + random() % 3; edits > 0; --edits) {
            const size_t at = reply.empty() ? 0 : random() % reply.size();
            switch (random() % 3) {
            case 0:
                if (!reply.empty())
                    reply[at] = static_cast<char>(random());
                break;
            case 1:
                if (reply.size() > 1)
                    reply.erase(at, 1);
                break;
            default:
                reply.insert(at, 1, static_cast<char>(random()));
            }
        }
        return reply;
    }
}

std::string Hoped(std::mt19937& random, const std::string& request, int& field)
{
    if (request.starts_with("USER ") || request.starts_with("PASS ") || request.starts_with("SEND "))
        return "CNFM\r";
    if (request.starts_with("RECV "))
        return "CONT " + std::to_string(random() % 4) + "\r";
    if (request == "INSP\r") {
        field = 0;
        return "M-" + std::to_string(random() % 5);
    }
    if (request == "FELD\r") {
        ++field;
        if (field == 6)
            return "Residential Narrative";
        if (field == 10)
            return std::string("\x05\x00\x00\x00", 4);
        if (field == 12)
            return std::to_string(1 + random() % 13) + "/" + std::to_string(random() % 32) + "/2024";
        return "value " + std::to_string(field);
    }
    return "OK\r";
}

class SyncMutationTest : public SyncTest {
protected:
    // Every Inspection row, for comparing before and after.
    static CString InspectionRows()
    {
        CDbValue rows;
        EXPECT_EQ(
            GetConnection(INSPECTION_DATABASE)
                ->QueryValue(L"SELECT group_concat(quote(InspectionID) || quote(InspectionNum) || quote(ClientName) ||"
                             L" quote(GeneralComment) || quote(DocTypeID) || quote(InspectionDate), ';') FROM"
                             L" (SELECT * FROM Inspection ORDER BY InspectionID)",
                             {}, rows),
            S_OK);
        return rows.AsText();
    }
};

TEST_F(SyncMutationTest, MangledRepliesNeverBreakTheSessionOrTheTable)
{
    InspectionRow row;
    row.id = 901;
    row.number = L"M-1";
    builder.AddInspection(row);
    std::mt19937 random(20261219);
    for (int round = 0, rounds = Rounds(); round < rounds; ++round) {
        const std::uint32_t seed = random();
        LoopbackServer server([seed](LoopbackConnection& connection) {
            std::mt19937 own(seed);
            std::string request;
            int field = 0;
            for (int n = 0; n < 400 && connection.ReadUntil("\r\x04", request, 3000); ++n) {
                if (request == "QUIT\r")
                    return;
                if (own() % 50 == 0)
                    return;  // the line drops
                const std::string hoped = Hoped(own, request, field);
                const std::string reply = own() % 12 == 0 ? Mangled(own, hoped) : hoped;
                // Mostly one write; else in pieces a short pause apart, now
                // and then one that outlasts the session's quiet time.
                const bool inPieces = own() % 2;
                size_t written = 0;
                while (written < reply.size()) {
                    const size_t piece = inPieces ? 1 + own() % reply.size() : reply.size();
                    connection.Write(reply.substr(written, piece));
                    written += piece;
                    if (written < reply.size())
                        std::this_thread::sleep_for(std::chrono::milliseconds(own() % 40 ? own() % 5 : 40));
                }
            }
        });
        UseSettings(server.Port());
        const CString before = InspectionRows();
        const size_t messages = ui.Messages().size();
        std::vector<std::int32_t> toSend;
        if (random() % 2)
            toSend.push_back(901);
        if (random() % 4 == 0)
            toSend.push_back(12345);  // no longer there
        CSyncSession session(static_cast<int>(random() % 4), toSend);
        session.SetTimeouts({2000, 300, 60, 20});
        EXPECT_TRUE(session.Run()) << "round " << round;
        server.Join();
        if (ui.Messages().size() > messages && ui.Messages().back().text.Find(L"Nothing received was stored.") >= 0) {
            EXPECT_EQ(InspectionRows(), before) << "round " << round;
        }

        CInspectionTable rows;
        ASSERT_TRUE(rows.Open());
        for (int i = 0; i < rows.GetRecordCount(); ++i) {
            rows.GetRow(i);
            EXPECT_FALSE(rows.InspectionNum.IsEmpty()) << "round " << round;
            EXPECT_GE(rows.InspectionDate.wYear, 1) << "round " << round;
        }
    }
}

TEST(SyncProtocolMutationTest, ReadersTakeAnyBytes)
{
    std::mt19937 random(7);
    for (int i = 0; i < 20000; ++i) {
        std::string bytes(random() % 40, '\0');
        for (char& byte : bytes)
            byte = static_cast<char>(random() % 3 ? "0123456789/CONT \r\x04-+"[random() % 21] : random());
        const CString text = syncwire::ReplyText(bytes);
        EXPECT_GE(syncwire::InspectionCount(text), 0);
        SYSTEMTIME date{};
        date.wYear = 2000;
        date.wMonth = 1;
        date.wDay = 1;
        if (syncwire::ReceivedDate(text, date)) {
            EXPECT_GE(date.wMonth, 1);
            EXPECT_LE(date.wMonth, 12);
            EXPECT_GE(date.wDay, 1);
            EXPECT_LE(date.wDay, 31);
        }
        syncwire::FieldInteger(bytes);
    }
}

}  // namespace
