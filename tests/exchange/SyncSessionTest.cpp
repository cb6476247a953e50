/*
 * Runs whole client sessions against a fake server that answers from a script and records the
 * requests it hears. A test fills the script and, where needed, the local database, points the
 * settings at the server's port, and calls RunSession with the period to receive and the ids of
 * the marked inspections to send. A session logs in, receives, sends and logs out; afterwards the
 * transcript, the messages shown and the stored rows are checked. Messages pile up for the length
 * of a test, so tests that loop over cases must allow for those of earlier rounds.
 */
#include "exchange/SyncSession.h"

#include <QApplication>
#include <algorithm>
#include <functional>
#include <QLabel>
#include <QTimer>

#include "common/ui/ProgressDlg.h"
#include "datastore/Connections.h"
#include "platform/database/DbConnection.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/exchange/SyncFixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The message texts are compared whole, including the "\r\r" that sets the heading off from the
// sentence, so a change of wording in the session has to be made here too.
const CString kLoginRefused = L"ERROR:\r\rThe server did not accept the user name or password.";
const CString kSendRefused = L"ERROR:\r\rThe server did not accept the inspections to send.";
const CString kLost = L"ERROR:\r\rThe connection to the server was lost or it stopped answering.";
const CString kTooLong = L"ERROR:\r\rA reply from the server was longer than the 2048 bytes a reply may hold.";
const CString kOutOfStep = L"ERROR:\r\rThe server's replies fell out of step with the requests.";
// Expected only for a login reply that does not end in time. Silence later in the session is
// expected as kLost instead.
const CString kNotInTime = L"ERROR:\r\rThe server did not answer in time.";
// This text and the next start with their own blank line because they are appended to one of the
// errors above: problem first, then what was not stored, then what was still sent.
const CString kNothingStored = L"\r\rNothing received was stored.";
const CString kMarkedSent = L"\r\rThe marked inspection was sent.";

using Transcript = std::vector<std::string>;

// Gives these tests a suite name of their own; the database builder, the recorded messages and
// RunSession come from the SyncTest fixture.
class SyncSessionTest : public SyncTest {};

// The default script confirms both login requests. Period 0 asks for "today", and with no marked
// ids there is no SEND at all, so a session without work is four requests and no message.
TEST_F(SyncSessionTest, AnAcceptedLoginWithNothingToReceiveLogsOutQuietly)
{
    FakeSyncServer server({});
    UseSettings(server.Port());
    bool succeeded = false;
    EXPECT_TRUE(RunSession(0, {}, &succeeded));
    EXPECT_TRUE(succeeded);
    EXPECT_THAT(server.Transcript(), ElementsAre("USER inspector\r", "PASS s3cret\r", "RECV today\r", "QUIT\r"));
    EXPECT_THAT(MessageTexts(), IsEmpty());
}

TEST_F(SyncSessionTest, ThePeriodNamesWhatIsAskedForAndAnyOtherAsksForNothing)
{
    // A null request means that RECV is left out entirely: for 3 and -1 the session goes from PASS
    // straight to QUIT. Other tests use such periods to keep the receive phase out of their
    // transcripts.
    const std::pair<int, const char*> cases[] = {{1, "RECV week\r"}, {2, "RECV all\r"}, {3, nullptr}, {-1, nullptr}};
    for (const auto& [period, request] : cases) {
        FakeSyncServer server({});
        UseSettings(server.Port());
        EXPECT_TRUE(RunSession(period));
        Transcript expected = {"USER inspector\r", "PASS s3cret\r"};
        if (request)
            expected.push_back(request);
        expected.push_back("QUIT\r");
        EXPECT_EQ(server.Transcript(), expected) << period;
    }
}

