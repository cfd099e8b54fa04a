/*
 * Runs real threads through CThreadBase and compares what the kernel reports from inside each
 * thread with what was asked for. A probe thread notes its own name, policy, priority, nice value
 * and cores before it runs an optional body, and the tests read these notes only after join().
 * Where the system may refuse a setting, the captured log decides which result is expected. The
 * order is create, set the body, start, then join or terminate; a created thread does not enter
 * its body before start().
 */
#include "LogCapture.h"
#include "PollUntil.h"
#include "threads/ThreadBase.h"
#include "TestProgramIds.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <functional>
#include <linux/capability.h>
#include <sched.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

namespace thread_base_test
{

using namespace Qor_Engine;
using namespace std::chrono_literals;

namespace
{
// What a thread finds out about itself once its body runs.
struct SSelf
{
    std::string strName;
    int iPolicy = -1;
    int iPriority = -1;
    // Nice values run from -20 to 19, so 99 can't be mistaken for an observed one; -1 does the
    // same for policy and priority.
    int iNice = 99;
    cpu_set_t cpus{};
};

// Must be called on the thread to be observed, since each query below asks about the calling
// thread.
SSelf observeSelf()
{
    SSelf s;
    // The kernel's limit for a thread name, 15 characters and the terminator; pthread_getname_np
    // fails with a smaller buffer.
    char szName[16] = {};
    pthread_getname_np(pthread_self(), szName, sizeof(szName));
    s.strName = szName;
    s.iPolicy = sched_getscheduler(0);
    sched_param param{};
    int iPolicy = 0;
    if (pthread_getschedparam(pthread_self(), &iPolicy, &param) == 0)
        s.iPriority = param.sched_priority;
    errno = 0;
    // On Linux the nice value belongs to the single thread, so it is asked for by thread id; the
    // process id would give that of the main thread.
    s.iNice = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
    sched_getaffinity(0, sizeof(s.cpus), &s.cpus);
    return s;
}

// Set body before start(): the new thread reads it without a lock. The same holds for self, which
// is plain data and may be read once the thread has been joined.
class CProbeThread : public CThreadBase
{
public:
    using CThreadBase::CThreadBase;
    ~CProbeThread() override { join(); }  // before the members the body uses go

    // Tells whether a thread is still to be joined. isRunning() can't show this, because a body
    // that has ended leaves its handle in place until the join.
    bool hasThread() const { return nativeHandle() != 0; }

