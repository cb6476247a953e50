/*
 * Gives the synchronisation tests a device with the starter databases, timeouts suited to the fake
 * server, and helpers that reach the stored settings and inspections directly. A test stores
 * settings with UseSettings, runs a session with RunSession or through a dialog, and then reads
 * back rows, messages or the server's transcript. The default timeouts are set on the session
 * class and outlast a test, so the constructor replaces them and the destructor puts them back.
 */
#include "tests/exchange/SyncFixture.h"

#include <algorithm>

#include "datastore/Connections.h"
#include "datastore/OptionsTable.h"
#include "platform/database/DbConnection.h"
#include "tests/support/DeviceDatabases.h"

SyncTest::SyncTest()
{
    InstallStarterDatabases(device);
    CSyncSession::SetDefaultTimeouts(
        {kFakeServerConnectMs, kFakeServerReplyMs, kFakeServerRetransmitMs, kFakeServerQuietMs});
}

SyncTest::~SyncTest()
{
    CSyncSession::SetDefaultTimeouts(m_defaultTimeouts);
    // Options and connections belong to this test's databases and must be let go before the next
    // test installs its own.
    DiscardOptions();
    CloseThreadConnections();
}

void SyncTest::SplitReplies(SyncScript& script, int splitAt)
{
    script.splitAt = splitAt;
    script.splitPauseMs = kSplitPauseMs;
}

void SyncTest::UseSettings(std::uint16_t port, const CString& userName, const CString& password, const CString& address)
{
    SyncSettings settings;
    settings.userName = userName;
    settings.password = password;
    settings.address = address;
    settings.port = port;
    ASSERT_TRUE(StoreSyncSettings(settings));
}

BOOL SyncTest::RunSession(int period, std::vector<std::int32_t> toSend, bool* succeeded,
                          std::vector<std::int32_t>* sent)
{
    CSyncSession session(period, std::move(toSend));
    const BOOL result = session.Run();
    // Both out pointers may be null when a test does not need them.
    if (succeeded)
        *succeeded = session.Succeeded();
    if (sent)
        *sent = session.SentInspections();
    return result;
}

CString SyncTest::StoredPassword()
{
    COptionsTable options;
    options.GetRow(0);
    return options.Pswrd;
}

void SyncTest::SetStoredPassword(const CString& value)
{
    auto connection = GetConnection(TEMPLATE_DATABASE);
    ASSERT_EQ(connection->Run(L"UPDATE Options SET Pswrd = ?", {value}), S_OK);
    // The update goes past the options table code, so the options are discarded to make the next
    // read take the new value.
    DiscardOptions();
}

int SyncTest::CountInspections(const CString& number)
{
    CInspectionTable rows;
    EXPECT_TRUE(rows.Execute(L"SELECT * FROM Inspection WHERE InspectionNum = ?", {number}));
    return rows.GetRecordCount();
}

bool SyncTest::LoadInspection(const CString& number, CInspectionTable& row)
{
    // False means a failed query as well as no match; on success row stands on the first match.
    if (!row.Execute(L"SELECT * FROM Inspection WHERE InspectionNum = ?", {number}) || row.GetRecordCount() == 0)
        return false;
    row.GetRow(0);
    return true;
}

CString SyncTest::StoredDate(const CString& number)
{
    CDbValue stored;
    EXPECT_EQ(GetConnection(INSPECTION_DATABASE)
                  ->QueryValue(L"SELECT InspectionDate FROM Inspection WHERE InspectionNum = ?", {number}, stored),
              S_OK)
        << number.ToUtf8();
    return stored.AsText();
}

std::vector<CString> SyncTest::MessageTexts() const
{
    std::vector<CString> texts;
    for (const RecordedMessage& message : ui.Messages())
        texts.push_back(message.text);
    return texts;
}

std::vector<std::string> SyncTest::SentNumbers(const std::vector<std::string>& transcript)
{
    // A sent inspection: eleven values, then "DONE", each ending with 0x04.
    constexpr size_t kSentValues = 12;
    auto isSend = [](const std::string& request) { return request.starts_with("SEND "); };
    std::vector<std::string> numbers;
    for (auto send = std::find_if(transcript.begin(), transcript.end(), isSend); send != transcript.end();
         send = std::find_if(send + 1, transcript.end(), isSend)) {
        // Steps through the values in twelves. A group with fewer left, or without DONE in twelfth
        // place, ends the run, so with 4 + 12 + 4 requests only the first inspection's number is
        // returned.
        for (auto at = send + 1; static_cast<size_t>(transcript.end() - at) >= kSentValues; at += kSentValues) {
            if (at[kSentValues - 1] != "DONE\x04")
                break;
            numbers.push_back(at->substr(0, at->size() - 1));
        }
    }
    return numbers;
}
