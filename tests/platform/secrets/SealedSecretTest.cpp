/*
 * Covers sealing a text into a storable string and opening it again, with the key kept in a file
 * in the temporary device folder. SealSecret makes the key file when there is none and uses the
 * existing one afterwards, so a sealed value opens only as long as that same file is there. When
 * sealing or opening fails, the functions return false and leave the output empty.
 */
#include "platform/secrets/SealedSecret.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "tests/support/TempDevice.h"

namespace {

class SealedSecretTest : public TempDeviceTest {};

TEST_F(SealedSecretTest, ASealedSecretHidesTheTextAndOpensAgain)
{
    CString stored;
    ASSERT_TRUE(SealSecret(L"hunter2\u00e9", stored));
    EXPECT_TRUE(IsSealedSecret(stored));
    EXPECT_EQ(stored.Find(L"hunter2"), -1);
    CString plain;
    ASSERT_TRUE(OpenSealedSecret(stored, plain));
    EXPECT_EQ(plain, CString(L"hunter2\u00e9"));

    // A fresh nonce each time: the same secret never looks the same twice.
    CString again;
    ASSERT_TRUE(SealSecret(L"hunter2\u00e9", again));
    EXPECT_NE(again, stored);
}

TEST_F(SealedSecretTest, TheKeyFileIsMadeOnceAndOnlyItsOwnerMayReadIt)
{
    CString first, second;
    ASSERT_TRUE(SealSecret(L"a", first));
    const auto path = SecretKeyPath();
    ASSERT_TRUE(std::filesystem::exists(path));
    const auto permissions = std::filesystem::status(path).permissions();
    // The mask covers the group and other bits, 077 in octal: a mode of 0600 leaves nothing, while
    // 0640 would leave 040 and fail.
    EXPECT_EQ(permissions & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none);
    const std::string key = device.ReadFile("secret.key");
    ASSERT_TRUE(SealSecret(L"b", second));
    // A new key on the second call would make the first sealed value impossible to open.
    EXPECT_EQ(device.ReadFile("secret.key"), key);
}

TEST_F(SealedSecretTest, AValueThatDoesNotOpenGivesNoSecret)
{
    // Starts with text in it, to show that a failed open clears the output and doesn't just leave
    // it alone.
    CString stored, plain = L"left over";
    ASSERT_TRUE(SealSecret(L"secret", stored));

    CString tampered = stored;
    // Swaps one character for a different one whatever it was, so the length and the prefix stay
    // right and only the content is wrong.
    tampered.SetAt(tampered.GetLength() - 3, tampered.GetAt(tampered.GetLength() - 3) == L'A' ? L'B' : L'A');
    EXPECT_FALSE(OpenSealedSecret(tampered, plain));
    EXPECT_TRUE(plain.IsEmpty());

    // In turn: nothing after the prefix, characters that don't decode, too little data, and no
    // prefix at all.
    for (const wchar_t* broken : {L"SBX1:", L"SBX1:!!!!", L"SBX1:AAAA", L"secret"})
        EXPECT_FALSE(OpenSealedSecret(broken, plain)) << broken;

    // Another device's key (the key file lost and made again).
    std::filesystem::remove(SecretKeyPath());
    CString other;
    // This call makes the new key file; without it the open below would run with no key instead of
    // a different one.
    ASSERT_TRUE(SealSecret(L"x", other));
    EXPECT_FALSE(OpenSealedSecret(stored, plain));
}

// Replacing the file would lose for good what was sealed with the old key, so sealing fails and
// the bytes stay untouched.
TEST_F(SealedSecretTest, ADamagedKeyIsNeitherUsedNorReplaced)
{
    device.WriteFile("secret.key", "short");
    CString stored;
    EXPECT_FALSE(SealSecret(L"secret", stored));
    EXPECT_TRUE(stored.IsEmpty());
    EXPECT_EQ(device.ReadFile("secret.key"), "short");
}

}  // namespace
