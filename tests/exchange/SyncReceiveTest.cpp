// What a receive keeps of the inspections the server sends: each as it
// came, whatever type it names; one that no column can hold left out and
// named; nothing at all when a value shows the replies out of step. The
// marked inspection is sent in every case.
#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/exchange/SyncFixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The date test adds rows with ids from 700 to 709, so this id stays free for the marked row.
constexpr int kMarkedId = 851;
// How a message with a problem of the receive says that the send went through.
const std::string kMarkedSent = "\r\rThe marked inspection was sent.";

// Each test builds the answers of the server, runs Sync, and then compares what the server read,
// the single message and the rows now stored. The server, its script and the session live only
// inside Sync, while the database and the recorded messages last for the whole test.
class SyncReceiveTest : public SyncTest {
protected:
    // The name and date are what ExpectMarkedUnchanged looks for later. The time of day matters: a
    // received date is stored at midnight, so an overwritten row would show it.
    SyncReceiveTest()
    {
        InspectionRow marked;
        marked.id = kMarkedId;
        marked.number = L"H-1";
        marked.clientName = L"Before";
        marked.date = L"2023-06-07 15:45:27";
        builder.AddInspection(marked);
    }

    // One session receiving the inspections with the marked one to send: the
    // numbers the server read back, and the message, if any.
    std::vector<std::string> Sync(std::vector<std::vector<std::string>> inspections, CString& said)
    {
        SyncScript script;
        // The count is taken before the list is moved into the script on the next line; afterwards
        // the size could no longer be relied on.
        script.recvReply = "CONT " + std::to_string(inspections.size()) + "\r";
        script.inspections = std::move(inspections);
        // The server has to exist before the settings are stored, since they carry the port it
        // got.
        FakeSyncServer server(script);
        UseSettings(server.Port());
        // Some tests call Sync several times, and the recorded messages pile up. Only one beyond
        // this count belongs to the present session.
        const size_t messages = ui.Messages().size();
        RunSession(2, {kMarkedId});
        const std::vector<std::string> sent = SentNumbers(server.Transcript());
        // No new message leaves the text empty, so a caller can tell a silent session from one
        // that complained.
        said = ui.Messages().size() > messages ? ui.Messages().back().text : CString();
        EXPECT_LE(ui.Messages().size(), messages + 1);
        return sent;
    }

    // The marked inspection is untouched by the receive.
    void ExpectMarkedUnchanged()
    {
        // A failed ASSERT here ends only this helper; the test that called it goes on with its own
        // checks.
        CInspectionTable row;
        ASSERT_TRUE(LoadInspection(L"H-1", row));
        EXPECT_EQ(row.ClientName, CString(L"Before"));
        EXPECT_EQ(StoredDate(L"H-1"), CString(L"2023-06-07 15:45:27"));
    }
};

// A type name and id as the server sends them, which need not belong together.
struct TypeCase {
    const char* name;
    std::int32_t id;
};

TEST_F(SyncReceiveTest, ATypeTheDeviceLacksOrANameAndIdOfTwoTypesIsStoredAsItCame)
{
    // The pairs mix names with ids of other types, empty names, and ids up to the lowest a signed
    // 32-bit integer holds. Neither half may be corrected from the other or refused.
    const TypeCase cases[] = {
        {"Office Commercial", 70000}, {"RatingType", 1},     {"Full Narrative", 1}, {"", -1}, {"", 0}, {"", 70000},
        {"Residential Narrative", 3}, {"Kitchen", INT32_MIN}};
    std::vector<std::vector<std::string>> inspections;
    for (size_t i = 0; i < std::size(cases); ++i)
        inspections.push_back(
            InspectionAnswers("T-" + std::to_string(i), "Client", cases[i].id, "1/2/2024", cases[i].name));
    CString said;
    // Only the marked inspection goes out; the ones just received are not sent back in the same
    // session.
    EXPECT_THAT(Sync(inspections, said), ElementsAre("H-1"));
    // An unknown type is no problem worth a message, so the session has to stay silent.
    EXPECT_EQ(said.ToUtf8(), "");
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        CInspectionTable row;
        ASSERT_TRUE(LoadInspection(CString::FromUtf8("T-" + std::to_string(i)), row));
        EXPECT_EQ(row.DocType, CString::FromUtf8(cases[i].name));
        EXPECT_EQ(row.DocTypeID, cases[i].id);
        EXPECT_EQ(StoredDate(row.InspectionNum), CString(L"2024-01-02 00:00:00"));
    }
}

