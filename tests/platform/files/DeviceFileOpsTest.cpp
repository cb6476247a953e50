/*
 * Checks listing, copying, folder creation and import under handheld-style paths, with the host's
 * own view of the same files as the witness. A test lays out files through `device`, calls an
 * operation with a backslashed path, then reads the result back through `device`. The operations
 * resolve their paths against one current device root, so a test that changes the root must put
 * its own back before going on. Failures are checked for what they leave behind as well as for the
 * value they return.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/files/DeviceFileOps.h"
#include "platform/files/DeviceFolder.h"
#include "tests/support/TempDevice.h"

namespace {

using DeviceFileOpsTest = TempDeviceTest;

// Copies the array into a vector so that a whole listing, order included, can be compared with a
// literal list in one expectation.
std::vector<CString> Names(const CStringArray& array)
{
    return {array.begin(), array.end()};
}

TEST_F(DeviceFileOpsTest, ListingMatchesThePatternAndSortsWithoutCase)
{
    for (const char* name : {"b.JPG", "a.jpg", "notes.txt", "c.jpeg", "C.jpg"})
        device.WriteFile(std::string("My Documents/") + name, "x");
    device.MakeFolder("My Documents/Sub.jpg");

    CStringArray names;
    ASSERT_TRUE(ListDeviceFolder(L"\\My Documents\\*.jpg", names));
    // The folder Sub.jpg is listed beside the files, and c.jpeg is left out because the pattern
    // must cover the whole name. C.jpg comes after b.JPG only because case is ignored; by
    // character code the capital would come first.
    EXPECT_EQ(Names(names), (std::vector<CString>{L"a.jpg", L"b.JPG", L"C.jpg", L"Sub.jpg"}));
    // The same array is passed again, so an exact match also shows that each listing replaces the
    // one before. A question mark stands for one character, which drops Sub.jpg.
    ASSERT_TRUE(ListDeviceFolder(L"/my documents/?.JPG", names));
    EXPECT_EQ(Names(names), (std::vector<CString>{L"a.jpg", L"b.JPG", L"C.jpg"}));
    ASSERT_TRUE(ListDeviceFolder(L"\\My Documents\\*", names));
    EXPECT_EQ(names.GetSize(), 6);
    // A folder with no matching name is a success with an empty list, unlike the failures tested
    // below.
    ASSERT_TRUE(ListDeviceFolder(L"\\My Documents\\*.gif", names));
    EXPECT_TRUE(names.IsEmpty());
    // A pattern without a folder part lists the device root.
    ASSERT_TRUE(ListDeviceFolder(L"*", names));
    EXPECT_EQ(Names(names), (std::vector<CString>{L"My Documents"}));
}

TEST_F(DeviceFileOpsTest, ListingFailsForMissingFoldersAndEmptyPatterns)
{
    device.WriteFile("My Documents/a.jpg", "x");
    // In order: a folder that does not exist, nothing after the last separator, a file used as a
    // folder, and a way out of the root.
    const wchar_t* cases[] = {L"\\Missing\\*.jpg", L"\\My Documents\\", L"\\My Documents\\a.jpg\\*", L"\\..\\*"};
    for (const wchar_t* pattern : cases) {
        CStringArray names;
        // The old entry shows that a failed listing empties the array instead of leaving names a
        // caller could take for results.
        names.Add(L"stale");
        EXPECT_FALSE(ListDeviceFolder(pattern, names)) << CString(pattern).ToUtf8();
        EXPECT_TRUE(names.IsEmpty());
    }
}

TEST_F(DeviceFileOpsTest, CopyFileHonoursFailIfExists)
{
    device.WriteFile("from.txt", "source");
    device.WriteFile("to.txt", "target");
    // TO.txt must be recognised as the existing to.txt; otherwise the copy would succeed under a
    // second spelling.
    EXPECT_FALSE(CopyFile(L"\\from.txt", L"\\TO.txt", TRUE));
    EXPECT_EQ(device.ReadFile("to.txt"), "target");
    EXPECT_TRUE(CopyFile(L"\\FROM.TXT", L"\\to.txt", FALSE));
    EXPECT_EQ(device.ReadFile("to.txt"), "source");
    EXPECT_TRUE(CopyFile(L"\\from.txt", L"\\new.txt", TRUE));
    EXPECT_EQ(device.ReadFile("new.txt"), "source");
    EXPECT_FALSE(CopyFile(L"\\missing.txt", L"\\other.txt", FALSE));
    EXPECT_FALSE(device.Exists("other.txt"));
    EXPECT_FALSE(CopyFile(L"\\from.txt", L"\\..\\escaped.txt", FALSE));
}

TEST_F(DeviceFileOpsTest, CreateDirectoryMakesOneFolder)
{
    EXPECT_TRUE(CreateDirectory(L"\\Export"));
    EXPECT_TRUE(device.Exists("Export"));
    EXPECT_FALSE(CreateDirectory(L"\\export"));
    // Only the last part of a path is created, so a missing parent is a failure.
    EXPECT_FALSE(CreateDirectory(L"\\No\\Parent"));
    EXPECT_TRUE(CreateDirectory(L"\\EXPORT\\Pictures"));
    EXPECT_TRUE(device.Exists("Export/Pictures"));
}

TEST_F(DeviceFileOpsTest, HostFilesOutsideAreCopiedInUnderAFreeName)
{
    device.MakeFolder("My Documents");
    const ScopedTempDevice elsewhere;  // another folder; becomes the root for its lifetime
    elsewhere.WriteFile("roof.jpg", "photo");
    const auto outside = elsewhere.HostPath("roof.jpg");
    SetDeviceRoot(device.Root());  // back to this test's root; the other folder stays until the end

    EXPECT_EQ(BringIntoDeviceFolder(outside, L"\\My Documents"), L"\\My Documents\\roof.jpg");
    // The first copy took roof.jpg, so the second gets the suffix _2. The closing separator on the
    // folder makes no difference to the result.
    EXPECT_EQ(BringIntoDeviceFolder(outside, L"\\My Documents\\"), L"\\My Documents\\roof_2.jpg");
    EXPECT_EQ(device.ReadFile("My Documents/roof_2.jpg"), "photo");
    // A file already inside the root is not copied again: its own device path comes back, and no
    // roof_3.jpg appears.
    EXPECT_EQ(BringIntoDeviceFolder(device.HostPath("My Documents/roof.jpg"), L"\\My Documents"),
              L"\\My Documents\\roof.jpg");
    EXPECT_FALSE(device.Exists("My Documents/roof_3.jpg"));
    EXPECT_EQ(BringIntoDeviceFolder(elsewhere.HostPath("missing.jpg"), L"\\My Documents"), L"");
    EXPECT_FALSE(device.Exists("My Documents/missing.jpg"));
}

// A copy tells a source it could not read (the picture is left out) from a
// copy it could not write (the export fails).
TEST_F(DeviceFileOpsTest, ACopyToAHostPathSaysWhichSideFailed)
{
    device.WriteFile("My Documents/roof.jpg", "jpeg bytes");
    device.MakeFolder("Out");
    struct Case {
        const wchar_t* from;
        std::string to;
        CopyOutcome outcome;
    };
    const Case cases[] = {
        {L"\\My Documents\\roof.jpg", "Out/roof.jpg", CopyOutcome::COPIED},
        {L"\\My Documents\\missing.jpg", "Out/missing.jpg", CopyOutcome::SOURCE_UNREADABLE},
        {L"\\My Documents", "Out/folder.jpg", CopyOutcome::SOURCE_UNREADABLE},
        {L"\\My Documents\\roof.jpg", "No Such Folder/roof.jpg", CopyOutcome::NOT_WRITTEN},
    };
    for (const Case& c : cases) {
        CString error;
        EXPECT_EQ(CopyDeviceFileTo(c.from, device.HostPath(c.to), &error), c.outcome) << c.to;
        // The error text must be filled on each failing outcome and stay empty on success.
        EXPECT_EQ(error.IsEmpty(), c.outcome == CopyOutcome::COPIED) << c.to << ": " << error.ToUtf8();
    }
    EXPECT_EQ(device.ReadFile("Out/roof.jpg"), "jpeg bytes");
}

}  // namespace