    std::function<void()> body;
    // Atomic because tests poll it while the thread runs.
    std::atomic<bool> bRan{false};
    SSelf self;

protected:
    void _run() override
    {
        // Observed before bRan is set, so whoever sees bRan true finds self complete, even if the
        // body then blocks, throws or is cancelled.
        self = observeSelf();
        bRan = true;
        if (body)
            body();
    }
};

class CNamedProbeThread : public CProbeThread
{
public:
    // Has no id from the thread table, so its name can come only from the override below.
    CNamedProbeThread() : CProbeThread(NO_THREAD_XID, 0, POLICY_OTHER) {}
    const char* threadName() const override { return "ProbeWithAVeryLongName"; }
};

std::size_t countWarnings(const zeltest::CLogCapture& log, const std::string& strThread)
{
    return log.count(WARNING, "Thread " + strThread + ":");
}

// A refusal of the system: the program's first at WARNING, any later at DEBUG.
std::size_t countRefusals(const zeltest::CLogCapture& log, const std::string& strThread)
{
    // Both levels are added up because the level depends on whether an earlier test in the same
    // process has already used up the one WARNING.
    return countWarnings(log, strThread) + log.count(DEBUG, "Thread " + strThread + ":");
}
}  // namespace

TEST(ThreadBase, ACreatedThreadWaitsAtTheGateUntilStarted)
{
    CProbeThread thread(CORE, 0, CThreadBase::POLICY_OTHER);
    EXPECT_FALSE(thread.isCreated());
    ASSERT_EQ(thread.createThread(), 0);
    EXPECT_TRUE(thread.isCreated());
    // Nothing to wait for here: the body must not run however long we look.
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(thread.bRan);
    EXPECT_FALSE(thread.isRunning());
    EXPECT_FALSE(thread.isStarted());

    std::atomic<bool> bRelease{false};
    // Keeps the thread inside its body, so that isRunning() can't turn false again before the poll
    // below has seen it.
    thread.body = [&] {
        while (!bRelease)
            std::this_thread::sleep_for(1ms);
    };
    thread.start();
    // Started is true as soon as start() returns, while running becomes true only when the new
    // thread gets going, hence the poll.
    EXPECT_TRUE(thread.isStarted());
    // The body marks itself a moment after the thread reports running.
    ASSERT_TRUE(zeltest::pollUntil([&] { return thread.isRunning() && thread.bRan; }));
    bRelease = true;
    EXPECT_EQ(thread.join(), 0);
    EXPECT_FALSE(thread.isRunning());
    EXPECT_EQ(thread.join(), 0);  // nothing left to join
}

TEST(ThreadBase, NamePolicyPriorityAndCoreAreAppliedWhereTheSystemAllows)
{
    // Each row either runs exactly as asked or, where the system refuses the
    // setting, logs the refusal once and runs with the default instead.
    struct SCase
    {
        const char* pszCase;
        EThreadXID eId;
        int32_t i32Priority;
        int32_t i32Policy;
        uint64_t u64Runtime;
        uint64_t u64Deadline;
        CThreadBase::EThreadCpuAssignment eCpu;
        const char* pszName;
        int iPolicy;    // as asked
        int iPriority;  // as asked (real-time priority)
        int iNice;      // as asked
    };
    // The real-time range of Linux starts at 1, so a round robin priority of 0 is expected to be
    // raised to 1. The last row uses an id past the end of the table and must still get a name and
    // run.
    const SCase aCases[] = {
        {"round robin, priority 0 runs at 1", CORE, 0, CThreadBase::POLICY_RR, 0, 0, CThreadBase::CPU_ASSIGN_NONE,
         "CORE", SCHED_RR, 1, 0},
        {"round robin 11", WORKER, 11, CThreadBase::POLICY_RR, 0, 0, CThreadBase::CPU_ASSIGN_NONE, "WORKER", SCHED_RR, 11, 0},
        {"nice 5", RECORDER, 5, CThreadBase::POLICY_OTHER, 0, 0, CThreadBase::CPU_ASSIGN_NONE, "RECORDER", SCHED_OTHER, 0, 5},
        {"nice -3", HELPER, -3, CThreadBase::POLICY_OTHER, 0, 0, CThreadBase::CPU_ASSIGN_NONE, "HELPER",
         SCHED_OTHER, 0, -3},
        {"deadline", HELPER, 0, CThreadBase::POLICY_DEADLINE, 1000000, 20000000, CThreadBase::CPU_ASSIGN_NONE,
         "HELPER", SCHED_DEADLINE, 0, 0},
        {"unknown id", static_cast<EThreadXID>(UNKNOWN + 1), 0, CThreadBase::POLICY_OTHER, 0, 0, CThreadBase::CPU_ASSIGN_NONE,
         "UNKNOWN", SCHED_OTHER, 0, 0},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszCase);
        // A new capture for each row, so the counts below concern this row's thread alone.
        zeltest::CLogCapture log;
        CProbeThread thread(c.eId, c.i32Priority, c.i32Policy, c.u64Runtime, c.u64Deadline, c.eCpu);
        ASSERT_EQ(thread.createThread(), 0);
        thread.start();
        ASSERT_EQ(thread.join(), 0);
        ASSERT_TRUE(thread.bRan);
        EXPECT_EQ(thread.self.strName, c.pszName);
        EXPECT_EQ(log.count(ERROR, ""), 0u);
        if (c.i32Policy == CThreadBase::POLICY_RR)
        {
            // Holds even when the system refuses round robin: getPriority() gives the adjusted
            // request, not what the kernel granted.
            EXPECT_EQ(thread.getPriority(), c.iPriority);
        }
        if (countRefusals(log, c.pszName) == 0)
        {
            EXPECT_EQ(thread.self.iPolicy, c.iPolicy);
            if (c.iPolicy == SCHED_RR)
            {
                // Compared for round robin only; the other policies have no real-time priority.
                EXPECT_EQ(thread.self.iPriority, c.iPriority);
            }
            EXPECT_EQ(thread.self.iNice, c.iNice);
        }
        else
        {
            // A refusal must leave the thread wholly at the defaults, ordinary policy and nice 0,
            // and not stop it from running.
            EXPECT_EQ(countRefusals(log, c.pszName), 1u);
            EXPECT_EQ(thread.self.iPolicy, SCHED_OTHER);
            EXPECT_EQ(thread.self.iNice, 0);
        }
    }
}