// RunSession returns true because the session ran, while the success flag tells how it ended.
// Period 2 and a marked id give the session work to do, so the transcripts also show that neither
// RECV nor SEND follows a refused login, and that a refused USER keeps PASS from being sent.
TEST_F(SyncSessionTest, ARefusedLoginIsReportedAndStillLogsOut)
{
    struct Case {
        const char* user;
        const char* pass;
        // The confirmation must match exactly: "CNFM\r\n" in reply to PASS, with one byte too
        // many, counts as a refusal and not as a login.
        Transcript expected;
        CString said;
    };
    // A confirmation without its carriage return never ended: the server
    // was too slow, not the password wrong.
    const Case cases[] = {
        {"NO\r", "CNFM\r", {"USER inspector\r", "QUIT\r"}, kLoginRefused},
        {"CNFM", "CNFM\r", {"USER inspector\r", "QUIT\r"}, kNotInTime},
        {"CNFM\r", "CNFM\r\n", {"USER inspector\r", "PASS s3cret\r", "QUIT\r"}, kLoginRefused},
        {"CNFM\r", "\x04", {"USER inspector\r", "PASS s3cret\r", "QUIT\r"}, kLoginRefused},
    };
    // Collects the expected text of each round, since the recorded messages are those of the whole
    // test. The single comparison after the loop then also proves that each refusal gave exactly
    // one message, in order.
    std::vector<CString> said;
    for (const Case& c : cases) {
        SyncScript script;
        script.userReply = c.user;
        script.passReply = c.pass;
        FakeSyncServer server(script);
        UseSettings(server.Port());
        // Starts as the opposite of what is expected, so the check fails if the session never
        // writes the flag.
        bool succeeded = true;
        EXPECT_TRUE(RunSession(2, {1}, &succeeded));
        EXPECT_FALSE(succeeded);
        EXPECT_EQ(server.Transcript(), c.expected);
        said.push_back(c.said);
    }
    EXPECT_EQ(MessageTexts(), said);
}

// A request ends at its carriage return, so one inside the user name would split USER into two
// requests and put the client out of step with the server. The characters are dropped, not
// replaced: "in\rspec\ntor\x04" goes out as "inspector".
TEST_F(SyncSessionTest, LineBreaksAndTheValueEndNeverReachTheLogin)
{
    FakeSyncServer server({});
    UseSettings(server.Port(), L"in\rspec\ntor\x04", L"s3\r\ncret");
    EXPECT_TRUE(RunSession(9));
    EXPECT_THAT(server.Transcript(), ElementsAre("USER inspector\r", "PASS s3cret\r", "QUIT\r"));
}

TEST_F(SyncSessionTest, AnyReplyButACountReceivesNothing)
{
    // Zero, a missing number, text, a negative number, another keyword and the keyword in lower
    // case all mean that there is nothing to receive. This is no error: the session goes on to
    // QUIT without an INSP and still succeeds.
    for (const char* reply : {"CONT 0\r", "CONT\r", "CONT x\r", "CONT -4\r", "NOPE 3\r", "cont 3\r", "\x04"}) {
        SyncScript script;
        script.recvReply = reply;
        FakeSyncServer server(script);
        UseSettings(server.Port());
        bool succeeded = false;
        EXPECT_TRUE(RunSession(0, {}, &succeeded));
        EXPECT_TRUE(succeeded) << reply;
        EXPECT_THAT(server.Transcript(), ElementsAre("USER inspector\r", "PASS s3cret\r", "RECV today\r", "QUIT\r"))
            << reply;
    }
}

// One inspection takes 13 requests, an INSP and twelve FELD, and the next INSP follows without
// anything in between.
TEST_F(SyncSessionTest, ThreeInspectionsAreAskedForFieldByField)
{
    SyncScript script;
    script.recvReply = "CONT 3\r";
    for (const char* number : {"N-1", "N-2", "N-3"})
        script.inspections.push_back(InspectionAnswers(number, "Client", 4, "1/2/2025"));
    FakeSyncServer server(script);
    UseSettings(server.Port());
    EXPECT_TRUE(RunSession(2));
    Transcript expected = {"USER inspector\r", "PASS s3cret\r", "RECV all\r"};
    for (int i = 0; i < 3; ++i) {
        expected.push_back("INSP\r");
        expected.insert(expected.end(), 12, "FELD\r");
    }
    expected.push_back("QUIT\r");
    EXPECT_EQ(server.Transcript(), expected);
    // Takes off USER, PASS, RECV and QUIT, which leaves 3 * 13 = 39 requests for the inspections.
    EXPECT_EQ(expected.size() - 4, 39u);
    for (const wchar_t* number : {L"N-1", L"N-2", L"N-3"})
        EXPECT_EQ(CountInspections(number), 1) << number;
}

