/*
 * Drives the registry functions against a temporary device folder and looks at both what they
 * return and what ends up in registry.dat. Most tests write a sample of three values, change or
 * cut the file behind the registry's back, then read again and count the reports caught by a hook.
 * Together they pin the recovery rules: a damaged file is copied aside under a fresh name,
 * reported once, and its readable records stay in use. Because the first access to a missing file
 * also makes a report, tests that count reports either allow for it or clear the list first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/registry/Registry.h"
#include "tests/support/TempDevice.h"

namespace {

// This path has no leading backslash while the owner key has one, so the shared sample covers both
// spellings.
const CString kAppKey = L".Default\\Software\\Farrowgate\\Moravel";
const CString kOwnerKey = L"\\ControlPanel\\Owner";

// Collects the registry's reports for the test's lifetime.
class RegistryTest : public TempDeviceTest {
protected:
    void SetUp() override
    {
        // The hook captures this, so it must not outlive the fixture; TearDown puts the previous
        // one back.
        m_previous = SetRegistryReportHook([this](const CString& text) { reports.push_back(text.ToUtf8()); });
    }
    void TearDown() override { SetRegistryReportHook(m_previous); }

    // The raw file, for comparing bytes or building damaged variants, without going through the
    // registry functions.
    std::string RegistryBytes() const { return device.ReadFile("registry.dat"); }
    // One value in each of three roots and in three kinds: text stored under REG_NONE, five bytes
    // of binary, and a number with its top bit set. An ASSERT here only leaves this helper, not
    // the test that called it.
    void WriteSample()
    {
        ASSERT_TRUE(RegistryWrite(RegRoot::Users, kAppKey, L"TemplatePath",
                                  RegistryValue::Text(L"\\My Documents\\Template_Data.cdb", REG_NONE)));
        ASSERT_TRUE(RegistryWrite(RegRoot::CurrentUser, kOwnerKey, L"Owner", RegistryValue::Binary({1, 0, 2, 0, 0})));
        ASSERT_TRUE(RegistryWrite(RegRoot::LocalMachine, L"Counters", L"Runs", RegistryValue::Dword(0xDEADBEEF)));
    }
    void ExpectSample()
    {
        RegistryValue value;
        ASSERT_TRUE(RegistryRead(RegRoot::Users, kAppKey, L"TemplatePath", value));
        // The type comes back as written, and AsText decodes the bytes although they aren't tagged
        // REG_SZ.
        EXPECT_EQ(value.type, REG_NONE);
        EXPECT_EQ(value.AsText(), L"\\My Documents\\Template_Data.cdb");
        ASSERT_TRUE(RegistryRead(RegRoot::CurrentUser, kOwnerKey, L"Owner", value));
        EXPECT_EQ(value, RegistryValue::Binary({1, 0, 2, 0, 0}));
        ASSERT_TRUE(RegistryRead(RegRoot::LocalMachine, L"Counters", L"Runs", value));
        EXPECT_EQ(value.type, REG_DWORD);
        EXPECT_EQ(value.AsDword(), 0xDEADBEEFu);
    }
    // True as soon as one sample value or the application key is found; the || stops there.
    // Several tests ignore the result and call it only to make the registry look at its file,
    // which is when damage is noticed and reported.
    bool AnythingReadable()
    {
        RegistryValue value;
        return RegistryRead(RegRoot::Users, kAppKey, L"TemplatePath", value) ||
               RegistryRead(RegRoot::CurrentUser, kOwnerKey, L"Owner", value) ||
               RegistryRead(RegRoot::LocalMachine, L"Counters", L"Runs", value) ||
               RegistryKeyExists(RegRoot::Users, kAppKey);
    }

    // Messages in the order they came, as UTF-8. Tests clear it to start counting afresh.
    std::vector<std::string> reports;

private:
    RegistryReportHook m_previous;
};

// U+1F600 lies beyond 16 bits and must be stored as a surrogate pair: D83D and DE00, which are the
// bytes 3D D8 00 DE. AsText has to join them into one character again.
TEST(RegistryValueTest, TextIsUtf16LittleEndianWithoutTerminator)
{
    const RegistryValue value = RegistryValue::Text(CString(L"A\u00e9") + wchar_t(0x1F600));
    EXPECT_EQ(value.type, REG_SZ);
    EXPECT_EQ(value.data, (std::vector<BYTE>{0x41, 0x00, 0xE9, 0x00, 0x3D, 0xD8, 0x00, 0xDE}));
    EXPECT_EQ(value.AsText(), CString(L"A\u00e9") + wchar_t(0x1F600));
    EXPECT_TRUE(RegistryValue::Text(L"").data.empty());
}

TEST(RegistryValueTest, TextStopsAtZeroAndDwordNeedsFourBytes)
{
    // 20 bytes of text followed by a zero and more: 10 characters.
    RegistryValue value = RegistryValue::Text(L"0123456789");
    // One zero character and then an "x"; the text has to end at the zero although more data
    // follows.
    value.data.insert(value.data.end(), {0, 0, 'x', 0});
    EXPECT_EQ(value.AsText(), L"0123456789");
    EXPECT_EQ(RegistryValue::Binary({'a', 0, 'b'}).AsText(), L"a");  // a lone last byte is no character
    EXPECT_EQ(RegistryValue::Dword(7).data, (std::vector<BYTE>{7, 0, 0, 0}));
    // Fewer than four bytes read as zero, and with five the extra one is ignored. The first byte
    // is the lowest, so 1, 2, 3, 4 give 0x04030201.
    EXPECT_EQ(RegistryValue::Binary({1, 2, 3}).AsDword(), 0u);
    EXPECT_EQ(RegistryValue::Binary({1, 2, 3, 4, 5}).AsDword(), 0x04030201u);
}

TEST_F(RegistryTest, ValuesPersistInTheDeviceFolderFile)
{
    WriteSample();
    ExpectSample();
    const std::string file = RegistryBytes();
    // Guards the second half, which copies these bytes into the other folder.
    ASSERT_FALSE(file.empty());

    // The same file in another device folder reads the same.
    const ScopedTempDevice other;
    other.WriteFile("registry.dat", file);
    ExpectSample();
}

// The second write spells key and value differently but must reach the same entry, so the read, in
// yet another spelling, finds 2 and not 1.
TEST_F(RegistryTest, NamesIgnoreLetterCaseAndOuterBackslashes)
{
    ASSERT_TRUE(RegistryWrite(RegRoot::CurrentUser, L"\\ControlPanel\\Owner\\", L"Owner", RegistryValue::Dword(1)));
    ASSERT_TRUE(RegistryWrite(RegRoot::CurrentUser, L"controlpanel\\OWNER", L"OWNER", RegistryValue::Dword(2)));
    RegistryValue value;
    ASSERT_TRUE(RegistryRead(RegRoot::CurrentUser, L"CONTROLPANEL\\owner", L"owner", value));
    EXPECT_EQ(value.AsDword(), 2u);
    EXPECT_TRUE(RegistryKeyExists(RegRoot::CurrentUser, L"ControlPanel"));    // parents are made too
    EXPECT_FALSE(RegistryKeyExists(RegRoot::Users, L"ControlPanel\\Owner"));  // roots are apart
    EXPECT_FALSE(RegistryRead(RegRoot::LocalMachine, kOwnerKey, L"Owner", value));
    EXPECT_FALSE(RegistryRead(RegRoot::CurrentUser, kOwnerKey, L"Missing", value));
}

// Creating a key that exists succeeds, but deleting a value that is already gone returns false.
// Removing the last value leaves the key in place.
TEST_F(RegistryTest, KeysAndValuesCanBeMadeAndRemoved)
{
    EXPECT_FALSE(RegistryKeyExists(RegRoot::CurrentUser, kOwnerKey));
    ASSERT_TRUE(RegistryCreateKey(RegRoot::CurrentUser, kOwnerKey));
    EXPECT_TRUE(RegistryKeyExists(RegRoot::CurrentUser, kOwnerKey));
    EXPECT_TRUE(RegistryCreateKey(RegRoot::CurrentUser, kOwnerKey));

    ASSERT_TRUE(RegistryWrite(RegRoot::CurrentUser, kOwnerKey, L"Owner", RegistryValue::Dword(1)));
    EXPECT_TRUE(RegistryDeleteValue(RegRoot::CurrentUser, kOwnerKey, L"owner"));
    EXPECT_FALSE(RegistryDeleteValue(RegRoot::CurrentUser, kOwnerKey, L"owner"));
    RegistryValue value;
    EXPECT_FALSE(RegistryRead(RegRoot::CurrentUser, kOwnerKey, L"Owner", value));
    EXPECT_TRUE(RegistryKeyExists(RegRoot::CurrentUser, kOwnerKey));
}

TEST_F(RegistryTest, AwkwardNamesAndDataSurvive)
{
    // Tab and line break separate fields and records in the file, so they can't be stored as they
    // are. "%41" must come back as itself and not as "A", which it would become if its percent
    // sign were taken for an escape. The empty name is a legal value name, and the backslash
    // splits a key path but is an ordinary character in a value name.
    const CString names[] = {L"tab\there", L"line\r\nbreak", L"100%", L"%41", L"\u00fcml\u00e4ut", L"", L"a\\b"};
    std::vector<BYTE> allBytes;
    // The counter is an int because a BYTE would wrap from 255 to 0 and never end the loop.
    for (int b = 0; b < 256; ++b)
        allBytes.push_back(static_cast<BYTE>(b));
    for (const CString& name : names)
        ASSERT_TRUE(RegistryWrite(RegRoot::Users, L"Key\t%" + name, name, RegistryValue::Binary(allBytes)));
    for (const CString& name : names) {
        RegistryValue value;
        ASSERT_TRUE(RegistryRead(RegRoot::Users, L"Key\t%" + name, name, value)) << name.ToUtf8();
        EXPECT_EQ(value.data, allBytes);
    }
    EXPECT_EQ(reports.size(), 1u) << "only the missing file at the start";
}

// Nothing is found, so each call goes through all four lookups; eight lookups in all may produce
// just one report.
TEST_F(RegistryTest, AMissingFileReadsAsEmptyAndIsReportedOnce)
{
    EXPECT_FALSE(AnythingReadable());
    EXPECT_FALSE(AnythingReadable());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("does not exist"), std::string::npos) << reports[0];
}

// A leftover temporary file must neither be read nor disturb registry.dat, which still holds the
// last complete state.
TEST_F(RegistryTest, AnInterruptedWriteLeavesTheLastCompleteRegistry)
{
    WriteSample();
    const std::string complete = RegistryBytes();
    // A write that stopped half-way leaves only its temporary file behind.
    device.WriteFile(".registry.dat.tmp-1-2-3", complete.substr(0, complete.size() / 2));
    ExpectSample();
    EXPECT_EQ(RegistryBytes(), complete);
}

TEST_F(RegistryTest, EveryCutOfTheFileIsKeptAsideAndItsWholeRecordsSurvive)
{
    WriteSample();
    const std::string complete = RegistryBytes();
    // Start of the closing line. Cuts from here on lose only part of that line, so the records
    // before it are complete.
    const size_t endLine = complete.rfind("E\t");
    // Drops the report about the missing file that WriteSample caused, so that the count below is
    // exactly one per cut.
    reports.clear();
    // Stops short of the full length, since the whole file isn't damaged. The last cut lacks only
    // the final line break and must still count as damage.
    for (size_t length = 0; length < complete.size(); ++length) {
        const std::string cut = complete.substr(0, length);
        device.WriteFile("registry.dat", cut);
        AnythingReadable();
        // The second look at the same cut must stay silent; otherwise the count below would be too
        // high.
        AnythingReadable();
        ASSERT_EQ(reports.size(), length + 1) << "cut at " << length;
        // Each cut has a kept copy of its own, holding the bytes as they were.
        const std::string kept =
            length == 0 ? "registry.damaged.dat" : "registry.damaged-" + std::to_string(length + 1) + ".dat";
        EXPECT_NE(reports.back().find(kept), std::string::npos) << reports.back();
        EXPECT_EQ(device.ReadFile(kept), cut);
        if (length >= endLine)
            ExpectSample();  // every record line is whole
    }
    // The first copy, of the empty cut, is still empty after all the later ones, so no copy took
    // over its name.
    EXPECT_EQ(device.ReadFile("registry.damaged.dat"), "");
}

TEST_F(RegistryTest, ADamagedFileIsKeptAsideAndWhatStillReadsIsKept)
{
    WriteSample();
    const std::string complete = RegistryBytes();
    // One bad byte in the template path's data: that record is lost, the
    // owner record and the counter are not.
    std::string badPath = complete;
    // Hits the last character before that record's line break.
    badPath[complete.find('\n', complete.find("TemplatePath")) - 1] = 'z';
    std::string badChecksum = complete;
    // Changes the last character before the final line break, so the records stay intact and only
    // the closing line is wrong.
    badChecksum[complete.size() - 2] ^= 0x01;
    struct Case {
        std::string bytes;
        bool ownerKept;
    };
    // Where whole records survive, the owner value must still be read, even with an extra line
    // after the end or a changed line ending. The others hold no owner record, so nothing can come
    // back, but they are kept aside and reported all the same.
    const Case cases[] = {
        {"garbage", false},
        {std::string(64, '\0'), false},
        {badPath, true},
        {badChecksum, true},
        {complete + "K\tHKEY_USERS\textra\n", true},
        {complete.substr(0, complete.size() - 1) + "\r\n", true},
        {"moravel-registry\t1\nE\t0\t0000000000000000\n", false},
    };
    // Runs on over the cases because they share one folder: the first copy has no number, the
    // second is "registry.damaged-2.dat".
    int copies = 0;
    for (const Case& c : cases) {
        device.WriteFile("registry.dat", c.bytes);
        reports.clear();
        RegistryValue value;
        EXPECT_EQ(RegistryRead(RegRoot::CurrentUser, kOwnerKey, L"Owner", value), c.ownerKept);
        AnythingReadable();
        ASSERT_EQ(reports.size(), 1u) << "told once";
        const std::string kept =
            ++copies == 1 ? "registry.damaged.dat" : "registry.damaged-" + std::to_string(copies) + ".dat";
        EXPECT_NE(reports[0].find(kept), std::string::npos) << reports[0];
        EXPECT_EQ(device.ReadFile(kept), c.bytes);
        if (c.ownerKept) {
            // value still holds the result of the first read; AnythingReadable fills a variable of
            // its own.
            EXPECT_EQ(value, RegistryValue::Binary({1, 0, 2, 0, 0}));
        }
        // Only the case with the bad path loses a single record, so here the loss must stop at
        // that record.
        if (&c == &cases[2]) {
            EXPECT_FALSE(RegistryRead(RegRoot::Users, kAppKey, L"TemplatePath", value));
            ASSERT_TRUE(RegistryRead(RegRoot::LocalMachine, L"Counters", L"Runs", value));
            EXPECT_EQ(value.AsDword(), 0xDEADBEEFu);
        }

        // Writing after the damage must work, add no report and leave the kept copy alone.
        ASSERT_TRUE(RegistryWrite(RegRoot::LocalMachine, L"Counters", L"Runs", RegistryValue::Dword(3)));
        ASSERT_TRUE(RegistryRead(RegRoot::LocalMachine, L"Counters", L"Runs", value));
        EXPECT_EQ(value.AsDword(), 3u);
        EXPECT_EQ(reports.size(), 1u);
        EXPECT_EQ(device.ReadFile(kept), c.bytes) << "the kept copy is never written over";
    }
}

// The first read reports the folder; the failing write and key creation after it return false but
// add no second report.
TEST_F(RegistryTest, AFolderInPlaceOfTheFileIsReportedOnceAsSuch)
{
    device.MakeFolder("registry.dat");
    EXPECT_FALSE(AnythingReadable());
    EXPECT_FALSE(RegistryWrite(RegRoot::Users, kAppKey, L"InspectionPath", RegistryValue::Text(L"x")));
    EXPECT_FALSE(RegistryCreateKey(RegRoot::Users, kAppKey));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("is a folder, not a file"), std::string::npos) << reports[0];
}

TEST_F(RegistryTest, AKeyWithoutValuesPersists)
{
    ASSERT_TRUE(RegistryCreateKey(RegRoot::Users, L"Empty\\Key"));
    // Clears the report from the first access, so that anything left at the end comes from the
    // lookups.
    reports.clear();
    EXPECT_TRUE(RegistryKeyExists(RegRoot::Users, L"empty\\key"));
    EXPECT_TRUE(RegistryKeyExists(RegRoot::Users, L"Empty"));
    EXPECT_TRUE(reports.empty());
}

// The write is the first registry call in this test, so no earlier read can have made the report.
// What stands in the way must be left as it was.
TEST_F(RegistryTest, AFailedWriteIsReported)
{
    // A folder with contents stands where the file goes: the rename fails.
    device.WriteFile("registry.dat/inner", "x");
    reports.clear();
    EXPECT_FALSE(RegistryWrite(RegRoot::Users, kAppKey, L"InspectionPath", RegistryValue::Text(L"x")));
    ASSERT_FALSE(reports.empty());
    EXPECT_NE(reports.back().find("registry.dat"), std::string::npos) << reports.back();
    EXPECT_EQ(device.ReadFile("registry.dat/inner"), "x");
}

}  // namespace
