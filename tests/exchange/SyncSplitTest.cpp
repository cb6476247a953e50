// Sessions against a server whose replies come in pieces with gaps between
// them, as a slow link (a lost segment resent after a retransmission time)
// or a server that writes a reply in parts delivers them. Three inspections
// are received and one is sent; one reply at a time is cut.
//
// The suite runs the cases with short times. The full sweep runs them with
// the session's own time-outs and the gaps of a poor mobile link, and
// prints what each case stored and said (a few minutes):
//   MORAVEL_SYNC_SPLIT_SWEEP=1 build-test/tests/exchange/test_exchange --gtest_filter='SyncSplit*'
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "datastore/Connections.h"
#include "platform/database/DbConnection.h"
#include "tests/exchange/SyncFixture.h"

namespace {

// Requests: USER 1, PASS 2, RECV 3; inspection i (from 0) is asked for by
// request 4 + 13 i and its field f (from 1) by the one f after it; SEND 43,
// then the twelve values of the sent inspection.
constexpr int kUser = 1;
constexpr int kPass = 2;
constexpr int kRecv = 3;
constexpr int kSend = 43;
constexpr int Insp(int inspection)
{
    return 4 + 13 * inspection;
}
constexpr int kCommentField = 5;
constexpr int kTypeIdField = 10;
constexpr int kDateField = 12;

bool FullSweep()
{
    return std::getenv("MORAVEL_SYNC_SPLIT_SWEEP") != nullptr;
}

// The times a case runs with: the session's time-outs, and the gaps of a
// long reply cut at segment sizes and of a short reply cut in two.
struct SweepTimes {
    CSyncSession::Timeouts timeouts;
    std::vector<int> longGapsMs;
    int shortGapMs;
};

SweepTimes Times()
{
    if (FullSweep())
        return {CSyncSession::Timeouts{}, {100, 200, 500, 1000, 1500, 2000}, 600};
    // Gaps well above the least quiet time and well below the retransmission wait.
    return {{kFakeServerConnectMs, 2000, kFakeServerRetransmitMs, 15}, {60}, 60};
}

enum class Expect {
    StoredRight,     // every value as sent, no message
    NothingStored,   // nothing of the receive, and a message saying so
    NothingWrong,    // a message, and nothing stored but as sent: nothing of the receive, or the
                     // inspections the shift left unstorable left out and the others stored right
    EitherReported,  // stored right, nothing stored, or (where the client cannot tell) shifted; printed
};

struct SplitCase {
    std::string name;
    int request;
    ReplySplit split;
    Expect expect;
};

class SyncSplitTest : public SyncTest {
protected:
    SyncSplitTest()
    {
        InspectionRow marked;
        marked.id = 900;
        marked.number = L"OUT-1";
        marked.generalComment = L"Sent as it is.";
        builder.AddInspection(marked);
    }

    // Three inspections with everyday values; the first and last with a
    // general comment of 2,000 bytes, which travels in several segments.
    static SyncScript Script()
    {
        SyncScript script;
        script.recvReply = "CONT 3\r";
        const char* const numbers[] = {"SRV-10199", "SRV-10200", "SRV-10201"};
        const char* const dates[] = {"12/19/2026", "1/5/2027", "11/30/2026"};
        for (int i = 0; i < 3; ++i) {
            std::vector<std::string> answers = InspectionAnswers(
                numbers[i], "Fernando Alvarez-Whitcombe " + std::to_string(i), 5, dates[i], "Residential Narrative");
            answers[1] = "4417 North Lakeshore Boulevard, Unit " + std::to_string(12 + i);
            answers[kCommentField] = i == 1 ? "General comment today" : std::string(2000, static_cast<char>('a' + i));
            script.inspections.push_back(std::move(answers));
        }
        return script;
    }

