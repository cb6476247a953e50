// The quick check's read lock and the fingerprint of the file's bytes taken
// under it: the fingerprint follows the bytes, and reading them leaves the
// engine's locks in place, so no other process writes meanwhile.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "platform/database/DbConnection.h"
#include "tests/platform/database/EngineFixture.h"

namespace {

class QuickCheckTest : public EngineTest {};

// Whether another process could take the write lock of the bytes the engine
// holds its shared lock on (from 2 bytes past the 1 GB offset, 510 bytes),
// as a writer must before changing the file. The child uses no engine.
bool AnotherProcessCouldWrite(const std::filesystem::path& file)
{
    const pid_t child = ::fork();
    if (child == 0) {
        const int fd = ::open(file.c_str(), O_RDWR);
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        lock.l_start = 0x40000002;
        lock.l_len = 510;
        ::_exit(fd >= 0 && ::fcntl(fd, F_SETLK, &lock) == 0 ? 0 : 1);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(QuickCheckTest, TheFingerprintTakenUnderTheCheckKeepsOtherWritersOut)
{
    auto connection = OpenWith("CREATE TABLE T (a integer); INSERT INTO T VALUES (1)");
    ASSERT_TRUE(connection);
    ASSERT_TRUE(AnotherProcessCouldWrite(File())) << "the probe itself";
    std::string fingerprint;
    bool writersKeptOut = false;
    CString problem;
    EXPECT_TRUE(connection->QuickCheck(problem, [&] {
        fingerprint = connection->FileFingerprint();
        writersKeptOut = !AnotherProcessCouldWrite(File());
        return true;
    }));
    EXPECT_FALSE(fingerprint.empty());
    EXPECT_TRUE(writersKeptOut);
    EXPECT_TRUE(AnotherProcessCouldWrite(File())) << "the lock ends with the check";
}

TEST_F(QuickCheckTest, TheFingerprintFollowsTheBytes)
{
    auto connection = OpenWith("CREATE TABLE T (a integer); INSERT INTO T VALUES (1)");
    ASSERT_TRUE(connection);
    const std::string before = connection->FileFingerprint();
    EXPECT_EQ(before.substr(0, before.find('-')), std::to_string(std::filesystem::file_size(File())));

    const std::filesystem::path copy = device.Root() / "copy.cdb";
    std::filesystem::copy_file(File(), copy);
    CString error;
    EXPECT_EQ(CDbConnection::Open(copy, error)->FileFingerprint(), before);

    ASSERT_EQ(connection->Run(L"UPDATE T SET a = 2", {}), S_OK);
    EXPECT_NE(connection->FileFingerprint(), before);
}

}  // namespace
