#include "Core/ProgramMain.h"
#include "Core/SignalHandling.h"
#include "Core/ThrdParamAndStatus.h"
#include "Core/ThreadAccessors.h"
#include "Core/tests/CoreTestSupport.h"
#include "DSP/Thread/SignalProcThread.h"
#include "ProgramProfile.h"
#include "threads/ThreadBaseData.h"
#include "threads/ThreadCommItf.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <vector>

namespace program_lifecycle_test
{

using namespace Qor_Engine;
using namespace zeltest;

TEST(MeasurementThreadRegistry, EveryReceivingIdHasItsOwnObject)
{
    const CQueueQuotaLock queueQuota;
    // The ids that receive messages: every queue thread and every link to
    // another program (the thread table of the measurement program).
    const std::set<uint32_t> kReceivers = {MFCORE,     DSP,        VOICNOTREC, REC,        LOCALUI,    REMOTEUI,
                                           SENSORDATA, PEVENT,     SWTEST,     KOLT,       KOLTCTL,    PAVOCORE,
                                           WEATHER,    KOLTCONFIG, POSTPROC,   REMSTREAM,  REMCORSOCK, SOHADC,
                                           LIVEDATA,   NOISELOC,   M8ONEWIRE,  ACCESSEXPL, DSPWORKER};
    const ThreadCommItf::SReceiverList& list = programThreadReceivers();
    EXPECT_STREQ(list.pszProgramName, "ZelNonTA");
    std::set<uint32_t> ids;
    std::set<CThreadCommBase*> objects;
    for (const ThreadCommItf::SReceiver& receiver : list.aReceivers)
    {
        SCOPED_TRACE(CThreadBaseData::getThreadName(static_cast<EThreadXID>(receiver.u32Xid)));
        CThreadCommBase* pObject = receiver.pfnAccessor();
        ASSERT_NE(pObject, nullptr);
        EXPECT_EQ(pObject->getThreadXID(), static_cast<EThreadXID>(receiver.u32Xid));
        EXPECT_EQ(receiver.pfnAccessor(), pObject);  // the same object every time
        ids.insert(receiver.u32Xid);
        objects.insert(pObject);
    }
    EXPECT_EQ(ids, kReceivers);
    EXPECT_EQ(objects.size(), kReceivers.size());
}

namespace
{
// The stop, as the program must do it.
const std::vector<std::string> kStopOrder = {
    "sensor interface",
    "headphone-jack events",
    "remote-stream controller",
    "noise-locator controller",
    "live-data controller",
    "state-of-health ADC",
    "remote-core controller",
    "weather-sensor controller",
    "system-service controller",
    "software-test controller",
    "ASCII-remote controller",
    "signal processing",
    "post-processing",
    "voice-note recorder",
    "core",
    "recording",
    "message tracing",
    "UI controller",
    "periodic event",
};

// The queues of the thread table that their queue threads do not have, and
// why; empty when every one is there.
std::string missingQueues()
{
    std::string str;
    for (const SThreadInfo& row : CThreadBaseData::threadInfoTable())
    {
        const auto eId = static_cast<EThreadXID>(row.u32Id);
        // A queue that another object opens (the noise-locator hand-over) is
        // that object's to report.
        auto* pThread = dynamic_cast<CThreadQueueBase*>(ThreadCommItf::getThreadCommBaseByXId(eId));
        CThreadCommBase::QUEUE_INFO info{};
        if (row.i32QueueDepth > 0 && pThread != nullptr && pThread->getQueueInfo(&info) != 0)
            str += std::string(row.pszName) + ": " + queueMissing(row.pszQueueName, row.i32QueueDepth) + "\n";
    }
    return str;
}

// Ends the test process, saying why, when the start and stop have not ended
// in time: a thread that cannot be joined would otherwise hold the test up
// until the ctest time-out, which says nothing of the cause.
class CLifecycleDeadline
{
public:
    explicit CLifecycleDeadline(std::chrono::seconds limit)
        : m_Watch([this, limit] {
              std::unique_lock lock(m_Mutex);
              if (m_Ended.wait_for(lock, limit, [this] { return m_bEnded; }))
                  return;
              std::fflush(stdout);
              std::fprintf(stderr, "ProgramLifecycle: %s did not end within %lld s%s%s\n", m_pszPhase,
                           static_cast<long long>(limit.count()), m_strCause.empty() ? "" : "; missing queues:\n",
                           m_strCause.c_str());
              std::fflush(stderr);
              std::_Exit(1);
          })
    {
    }
    ~CLifecycleDeadline()
    {
        {
            std::lock_guard lock(m_Mutex);
            m_bEnded = true;
        }
        m_Ended.notify_one();
        m_Watch.join();
    }
    CLifecycleDeadline(const CLifecycleDeadline&) = delete;
    CLifecycleDeadline& operator=(const CLifecycleDeadline&) = delete;