    // Runs the case; a failed check names it.
    void Run(const SplitCase& c)
    {
        SCOPED_TRACE(c.name);
        // Each case starts from the marked inspection alone.
        ASSERT_EQ(GetConnection(INSPECTION_DATABASE)->Run(L"DELETE FROM Inspection WHERE InspectionID <> 900"), S_OK);
        SyncScript script = Script();
        script.splits[c.request] = c.split;
        FakeSyncServer server(script);
        UseSettings(server.Port());
        const size_t messages = ui.Messages().size();
        bool succeeded = false;
        RunSession(2, {900}, &succeeded);
        server.Transcript();
        const CString said = ui.Messages().size() > messages ? ui.Messages().back().text : CString();
        const int right = StoredRight(script);
        const int stored = StoredCount();
        if (FullSweep())
            std::printf("  %-62s %s\n", c.name.c_str(),
                        Outcome(succeeded, right, stored, said, server.Transcript().size()).c_str());
        switch (c.expect) {
        case Expect::StoredRight:
            EXPECT_TRUE(succeeded);
            EXPECT_EQ(right, 3);
            EXPECT_EQ(server.Transcript().size(), 3u + 39u + 1u + 12u + 1u);
            EXPECT_EQ(said.ToUtf8(), "");
            break;
        case Expect::NothingStored:
            EXPECT_FALSE(succeeded);
            EXPECT_EQ(stored, 0);
            EXPECT_GE(said.Find(L"Nothing received was stored."), 0) << said.ToUtf8();
            break;
        case Expect::NothingWrong:
            EXPECT_FALSE(succeeded);
            EXPECT_EQ(stored, right);
            EXPECT_LT(right, 3);
            EXPECT_TRUE(said.Find(L"Nothing received was stored.") >= 0 || said.Find(L"Left out:") >= 0)
                << said.ToUtf8();
            break;
        case Expect::EitherReported:
            EXPECT_EQ(succeeded, said.IsEmpty());
            if (!succeeded) {
                EXPECT_EQ(stored, 0);
            }
            break;
        }
    }

    // How many of the script's inspections are stored with every value as sent.
    int StoredRight(const SyncScript& script)
    {
        int right = 0;
        for (const std::vector<std::string>& answers : script.inspections) {
            CInspectionTable row;
            if (!LoadInspection(Text(answers[0]), row))
                continue;
            const CString texts[] = {row.DwellingAddress, row.ClientName,       row.ClientsAgent, row.InspectionField4,
                                     row.GeneralComment,  row.DocType,          row.DwellingCSZ,  row.ClientAddress,
                                     row.ClientCSZ,       row.RealEstateCompany};
            const size_t textAnswers[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11};
            bool same = row.DocTypeID == 5 && row.DateText == Text(answers[kDateField]);
            for (size_t i = 0; i < std::size(texts); ++i)
                same = same && texts[i] == Text(answers[textAnswers[i]]);
            right += same ? 1 : 0;
        }
        return right;
    }

    // How many rows the receive added, with the script's numbers or any other.
    int StoredCount()
    {
        CInspectionTable rows;
        EXPECT_TRUE(rows.Open());
        return rows.GetRecordCount() - 1;
    }

    static CString Text(const std::string& answer) { return CString::FromUtf8(answer); }

    static std::string Outcome(bool succeeded, int right, int stored, const CString& said, size_t requests)
    {
        std::string outcome = succeeded ? "success" : "failure";
        outcome += ", " + std::to_string(stored) + " stored (" + std::to_string(right) + " right), " +
                   std::to_string(requests) + " requests";
        if (!said.IsEmpty()) {
            CString text = said;
            text.Replace(L"\r", L" ");
            outcome += ", said \"" + text.ToUtf8() + "\"";
        }
        return outcome;
    }