// Matching goes by inspection number. When two local rows share it, only the one with the lower
// id, 501, takes the received values, and 502 must keep its client name. A number unknown to the
// database adds a row with an id of its own.
TEST_F(SyncSessionTest, AReceivedNumberUpdatesItsRowAndANewOneAddsARow)
{
    InspectionRow existing;
    existing.id = 501;
    existing.number = L"A-77";
    builder.AddInspection(existing);
    existing.id = 502;
    existing.clientName = L"Second with the same number";
    builder.AddInspection(existing);
    CategoryRow category;
    category.number = L"1";
    category.title = L"Roof";
    builder.AddCategory(501, category);

    SyncScript script;
    script.recvReply = "CONT 2\r";
    // The second number holds quotes and SQL text. It must end up in the row as plain text, and be
    // found again by it, which would fail if values were pasted into the statement.
    script.inspections = {
        InspectionAnswers("A-77", "Updated Client", 4, "3/14/2024", "Residential French"),
        InspectionAnswers("O'Hara\"; DROP TABLE Inspection; --", "New Client", 11, "7/8/2024", "BW Buyers Inspection")};
    script.inspections[1][5] = "\x04";  // an empty GeneralComment
    FakeSyncServer server(script);
    UseSettings(server.Port());
    EXPECT_TRUE(RunSession(0));
    server.Transcript();

    CInspectionTable row;
    ASSERT_TRUE(LoadInspection(L"A-77", row));
    EXPECT_EQ(row.InspectionID, 501);
    EXPECT_EQ(row.ClientName, CString(L"Updated Client"));
    EXPECT_EQ(row.DwellingAddress, CString(L"1 Elm St"));
    EXPECT_EQ(row.RealEstateCompany, CString(L"Realty"));
    EXPECT_EQ(row.DocType, CString(L"Residential French"));
    EXPECT_EQ(row.DocTypeID, 4);
    EXPECT_EQ(row.DateText, CString(L"3/14/2024"));
    // A received date carries no time of day, so the updated row reads as midnight, written
    // without leading zeros.
    EXPECT_EQ(row.TimeText, CString(L"0:0"));
    ASSERT_TRUE(LoadInspection(L"A-77", row));
    CInspectionTable second;
    ASSERT_TRUE(second.SelectByID(502));
    second.GetRow(0);
    EXPECT_EQ(second.ClientName, CString(L"Second with the same number"));

    const CString sqlText = L"O'Hara\"; DROP TABLE Inspection; --";
    ASSERT_TRUE(LoadInspection(sqlText, row));
    EXPECT_NE(row.InspectionID, 501);
    EXPECT_NE(row.InspectionID, 502);
    EXPECT_EQ(row.ClientName, CString(L"New Client"));
    EXPECT_TRUE(row.GeneralComment.IsEmpty());
    EXPECT_EQ(row.DocTypeID, 11);
    EXPECT_EQ(row.DateText, CString(L"7/8/2024"));
}

TEST_F(SyncSessionTest, ANewReceivedInspectionIsDatedMidnightOfItsDay)
{
    SyncScript script;
    script.recvReply = "CONT 1\r";
    // The date comes month first. A day of 19 makes a mix-up of day and month show, as there is no
    // month 19.
    script.inspections = {InspectionAnswers("NEW-1", "Client", 0, "12/19/2026")};
    FakeSyncServer server(script);
    UseSettings(server.Port());
    bool succeeded = false;
    RunSession(0, {}, &succeeded);
    server.Transcript();
    EXPECT_TRUE(succeeded);
    EXPECT_EQ(StoredDate(L"NEW-1"), CString(L"2026-12-19 00:00:00"));
}

// Inspections go out in the order of the marked ids, 602 before 601, not in the order of their
// rows. SEND announces the count, then each inspection follows as twelve messages.
TEST_F(SyncSessionTest, MarkedInspectionsAreSentValueByValue)
{
    InspectionRow first;
    first.id = 601;
    first.number = L"S-1";
    // Longer than the 2048 bytes that limit a reply: that limit does not apply to what the client
    // sends. The "\x04" at the end would end the value early, so it must go out as "?", while the
    // line break inside the comment stays as it is.
    first.generalComment = std::wstring(3000, L'c') + L"\r\nend\x04";
    builder.AddInspection(first);
    InspectionRow second;
    second.id = 602;
    second.number = L"S-2";
    builder.AddInspection(second);
    FakeSyncServer server({});
    UseSettings(server.Port());
    bool succeeded = false;
    EXPECT_TRUE(RunSession(-1, {602, 601}, &succeeded));
    EXPECT_TRUE(succeeded);

    // Builds the twelve messages of one inspection: eleven values, each closed by "\x04", and the
    // closing "DONE". The order is part of the protocol, since no names are sent along, and the
    // fifth value goes out empty. The comment is passed in separately because its sent form can
    // differ from the stored one.
    auto values = [](const InspectionRow& row, const std::string& comment) -> Transcript {
        auto text = [](const std::wstring& value) { return CString(value).ToUtf8() + "\x04"; };
        return {text(row.number),
                text(row.dwellingAddress),
                text(row.clientName),
                text(row.clientsAgent),
                "\x04",
                comment + "\x04",
                text(row.docType),
                text(row.dwellingCSZ),
                text(row.clientAddress),
                text(row.clientCSZ),
                text(row.realEstateCompany),
                "DONE\x04"};
    };
    Transcript expected = {"USER inspector\r", "PASS s3cret\r", "SEND 2\r"};
    for (const std::string& value : values(second, ""))
        expected.push_back(value);
    for (const std::string& value : values(first, std::string(3000, 'c') + "\r\nend?"))
        expected.push_back(value);
    expected.push_back("QUIT\r");
    EXPECT_EQ(server.Transcript(), expected);
}

