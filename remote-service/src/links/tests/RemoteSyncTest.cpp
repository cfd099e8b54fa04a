// CRemoteSync: the auto-resetting wait with its default time-out, and the
// rounds that keep a late answer away from the next command.

#include "LogCapture.h"
#include "links/AnswerSyncs.h"
#include "links/RemoteSync.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

namespace remote_sync_test
{

using namespace Qor_Engine;
using namespace std::chrono_literals;
using zeltest::CLogCapture;

namespace
{
using Clock = std::chrono::steady_clock;

long long msSince(Clock::time_point tpStart)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - tpStart).count();
}

constexpr const char* kLateDrop = "arrived after the wait of round";
constexpr const char* kIdleDrop = "arrived while no command waits for one";
constexpr const char* kEndedDrop = "came after its wait had ended";

TEST(RemoteSync, ASetBeforeTheWaitIsKeptAndConsumedOnce)
{
    CRemoteSync sync("test", 2000);
    sync.set(7);
    const Clock::time_point tp = Clock::now();
    EXPECT_TRUE(sync.wait(2000));
    EXPECT_LT(msSince(tp), 500);
    EXPECT_EQ(sync.returnedError(), 7u);
    EXPECT_FALSE(sync.wait(30));  // consumed by the first wait
}

TEST(RemoteSync, ATimeOfZeroOrBelowIsTheDefault)
{
    for (int64_t i64Requested : {int64_t{0}, int64_t{-5}})
    {
        SCOPED_TRACE(i64Requested);
        CRemoteSync sync("test", 200);
        const Clock::time_point tp = Clock::now();
        EXPECT_FALSE(sync.wait(i64Requested));
        const long long llElapsed = msSince(tp);
        EXPECT_GE(llElapsed, 200);
        EXPECT_LT(llElapsed, 1200);
    }
}

TEST(RemoteSync, ResetForgetsAKeptSet)
{
    CRemoteSync sync("test", 2000);
    sync.set(5);
    sync.reset();
    EXPECT_EQ(sync.returnedError(), CRemoteSync::NO_ERROR_RETURNED);
    EXPECT_FALSE(sync.wait(30));
}

TEST(RemoteSync, ASetFromAnotherThreadEndsTheWaitEarly)
{
    CRemoteSync sync("test", 2000);
    const Clock::time_point tp = Clock::now();
    std::thread setter([&] {
        std::this_thread::sleep_for(50ms);
        sync.set(42);
    });
    EXPECT_TRUE(sync.wait(5000));
    setter.join();
    EXPECT_LT(msSince(tp), 2500);
    EXPECT_EQ(sync.returnedError(), 42u);
}

TEST(RemoteSync, AnAnswerWithinItsRoundCompletesIt)
{
    CLogCapture log;
    CRemoteSync sync("test", 2000);
    const CRemoteSync::Tag tag = sync.expectAnswer();
    // The answer may come before the command starts to wait.
    ASSERT_EQ(sync.claimAnswer("ANSWER"), tag);
    EXPECT_TRUE(sync.complete(tag, 3));
    EXPECT_TRUE(sync.wait(2000));
    EXPECT_EQ(sync.returnedError(), 3u);
    EXPECT_EQ(log.count(WARNING, "dropped"), 0u);
}

TEST(RemoteSync, AnAnswerWithoutAnOpenRoundIsDropped)
{
    CLogCapture log;
    CRemoteSync sync("test", 2000);
    EXPECT_EQ(sync.claimAnswer("ANSWER"), CRemoteSync::NO_TAG);
    sync.expectAnswer();
    sync.complete(sync.claimAnswer("ANSWER"), 0);
    ASSERT_TRUE(sync.wait(2000));
    // A second answer to the same round finds it closed.
    EXPECT_EQ(sync.claimAnswer("ANSWER"), CRemoteSync::NO_TAG);
    EXPECT_EQ(log.count(WARNING, kIdleDrop), 2u);
}

