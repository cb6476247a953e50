// The script behind `make bench`: it runs the benchmark programs only, not
// the build's folders named like them, and fails when one of them fails.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>

#include "tests/support/TempDevice.h"

namespace fs = std::filesystem;

namespace {

class RunBenchmarksTest : public TempDeviceTest {
protected:
    void AddProgram(const std::string& name, int exitCode)
    {
        const fs::path program = device.HostPath(name);
        // The line goes beside the program itself, whatever the current folder is. The stream
        // closes with the statement, since Linux refuses to run a file still open for writing.
        std::ofstream(program) << "#!/bin/sh\necho ran >> \"$(dirname \"$0\")/ran.txt\"\nexit " << exitCode << "\n";
        fs::permissions(program, fs::perms::owner_all);
    }
    int Run()
    {
        const std::string command =
            "bash '" MORAVEL_SOURCE_DIR "/scripts/run-benchmarks' '" + device.Root().string() + "' > /dev/null 2>&1";
        const int status = std::system(command.c_str());
        // system() gives a wait status, not the exit code: exit 3 arrives as 768 on Linux and is
        // unpacked to 3. A shell ended by a signal gives -1.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Ran() const { return device.ReadFile("ran.txt"); }
};

TEST_F(RunBenchmarksTest, RunsTheProgramsAndPassesOverTheBuildFolders)
{
    AddProgram("bench_one", 0);
    AddProgram("bench_two", 0);
    device.MakeFolder("bench_one_autogen");
    device.MakeFolder("bench_two_autogen/include");
    device.WriteFile("bench_notes.txt", "not a program");
    EXPECT_EQ(Run(), 0);
    // Both programs write the same line, so their order does not matter; a third line would mean
    // that something else had been run.
    EXPECT_EQ(Ran(), "ran\nran\n");
}

TEST_F(RunBenchmarksTest, AFailingBenchmarkOrNoneAtAllFails)
{
    // The folder is still empty here, the case of no benchmark at all.
    EXPECT_NE(Run(), 0);
    AddProgram("bench_bad", 3);
    EXPECT_NE(Run(), 0);
    // The one line shows that the program was started, so the failure above came from its exit
    // code and not from its being overlooked.
    EXPECT_EQ(Ran(), "ran\n");
}

}  // namespace