TEST_F(SyncSessionTest, TheProgressWindowFollowsTheSessionAndIsGoneAtTheEnd)
{
    InspectionRow row;
    row.id = 650;
    builder.AddInspection(row);
    SyncScript script;
    script.recvReply = "CONT 1\r";
    script.inspections = {InspectionAnswers("P-1", "Client", 1, "1/1/2024")};
    FakeSyncServer server(script);
    UseSettings(server.Port());

    // The window pumps events each time it moves: note what it shows then.
    std::vector<std::string> seen;
    // Declared after the list so that it is destroyed first; its handler writes to the list by
    // reference.
    QTimer watcher;
    // With an interval of 0 the timer fires whenever Qt processes events, so it gets its turn
    // inside the session each time the progress window pumps them.
    watcher.setInterval(0);
    QObject::connect(&watcher, &QTimer::timeout, [&seen] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* progress = qobject_cast<CProgressDlg*>(window);
            if (!progress || !progress->isVisible())
                continue;
            const std::string shown = progress->windowTitle().toStdString() + ": " +
                                      FindControl<QLabel>(*progress, CProgressDlg::IDC_STATUS)->text().toStdString();
            // The handler can run many times during one step. Noting a text only when it differs
            // from the last one leaves one entry per step, whatever the speed of the machine.
            if (seen.empty() || seen.back() != shown)
                seen.push_back(shown);
        }
    });
    watcher.start();
    EXPECT_TRUE(RunSession(0, {650}));
    watcher.stop();
    EXPECT_THAT(seen,
                ElementsAre("Connection to Server: Logging in...", "Connection to Server: Receiving Inspections...",
                            "Connection to Server: Sending Inspections...", "Connection to Server: Logging Out..."));
    // The window may still exist as an object after the session; what counts is that none is
    // visible.
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<CProgressDlg*>(window) && window->isVisible());
}

// Period 3 leaves out the receive, so the transcript holds the send alone. After the refusal no
// value follows SEND, and the session still logs out properly.
TEST_F(SyncSessionTest, ARefusedSendSendsNothingAndIsReported)
{
    InspectionRow row;
    row.id = 701;
    builder.AddInspection(row);
    SyncScript script;
    script.sendReply = "NO\r";
    FakeSyncServer server(script);
    UseSettings(server.Port());
    bool succeeded = true;
    EXPECT_TRUE(RunSession(3, {701}, &succeeded));
    EXPECT_FALSE(succeeded);
    EXPECT_THAT(server.Transcript(), ElementsAre("USER inspector\r", "PASS s3cret\r", "SEND 1\r", "QUIT\r"));
    EXPECT_THAT(MessageTexts(), ElementsAre(kSendRefused));
}

// One way for the send phase to end. The sent ids are listed in the order in which they went out,
// and the messages are only those that this case adds.
struct SendEndCase {
    const char* name;
    std::string sendReply;
    int closeAfter;  // -1: the line stands
    std::vector<std::int32_t> sent;
    std::vector<CString> messages;
};