    void UseTimes(const SweepTimes& times) { CSyncSession::SetDefaultTimeouts(times.timeouts); }
};

std::string Named(const char* what, int inspection, int gapMs, const char* how)
{
    std::string name = what;
    if (inspection >= 0)
        name += " of inspection " + std::to_string(inspection + 1);
    return name + ", " + how + ", " + std::to_string(gapMs) + " ms";
}

// A long general comment cut at segment sizes: the rest may come a
// retransmission time later, and the session waits for it.
TEST_F(SyncSplitTest, ALongReplyCutAtSegmentSizesIsWaitedFor)
{
    const SweepTimes times = Times();
    UseTimes(times);
    for (const int inspection : {0, 2})
        for (const int gap : times.longGapsMs) {
            Run({Named("GeneralComment", inspection, gap, "at every 536 bytes"),
                 Insp(inspection) + kCommentField,
                 {536, 536, gap},
                 Expect::StoredRight});
            Run({Named("GeneralComment", inspection, gap, "at 1,400 bytes"),
                 Insp(inspection) + kCommentField,
                 {1400, 0, gap},
                 Expect::StoredRight});
        }
}

// A short reply of a form the client knows, cut in two: the session waits
// for the rest of it.
TEST_F(SyncSplitTest, AShortReplyOfAKnownFormCutInTwoIsWaitedFor)
{
    const SweepTimes times = Times();
    UseTimes(times);
    const int gap = times.shortGapMs;
    std::vector<SplitCase> cases = {
        {Named("USER's confirmation", -1, gap, "in two"), kUser, {2, 0, gap}, Expect::StoredRight},
        {Named("RECV's count", -1, gap, "in two"), kRecv, {3, 0, gap}, Expect::StoredRight},
        {Named("SEND's confirmation", -1, gap, "in two"), kSend, {4, 0, gap}, Expect::StoredRight},
    };
    for (const int inspection : FullSweep() ? std::vector<int>{0, 2} : std::vector<int>{2}) {
        cases.push_back({Named("the type's ID", inspection, gap, "in two"),
                         Insp(inspection) + kTypeIdField,
                         {1, 0, gap},
                         Expect::StoredRight});
        cases.push_back({Named("the date", inspection, gap, "in two"),
                         Insp(inspection) + kDateField,
                         {4, 0, gap},
                         Expect::StoredRight});
    }
    if (FullSweep())
        cases.push_back({Named("PASS's confirmation", -1, gap, "in two"), kPass, {3, 0, gap}, Expect::StoredRight});
    for (const SplitCase& c : cases)
        Run(c);
}

// A short value cut in two further apart than the short quiet time: its
// first piece is taken as the whole value. The rest then comes before the
// next reply, which so comes in pieces: the session sees that the server
// cuts its short replies and stores nothing. Where the next reply is held
// back past the quiet time (this system may delay the acknowledgement the
// server waits for), the rest is taken as the next value, and the long
// general comment then comes as a short column's value: that inspection
// cannot be stored and is left out, and the replies are in step again
// after the comment. (When the rest and the next reply arrive as one
// piece, nothing tells them apart: the full sweep also runs that.)
TEST_F(SyncSplitTest, AShortValueCutInTwoStoresNothingWrongAndSaysSo)
{
    const SweepTimes times = Times();
    UseTimes(times);
    const int gap = times.shortGapMs;
    const std::pair<const char*, int> fields[] = {{"InspectionNum", 0},     {"DwellingAddress", 1},  {"ClientName", 2},
                                                  {"ClientsAgent", 3},      {"InspectionField4", 4}, {"DocType", 6},
                                                  {"DwellingCSZ", 7},       {"ClientAddress", 8},    {"ClientCSZ", 9},
                                                  {"RealEstateCompany", 11}};
    std::vector<SplitCase> cases;
    for (const int inspection : {0, 2})
        for (const auto& [field, offset] : fields) {
            // On a link, the next reply leaves the server only once the rest
            // of this one was acknowledged.
            cases.push_back({Named(field, inspection, gap, "in two, the next reply after it"),
                             Insp(inspection) + offset, ReplySplit{3, 0, gap, 5},
                             offset < kCommentField ? Expect::NothingWrong : Expect::NothingStored});
            if (FullSweep())
                cases.push_back({Named(field, inspection, gap, "in two, the next reply right after it"),
                                 Insp(inspection) + offset, ReplySplit{3, 0, gap, 0}, Expect::EitherReported});
        }
    // The short general comment of the second inspection.
    cases.push_back({Named("GeneralComment", 1, gap, "in two, the next reply after it"), Insp(1) + kCommentField,
                     ReplySplit{10, 0, gap, 5}, Expect::NothingStored});
    for (const SplitCase& c : cases)
        Run(c);
}

// The replies of the send phase are not examined: one that comes in pieces
// is not waited out, and its late piece is taken as part of it.
TEST_F(SyncSplitTest, SendPhaseRepliesInPiecesDoNotHoldTheSessionUp)
{
    SyncScript script;
    for (int value = 4; value <= 15; ++value)
        script.splits[value] = {1, 0, 60};
    script.sendReply = "CNFM\r";
    FakeSyncServer server(script);
    UseSettings(server.Port());
    bool succeeded = false;
    RunSession(9, {900}, &succeeded);
    EXPECT_TRUE(succeeded);
    const std::vector<std::string>& transcript = server.Transcript();
    ASSERT_EQ(transcript.size(), 3u + 12u + 1u);
    EXPECT_EQ(transcript[2], "SEND 1\r");
    EXPECT_EQ(transcript[3], "OUT-1\x04");
    EXPECT_EQ(transcript[14], "DONE\x04");
    EXPECT_EQ(transcript[15], "QUIT\r");
    EXPECT_TRUE(MessageTexts().empty());
}

struct LoginCase {
    const char* name;
    int request;
    ReplySplit split;
    const char* userReply;
    bool loggedIn;
    const wchar_t* said;  // nullptr: nothing
};

// A confirmation that comes a byte at a time logs in; one whose rest never
// comes says the server was too slow, not that the password was wrong.
TEST_F(SyncSplitTest, ASlowByteLoginLogsInAndAnIncompleteOneSaysSo)
{
    const int byteGap = FullSweep() ? 600 : 60;
    const int tooLate = FullSweep() ? 3000 : 400;
    const LoginCase cases[] = {
        {"USER's confirmation a byte at a time", kUser, {1, 1, byteGap}, "CNFM\r", true, nullptr},
        {"PASS's confirmation a byte at a time", kPass, {1, 1, byteGap}, "CNFM\r", true, nullptr},
        {"USER's carriage return too late",
         kUser,
         {4, 0, tooLate},
         "CNFM\r",
         false,
         L"ERROR:\r\rThe server did not answer in time."},
        {"USER's confirmation cut short", kUser, {}, "CNF", false, L"ERROR:\r\rThe server did not answer in time."},
        {"USER refused a byte at a time",
         kUser,
         {1, 1, byteGap},
         "NO\r",
         false,
         L"ERROR:\r\rThe server did not accept the user name or password."},
    };
    UseTimes(Times());
    for (const LoginCase& c : cases) {
        SCOPED_TRACE(c.name);
        SyncScript script;
        script.userReply = c.userReply;
        script.splits[c.request] = c.split;
        FakeSyncServer server(script);
        UseSettings(server.Port());
        const size_t messages = ui.Messages().size();
        bool succeeded = !c.loggedIn;
        RunSession(0, {}, &succeeded);
        const std::vector<std::string>& transcript = server.Transcript();
        EXPECT_EQ(succeeded, c.loggedIn);
        EXPECT_EQ(transcript.size() >= 3 && transcript[2] == "RECV today\r", c.loggedIn);
        if (c.loggedIn) {
            EXPECT_EQ(transcript.back(), "QUIT\r");
        }
        if (c.said) {
            ASSERT_EQ(ui.Messages().size(), messages + 1);
            EXPECT_EQ(ui.Messages().back().text.ToUtf8(), CString(c.said).ToUtf8());
        } else {
            EXPECT_EQ(ui.Messages().size(), messages);
        }
    }
}

}  // namespace
