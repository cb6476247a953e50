// The fingerprint of a file's bytes: equal for equal bytes wherever they lie,
// different for any byte changed, added or cut, and empty when the file
// cannot be read.
#include "platform/files/FileFingerprint.h"

#include <string>

#include <gtest/gtest.h>

#include "tests/support/TempDevice.h"

namespace {

using FileFingerprintTest = TempDeviceTest;

constexpr size_t kMB = 1024 * 1024;

// Large enough to be read in two parts of nine reads each, so that a change
// past the first read and one in the second part are seen too.
std::string Bytes()
{
    std::string bytes(16 * kMB + 17, '\0');
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>((i * 2654435761u) >> 13);
    return bytes;
}

TEST_F(FileFingerprintTest, EqualBytesGiveEqualFingerprintsThatNameTheSize)
{
    device.WriteFile("a.cdb", Bytes());
    device.WriteFile("b.cdb", Bytes());
    const std::string fingerprint = FileFingerprint(device.HostPath("a.cdb"));
    EXPECT_EQ(fingerprint, FileFingerprint(device.HostPath("b.cdb")));
    EXPECT_EQ(fingerprint.substr(0, fingerprint.find('-')), std::to_string(Bytes().size()));
    device.WriteFile("empty.cdb", "");
    EXPECT_EQ(FileFingerprint(device.HostPath("empty.cdb")).substr(0, 2), "0-");
}

TEST_F(FileFingerprintTest, AnyChangeGivesAnotherFingerprint)
{
    const std::string original = Bytes();
    device.WriteFile("a.cdb", original);
    const std::string before = FileFingerprint(device.HostPath("a.cdb"));
    const size_t places[] = {0, kMB - 1, kMB, 9 * kMB - 1, 9 * kMB, 12 * kMB + 5, original.size() - 1};
    for (size_t place : places) {
        std::string changed = original;
        changed[place] = static_cast<char>(changed[place] ^ 1);
        device.WriteFile("a.cdb", changed);
        EXPECT_NE(FileFingerprint(device.HostPath("a.cdb")), before) << "a bit changed at " << place;
    }
    device.WriteFile("a.cdb", original + '\0');
    EXPECT_NE(FileFingerprint(device.HostPath("a.cdb")), before) << "a byte added";
    device.WriteFile("a.cdb", original.substr(0, original.size() - 1));
    EXPECT_NE(FileFingerprint(device.HostPath("a.cdb")), before) << "a byte cut";
    device.WriteFile("a.cdb", original);
    EXPECT_EQ(FileFingerprint(device.HostPath("a.cdb")), before) << "the bytes put back";
}

TEST_F(FileFingerprintTest, AFileThatCannotBeReadHasNone)
{
    EXPECT_EQ(FileFingerprint(device.HostPath("missing.cdb")), "");
    std::filesystem::create_directories(device.HostPath("folder.cdb"));
    EXPECT_EQ(FileFingerprint(device.HostPath("folder.cdb")), "");
}

}  // namespace