// An inspection counts as sent once the server answered its "DONE": only
// then is it taken off the marked ones, and a message that reports a
// problem after the server accepted the send says how many went out.
TEST_F(SyncSessionTest, AnInspectionCountsAsSentWhenTheServerAnsweredItsLastValue)
{
    // Requests: USER, PASS, SEND, then twelve for each inspection, "DONE" last.
    constexpr int kFirstDone = 3 + 12;
    // The first DONE is request 15 and the second is request 27. A drop at 15 means that DONE was
    // read but not answered, so nothing counts as sent; a drop at 16 means that the client had the
    // answer and went on, so 612 counts.
    constexpr int kSecondDone = kFirstDone + 12;
    const CString noneSent = kLost + L"\r\r0 of the 2 marked inspections were sent; those not sent stay marked.";
    const CString oneSent = kLost + L"\r\r1 of the 2 marked inspections was sent; those not sent stay marked.";
    const SendEndCase cases[] = {
        {"the server takes both", "CNFM\r", -1, {612, 611}, {}},
        {"the server refuses the send", "NO\r", -1, {}, {kSendRefused}},
        {"the line drops inside the first", "CNFM\r", kFirstDone - 6, {}, {noneSent}},
        {"the line drops when the first's DONE is read", "CNFM\r", kFirstDone, {}, {noneSent}},
        {"the line drops inside the second", "CNFM\r", kFirstDone + 1, {612}, {oneSent}},
        {"the line drops when the second's DONE is read", "CNFM\r", kSecondDone, {612}, {oneSent}},
    };
    for (const int id : {611, 612}) {
        InspectionRow row;
        row.id = id;
        row.number = L"S-" + std::to_wstring(id);
        builder.AddInspection(row);
    }
    for (const SendEndCase& c : cases) {
        SCOPED_TRACE(c.name);
        SyncScript script;
        script.sendReply = c.sendReply;
        script.closeAfter = c.closeAfter;
        FakeSyncServer server(script);
        UseSettings(server.Port());
        // Remembers how many messages the earlier cases left, so that only the new ones are
        // compared below.
        const size_t before = ui.Messages().size();
        // The -1 stands for no real id. An expected empty list therefore proves that the session
        // cleared the vector, not that it left it alone.
        std::vector<std::int32_t> sent{-1};
        // 612 is marked first, which is why it is the one reported when only one inspection gets
        // through.
        EXPECT_TRUE(RunSession(-1, {612, 611}, nullptr, &sent));
        EXPECT_EQ(sent, c.sent);
        server.Transcript();
        const std::vector<CString> said = MessageTexts();
        EXPECT_EQ(std::vector<CString>(said.begin() + static_cast<long>(before), said.end()), c.messages);
    }
}

// One way to spoil a receive, with what the user is told and how far the session still gets. A
// server that has gone silent hears SEND and QUIT but confirms nothing, so the first flag can be
// true while the second is false; the reverse does not occur.
struct BrokenReceiveCase {
    const char* name;
    std::function<void(SyncScript&)> breakIt;  // the second inspection goes wrong
    CString problem;
    bool quitHeard;  // the server is still there to hear QUIT, and SEND before it
    bool sent;       // it confirmed the send and read the marked inspection
};