    void enter(const char* pszPhase, std::string strCause = {})
    {
        std::lock_guard lock(m_Mutex);
        m_pszPhase = pszPhase;
        m_strCause = std::move(strCause);
    }

private:
    std::mutex m_Mutex;
    std::condition_variable m_Ended;
    bool m_bEnded = false;
    const char* m_pszPhase = "the start";
    std::string m_strCause;
    std::thread m_Watch;  // last: starts once the rest is built
};

std::vector<std::string> stopStepsLogged(const CLogCapture& log)
{
    std::vector<std::string> steps;
    const std::string strMark = "Terminating ";
    for (const CLogCapture::SRecord& r : log.records())
    {
        const std::size_t pos = r.strText.find(strMark);
        if (pos != std::string::npos)
            steps.push_back(r.strText.substr(pos + strMark.size()));
    }
    return steps;
}
}  // namespace

TEST(ProgramLifecycle, AStopBeforeTheSignalProcessingStartedStillEndsEveryThread)
{
    const CQueueQuotaLock queueQuota;
    SRestoreProcessRoot restore;
    CTempRoot root;
    CLogCapture log;
    // Well inside the ctest time-out: the stop alone may wait 2 s for each
    // thread that does not answer before it cancels it.
    CLifecycleDeadline deadline(std::chrono::seconds(90));
    buildStaticObjects();
    createStaticThreads();
    // Without their queues the threads cannot be stopped in order; the test
    // says so, once they are stopped all the same.
    const std::string strMissingQueues = missingQueues();
    deadline.enter("the start", strMissingQueues);
    for (const SLifecycleStep& step : startSteps())
    {
        // The stop arrives before the last two starts.
        if (std::string(step.pszName) == "signal processing" || std::string(step.pszName) == "software-test controller")
            break;
        step.pfnAction();
    }
    ASSERT_FALSE(SignalProcessThread()->isStarted());

    deadline.enter("the stop", strMissingQueues);
    stopStaticThreads();

    ASSERT_EQ(strMissingQueues, "");
    EXPECT_EQ(stopStepsLogged(log), kStopOrder);
    EXPECT_EQ(log.count(DEBUG, "signal processing not running yet: started so that it can be stopped"), 1u);
    // Started and stopped through its queue, with the two threads that go with it.
    EXPECT_EQ(log.count(DEBUG, "DSP: leaves on TERMINATE_THREAD"), 1u);
    for (const EThreadXID eThread : {M8ONEWIRE, DSPWORKER})
    {
        SCOPED_TRACE(eThread);
        const CThreadCommBase* pThread = ThreadCommItf::getThreadCommBaseByXId(eThread);
        ASSERT_NE(pThread, nullptr);
        EXPECT_FALSE(pThread->isRunning());
    }
    EXPECT_FALSE(SignalProcessThread()->isRunning());
    EXPECT_FALSE(ParamAndStatusThread()->isRunning());
    EXPECT_FALSE(RecordingThread()->isRunning());
}

namespace
{
// As main sets up its signals, then a thread writes where nothing is mapped.
void faultInAThread()
{
    const rlimit noCore = {0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    setenv("ZEL_LOG_STDERR", "1", 1);
    RuntimeEnv::reload();
    CStopSignals::blockStopSignals();
    CStopSignals::installFaultHandler();
    std::thread faulting([] {
        // An address the compiler cannot see to be invalid.
        static volatile uintptr_t s_uAddress = 0x10;
        *reinterpret_cast<volatile int*>(s_uAddress) = 1;
    });
    faulting.join();
    std::exit(0);
}
}  // namespace

TEST(ProgramLifecycle, ARealSegmentationFaultLogsTheFaultingThreadAndAborts)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(faultInAThread(), testing::KilledBySignal(SIGABRT),
                "Caught signal 11 \\(SIGSEGV\\)(.|\n)*<<<<< Backtrace >>>>>(.|\n)*\\[00\\] ==> "
                "(.|\n)*<<<<< Backtrace ends >>>>>");
}
}  // namespace program_lifecycle_test
