// The part files beside a target: their names, and which of them the next
// write clears.
#include "platform/files/PartFiles.h"

#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/EndedProcess.h"
#include "tests/support/TempDevice.h"

namespace {

using PartFilesTest = TempDeviceTest;

// Directory iteration has no fixed order, so the names are sorted to make them comparable. Only
// the folder's own entries are listed, not what lies inside subfolders.
std::vector<std::string> Names(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(PartFilesTest, APartFileIsAHiddenNameBesideItsTargetOfThisProcess)
{
    const std::filesystem::path target = device.HostPath("My Documents/report.rtf");
    const std::filesystem::path first = PartFileBeside(target);
    const std::filesystem::path second = PartFileBeside(target);
    EXPECT_EQ(first.parent_path(), target.parent_path());
    // Finding the prefix at position 0 is a "starts with" test; what follows the last dash is left
    // open. The process id in the name is what later lets a sweep tell whether the writer is still
    // running.
    EXPECT_EQ(first.filename().string().rfind(".report.rtf.part-" + std::to_string(::getpid()) + "-", 0), 0u) << first;
    // Two requests for one target must differ, or two writes in the same process would share a
    // part file.
    EXPECT_NE(first, second);
}

TEST_F(PartFilesTest, OnlyThePartFilesOfTheTargetWhoseWriterHasGoneAreRemoved)
{
    // This id must belong to no running process, or the files expected to go would be kept.
    const std::string gone = std::to_string(EndedProcessId());
    const std::string running = std::to_string(::getpid());
    const std::vector<std::string> removed = {".report.rtf.part-" + gone + "-0", ".report.rtf.part-" + gone + "-17"};
    // Each name fails just one condition for removal: the writer still runs, the target is another
    // one, or the name departs from the pattern of dot, target, ".part-", process id, dash and
    // number. Process 1 runs on any Unix system, so it stands for a live writer that is not this
    // process.
    const std::vector<std::string> kept = {
        ".report.rtf.part-" + running + "-3",  // this process may be writing it
        ".report.rtf.part-1-0",                // so may any running one
        ".other.rtf.part-" + gone + "-0",      // another target's
        ".report.rtf.part-" + gone + "-x",     // not a part file name
        ".report.rtf.part-" + gone,
        ".report.rtf.part--0",
        ".report.rtf.tmp-" + gone + "-0",
        "report.rtf",
        "x.report.rtf.part-" + gone + "-0",
    };
    for (const std::string& name : removed)
        device.WriteFile("My Documents/" + name, "half");
    for (const std::string& name : kept)
        device.WriteFile("My Documents/" + name, "keep");
    // The name fits in full and the writer has gone, so only its being a folder keeps it.
    device.MakeFolder("My Documents/.report.rtf.part-" + gone + "-5");  // not a file

    RemoveLeftPartFiles(device.HostPath("My Documents/report.rtf"));
    std::vector<std::string> expected = kept;
    expected.push_back(".report.rtf.part-" + gone + "-5");
    // The folder was appended last, and the list has to be in the same order as the one Names
    // returns.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Names(device.HostPath("My Documents")), expected);
}

// Any target's part files and folders in the folder whose writer has gone,
// and nothing else.
TEST_F(PartFilesTest, TheFolderSweepRemovesThePartsOfEveryTargetWhoseWriterHasGone)
{
    const std::string gone = std::to_string(EndedProcessId());
    const std::string running = std::to_string(::getpid());
    const std::vector<std::string> removedFiles = {".report.rtf.part-" + gone + "-0",
                                                   ".Summary_7.rtf.part-" + gone + "-2"};
    const std::string removedFolder = ".Inspection1042.part-" + gone + "-0";
    // The target's name is free in this sweep, so these stay for other reasons: a running writer,
    // a number that is not one, a different marker, or no leading dot.
    const std::vector<std::string> kept = {
        ".report.rtf.part-" + running + "-3",
        ".Inspection7.part-1-0",
        ".report.rtf.part-" + gone + "-x",
        ".report.rtf.tmp-" + gone + "-0",
        "report.rtf",
        "x.report.rtf.part-" + gone + "-0",
        "notes.part-" + gone + "-0",
    };
    for (const std::string& name : removedFiles)
        device.WriteFile("Out/" + name, "half");
    // The part folder has a page in it, so the sweep must remove it with its contents; a plain
    // remove fails on a folder that is not empty.
    device.WriteFile("Out/" + removedFolder + "/inspection.htm", "half a page");
    for (const std::string& name : kept)
        device.WriteFile("Out/" + name, "keep");

    RemoveLeftPartsIn(device.HostPath("Out"), PartKind::Either);
    std::vector<std::string> expected = kept;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Names(device.HostPath("Out")), expected);
}

// A link named as a part is none the program made: it stays, and so does
// what it points to.
TEST_F(PartFilesTest, ALinkNamedAsAPartStaysWithWhatItPointsTo)
{
    const std::string gone = std::to_string(EndedProcessId());
    device.WriteFile("Mine/plan.txt", "the user's plan");
    const std::filesystem::path out = device.HostPath("Out");
    std::filesystem::create_directories(out);
    // The first link has the name of a part file and the second that of a part folder, so each
    // kind of sweep meets a link it could mistake for its own.
    const std::vector<std::string> links = {".report.rtf.part-" + gone + "-0", ".Inspection7.part-" + gone + "-0"};
    std::filesystem::create_symlink(device.HostPath("Mine/plan.txt"), out / links[0]);
    std::filesystem::create_directory_symlink(device.HostPath("Mine"), out / links[1]);

    // All three sweeps run over the same links, since following a link in any one of them would
    // reach the user's files.
    RemoveLeftPartFiles(out / "report.rtf");
    RemoveLeftPartFolders(out / "Inspection7");
    RemoveLeftPartsIn(out, PartKind::Either);
    EXPECT_EQ(Names(out), (std::vector<std::string>{links[1], links[0]}));
    EXPECT_EQ(device.ReadFile("Mine/plan.txt"), "the user's plan");
}

// Asked for files alone, the sweep leaves folders of any name.
TEST_F(PartFilesTest, TheFolderSweepForFilesLeavesFolders)
{
    const std::string gone = std::to_string(EndedProcessId());
    device.WriteFile("Out/.report.rtf.part-" + gone + "-0", "half");
    // The folder's name fits the part pattern with a writer that has gone, so PartKind::File is
    // the only thing that protects the photo.
    device.WriteFile("Out/.Holiday.part-" + gone + "-0/beach.jpg", "the user's photo");
    RemoveLeftPartsIn(device.HostPath("Out"), PartKind::File);
    EXPECT_EQ(Names(device.HostPath("Out")), std::vector<std::string>{".Holiday.part-" + gone + "-0"});
    EXPECT_EQ(device.ReadFile("Out/.Holiday.part-" + gone + "-0/beach.jpg"), "the user's photo");
}

}  // namespace
