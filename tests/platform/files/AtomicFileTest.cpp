/*
 * Writes files through WriteFileAtomically and CAtomicFile in a temporary device folder and checks
 * both the target and what is left beside it. The bytes go to a temporary file next to the target,
 * and Commit renames it into place; without a Commit the old target stays. The later tests plant
 * files named like temporaries, with the id of an ended or a running process in the name, and
 * check which of them a commit clears.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files/DeviceFolder.h"
#include "tests/support/EndedProcess.h"
#include "tests/support/TempDevice.h"

namespace fs = std::filesystem;

namespace {

using AtomicFileTest = TempDeviceTest;

// Counts folders and hidden files too, but does not look inside subfolders, so a temporary left
// beside the target raises the number.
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
    // Empty contents are a real write: the target must end up empty instead of keeping "first".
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
        // The temporary must share the target's folder, because a rename cannot move a file from
        // one file system to another.
        EXPECT_EQ(file.TempPath().parent_path(), device.Root());
        EXPECT_TRUE(fs::exists(file.TempPath()));
        EXPECT_EQ(device.ReadFile("report.rtf"), "old");  // readers never see a part
    }
    // The block above ended without a Commit, so the destructor has removed the temporary and only
    // the old file is counted.
    EXPECT_EQ(device.ReadFile("report.rtf"), "old");
    EXPECT_EQ(EntriesIn(device.Root()), 1);

    CAtomicFile discarded(device.HostPath("report.rtf"));
    discarded.Write("new");
    discarded.Discard();
    // After Discard there is nothing to put in place, so Commit has to report failure and leave
    // the target alone.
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
    // The one entry is the folder report.rtf itself. The writer is still in scope, so the failed
    // Commit, not the destructor, has removed the temporary.
    EXPECT_EQ(EntriesIn(device.Root()), 1);
}

TEST_F(AtomicFileTest, AMissingFolderFailsWithAMessage)
{
    CString error;
    EXPECT_FALSE(WriteFileAtomically(device.HostPath("no/such/folder/x.txt"), "x", &error));
    EXPECT_FALSE(error.IsEmpty());
    // A writer that could not open refuses each later step as well, so a caller that checks only
    // Commit still learns of the failure.
    CAtomicFile file(device.HostPath("no/x.txt"));
    EXPECT_FALSE(file.IsOpen());
    EXPECT_FALSE(file.Write("x"));
    EXPECT_FALSE(file.Commit());
}

// Sorted, because a directory iterator promises no order and the tests compare whole lists.
std::vector<std::string> NamesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A killed write leaves its temporary file; the next whole write of the same
// name clears those whose writer has gone, and only those.
TEST_F(AtomicFileTest, ACommitRemovesTheTemporariesOfKilledWritesOfItsTarget)
{
    const std::string gone = std::to_string(EndedProcessId());
    const std::string running = std::to_string(::getpid());
    // The names carry the target's name, the writer's process id and two more numbers. Those two
    // differ here to show that they do not decide; the ended process does.
    const std::vector<std::string> removed = {".report.pdf.tmp-" + gone + "-12345-0",
                                              ".report.pdf.tmp-" + gone + "-7-19"};
    // Each name misses the pattern or the condition in one respect. Process 1 runs as long as the
    // system does, so a file with its id has a living writer.
    std::vector<std::string> kept = {
        ".report.pdf.tmp-" + running + "-12345-3",  // another write of this process, still going
        ".report.pdf.tmp-1-12345-0",                // a running process's
        ".other.pdf.tmp-" + gone + "-12345-0",      // another target's
        ".report.pdf.part-" + gone + "-0",          // another writer's naming
        ".report.pdf.tmp-" + gone + "-12345",       // not this writer's names
        ".report.pdf.tmp-" + gone + "-12345-0-1",
        ".report.pdf.tmp-" + gone + "-x-0",
        ".report.pdf.tmp-" + gone + "--0",
        "x.report.pdf.tmp-" + gone + "-12345-0",
    };
    for (const std::string& name : removed)
        device.WriteFile("My Documents/" + name, "half");
    for (const std::string& name : kept)
        device.WriteFile("My Documents/" + name, "keep");
    // The name fits and its process has ended, so only its being a folder saves it; it joins the
    // expected names below.
    device.MakeFolder("My Documents/.report.pdf.tmp-" + gone + "-1-5");  // not a file

    ASSERT_TRUE(WriteFileAtomically(device.HostPath("My Documents/report.pdf"), "whole"));
    kept.push_back(".report.pdf.tmp-" + gone + "-1-5");
    kept.push_back("report.pdf");
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(NamesIn(device.HostPath("My Documents")), kept);
}

// A write that fails leaves the temporaries of killed writes alone: the
// target is not whole again.
TEST_F(AtomicFileTest, AFailedCommitRemovesNoOtherTemporary)
{
    const std::string left = ".report.rtf.tmp-" + std::to_string(EndedProcessId()) + "-1-0";
    device.WriteFile(left, "half");
    // A folder with contents at the target's path makes the rename fail. The planted file would
    // have been cleared by a commit that succeeded, and the final list also shows that the failed
    // write left no temporary of its own.
    device.WriteFile("report.rtf/keep.txt", "kept");
    EXPECT_FALSE(WriteFileAtomically(device.HostPath("report.rtf"), "new"));
    EXPECT_EQ(NamesIn(device.Root()), (std::vector<std::string>{left, "report.rtf"}));
}

}  // namespace
