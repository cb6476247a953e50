/*
 * Checks that a mutex found by name excludes other threads, counts repeated takes by its owner and
 * obeys only that owner. Ownership belongs to a thread, so the tests hold the mutex on the test
 * thread and probe it through two helpers that run one wait or one release on a fresh thread and
 * join it. Each test uses names of its own, because equal names lead to the same mutex and a
 * leftover hold would carry over.
 */
#include "platform/threads/NamedMutex.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

// Waits on the mutex from a fresh thread, gives it back when it got it, and
// returns what the wait said.
DWORD WaitFromOtherThread(CNamedMutex* mutex, DWORD timeoutMs)
{
    // Neither WAIT_OBJECT_0 nor WAIT_TIMEOUT, so a result that was never written matches no
    // expectation.
    DWORD result = 0xDEADu;
    std::thread other([&] {
        result = WaitForNamedMutex(mutex, timeoutMs);
        // Only the owning thread can give the mutex back, so this has to happen before the thread
        // ends.
        if (result == WAIT_OBJECT_0)
            ReleaseNamedMutex(mutex);
    });
    other.join();
    return result;
}

bool ReleaseFromOtherThread(CNamedMutex* mutex)
{
    // Starts as true so that only a real refusal yields the false a caller expects.
    bool released = true;
    std::thread other([&] { released = ReleaseNamedMutex(mutex); });
    other.join();
    return released;
}

}  // namespace

TEST(NamedMutex, SameNameGivesSameMutexOtherNamesOthers)
{
    CNamedMutex* first = CreateNamedMutex(L"ChangeDocTypeMutex");
    EXPECT_EQ(first, CreateNamedMutex(L"ChangeDocTypeMutex"));
    CNamedMutex* fromThread = nullptr;
    std::thread([&] { fromThread = CreateNamedMutex(L"ChangeDocTypeMutex"); }).join();
    EXPECT_EQ(first, fromThread);
    EXPECT_NE(first, CreateNamedMutex(L"changedoctypemutex"));
    EXPECT_NE(first, CreateNamedMutex(L"OtherMutex"));
    EXPECT_NE(CreateNamedMutex(L""), CreateNamedMutex(L""));
}

TEST(NamedMutex, HeldMutexTimesOutForOtherThreadsUntilReleased)
{
    CNamedMutex* mutex = CreateNamedMutex(L"TimeOutMutex");
    ASSERT_EQ(WAIT_OBJECT_0, WaitForNamedMutex(mutex, 0));
    EXPECT_EQ(WAIT_TIMEOUT, WaitFromOtherThread(mutex, 0));
    EXPECT_EQ(WAIT_TIMEOUT, WaitFromOtherThread(mutex, 20));
    EXPECT_TRUE(ReleaseNamedMutex(mutex));
    EXPECT_EQ(WAIT_OBJECT_0, WaitFromOtherThread(mutex, 0));
}

TEST(NamedMutex, OwnerTakesItAgainAndNeedsOneReleasePerTake)
{
    CNamedMutex* mutex = CreateNamedMutex(L"RecursiveMutex");
    ASSERT_EQ(WAIT_OBJECT_0, WaitForNamedMutex(mutex));
    ASSERT_EQ(WAIT_OBJECT_0, WaitForNamedMutex(mutex, 0));
    EXPECT_TRUE(ReleaseNamedMutex(mutex));
    // Two takes less one release leave one hold, so others still time out; the next release frees
    // the mutex and a third is refused.
    EXPECT_EQ(WAIT_TIMEOUT, WaitFromOtherThread(mutex, 0));
    EXPECT_TRUE(ReleaseNamedMutex(mutex));
    EXPECT_EQ(WAIT_OBJECT_0, WaitFromOtherThread(mutex, 0));
    EXPECT_FALSE(ReleaseNamedMutex(mutex));
}

TEST(NamedMutex, ReleaseByAThreadThatDoesNotOwnItChangesNothing)
{
    CNamedMutex* mutex = CreateNamedMutex(L"ForeignReleaseMutex");
    EXPECT_FALSE(ReleaseNamedMutex(mutex));
    ASSERT_EQ(WAIT_OBJECT_0, WaitForNamedMutex(mutex));
    EXPECT_FALSE(ReleaseFromOtherThread(mutex));
    EXPECT_EQ(WAIT_TIMEOUT, WaitFromOtherThread(mutex, 0));
    EXPECT_TRUE(ReleaseNamedMutex(mutex));
}

TEST(NamedMutex, WaitWithoutLimitReturnsOnceTheOwnerReleases)
{
    CNamedMutex* mutex = CreateNamedMutex(L"InfiniteWaitMutex");
    ASSERT_EQ(WAIT_OBJECT_0, WaitForNamedMutex(mutex));
    std::atomic<bool> acquired = false;
    std::thread waiter([&] {
        if (WaitForNamedMutex(CreateNamedMutex(L"InfiniteWaitMutex")) == WAIT_OBJECT_0) {
            acquired = true;
            ReleaseNamedMutex(mutex);
        }
    });
    // Holds however far the waiter has got, since this thread still owns the mutex.
    EXPECT_FALSE(acquired);
    ReleaseNamedMutex(mutex);
    waiter.join();
    EXPECT_TRUE(acquired);
}

TEST(NamedMutex, ThreadsFindingItByNameExcludeEachOther)
{
    constexpr int kThreads = 6;
    constexpr int kRounds = 500;
    int counter = 0;  // unsynchronised on purpose: only the mutex guards it
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&counter] {
            CNamedMutex* mutex = CreateNamedMutex(L"CounterMutex");
            for (int i = 0; i < kRounds; ++i) {
                WaitForNamedMutex(mutex);
                // Reading, yielding and then writing seen + 1 invites lost updates: two threads
                // that both read 41 would both write 42. Full exclusion gives 6 * 500 = 3000.
                const int seen = counter;
                std::this_thread::yield();
                counter = seen + 1;
                ReleaseNamedMutex(mutex);
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(kThreads * kRounds, counter);
}
