// The fingerprint of a file's bytes: equal for equal bytes, different for any
// byte changed, added or cut wherever it lies, and empty when a read fails.
#include "platform/files/FileFingerprint.h"

#include <algorithm>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

namespace {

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

// The bytes as a file would give them; a read that touches `failAt` fails.
std::string FingerprintOf(const std::string& bytes, size_t failAt = std::string::npos)
{
    return FileFingerprint(bytes.size(), [&](char* buffer, size_t count, uint64_t offset) {
        if (offset + count > bytes.size() || (failAt >= offset && failAt < offset + count))
            return false;
        std::memcpy(buffer, bytes.data() + offset, count);
        return true;
    });
}

TEST(FileFingerprint, EqualBytesGiveEqualFingerprintsThatNameTheSize)
{
    const std::string fingerprint = FingerprintOf(Bytes());
    EXPECT_EQ(fingerprint, FingerprintOf(Bytes()));
    EXPECT_EQ(fingerprint.substr(0, fingerprint.find('-')), std::to_string(Bytes().size()));
    EXPECT_EQ(FingerprintOf("").substr(0, 2), "0-");
}

TEST(FileFingerprint, AnyChangeGivesAnotherFingerprint)
{
    const std::string original = Bytes();
    const std::string before = FingerprintOf(original);
    const size_t places[] = {0, kMB - 1, kMB, 9 * kMB - 1, 9 * kMB, 12 * kMB + 5, original.size() - 1};
    for (size_t place : places) {
        std::string changed = original;
        changed[place] = static_cast<char>(changed[place] ^ 1);
        EXPECT_NE(FingerprintOf(changed), before) << "a bit changed at " << place;
    }
    EXPECT_NE(FingerprintOf(original + '\0'), before) << "a byte added";
    EXPECT_NE(FingerprintOf(original.substr(0, original.size() - 1)), before) << "a byte cut";
}

TEST(FileFingerprint, AFailedReadInEitherPartGivesNone)
{
    const std::string bytes = Bytes();
    for (size_t failAt : {size_t{0}, 3 * kMB, 12 * kMB, bytes.size() - 1})
        EXPECT_EQ(FingerprintOf(bytes, failAt), "") << failAt;
}

}  // namespace