// Nothing of such a receive is stored; while the connection stands, the
// marked inspection is still offered.
TEST_F(SyncSessionTest, AReceivePhaseThatDoesNotEndCleanlyStoresNothingOfIt)
{
    // Requests: USER, PASS, RECV, INSP and 12 FELD for the first inspection,
    // then INSP of the second (17) and its FELDs from 18.
    constexpr int kSecondInspection = 17;
    // Requests 1 to 16 cover the login, RECV and the first inspection, so 17 + 5 = 22 is the fifth
    // FELD of the second one and 17 + 3 = 20 its third. The integer at index 10 is exactly four
    // bytes, so five, three or a lone value end all count as out of step. In those cases, and
    // after an overlong reply, the connection still stands and the send goes ahead.
    const BrokenReceiveCase cases[] = {
        {"the line drops after a request", [](SyncScript& s) { s.closeAfter = kSecondInspection + 5; }, kLost, false,
         false},
        {"a reply is cut half-way", [](SyncScript& s) { s.cutAfter = kSecondInspection + 5; }, kLost, false, false},
        {"the server stops answering", [](SyncScript& s) { s.silentAfter = kSecondInspection + 3; }, kLost, true,
         false},
        {"a reply of 5,000 bytes", [](SyncScript& s) { s.inspections[1][5] = std::string(5000, 'A'); }, kTooLong, true,
         true},
        {"an integer of five bytes", [](SyncScript& s) { s.inspections[1][10] = IntegerBytes(3) + "x"; }, kOutOfStep,
         true, true},
        {"an integer of three bytes", [](SyncScript& s) { s.inspections[1][10] = IntegerBytes(3).substr(0, 3); },
         kOutOfStep, true, true},
        {"an empty field for the integer", [](SyncScript& s) { s.inspections[1][10] = "\x04"; }, kOutOfStep, true,
         true},
    };
    // The same inspection is both marked for sending and due for an update by the first, intact
    // inspection of the receive. Its client name must stay "Before" in each round, which shows
    // that the intact part was not stored either.
    InspectionRow existing;
    existing.id = 801;
    existing.number = L"H-1";
    existing.clientName = L"Before";
    builder.AddInspection(existing);
    for (const BrokenReceiveCase& c : cases) {
        SCOPED_TRACE(c.name);
        SyncScript script;
        script.recvReply = "CONT 2\r";
        script.inspections = {InspectionAnswers("H-1", "Whole", 1, "1/1/2024"),
                              InspectionAnswers("H-2", "Broken", 2, "1/2/2024")};
        c.breakIt(script);
        FakeSyncServer server(script);
        UseSettings(server.Port());
        const size_t messages = ui.Messages().size();
        bool succeeded = true;
        EXPECT_TRUE(RunSession(0, {801}, &succeeded));
        EXPECT_FALSE(succeeded);
        const Transcript& transcript = server.Transcript();
        // While the server still listens, the marked inspection is offered exactly once, even
        // though the receive failed.
        EXPECT_EQ(std::count(transcript.begin(), transcript.end(), "SEND 1\r"), c.quitHeard ? 1 : 0);
        EXPECT_EQ(SentNumbers(transcript), c.sent ? std::vector<std::string>{"H-1"} : std::vector<std::string>{});
        EXPECT_EQ(!transcript.empty() && transcript.back() == "QUIT\r", c.quitHeard);
        CInspectionTable row;
        ASSERT_TRUE(LoadInspection(L"H-1", row));
        EXPECT_EQ(row.ClientName, CString(L"Before"));
        EXPECT_EQ(CountInspections(L"H-2"), 0);
        ASSERT_EQ(ui.Messages().size(), messages + 1);
        // A case adds a single message with everything in it: the problem, that nothing was stored
        // and, if the server took the inspection, that it was sent.
        EXPECT_EQ(ui.Messages().back().text, c.problem + kNothingStored + (c.sent ? kMarkedSent : CString()));
    }
}

// A receive stopped by a reply too long for the client, on a line that then
// drops inside that reply: nothing can be sent, and the message says the
// connection went, not only why the receive stopped.
TEST_F(SyncSessionTest, ALineThatDropsAfterTheReceiveStoppedIsSaidToo)
{
    // The fifth FELD asks for the value at index 5, since index 0 answers INSP. That is the value
    // made 5,000 bytes long below, so the overlong reply and the cut hit the same request. Enough
    // of it arrives before the cut to pass the limit of 2048 bytes, which is why the length is
    // named first and the lost connection last.
    constexpr int kFifthField = 9;  // USER, PASS, RECV, INSP, then the fifth FELD
    InspectionRow marked;
    marked.id = 802;
    marked.number = L"H-1";
    builder.AddInspection(marked);
    SyncScript script;
    script.recvReply = "CONT 1\r";
    script.inspections = {InspectionAnswers("H-2", "Broken", 2, "1/2/2024")};
    script.inspections[0][5] = std::string(5000, 'A');
    script.cutAfter = kFifthField;
    FakeSyncServer server(script);
    UseSettings(server.Port());
    bool succeeded = true;
    EXPECT_TRUE(RunSession(0, {802}, &succeeded));
    EXPECT_FALSE(succeeded);
    const Transcript& transcript = server.Transcript();
    EXPECT_EQ(std::count(transcript.begin(), transcript.end(), "SEND 1\r"), 0);
    EXPECT_EQ(CountInspections(L"H-2"), 0);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(
        ui.Messages().back().text.ToUtf8(),
        (kTooLong + kNothingStored + L"\r\rThe connection to the server was lost or it stopped answering.").ToUtf8());
}