// What follows the year is not read; a text without month, day and year,
// a year that is not four digits, or a date that gives no calendar day
// leaves its inspection out.
TEST_F(SyncReceiveTest, TheDateIsReadUpToItsFourDigitYearAndOneWithoutADayIsLeftOut)
{
    // The place in this list ties everything together: entry i becomes number "D-i" and is
    // inspection i + 1 in the message, so "1/2/24" at index 1 is D-1 and "inspection 2 of 10". The
    // last entry is a bare end byte, which arrives as an empty date.
    const std::pair<const char*, const char*> cases[] = {
        {"1/2/2024 10:30", "2024-01-02 00:00:00"},
        {"1/2/24", nullptr},
        {"1/2/2024\r\n", "2024-01-02 00:00:00"},
        {"1/2/67560", nullptr},
        {"2/9/2024\r", "2024-02-09 00:00:00"},
        {"12/31/1999", "1999-12-31 00:00:00"},
        {"20240101", nullptr},
        {"2/30/2024", nullptr},
        {"1/2", nullptr},
        {"\x04", nullptr},
    };
    // No client name is set, so the rows keep the builder's "Dana Client", which later tells a row
    // left alone from one that now says "Received".
    InspectionRow existing;
    std::vector<std::vector<std::string>> inspections;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const std::string number = "D-" + std::to_string(i);
        existing.id = 700 + static_cast<int>(i);
        existing.number = CString::FromUtf8(number).str();
        existing.date = L"2023-06-07 15:45:27";
        // Each number is on the device before the session, so the test sees both a stored
        // inspection replacing its old row and a left-out one leaving that row whole.
        builder.AddInspection(existing);
        inspections.push_back(InspectionAnswers(number, "Received", 1, cases[i].first));
    }
    CString said;
    EXPECT_THAT(Sync(inspections, said), ElementsAre("H-1"));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].first);
        const CString number = CString::FromUtf8("D-" + std::to_string(i));
        EXPECT_EQ(StoredDate(number).ToUtf8(), cases[i].second ? cases[i].second : "2023-06-07 15:45:27");
        CInspectionTable row;
        ASSERT_TRUE(LoadInspection(number, row));
        // The name is checked as well as the date, because a bad date must keep out the whole
        // inspection and not only its date.
        EXPECT_EQ(row.ClientName, CString(cases[i].second ? L"Received" : L"Dana Client"));
    }
    // Entries 0, 2, 4 and 5 are stored, hence 4 of 10. A date with its slashes but a wrong year
    // gets the message about four digits; the rest, "2/30/2024" among them, get the general one.
    EXPECT_EQ(said.ToUtf8(), "ERROR:\r\r4 of the 10 inspections received were stored. Left out:"
                             "\rinspection 2 of 10 (\"D-1\"): its date \"1/2/24\" has no year of four digits."
                             "\rinspection 4 of 10 (\"D-3\"): its date \"1/2/67560\" has no year of four digits."
                             "\rinspection 7 of 10 (\"D-6\"): its date \"20240101\" is not a month/day/year."
                             "\rinspection 8 of 10 (\"D-7\"): its date \"2/30/2024\" is not a month/day/year."
                             "\rinspection 9 of 10 (\"D-8\"): its date \"1/2\" is not a month/day/year."
                             "\rinspection 10 of 10 (\"D-9\"): its date \"\" is not a month/day/year." +
                                 kMarkedSent);
}