TEST(ThreadBase, PinnedThreadRunsOnItsCoreOnly)
{
    using enum CThreadBase::EThreadCpuAssignment;
    for (auto [eCpu, iCore] : {std::pair{CPU_ASSIGN_CORE0, 0}, std::pair{CPU_ASSIGN_CORE1, 1}})
    {
        SCOPED_TRACE(iCore);
        zeltest::CLogCapture log;
        CProbeThread thread(HELPER, 0, CThreadBase::POLICY_OTHER, 0, 0, eCpu);
        ASSERT_EQ(thread.createThread(), 0);
        thread.start();
        ASSERT_EQ(thread.join(), 0);
        EXPECT_EQ(log.count(ERROR, ""), 0u);
        if (countWarnings(log, "HELPER") == 0)
        {
            // A count of one together with the bit of iCore rules out any other core.
            EXPECT_EQ(CPU_COUNT(&thread.self.cpus), 1);
            EXPECT_TRUE(CPU_ISSET(iCore, &thread.self.cpus));
        }
        else
        {
            EXPECT_EQ(countWarnings(log, "HELPER"), 1u);  // a machine without that core
        }
    }
}

// A machine without real-time rights refuses them to every thread: the user
// is warned once per program, each further refusal is one DEBUG line, and
// every thread runs.
TEST(ThreadBase, WithoutRealTimeRightsTheProgramWarnsOnceAndEveryThreadRuns)
{
    // Drop the rights a desktop user does not have, in a child process, so
    // that the refusals happen whoever runs the test.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto runWithoutRights = [] {
        __user_cap_header_struct hdr{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct aData[2] = {};
        // CAP_SYS_NICE is number 23, so its bit lies in the first of the two 32-bit halves.
        // Capabilities belong to the thread and are inherited by those it creates, so this has to
        // come before the first createThread().
        if (syscall(SYS_capget, &hdr, aData) == 0)
        {
            aData[0].effective &= ~(1u << CAP_SYS_NICE);
            aData[0].permitted &= ~(1u << CAP_SYS_NICE);
            aData[0].inheritable &= ~(1u << CAP_SYS_NICE);
            syscall(SYS_capset, &hdr, aData);
        }
        // Dropping the capability is not enough: limits above zero would still let an ordinary
        // user take real-time priorities or lower the nice value.
        const rlimit none{0, 0};
        setrlimit(RLIMIT_RTPRIO, &none);
        setrlimit(RLIMIT_NICE, &none);

        zeltest::CLogCapture log;
        CProbeThread rr(CORE, 9, CThreadBase::POLICY_RR);
        CProbeThread rr2(WORKER, 11, CThreadBase::POLICY_RR);
        CProbeThread deadline(HELPER, 0, CThreadBase::POLICY_DEADLINE, 1000000, 20000000);
        CProbeThread niceThread(RECORDER, -5, CThreadBase::POLICY_OTHER);
        // A set of bits, so that one exit code tells which checks failed: 1 creation, 2 not run or
        // not at the defaults, 4 not exactly one refusal for a thread, 8 an ERROR line, 16 the
        // single WARNING missing, repeated or not about CORE. An exit code of 6 means 2 and 4.
        int iFailures = 0;
        // One after the other and rr first, so that the program's only WARNING is bound to name
        // CORE.
        for (CProbeThread* p : {&rr, &rr2, &deadline, &niceThread})
        {
            if (p->createThread() != 0)
                iFailures |= 1;
            p->start();
            p->join();
            if (!p->bRan || p->self.iPolicy != SCHED_OTHER || p->self.iNice != 0)
                iFailures |= 2;
        }
        for (const char* psz : {"CORE", "WORKER", "HELPER", "RECORDER"})
            if (countRefusals(log, psz) != 1)
                iFailures |= 4;
        if (log.count(WARNING, "") != 1 || countWarnings(log, "CORE") != 1)
            iFailures |= 16;
        if (log.count(ERROR, "") != 0)
            iFailures |= 8;
        std::fprintf(stderr, "failures %d\n", iFailures);
        std::exit(iFailures);
    };
    // The threadsafe style runs the test program anew for this child, so refusals met by earlier
    // tests have not used up its one WARNING.
    EXPECT_EXIT(runWithoutRights(), ::testing::ExitedWithCode(0), "failures 0");
}

