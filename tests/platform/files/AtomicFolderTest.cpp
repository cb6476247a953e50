// A folder written as a whole: the earlier folder or the whole new one, what
// a user put in the earlier one kept, the temporary files of killed writes
// dropped, and nothing left beside it.
#include "platform/files/AtomicFolder.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/EndedProcess.h"
#include "tests/support/TempDevice.h"
#include "tests/support/FolderContents.h"

namespace {

namespace fs = std::filesystem;

using AtomicFolderTest = TempDeviceTest;

void Write(const fs::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary) << bytes;
}

// The folder's entries, the record of its writer's files by name alone (it
// holds their times).
std::vector<std::string> Entries(const fs::path& folder)
{
    std::vector<std::string> entries = FolderContents(folder);
    for (std::string& entry : entries) {
        if (entry.rfind(std::string(kWrittenFilesName) + "=", 0) == 0)
            entry = kWrittenFilesName;
    }
    return entries;
}

// Writes the files, named with their bytes, as one folder.
bool WriteFolder(const fs::path& target, const std::vector<std::pair<std::string, std::string>>& files)
{
    CAtomicFolder folder(target);
    for (const auto& [name, bytes] : files)
        Write(folder.PartPath() / name, bytes);
    return folder.Commit();
}

class EarlierFolderTest : public AtomicFolderTest {
protected:
    EarlierFolderTest()
    {
        device.WriteFile("Out/Report/index.htm", "old index");
        device.WriteFile("Out/Report/roof.jpg", "old roof");
        device.WriteFile("Out/Report/notes.txt", "the user's");
        device.WriteFile("Out/Report/Extra/plan.txt", "the user's plan");
        // Left by writes that were killed.
        device.WriteFile("Out/Report/.index.htm.tmp-" + gone + "-7-0", "half a page");
        device.WriteFile("Out/Report/.p0012.jpg.tmp-" + gone + "-7-1", "half a picture");
    }
    fs::path Target() const { return device.HostPath("Out/Report"); }
    std::vector<std::string> Beside() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(device.HostPath("Out")))
            names.push_back(entry.path().filename().string());
        return names;
    }
    const std::string gone = std::to_string(EndedProcessId());
};

TEST_F(EarlierFolderTest, ACommitPutsTheNewFolderInPlaceKeepingTheUsersEntries)
{
    {
        CAtomicFolder folder(Target());
        ASSERT_TRUE(folder.IsOpen());
        EXPECT_EQ(folder.PartPath().parent_path(), device.HostPath("Out"));
        EXPECT_EQ(folder.PartPath().filename().string().rfind(".Report.part-" + std::to_string(::getpid()) + "-", 0),
                  0u);
        Write(folder.PartPath() / "index.htm", "new index");
        Write(folder.PartPath() / "toc.htm", "new contents");
        // Until the commit the earlier folder is all there is.
        EXPECT_EQ(device.ReadFile("Out/Report/index.htm"), "old index");
        ASSERT_TRUE(folder.Commit()) << folder.ErrorText().ToUtf8();
    }
    EXPECT_EQ(Entries(Target()), (std::vector<std::string>{kWrittenFilesName, "Extra", "Extra/plan.txt=the user's plan",
                                                           "index.htm=new index", "notes.txt=the user's",
                                                           "roof.jpg=old roof", "toc.htm=new contents"}));
    EXPECT_EQ(Beside(), std::vector<std::string>{"Report"});
}

// The next write replaces what the last one wrote: its files that the new
// one lacks go, unless the user changed them since; what the user put in
// the folder, and what was there before any record, stays.
TEST_F(EarlierFolderTest, TheNextWriteRemovesWhatTheLastOneWroteAndNothingElse)
{
    ASSERT_TRUE(
        WriteFolder(Target(), {{"index.htm", "index 1"}, {"p1.jpg", "one"}, {"p2.jpg", "two"}, {"p3.jpg", "three"}}));
    device.WriteFile("Out/Report/mine.txt", "the user's");
    device.WriteFile("Out/Report/p2.jpg", "two, retouched by the user");
    ASSERT_TRUE(WriteFolder(Target(), {{"index.htm", "index 2"}, {"p4.jpg", "four"}}));
    EXPECT_EQ(Entries(Target()),
              (std::vector<std::string>{kWrittenFilesName, "Extra", "Extra/plan.txt=the user's plan",
                                        "index.htm=index 2", "mine.txt=the user's", "notes.txt=the user's",
                                        "p2.jpg=two, retouched by the user", "p4.jpg=four", "roof.jpg=old roof"}));
    ASSERT_TRUE(WriteFolder(Target(), {{"index.htm", "index 3"}}));
    EXPECT_EQ(Entries(Target()),
              (std::vector<std::string>{kWrittenFilesName, "Extra", "Extra/plan.txt=the user's plan",
                                        "index.htm=index 3", "mine.txt=the user's", "notes.txt=the user's",
                                        "p2.jpg=two, retouched by the user", "roof.jpg=old roof"}));
}