TEST_F(SyncReceiveTest, AnInspectionNoColumnCanHoldIsLeftOutAndTheOthersStored)
{
    // Good inspections stand before, between and after the bad ones, so a receive that stopped at
    // the first problem would lose G-2 and G-3. The empty number of the fifth is only a
    // placeholder, replaced below.
    std::vector<std::vector<std::string>> inspections = {
        InspectionAnswers("G-1", "First", 5, "1/1/2024"),    InspectionAnswers("\x04", "No number", 5, "1/1/2024"),
        InspectionAnswers("G-2", "Second", 5, "1/1/2024"),   InspectionAnswers("L-4", "Long agent", 5, "1/1/2024"),
        InspectionAnswers("", "Long number", 5, "1/1/2024"), InspectionAnswers("G-3", "Third", 5, "1/1/2024")};
    // Answer 3 is the ClientsAgent, here one character past the 255 it may hold.
    inspections[3][3] = std::string(256, 'g');
    // Answer 0 is the number itself. It is too long both to store and to quote in full, so the
    // message shows its beginning followed by dots.
    inspections[4][0] = std::string(300, '7');
    CString said;
    EXPECT_THAT(Sync(inspections, said), ElementsAre("H-1"));
    for (const wchar_t* number : {L"G-1", L"G-2", L"G-3"})
        EXPECT_EQ(CountInspections(number), 1) << CString(number).ToUtf8();
    EXPECT_EQ(CountInspections(L"L-4"), 0);
    // Nothing may be stored under an empty number, neither the inspection that came without one
    // nor one whose number was dropped for its length.
    EXPECT_EQ(CountInspections(L""), 0);
    // An inspection without a number is named by its position alone; the others add the number in
    // quotes.
    EXPECT_EQ(said.ToUtf8(),
              "ERROR:\r\r3 of the 6 inspections received were stored. Left out:"
              "\rinspection 2 of 6: it has no number."
              "\rinspection 4 of 6 (\"L-4\"): its ClientsAgent is longer than the 255 characters it may hold."
              "\rinspection 5 of 6 (\"7777777777777777777777777777777777777777...\"): its InspectionNum is longer"
              " than the 255 characters it may hold." +
                  kMarkedSent);
}

TEST_F(SyncReceiveTest, AMessageNamesTenLeftOutInspectionsAndCountsTheRest)
{
    // Twelve is two more than the message names, so ten lines and "and 2 more." are expected.
    std::vector<std::vector<std::string>> inspections(12, InspectionAnswers("\x04", "No number", 5, "1/1/2024"));
    CString said;
    EXPECT_THAT(Sync(inspections, said), ElementsAre("H-1"));
    std::string expected = "ERROR:\r\r0 of the 12 inspections received were stored. Left out:";
    for (int i = 1; i <= 10; ++i)
        expected += "\rinspection " + std::to_string(i) + " of 12: it has no number.";
    EXPECT_EQ(said.ToUtf8(), expected + "\rand 2 more." + kMarkedSent);
}

// Ten left out or fewer are all named, with no count after them; past ten
// the rest are counted.
TEST_F(SyncReceiveTest, TenLeftOutOrFewerAreAllNamedAndAnEleventhIsCounted)
{
    // The counts lie at the edge of the limit: ten gives ten lines and nothing after them, eleven
    // gives the same ten lines and "and 1 more."
    for (const int count : {1, 10, 11}) {
        SCOPED_TRACE(count);
        const std::vector<std::vector<std::string>> inspections(size_t(count),
                                                                InspectionAnswers("\x04", "No number", 5, "1/1/2024"));
        CString said;
        EXPECT_THAT(Sync(inspections, said), ElementsAre("H-1"));
        const std::string of = " of " + std::to_string(count);
        std::string expected =
            "ERROR:\r\r0 of the " + std::to_string(count) + " inspections received were stored. Left out:";
        // The expected lines stop at ten as the message does, even when eleven were left out.
        for (int i = 1; i <= std::min(count, 10); ++i)
            expected += "\rinspection " + std::to_string(i) + of + ": it has no number.";
        EXPECT_EQ(said.ToUtf8(), expected + (count > 10 ? "\rand 1 more." : "") + kMarkedSent);
    }
}

// One damaged answer and the part of the message that describes it.
struct OutOfStepCase {
    const char* name;
    size_t answer;  // of the second inspection: 0 the number, 1 to 12 its fields
    // A std::string and not a plain pointer, so that a value can hold a zero byte in its middle.
    std::string value;
    const char* what;  // the message between its lead and "Nothing received was stored."
};

