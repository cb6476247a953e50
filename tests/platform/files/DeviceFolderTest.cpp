/*
 * Checks the translation between handheld paths and host paths, and the choice of the folder that
 * serves as the device root. Mapping to the host unifies separators, drops a drive prefix, finds
 * existing parts in any letter case and refuses to climb out; mapping back gives an empty string
 * for whatever lies outside the root. The root is chosen from the command line, then the
 * environment, then the home folder. Both the root and the environment are shared by the whole
 * process, so tests that change them restore them afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/files/DeviceFolder.h"
#include "tests/support/TempDevice.h"

namespace fs = std::filesystem;

namespace {

class DeviceFolderTest : public TempDeviceTest {
protected:
    void SetUp() override
    {
        device.WriteFile("My Documents/Template_Data.cdb", "t");
        device.WriteFile("Program Files/Velmora/spell.dct", "d");
        device.WriteFile("images/logos/logo1.jpg", "j");
    }
};

// An empty `hostRelative` stands for the root itself.
struct MappingCase {
    std::wstring devicePath;
    const char* hostRelative;
};

TEST_F(DeviceFolderTest, HandheldPathsMapUnderTheRoot)
{
    const MappingCase cases[] = {
        {L"\\My Documents\\Template_Data.cdb", "My Documents/Template_Data.cdb"},
        {L"/My Documents/Template_Data.cdb", "My Documents/Template_Data.cdb"},
        {L"\\my documents\\TEMPLATE_DATA.CDB", "My Documents/Template_Data.cdb"},
        {L"\\PROGRAM FILES/velmora\\Spell.Dct", "Program Files/Velmora/spell.dct"},
        {L"C:\\images\\logos\\logo1.jpg", "images/logos/logo1.jpg"},
        {L"c:/Images/LOGOS/Logo1.JPG", "images/logos/logo1.jpg"},
        {L"C:images\\logos\\logo1.jpg", "images/logos/logo1.jpg"},
        {L"My Documents\\Template_Data.cdb", "My Documents/Template_Data.cdb"},
        // Parts that do not exist keep their spelling; those before them are found.
        {L"\\my documents\\New File.CDB", "My Documents/New File.CDB"},
        {L"\\Missing\\Sub\\x.cdb", "Missing/Sub/x.cdb"},
        {L"\\My Documents\\Template_Data.cdb\\inner", "My Documents/Template_Data.cdb/inner"},
        // Repeated separators and "." parts fall away.
        {L"\\\\My Documents\\\\.\\Template_Data.cdb\\", "My Documents/Template_Data.cdb"},
        {L"\\", ""},
        {L"C:\\", ""},
        // An absolute host path is a handheld path too: it stays inside the root.
        {L"/etc/passwd", "etc/passwd"},
        {L"\\\\server\\share\\f.txt", "server/share/f.txt"},
        {L"\\My Documents\\...", "My Documents/..."},
        {L"\\r\u00e9sum\u00e9.txt", "r\xc3\xa9sum\xc3\xa9.txt"},
    };
    for (const auto& c : cases) {
        fs::path host;
        CString error;
        ASSERT_TRUE(MapDevicePath(CString(c.devicePath), host, &error)) << error.ToUtf8();
        // Appending an empty path would add a trailing separator, and std::filesystem compares
        // "/dev/" and "/dev" as different, so the root is compared directly.
        EXPECT_EQ(host, *c.hostRelative ? device.Root() / c.hostRelative : device.Root())
            << CString(c.devicePath).ToUtf8();
        EXPECT_TRUE(error.IsEmpty());
    }
}

TEST_F(DeviceFolderTest, CaseInsensitiveLookupPrefersTheExactSpelling)
{
    // Two names that differ only in case need a host file system that tells them apart.
    device.WriteFile("Docs/a.txt", "lower");
    device.WriteFile("Docs/A.txt", "upper");
    fs::path host;
    ASSERT_TRUE(MapDevicePath(L"\\docs\\a.txt", host));
    EXPECT_EQ(host, device.HostPath("Docs/a.txt"));
    ASSERT_TRUE(MapDevicePath(L"\\docs\\A.txt", host));
    EXPECT_EQ(host, device.HostPath("Docs/A.txt"));
    // a.TXT is neither file's exact spelling, so the tie goes to name order, where capital A (65)
    // precedes small a (97).
    ASSERT_TRUE(MapDevicePath(L"\\docs\\a.TXT", host));
    EXPECT_EQ(host, device.HostPath("Docs/A.txt"));  // first in name order
}

// `message` is a fragment that the error text must contain, not the whole text.
struct RefusedCase {
    std::wstring devicePath;
    const char* message;
};

TEST_F(DeviceFolderTest, EscapesNulAndEmptyPathsAreRefused)
{
    // A ".." part is refused wherever it stands, even in \My Documents\..\Template_Data.cdb, which
    // would end inside the root. The explicit lengths 24 and 1 carry the NUL into the string;
    // without them the text would stop before it, and the first such path would become a
    // harmless-looking \My Documents\x.
    const RefusedCase cases[] = {
        {L"\\..\\outside.txt", "leads out of the device folder"},
        {L"..", "leads out of the device folder"},
        {L"../../etc/passwd", "leads out of the device folder"},
        {L"\\My Documents\\..\\..\\etc\\passwd", "leads out of the device folder"},
        {L"\\My Documents\\..\\Template_Data.cdb", "leads out of the device folder"},
        {L"C:..\\x", "leads out of the device folder"},
        {L"/tmp/../../etc", "leads out of the device folder"},
        {std::wstring(L"\\My Documents\\x\0/../../y", 24), "NUL character"},
        {std::wstring(L"\0", 1), "NUL character"},
        {L"", "No path"},
    };
    for (const auto& c : cases) {
        // A refused path must leave the caller's output as it was, so it starts with a value that
        // no mapping would give.
        const fs::path untouched = "/untouched";
        fs::path host = untouched;
        CString error;
        EXPECT_FALSE(MapDevicePath(CString(c.devicePath), host, &error)) << CString(c.devicePath).ToUtf8();
        EXPECT_EQ(host, untouched);
        EXPECT_NE(error.ToUtf8().find(c.message), std::string::npos) << error.ToUtf8();
        EXPECT_FALSE(DeviceFileExists(CString(c.devicePath)));
    }
}

TEST_F(DeviceFolderTest, ExistenceTestFindsFilesAndFoldersInAnyCase)
{
    EXPECT_TRUE(DeviceFileExists(L"\\My Documents\\Template_Data.cdb"));
    EXPECT_TRUE(DeviceFileExists(L"\\MY DOCUMENTS\\template_data.cdb"));
    EXPECT_TRUE(DeviceFileExists(L"\\My Documents"));
    EXPECT_TRUE(DeviceFileExists(L"C:\\images\\logos\\logo1.jpg"));
    EXPECT_FALSE(DeviceFileExists(L"\\My Documents\\Inspection_Data.cdb"));
    // This path names the root folder itself by way of its parent. The folder exists on the host,
    // so only the refusal of ".." makes the answer false.
    EXPECT_FALSE(DeviceFileExists(L"\\..\\" + CString::FromUtf8(device.Root().filename().string())));
}

TEST_F(DeviceFolderTest, HostPathsInsideTheRootGetTheirHandheldForm)
{
    EXPECT_EQ(HostToDevicePath(device.HostPath("My Documents/roof.jpg")), L"\\My Documents\\roof.jpg");
    // In this direction ".." is worked out first, and only the result has to lie inside the root.
    // The photo named here was never written, so the conversion does not depend on the file
    // existing.
    EXPECT_EQ(HostToDevicePath(device.HostPath("My Documents/../images/a.jpg")), L"\\images\\a.jpg");
    EXPECT_EQ(HostToDevicePath(device.Root()), L"\\");
    EXPECT_EQ(HostToDevicePath(device.Root() / "."), L"\\");
    EXPECT_EQ(HostToDevicePath(device.Root() / ".." / "elsewhere.jpg"), L"");
    // The sibling's path begins with the same characters as the root's, so a plain text prefix
    // test would wrongly accept it.
    EXPECT_EQ(HostToDevicePath(device.Root().string() + "-sibling/a.jpg"), L"");
    EXPECT_EQ(HostToDevicePath("/etc/passwd"), L"");
}

// Sets or clears environment variables for a scope.
class ScopedEnv {
public:
    // A null value clears the variable, while an empty string sets it to empty; the root tests
    // need both.
    ScopedEnv(const char* name, const char* value) : m_name(name)
    {
        // The old value is copied before the change because the pointer from getenv may no longer
        // hold after setenv or unsetenv.
        if (const char* old = std::getenv(name))
            m_old = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    // An absent old value means the variable was not set, so it is removed again and not left
    // behind as an empty one.
    ~ScopedEnv()
    {
        if (m_old)
            ::setenv(m_name, m_old->c_str(), 1);
        else
            ::unsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name must outlive this object; the callers pass string
    // literals.
    const char* m_name;
    std::optional<std::string> m_old;
};

// In the two environment fields, null means not set and "" means set but empty.
struct RootCase {
    std::vector<std::string> args;
    const char* moravelDevice;
    const char* xdgDataHome;
    const char* expected;
};

TEST(DeviceRootTest, CommandLineThenEnvironmentThenHome)
{
    // Each source that gives nothing usable passes the choice on: --device without a value, an
    // empty MORAVEL_DEVICE, and a relative XDG_DATA_HOME, which falls through to .local/share
    // under HOME. The slash at the end of /srv/dev2/ is dropped.
    const RootCase cases[] = {
        {{"moravel", "--device", "/srv/dev"}, "/env/dev", "/xdg", "/srv/dev"},
        {{"moravel", "--device=/srv/dev2/"}, "/env/dev", "/xdg", "/srv/dev2"},
        {{"moravel", "--other", "x"}, "/env/dev", "/xdg", "/env/dev"},
        {{"moravel", "--device"}, "/env/dev", "/xdg", "/env/dev"},
        {{"moravel"}, "", "/xdg", "/xdg/moravel/device"},
        {{"moravel"}, nullptr, "/xdg", "/xdg/moravel/device"},
        {{"moravel"}, nullptr, "relative/xdg", "/home/tester/.local/share/moravel/device"},
        {{"moravel"}, nullptr, nullptr, "/home/tester/.local/share/moravel/device"},
    };
    const ScopedEnv home("HOME", "/home/tester");
    for (const auto& c : cases) {
        // Declared inside the loop so that each case's settings are undone before the next one
        // starts.
        const ScopedEnv device("MORAVEL_DEVICE", c.moravelDevice);
        const ScopedEnv xdg("XDG_DATA_HOME", c.xdgDataHome);
        // No null pointer closes this list, so the count passed along is the only mark of its end.
        // The pointers refer to strings in `c.args`, which outlive the call.
        std::vector<char*> argv;
        for (const auto& arg : c.args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        EXPECT_EQ(ResolveDeviceRoot(static_cast<int>(argv.size()), argv.data()), fs::path(c.expected)) << c.expected;
    }
}

TEST(DeviceRootTest, RelativeRootsAreMadeAbsolute)
{
    // The root is process-wide, and a changed one would reach later tests. The check below is an
    // EXPECT, not an ASSERT, so a failure still gets to the line that restores it.
    const fs::path previous = GetDeviceRoot();
    SetDeviceRoot("some/relative/../dir");
    EXPECT_EQ(GetDeviceRoot(), fs::current_path() / "some" / "dir");
    SetDeviceRoot(previous);
}

}  // namespace
