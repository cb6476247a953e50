/*
 * Checks how sync settings pass through storage: the password is kept sealed and comes back plain
 * from LoadSyncSettings, and SyncSettingsComplete decides whether the result is enough for a
 * session. Most cases store values through the fixture, then compare the raw stored password with
 * the loaded one. The last case builds its settings in memory instead.
 */
#include "exchange/SyncSettings.h"

#include <gtest/gtest.h>

#include "datastore/OptionsTable.h"
#include "platform/secrets/SealedSecret.h"
#include "tests/exchange/SyncFixture.h"

namespace {

class SyncSettingsTest : public SyncTest {};

TEST_F(SyncSettingsTest, ThePasswordIsStoredSealedAndReadBack)
{
    UseSettings(4000, L"inspector", L"s3cret", L"sync.example");
    const CString stored = StoredPassword();
    EXPECT_NE(stored, CString(L"s3cret"));
    // Being unequal is not enough: a stored text that merely wrapped the password would pass that,
    // so the plain text must not occur inside it either.
    EXPECT_EQ(stored.Find(L"s3cret"), -1);
    EXPECT_TRUE(IsSealedSecret(stored));

    const SyncSettings settings = LoadSyncSettings();
    EXPECT_EQ(settings.userName, CString(L"inspector"));
    EXPECT_EQ(settings.password, CString(L"s3cret"));
    EXPECT_TRUE(settings.passwordReadable);
    EXPECT_EQ(settings.address, CString(L"sync.example"));
    EXPECT_EQ(settings.port, 4000);
    // The program's shared options object sees the same values.
    EXPECT_EQ(GetOptions()->Pswrd, stored);
    EXPECT_EQ(GetOptions()->Port, 4000);
}

TEST_F(SyncSettingsTest, APlainPasswordOfAnEarlierVersionIsSealedWhenRead)
{
    SetStoredPassword(L"legacy");
    const SyncSettings settings = LoadSyncSettings();
    EXPECT_EQ(settings.password, CString(L"legacy"));
    EXPECT_TRUE(settings.passwordReadable);
    const CString stored = StoredPassword();
    EXPECT_TRUE(IsSealedSecret(stored));
    EXPECT_EQ(stored.Find(L"legacy"), -1);
    // The first load replaced the plain value, so this one starts from the sealed form and must
    // still give the same password.
    EXPECT_EQ(LoadSyncSettings().password, CString(L"legacy"));
}

TEST_F(SyncSettingsTest, ASealedPasswordOfAnotherDeviceCountsAsNone)
{
    UseSettings(4000);
    // Without its key file the sealed value cannot be opened, just as on a device with another
    // key.
    std::filesystem::remove(SecretKeyPath());
    const SyncSettings settings = LoadSyncSettings();
    EXPECT_FALSE(settings.passwordReadable);
    EXPECT_TRUE(settings.password.IsEmpty());
    EXPECT_FALSE(SyncSettingsComplete(settings));
}

TEST_F(SyncSettingsTest, AnEmptyPasswordStaysEmpty)
{
    UseSettings(4000, L"inspector", L"");
    EXPECT_TRUE(StoredPassword().IsEmpty());
    EXPECT_TRUE(LoadSyncSettings().passwordReadable);
}

TEST_F(SyncSettingsTest, ASessionNeedsAPortAUserAnAddressAndAReadablePassword)
{
    // The password stays empty here: completeness asks that it be readable, not that it be filled
    // in.
    SyncSettings complete;
    complete.userName = L"u";
    complete.address = L"127.0.0.1";
    complete.port = 10;
    EXPECT_TRUE(SyncSettingsComplete(complete));
    SyncSettings noPort = complete, noUser = complete, noAddress = complete, lost = complete;
    noPort.port = 0;
    noUser.userName.Empty();
    noAddress.address.Empty();
    lost.passwordReadable = false;
    for (const SyncSettings& settings : {noPort, noUser, noAddress, lost})
        EXPECT_FALSE(SyncSettingsComplete(settings));
}

}  // namespace
