/*
 * Drives CFile with handheld paths, written with backslashes and matched without regard to case,
 * over a temporary device folder. The device helper plants files and reads them back from the host
 * side, so CFile's work is checked by other means than its own. Failures come back as return
 * values, FALSE, -1 or a count of 0, and the tests also check that a refused call leaves the
 * position, the files and the folders as they were.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/files/CFile.h"
#include "tests/support/TempDevice.h"

namespace {

using CFileTest = TempDeviceTest;

// Reads from the start wherever the position was, and leaves it after the last byte read. The text
// is cut to the count that Read returns, so a short read shows as a shorter text instead of
// padding.
std::string ReadAll(CFile& file)
{
    std::string text(file.GetLength(), '\0');
    file.SeekToBegin();
    text.resize(file.Read(text.data(), static_cast<UINT>(text.size())));
    return text;
}

TEST_F(CFileTest, WritesAndReadsBackWithSeeksFromEachOrigin)
{
    device.MakeFolder("My Documents");
    {
        // The inner block destroys the file before its bytes are read from the host side.
        CFile file;
        ASSERT_TRUE(file.Open(L"\\My Documents\\new.txt", CFile::modeCreate | CFile::modeWrite));
        EXPECT_TRUE(file.Write("hello world", 11));
        EXPECT_EQ(file.GetFilePath(), L"\\My Documents\\new.txt");
        EXPECT_EQ(file.GetFileName(), L"new.txt");
    }
    EXPECT_EQ(device.ReadFile("My Documents/new.txt"), "hello world");

    CFile file;
    ASSERT_TRUE(file.Open(L"\\my documents\\NEW.TXT", CFile::modeRead));
    EXPECT_EQ(file.GetLength(), 11u);
    char buffer[16] = {};
    EXPECT_EQ(file.Read(buffer, 5), 5u);
    EXPECT_EQ(std::string(buffer, 5), "hello");
    // Five back from the end of 11 bytes is position 6. The next read asks for 16 bytes and gets
    // the 5 that remain, and the one after it gets 0 at the end.
    EXPECT_EQ(file.Seek(-5, CFile::end), 6);
    EXPECT_EQ(file.Read(buffer, sizeof buffer), 5u);
    EXPECT_EQ(std::string(buffer, 5), "world");
    EXPECT_EQ(file.Read(buffer, sizeof buffer), 0u);
    EXPECT_EQ(file.Seek(2, CFile::begin), 2);
    EXPECT_EQ(file.Seek(3, CFile::current), 5);
    EXPECT_EQ(file.GetPosition(), 5u);
    // A seek to before the start is refused and the position stays at 5, where the last good seek
    // (2 + 3) left it.
    EXPECT_EQ(file.Seek(-1, CFile::begin), -1);
    EXPECT_EQ(file.GetPosition(), 5u);
    EXPECT_FALSE(file.Write("x", 1));  // opened for reading only
    file.Close();
    EXPECT_FALSE(file.IsOpen());
    // A closed file also reads 0 bytes, just like the end of a file, so the count alone does not
    // tell the two apart.
    EXPECT_EQ(file.Read(buffer, 1), 0u);
    EXPECT_EQ(file.Seek(0, CFile::begin), -1);
}

// One set of open flags, whether writing must then succeed, and what the file holds after "XY" was
// written at its start.
struct ModeCase {
    UINT flags;
    bool writes;
    const char* after;
};

TEST_F(CFileTest, OpenModesDecideAboutCreatingAndTruncating)
{
    // Only modeCreate without modeNoTruncate empties the file, leaving "XY". The other writing
    // modes replace the first two bytes of "abcdef" and keep the rest, giving "XYcdef".
    const ModeCase cases[] = {
        {CFile::modeCreate | CFile::modeWrite, true, "XY"},
        {CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite, true, "XYcdef"},
        {CFile::modeWrite | CFile::shareDenyNone | CFile::typeBinary, true, "XYcdef"},
        {CFile::modeReadWrite, true, "XYcdef"},
        {CFile::modeRead, false, "abcdef"},
    };
    for (const auto& c : cases) {
        // Restored for each case, because the one before may have changed or emptied it.
        device.WriteFile("data.bin", "abcdef");
        {
            CFile file;
            ASSERT_TRUE(file.Open(L"\\data.bin", c.flags)) << c.flags;
            EXPECT_EQ(file.Write("XY", 2) != FALSE, c.writes) << c.flags;
        }
        EXPECT_EQ(device.ReadFile("data.bin"), c.after) << c.flags;
    }
}

TEST_F(CFileTest, OpenFailsOnMissingFilesFoldersAndEscapes)
{
    device.MakeFolder("My Documents");
    // Writing without modeCreate makes no file, modeCreate makes no missing folder, a folder does
    // not open as a file, and a path may not climb above the device's root.
    const std::pair<const wchar_t*, UINT> cases[] = {
        {L"\\missing.txt", CFile::modeRead},
        {L"\\missing.txt", CFile::modeWrite},
        {L"\\No Folder\\new.txt", CFile::modeCreate | CFile::modeWrite},
        {L"\\My Documents", CFile::modeRead},
        {L"\\..\\escape.txt", CFile::modeCreate | CFile::modeWrite},
    };
    for (const auto& [path, flags] : cases) {
        // A new object for each case, so the error text cannot be left over from an earlier
        // failure.
        CFile file;
        EXPECT_FALSE(file.Open(path, flags)) << CString(path).ToUtf8();
        EXPECT_FALSE(file.IsOpen());
        EXPECT_FALSE(file.GetErrorText().IsEmpty());
    }
    EXPECT_FALSE(device.Exists("missing.txt"));
}

TEST_F(CFileTest, SetLengthTruncatesAndExtendsWithZeros)
{
    device.WriteFile("data.bin", "abcdef");
    CFile file;
    ASSERT_TRUE(file.Open(L"\\data.bin", CFile::modeReadWrite));
    EXPECT_TRUE(file.SetLength(3));
    EXPECT_EQ(file.GetLength(), 3u);
    EXPECT_EQ(ReadAll(file), "abc");
    EXPECT_TRUE(file.SetLength(5));
    // Growing the file again must not bring back the cut "de". The length is passed explicitly
    // because a string built from the literal alone would end at its first zero byte.
    EXPECT_EQ(ReadAll(file), std::string("abc\0\0", 5));
}

TEST_F(CFileTest, OpenHostGivesTheHandheldPathInsideTheDeviceFolder)
{
    device.WriteFile("My Documents/roof.jpg", "j");
    CFile file;
    ASSERT_TRUE(file.OpenHost(device.HostPath("My Documents/roof.jpg"), CFile::modeRead));
    EXPECT_EQ(file.GetFilePath(), L"\\My Documents\\roof.jpg");
    EXPECT_EQ(file.GetHostPath(), device.HostPath("My Documents/roof.jpg"));
}

TEST_F(CFileTest, RemoveDeletesFilesOnly)
{
    device.WriteFile("My Documents/old.txt", "x");
    EXPECT_TRUE(CFile::Remove(L"\\MY DOCUMENTS\\Old.txt"));
    EXPECT_FALSE(device.Exists("My Documents/old.txt"));
    EXPECT_FALSE(CFile::Remove(L"\\My Documents\\old.txt"));
    // The folder is empty by now, so it is refused for being a folder, not for having contents.
    EXPECT_FALSE(CFile::Remove(L"\\My Documents"));
    EXPECT_TRUE(device.Exists("My Documents"));
}

TEST_F(CFileTest, RenameMovesButNeverReplaces)
{
    device.WriteFile("a.txt", "a");
    device.WriteFile("b.txt", "b");
    // B.TXT names the existing b.txt despite its case. On a host that tells cases apart, a plain
    // rename would succeed and leave a second file differing only in case.
    EXPECT_FALSE(CFile::Rename(L"\\a.txt", L"\\B.TXT"));
    EXPECT_EQ(device.ReadFile("a.txt"), "a");
    EXPECT_EQ(device.ReadFile("b.txt"), "b");
    EXPECT_TRUE(CFile::Rename(L"\\A.txt", L"\\c.txt"));
    EXPECT_FALSE(device.Exists("a.txt"));
    EXPECT_EQ(device.ReadFile("c.txt"), "a");
    EXPECT_FALSE(CFile::Rename(L"\\missing.txt", L"\\d.txt"));
    EXPECT_FALSE(CFile::Rename(L"\\c.txt", L"\\..\\c.txt"));
}

}  // namespace