// The server's text values carry no end mark of their own, so the client has to tell a pause
// inside a value from its end. If it took a first piece for the whole, the remaining piece would
// answer the next request and each later field would be shifted.
TEST_F(SyncSessionTest, RepliesInTwoPiecesAreTakenWhole)
{
    InspectionRow marked;
    marked.id = 820;
    marked.number = L"OUT-1";
    builder.AddInspection(marked);
    SyncScript script;
    script.recvReply = "CONT 1\r";
    script.inspections = {InspectionAnswers("SRV-10199", "Cy Beaumont", 11, "4/5/2024", "BW Buyers Inspection")};
    script.inspections[0][5] = std::string(2048, 'c');  // as long as a reply may be
    SplitReplies(script, -1);
    FakeSyncServer server(script);
    UseSettings(server.Port());
    bool succeeded = false;
    EXPECT_TRUE(RunSession(2, {820}, &succeeded));
    EXPECT_TRUE(succeeded);
    EXPECT_THAT(MessageTexts(), IsEmpty());

    const Transcript& transcript = server.Transcript();
    // USER, PASS and RECV, then INSP with twelve FELD, SEND, the twelve messages of the marked
    // inspection, and QUIT: 30 in all. That puts SEND at index 16 and the first value sent at 17.
    ASSERT_EQ(transcript.size(), 3u + 13u + 1u + 12u + 1u);
    EXPECT_EQ(transcript[16], "SEND 1\r");
    EXPECT_EQ(transcript[17], "OUT-1\x04");
    CInspectionTable row;
    ASSERT_TRUE(LoadInspection(L"SRV-10199", row));
    EXPECT_EQ(row.DwellingAddress, CString(L"1 Elm St"));
    EXPECT_EQ(row.ClientName, CString(L"Cy Beaumont"));
    EXPECT_EQ(row.GeneralComment, CString(std::wstring(2048, L'c')));
    EXPECT_EQ(row.DocType, CString(L"BW Buyers Inspection"));
    EXPECT_EQ(row.DocTypeID, 11);
    EXPECT_EQ(row.RealEstateCompany, CString(L"Realty"));
    EXPECT_EQ(row.DateText, CString(L"4/5/2024"));
}

// The quiet time that ends a short value follows the login's round trip,
// but never falls below its floor: the first value, whose second piece
// comes well within the floor, is taken whole however quick the round trip
// (on loopback far below a quarter of that piece's delay).
TEST_F(SyncSessionTest, TheQuietTimeNeverFallsBelowItsFloor)
{
    constexpr int kFloorMs = 200;
    constexpr int kNumberReply = 4;  // USER, PASS, RECV, INSP
    // Set on the class and before RunSession, because the session is created inside that call.
    CSyncSession::SetDefaultTimeouts({kFakeServerConnectMs, 2000, kFloorMs + 50, kFloorMs});
    SyncScript script;
    script.recvReply = "CONT 1\r";
    script.inspections = {InspectionAnswers("SRV-10199", "Client", 5, "1/2/2024", "Residential Narrative")};
    // The second piece comes after 100 ms, half the floor of 200 ms. A quiet time derived from the
    // loopback round trip alone would have run out by then, and the first piece would pass for the
    // whole number.
    script.splits[kNumberReply] = {3, 0, kFloorMs / 2};
    FakeSyncServer server(script);
    UseSettings(server.Port());
    bool succeeded = false;
    EXPECT_TRUE(RunSession(0, {}, &succeeded));
    server.Transcript();
    EXPECT_TRUE(succeeded);
    EXPECT_THAT(MessageTexts(), IsEmpty());
    CInspectionTable row;
    ASSERT_TRUE(LoadInspection(L"SRV-10199", row));
    // A later field is checked as well, because a leftover piece of the number would show up
    // there.
    EXPECT_EQ(row.DwellingAddress, CString(L"1 Elm St"));
}

TEST_F(SyncSessionTest, AConfirmationInTwoPiecesLogsIn)
{
    // "CNFM\r" has five bytes, so these are all the places where it can be cut in two. The
    // confirmation counts once its carriage return is there, not with the first piece that
    // arrives.
    for (const int splitAt : {1, 2, 3, 4}) {
        SyncScript script;
        SplitReplies(script, splitAt);
        FakeSyncServer server(script);
        UseSettings(server.Port());
        bool succeeded = false;
        EXPECT_TRUE(RunSession(9, {}, &succeeded));
        EXPECT_TRUE(succeeded) << splitAt;
        EXPECT_THAT(server.Transcript(), ElementsAre("USER inspector\r", "PASS s3cret\r", "QUIT\r")) << splitAt;
    }
    EXPECT_THAT(MessageTexts(), IsEmpty());
}