// A control byte, or a reply of the protocol where a value belongs, says
// the replies are out of step: nothing of the receive is stored, and the
// marked inspection still goes out.
TEST_F(SyncReceiveTest, WhatShowsTheRepliesOutOfStepStoresNothingAndStillSends)
{
    // Control characters appear as question marks in the message, so "H-\x1b" is shown as "H-?". A
    // carriage return alone does not make a value a control-character case: "CNFM\r" is reported
    // as a reply of the protocol instead. The first value is split so that the a of "ando" is not
    // read as part of the hex escape.
    const OutOfStepCase cases[] = {
        {"the value end inside a value", 2,
         "Fern\x04"
         "ando",
         "(\"H-2\"), its ClientName holds a control character"},
        {"a zero byte inside a value", 7, std::string("Spring\0field", 12),
         "(\"H-2\"), its DwellingCSZ holds a control character"},
        {"a control byte in the number", 0, "H-\x1b", "(\"H-?\"), its InspectionNum holds a control character"},
        {"a control byte in the date", 12, "1/2/2024\x01", "(\"H-2\"), its InspectionDate holds a control character"},
        {"a confirmation as the number", 0, "CNFM\r", "(\"CNFM?\"), its InspectionNum is the reply \"CNFM?\""},
        {"a count as the number", 0, "CONT 3\r", "(\"CONT 3?\"), its InspectionNum is the reply \"CONT 3?\""},
        {"a sent value's answer as a value", 3, "OK\r", "(\"H-2\"), its ClientsAgent is the reply \"OK?\""},
        {"a confirmation as the date", 12, "CNFM\r", "(\"H-2\"), its InspectionDate is the reply \"CNFM?\""},
    };
    for (const OutOfStepCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The first inspection is whole and bears the number of the marked row. Had it been stored
        // before the second one failed, that row would now say "Whole", so the check below proves
        // that earlier inspections are dropped too.
        std::vector<std::vector<std::string>> inspections = {InspectionAnswers("H-1", "Whole", 5, "1/1/2024"),
                                                             InspectionAnswers("H-2", "Broken", 5, "1/2/2024")};
        inspections[1][c.answer] = c.value;
        CString said;
        // The send does not depend on the receive: H-1 goes out although everything received was
        // thrown away.
        EXPECT_THAT(Sync(inspections, said), ElementsAre("H-1"));
        ExpectMarkedUnchanged();
        EXPECT_EQ(CountInspections(L"H-2"), 0);
        EXPECT_EQ(said.ToUtf8(), std::string("ERROR:\r\rThe server's replies fell out of step with the requests: in "
                                             "inspection 2 of 2 ") +
                                     c.what + ".\r\rNothing received was stored." + kMarkedSent);
    }
}

TEST_F(SyncReceiveTest, ValuesWithinWhatTheColumnsHoldAreStoredAsTheyCame)
{
    std::vector<std::vector<std::string>> inspections = {InspectionAnswers("W-1", "Cl\xe9ment", 0, "2/28/2025"),
                                                         InspectionAnswers("W-2", "Dana", 3, "3/1/2025")};
    // Line breaks and tabs are legitimate in a value, unlike the control bytes that show replies
    // out of step, and have to survive unchanged.
    inspections[0][1] = "12 Elm Street\r\nUnit\t4";
    // Exactly the longest agent the column may hold; 256 is refused in the test of left-out
    // inspections.
    inspections[0][3] = std::string(255, 'g');
    // The comment is not bound by the 255 characters that limit the agent and the number.
    inspections[0][5] = std::string(2000, 'c');
    CString said;
    EXPECT_THAT(Sync(inspections, said), ElementsAre("H-1"));
    EXPECT_THAT(MessageTexts(), IsEmpty());
    CInspectionTable row;
    ASSERT_TRUE(LoadInspection(L"W-1", row));
    EXPECT_EQ(row.DwellingAddress, CString(L"12 Elm Street\r\nUnit\t4"));
    // The single byte e9 has become the character U+00E9 on its way from the wire into the table.
    EXPECT_EQ(row.ClientName, CString(L"Cl\u00e9ment"));
    EXPECT_EQ(row.ClientsAgent.GetLength(), 255);
    EXPECT_EQ(row.GeneralComment.GetLength(), 2000);
    EXPECT_TRUE(row.DocType.IsEmpty());
    EXPECT_EQ(row.DocTypeID, 0);
    // The same row object is loaded again, so the type id checked next belongs to W-2.
    ASSERT_TRUE(LoadInspection(L"W-2", row));
    EXPECT_EQ(row.DocTypeID, 3);
}

}  // namespace