// A record that names what its writer did not leave so (a folder, a file of
// another size, a line that is no record) takes nothing away.
TEST_F(EarlierFolderTest, ARecordThatDoesNotMatchTheFilesRemovesNothing)
{
    device.WriteFile(std::string("Out/Report/") + kWrittenFilesName,
                     "0 0 Extra\n8 0 notes.txt\n12 roof.jpg\nnot a record\n0 0 ../Report\n");
    ASSERT_TRUE(WriteFolder(Target(), {{"index.htm", "new"}}));
    EXPECT_EQ(Entries(Target()),
              (std::vector<std::string>{kWrittenFilesName, "Extra", "Extra/plan.txt=the user's plan", "index.htm=new",
                                        "notes.txt=the user's", "roof.jpg=old roof"}));
}

TEST_F(EarlierFolderTest, WithoutACommitTheEarlierFolderStaysAsItWas)
{
    const std::vector<std::string> before = FolderContents(Target());
    {
        CAtomicFolder folder(Target());
        Write(folder.PartPath() / "index.htm", "new index");
    }
    EXPECT_EQ(FolderContents(Target()), before);
    EXPECT_EQ(Beside(), std::vector<std::string>{"Report"});
}

TEST_F(EarlierFolderTest, TheNextWriterClearsThePartFoldersOfWritersThatHaveGone)
{
    device.WriteFile("Out/.Report.part-" + gone + "-0/index.htm", "killed");
    device.WriteFile("Out/.Report.part-1-0/index.htm", "a running writer's");
    CAtomicFolder folder(Target());
    std::vector<std::string> beside = Beside();
    std::sort(beside.begin(), beside.end());
    EXPECT_EQ(beside, (std::vector<std::string>{".Report.part-1-0", folder.PartPath().filename().string(), "Report"}));
}

TEST_F(AtomicFolderTest, AFolderThatWasNotThereIsMade)
{
    device.MakeFolder("Out");
    CAtomicFolder folder(device.HostPath("Out/New"));
    Write(folder.PartPath() / "index.htm", "page");
    ASSERT_TRUE(folder.Commit()) << folder.ErrorText().ToUtf8();
    EXPECT_EQ(device.ReadFile("Out/New/index.htm"), "page");
}

TEST_F(AtomicFolderTest, AFileOfTheFoldersNameIsLeftAndSaid)
{
    device.WriteFile("Out/New", "a file");
    CAtomicFolder folder(device.HostPath("Out/New"));
    EXPECT_FALSE(folder.Commit());
    EXPECT_NE(folder.ErrorText().Find(L"Out/New"), -1) << folder.ErrorText().ToUtf8();
    EXPECT_EQ(device.ReadFile("Out/New"), "a file");
}

TEST_F(AtomicFolderTest, APartFolderThatCannotBeMadeSaysWhy)
{
    CAtomicFolder folder(device.HostPath("No Such Folder/New"));
    EXPECT_FALSE(folder.IsOpen());
    EXPECT_EQ(folder.ErrorNumber(), ENOENT);
    EXPECT_FALSE(folder.Commit());
}

// A writer killed at any moment leaves the earlier folder or the whole new
// one, and the next writer clears what it left beside it.
TEST_F(EarlierFolderTest, AWriterKilledAtAnyMomentLeavesTheEarlierFolderOrTheWholeNewOne)
{
    // What each writer writes: twenty pages, then the commit.
    const auto write = [](const fs::path& target) {
        CAtomicFolder folder(target);
        for (int page = 0; page < 20; ++page)
            Write(folder.PartPath() / ("page" + std::to_string(page) + ".htm"), std::string(20000, 'n'));
        folder.Commit();
    };
    const fs::path saved = device.HostPath("Saved");
    fs::copy(Target(), saved, fs::copy_options::recursive);
    const std::vector<std::string> earlier = Entries(Target());
    write(Target());
    const std::vector<std::string> whole = Entries(Target());
    constexpr int kTrials = 40;
    int outcomes = 0;
    for (int trial = 0; trial < kTrials; ++trial) {
        fs::remove_all(Target());
        fs::copy(saved, Target(), fs::copy_options::recursive);
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            write(Target());
            ::_exit(0);
        }
        ::usleep(static_cast<useconds_t>(trial * 200));  // a later moment in each trial
        ::kill(writer, SIGKILL);
        ::waitpid(writer, nullptr, 0);
        const std::vector<std::string> now = Entries(Target());
        EXPECT_TRUE(now == earlier || now == whole) << "trial " << trial;
        outcomes += now == earlier || now == whole ? 1 : 0;
        CAtomicFolder next(Target());  // clears the killed writer's part folder
        std::vector<std::string> beside = Beside();
        std::sort(beside.begin(), beside.end());
        EXPECT_EQ(beside, (std::vector<std::string>{next.PartPath().filename().string(), "Report"})) << trial;
    }
    EXPECT_EQ(outcomes, kTrials);
}

}  // namespace