TEST_F(SyncSessionTest, ReceivedInspectionsAreStoredAllOrNone)
{
    // The trigger lets B-1 in and refuses B-2. In SQLite, RAISE(ABORT) undoes only the failing
    // statement, so B-1 disappears only if the session stores the whole batch in one transaction
    // and rolls it back.
    auto connection = GetConnection(INSPECTION_DATABASE);
    ASSERT_EQ(connection->Run(L"CREATE TRIGGER refuse BEFORE INSERT ON Inspection WHEN NEW.InspectionNum = 'B-2'"
                              L" BEGIN SELECT RAISE(ABORT, 'refused'); END"),
              S_OK);
    SyncScript script;
    script.recvReply = "CONT 2\r";
    script.inspections = {InspectionAnswers("B-1", "First", 1, "1/1/2024"),
                          InspectionAnswers("B-2", "Second", 1, "1/1/2024")};
    FakeSyncServer server(script);
    UseSettings(server.Port());
    bool succeeded = true;
    EXPECT_TRUE(RunSession(0, {}, &succeeded));
    EXPECT_FALSE(succeeded);
    server.Transcript();
    EXPECT_EQ(CountInspections(L"B-1"), 0);
    EXPECT_EQ(CountInspections(L"B-2"), 0);
    ASSERT_FALSE(ui.Messages().empty());
    const CString said = ui.Messages().back().text;
    // Only the start of the message is fixed; further text, such as the reason for the failure,
    // may follow it.
    EXPECT_EQ(said.Find(L"ERROR:\r\rThe received inspections could not be stored. Nothing was changed."), 0)
        << said.ToUtf8();
}

// A timeout in the receive does not end the session: SEND and QUIT still go out, although neither
// is answered. The silence is reported once, as the reason why the receive failed, and the
// unanswered SEND adds no second message.
TEST_F(SyncSessionTest, ASilentServerTimesOutAndTheClientStillSaysQuit)
{
    SyncScript script;
    script.recvReply = "CONT 1\r";
    script.inspections = {InspectionAnswers("T-1", "Late", 1, "1/1/2024")};
    script.silentAfter = 4;  // the INSP request goes unanswered
    FakeSyncServer server(script);
    UseSettings(server.Port());
    bool succeeded = true;
    EXPECT_TRUE(RunSession(0, {1}, &succeeded));
    EXPECT_FALSE(succeeded);
    EXPECT_THAT(server.Transcript(),
                ElementsAre("USER inspector\r", "PASS s3cret\r", "RECV today\r", "INSP\r", "SEND 1\r", "QUIT\r"));
    EXPECT_EQ(CountInspections(L"T-1"), 0);
    EXPECT_THAT(MessageTexts(), ElementsAre(kLost + kNothingStored));
}

// A refused connection gets the same text as one that timed out. RunSession still returns true, as
// the attempt was started; only the flag reports the failure.
TEST_F(SyncSessionTest, ARefusedConnectionSaysItTimedOut)
{
    UseSettings(UnusedLoopbackPort());
    bool succeeded = true;
    EXPECT_TRUE(RunSession(0, {}, &succeeded));
    EXPECT_FALSE(succeeded);
    EXPECT_THAT(MessageTexts(), ElementsAre(CString(L"ERROR:\r\rConnection timed out.")));
}

TEST_F(SyncSessionTest, AnAddressThatCannotBeResolvedStartsNoConnection)
{
    UseSettings(80, L"inspector", L"s3cret", L"");
    bool succeeded = true;
    // Returns false here, unlike for a refused connection or login, because the session ends
    // before any connection is tried.
    EXPECT_FALSE(RunSession(0, {}, &succeeded));
    EXPECT_FALSE(succeeded);
    EXPECT_THAT(MessageTexts(), ElementsAre(CString(L"ERROR:\r\rThe server address could not be found.")));
}

TEST_F(SyncSessionTest, APasswordThatDoesNotOpenIsNeverSent)
{
    FakeSyncServer server({});
    UseSettings(server.Port());
    const CString sealed = StoredPassword();
    // Keeps the five-character prefix and the next ten characters of the real stored value and
    // replaces the rest, so the text still looks like a sealed password but no longer opens.
    SetStoredPassword(L"SBX1:" + sealed.Mid(5).Left(10) + L"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA");
    EXPECT_TRUE(RunSession(0));
    // PASS goes out with nothing after the space: neither the password nor its stored form reaches
    // the server. The session does not stop at this point; it leaves the decision to the server,
    // which accepts any login here, so RECV follows.
    EXPECT_THAT(server.Transcript(), ElementsAre("USER inspector\r", "PASS \r", "RECV today\r", "QUIT\r"));
}

}  // namespace
