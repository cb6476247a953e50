#include <gtest/gtest.h>

#include <filesystem>

#include "platform/files/DeviceFolder.h"
#include "tests/support/TempDevice.h"

namespace fs = std::filesystem;

namespace {

using AtomicFileTest = TempDeviceTest;

int EntriesIn(const fs::path& folder)
{
    int count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder))
        ++count;
    return count;
}

TEST_F(AtomicFileTest, WritesNewFilesAndReplacesOldOnesLeavingNoTemporaries)
{
    const fs::path target = device.HostPath("report.rtf");
    ASSERT_TRUE(WriteFileAtomically(target, "first"));
    EXPECT_EQ(device.ReadFile("report.rtf"), "first");
    ASSERT_TRUE(WriteFileAtomically(target, ""));
    EXPECT_EQ(device.ReadFile("report.rtf"), "");
    ASSERT_TRUE(WriteFileAtomically(target, "second"));
    EXPECT_EQ(device.ReadFile("report.rtf"), "second");
    EXPECT_EQ(EntriesIn(device.Root()), 1);
}

TEST_F(AtomicFileTest, UncommittedWritesLeaveTheOldFile)
{
    device.WriteFile("report.rtf", "old");
    {
        CAtomicFile file(device.HostPath("report.rtf"));
        ASSERT_TRUE(file.IsOpen());
        EXPECT_TRUE(file.Write("new contents"));
        EXPECT_EQ(file.TempPath().parent_path(), device.Root());
        EXPECT_TRUE(fs::exists(file.TempPath()));
        EXPECT_EQ(device.ReadFile("report.rtf"), "old");  // readers never see a part
    }
    EXPECT_EQ(device.ReadFile("report.rtf"), "old");
    EXPECT_EQ(EntriesIn(device.Root()), 1);

    CAtomicFile discarded(device.HostPath("report.rtf"));
    discarded.Write("new");
    discarded.Discard();
    EXPECT_FALSE(discarded.Commit());
    EXPECT_EQ(device.ReadFile("report.rtf"), "old");
}

TEST_F(AtomicFileTest, AFailedRenameLeavesTheTargetAndSaysWhy)
{
    // A folder with contents cannot be replaced by a file.
    device.WriteFile("report.rtf/keep.txt", "kept");
    CAtomicFile file(device.HostPath("report.rtf"));
    EXPECT_TRUE(file.Write("new"));
    EXPECT_FALSE(file.Commit());
    EXPECT_NE(file.ErrorText().ToUtf8().find("report.rtf"), std::string::npos) << file.ErrorText().ToUtf8();
    EXPECT_EQ(device.ReadFile("report.rtf/keep.txt"), "kept");
    EXPECT_EQ(EntriesIn(device.Root()), 1);
}

TEST_F(AtomicFileTest, AMissingFolderFailsWithAMessage)
{
    CString error;
    EXPECT_FALSE(WriteFileAtomically(device.HostPath("no/such/folder/x.txt"), "x", &error));
    EXPECT_FALSE(error.IsEmpty());
    CAtomicFile file(device.HostPath("no/x.txt"));
    EXPECT_FALSE(file.IsOpen());
    EXPECT_FALSE(file.Write("x"));
    EXPECT_FALSE(file.Commit());
}

}  // namespace
