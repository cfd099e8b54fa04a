// The sequence of main with steps that record what they do, and the crash
// handler against real faults.

#include "LogCapture.h"
#include "RuntimeEnv.h"
#include "core/KoltMain.h"
#include "core/ProcessSignals.h"
#include "threads/NoExceptObj.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace kolt_main_test
{

using namespace Qor_Engine;
using namespace std::chrono_literals;
using zeltest::CLogCapture;

namespace
{
// A plan of three threads A, B, C; a step throws when named in pszThrowAt
// ("start B", "stop A", ...), a standard exception unless bUnknown.
class CRecordedPlan
{
public:
    // With the default empty name no step throws, because each step's name holds at least a verb
    // and a space.
    CRecordedPlan(const char* pszThrowAt = "", bool bUnknown = false) : m_strThrowAt(pszThrowAt), m_bUnknown(bUnknown)
    {
        for (const char* pszName : {"A", "B", "C"})
        {
            m_Plan.aCreate.push_back(step("create", pszName));
            m_Plan.aStart.push_back(step("start", pszName));
        }
        // C, A, B is neither the creation order nor its reverse, so a runThreads that ignored
        // aStop's own order would be noticed.
        for (const char* pszName : {"C", "A", "B"})
            m_Plan.aStop.push_back(step("stop", pszName));
    }
    const CKoltMain::SPlan& plan() const { return m_Plan; }
    const std::vector<std::string>& done() const { return m_aDone; }
    // The steps done so far, for another thread than the plan's.
    std::size_t doneCount() const { return m_DoneCount.load(); }

private:
    // The action keeps a pointer to this object, so it must not be run after the object is gone.
    // The atomic member already rules out copying the object, which would leave actions pointing
    // at the source.
    CKoltMain::SStep step(const char* pszVerb, const char* pszName)
    {
        const std::string strStep = std::string(pszVerb) + " " + pszName;
        return {pszName, [this, strStep] {
                    // The check comes before the recording, so a step that throws is missing from
                    // done().
                    if (strStep == m_strThrowAt)
                    {
                        if (m_bUnknown)
                            throw 42;
                        throw std::runtime_error("boom in " + strStep);
                    }
                    m_aDone.push_back(strStep);
                    // Raised after the step is recorded. Another thread may read this counter
                    // while the plan runs; m_aDone has no lock and is read only once runThreads
                    // has returned.
                    ++m_DoneCount;
                }};
    }

    std::string m_strThrowAt;
    bool m_bUnknown;
    CKoltMain::SPlan m_Plan;
    std::vector<std::string> m_aDone;
    std::atomic<std::size_t> m_DoneCount{0};
};

using Steps = std::vector<std::string>;

TEST(KoltMain, CreatesStartsAndAfterTheStopRequestStopsInTheirOrders)
{
    CLogCapture log;
    // The error messages are shared by the whole process; one left by an earlier test would
    // replace the success line expected below.
    CNoExceptObj::clearErrMsgs();
    CRecordedPlan recorded;
    CStopRequest stop;
    // The request comes from a second thread because runThreads blocks this one. Six steps done
    // means three created and three started, so the stop steps cannot begin early.
    std::thread requester([&] {
        // Only once everything has started.
        while (recorded.doneCount() < 6)
            std::this_thread::sleep_for(1ms);
        stop.request();
    });
    EXPECT_EQ(CKoltMain::runThreads(recorded.plan(), stop, 20ms), 0);
    requester.join();
    EXPECT_EQ(recorded.done(), (Steps{"create A", "create B", "create C", "start A", "start B", "start C", "stop C",
                                      "stop A", "stop B"}));
    EXPECT_EQ(log.count(INFO, "All tracked initializations successful"), 1u);
    EXPECT_EQ(log.count(INFO, "All threads stopped"), 1u);
}

TEST(KoltMain, ReportsConstructionFailuresAndStartsAnyway)
{
    CLogCapture log;
    CNoExceptObj::clearErrMsgs();
    // One recorded failure is enough to turn the report into an error, yet the plan must go on to
    // its start steps.
    CNoExceptObj::setErrMsg("TCPSocket: socket bind error: 98 - Address already in use");
    CRecordedPlan recorded;
    CStopRequest stop;
    stop.request();  // a SIGTERM during start-up
    EXPECT_EQ(CKoltMain::runThreads(recorded.plan(), stop, 20ms), 0);
    // Three create, three start and three stop steps: neither the recorded failure nor the early
    // stop request skips any.
    EXPECT_EQ(recorded.done().size(), 9u);
    EXPECT_EQ(log.count(ERROR, "CNoExceptObj: Something went wrong"), 1u);
    EXPECT_EQ(log.count(INFO, "All tracked initializations successful"), 0u);
    CNoExceptObj::clearErrMsgs();
}

TEST(KoltMain, AnExceptionStopsTheThreadsAndEndsWithFailure)
{
    struct SCase
    {
        const char* pszThrowAt;
        bool bUnknown;
        Steps expected;
        const char* pszLog;
    };
    // The cases throw in each of the three phases. When "create A" throws nothing has been
    // recorded, yet all three stop steps follow. "start B" leaves only A started, and C, A and B
    // are stopped all the same.
    const SCase aCases[] = {
        {"start B", false, {"create A", "create B", "create C", "start A", "stop C", "stop A", "stop B"},
         "unhandled exception in main: boom in start B"},
        {"create A", true, {"stop C", "stop A", "stop B"}, "unhandled unknown exception in main"},
        // A stop that threw is not tried again; the rest still runs.
        {"stop A", false, {"create A", "create B", "create C", "start A", "start B", "start C", "stop C", "stop B"},
         "unhandled exception in main: boom in stop A"},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszThrowAt);
        CLogCapture log;
        CRecordedPlan recorded(c.pszThrowAt, c.bUnknown);
        CStopRequest stop;
        // Requested in advance, so the "stop A" case passes the wait at once and reaches its stop
        // steps. The other two cases throw before the wait.
        stop.request();
        EXPECT_EQ(CKoltMain::runThreads(recorded.plan(), stop, 20ms), EXIT_FAILURE);
        EXPECT_EQ(recorded.done(), c.expected);
        EXPECT_EQ(log.count(ERROR, c.pszLog), 1u);
        // That line belongs to the normal path only; the clean-up after an exception ends with a
        // different message.
        EXPECT_EQ(log.count(INFO, "All threads stopped"), 0u);
    }
}

// The request arrives after about 30 ms while the wait could last 10 s. Returning in under 5 s
// shows that the request ended the wait, and leaves ample slack for a slow machine.
TEST(KoltMain, TheStopRequestWakesTheWaiterAtOnce)
{
    CStopRequest stop;
    std::thread requester([&] {
        std::this_thread::sleep_for(30ms);
        stop.request();
    });
    const auto tp = std::chrono::steady_clock::now();
    EXPECT_TRUE(stop.waitFor(10s));
    requester.join();
    EXPECT_LT(std::chrono::steady_clock::now() - tp, 5s);
    EXPECT_TRUE(stop.isRequested());
}

// The handler's lines reach the death test through standard error.
void logToStderr()
{
    ::setenv("ZEL_LOG_STDERR", "1", 1);
    // The variable has to be set first, since reload can pick up only what the environment already
    // holds.
    RuntimeEnv::reload();
}

// The fault happens in a thread other than the one that installed the handlers, because signal
// handlers apply to the whole process. The exit with 0 is reached only if the fault did not end
// the process, and then the expected status 1 is missed.
[[noreturn]] void faultInAThread()
{
    logToStderr();
    installCrashHandlers();
    std::thread faulting([] {
        // volatile twice: the compiler can neither see that the address is 0
        // nor leave the store out.
        volatile int* volatile pNowhere = nullptr;
        *pNowhere = 1;
    });
    faulting.join();
    std::_Exit(0);
}

// abort raises SIGABRT, so this reaches the handler without any bad memory access.
[[noreturn]] void abortTheProgram()
{
    logToStderr();
    installCrashHandlers();
    std::abort();
}

using CrashHandlerDeathTest = ::testing::Test;

TEST_F(CrashHandlerDeathTest, ARealSegmentationFaultInAnyThreadIsLoggedWithABacktrace)
{
    // In this style googletest runs the test program anew for the child instead of continuing from
    // a bare fork, so the child's threads and handlers start from a fresh process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Exit status 1 shows that the handler ended the process itself; a death by the signal would
    // not match ExitedWithCode. The address has two accepted forms because C libraries print a
    // null pointer differently.
    EXPECT_EXIT(faultInAThread(), ::testing::ExitedWithCode(1),
                "Received signal 11 \\(Segmentation fault\\) from address (0x0|\\(nil\\)) caller address 0x[0-9a-f]+"
                "(.|\n)*crit_err_hdlr backtrace returned [0-9]+ frames(.|\n)*\\[bt01\\]: (.|\n)*Backtrace ends");
}

TEST_F(CrashHandlerDeathTest, AnAbortIsLoggedWithABacktrace)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Only the signal's number and name are matched in the first line, since an abort has no
    // faulting address to compare.
    EXPECT_EXIT(abortTheProgram(), ::testing::ExitedWithCode(1),
                "Received signal 6 \\(Aborted\\)(.|\n)*crit_err_hdlr backtrace returned(.|\n)*Backtrace ends");
}
}  // namespace
}  // namespace kolt_main_test