TEST(RemoteSync, TheLateAnswerOfATimedOutRoundDoesNotCompleteTheNext)
{
    CLogCapture log;
    CRemoteSync sync("test", 2000);
    sync.expectAnswer();
    ASSERT_FALSE(sync.wait(20));
    EXPECT_EQ(sync.overdueAnswerCount(), 1u);

    const CRemoteSync::Tag next = sync.expectAnswer();
    // First the late answer of the earlier round, then the next round's own.
    EXPECT_EQ(sync.claimAnswer("LATE"), CRemoteSync::NO_TAG);
    const CRemoteSync::Tag claimed = sync.claimAnswer("OWN");
    EXPECT_EQ(claimed, next);
    EXPECT_TRUE(sync.complete(claimed, 0));
    EXPECT_TRUE(sync.wait(2000));
    EXPECT_EQ(sync.returnedError(), 0u);
    EXPECT_EQ(log.count(WARNING, kLateDrop), 1u);
    EXPECT_EQ(sync.overdueAnswerCount(), 0u);
}

TEST(RemoteSync, AnAnswerHandledWhileItsWaitEndsIsDroppedAndNotOwedAnyMore)
{
    CLogCapture log;
    CRemoteSync sync("test", 2000);
    const CRemoteSync::Tag tag = sync.expectAnswer();
    ASSERT_EQ(sync.claimAnswer("ANSWER"), tag);
    ASSERT_FALSE(sync.wait(20));  // times out while the answer is handled
    EXPECT_FALSE(sync.complete(tag, 9));
    EXPECT_EQ(log.count(WARNING, kEndedDrop), 1u);
    EXPECT_EQ(sync.overdueAnswerCount(), 0u);

    // So the next round takes its own answer.
    const CRemoteSync::Tag next = sync.expectAnswer();
    EXPECT_EQ(sync.claimAnswer("OWN"), next);
}

TEST(RemoteSync, ARoundThatOwesNoAnswerLeavesNothingOverdue)
{
    // A plain reset, and a request that could not be sent.
    CRemoteSync sync("test", 2000);
    sync.reset();
    EXPECT_FALSE(sync.wait(20));
    const CRemoteSync::Tag tag = sync.expectAnswer();
    sync.requestNotSent(tag);
    EXPECT_FALSE(sync.wait(20));
    EXPECT_EQ(sync.overdueAnswerCount(), 0u);
    const CRemoteSync::Tag next = sync.expectAnswer();
    EXPECT_EQ(sync.claimAnswer("OWN"), next);
}

TEST(RemoteSync, AnOverdueAnswerIsExpectedOnlyForItsWindow)
{
    CLogCapture log;
    CRemoteSync sync("test", 2000, 100ms);
    sync.expectAnswer();
    ASSERT_FALSE(sync.wait(20));
    ASSERT_EQ(sync.overdueAnswerCount(), 1u);
    // Not a peer to wait for: the window is a span of time.
    std::this_thread::sleep_for(150ms);
    const CRemoteSync::Tag next = sync.expectAnswer();
    EXPECT_EQ(sync.claimAnswer("OWN"), next);
    EXPECT_EQ(log.count(NOTICE, "taken as lost"), 1u);
}

TEST(RemoteSync, ARestartOfTheCoreForgetsOverdueAnswers)
{
    CRemoteSync sync("test", 2000);
    sync.expectAnswer();
    ASSERT_FALSE(sync.wait(20));
    sync.forgetOverdueAnswers();
    const CRemoteSync::Tag next = sync.expectAnswer();
    EXPECT_EQ(sync.claimAnswer("OWN"), next);
}
}  // namespace

namespace
{
TEST(BackupExportWait, ReturnsTheAnswerOr300WithALogLine)
{
    CLogCapture log;
    resetRemoteWaitForBackupResponseResponseFromCore();
    koltsync_backupexport.set(1001);
    EXPECT_EQ(remoteWaitForBackupResponseResponseFromCore(100), 1001u);

    resetRemoteWaitForBackupResponseResponseFromCore();
    const auto tp = std::chrono::steady_clock::now();
    EXPECT_EQ(remoteWaitForBackupResponseResponseFromCore(100), 300u);
    EXPECT_GE(std::chrono::steady_clock::now() - tp, 100ms);
    EXPECT_EQ(log.count(ERROR, "] Ascii Remote BackupExport Sync wait timed out"), 1u);
}
}  // namespace
}  // namespace remote_sync_test