TEST(ThreadBase, ThreadNamesComeFromTheTableOrTheThreadItself)
{
    // Ids past the end of the table, up to the largest 32-bit value, must give a fixed text and
    // not read beyond it.
    const std::pair<uint32_t, const char*> aCases[] = {
        {0, "MAIN"}, {1, "CORE"}, {11, "PEER"}, {12, "UNKNOWN"}, {13, "UNKNOWN"}, {0xFFFFFFFF, "UNKNOWN"},
    };
    for (const auto& [u32Id, pszName] : aCases)
        EXPECT_STREQ(CThreadBase::threadNameOf(u32Id), pszName) << u32Id;
    EXPECT_STREQ(CThreadBase::paramNameOf(0), "UNITS_NONE");
    EXPECT_STREQ(CThreadBase::paramNameOf(1094), "---");
    EXPECT_STREQ(CThreadBase::paramNameOf(0xFFFFFFFF), "---");

    // The kernel keeps 15 characters of a name.
    CNamedProbeThread thread;
    ASSERT_EQ(thread.createThread(), 0);
    thread.start();
    ASSERT_EQ(thread.join(), 0);
    EXPECT_EQ(thread.self.strName, "ProbeWithAVeryL");
}

TEST(ThreadBase, AnExceptionLeavingTheBodyIsLoggedAndEndsTheThread)
{
    zeltest::CLogCapture log;
    CProbeThread thread(RECORDER, 0, CThreadBase::POLICY_OTHER);
    // An exception that left a thread's entry function would end the whole program. The base class
    // has to catch it and log its what() with the thread's name, after which the join succeeds as
    // usual.
    thread.body = [] { throw std::runtime_error("disk gone"); };
    ASSERT_EQ(thread.createThread(), 0);
    thread.start();
    EXPECT_EQ(thread.join(), 0);
    EXPECT_FALSE(thread.isRunning());
    EXPECT_EQ(log.count(ERROR, "Unhandled exception in thread RECORDER: disk gone"), 1u);
}

// A body that ended by itself is only joined: terminate() answers at once
// and leaves no thread behind.
TEST(ThreadBase, TerminateJoinsABodyThatEndedByItself)
{
    CProbeThread thread(RECORDER, 0, CThreadBase::POLICY_OTHER);
    ASSERT_EQ(thread.createThread(), 0);
    thread.start();
    // Waiting for !isRunning() alone would not do, as that also holds before the thread has got
    // going; bRan shows that the body was reached.
    ASSERT_TRUE(zeltest::pollUntil([&] { return thread.bRan && !thread.isRunning(); }));
    EXPECT_TRUE(thread.hasThread());
    EXPECT_EQ(thread.terminate(), 0);
    EXPECT_FALSE(thread.hasThread());
}

TEST(ThreadBase, CancelEndsAWaitingThread)
{
    for (bool bStarted : {false, true})
    {
        SCOPED_TRACE(bStarted ? "in its body" : "at the gate");
        CProbeThread thread(RECORDER, 0, CThreadBase::POLICY_OTHER);
        thread.body = [] {
            for (;;)
                std::this_thread::sleep_for(10ms);  // a cancellation point
        };
        ASSERT_EQ(thread.createThread(), 0);
        if (bStarted)
        {
            thread.start();
            ASSERT_TRUE(zeltest::pollUntil([&] { return thread.isRunning(); }));
        }
        EXPECT_EQ(thread.terminate(), 0);
        EXPECT_FALSE(thread.isRunning());
        // A thread cancelled at the gate must never have entered its body.
        EXPECT_EQ(thread.bRan.load(), bStarted);
    }
}

TEST(ThreadCommBase, AThreadWithoutAQueueHasNoStatistics)
{
    class CSocketLike : public CThreadCommBase
    {
    public:
        CSocketLike() : CThreadCommBase(DISPLAY, 0, POLICY_OTHER) {}
        int send(CStdMsg&) override { return 0; }

    protected:
        void _run() override {}
    } thread;
    // The sevens show that a failed getQueueInfo() leaves the caller's structure untouched.
    CThreadBase::QUEUE_INFO info{7, 7, 7, 7};
    EXPECT_EQ(thread.getQueueInfo(&info), -1);
    EXPECT_EQ(info.i32MsgsInQueue, 7);
    EXPECT_EQ(thread.getNumOfMsgQueueEntries(), -1);
    EXPECT_EQ(thread.getMaxNumOfMsgs(), -1);
    // Without a queue there is nothing to reset, but the calls must still return.
    thread.resetLostMsgsCnt();
    thread.resetMaxNumOfMsgs();
}
}  // namespace thread_base_test
