#include "Core/ProgramMain.h"
#include "Core/SignalHandling.h"
#include "Core/ThrdParamAndStatus.h"
#include "Core/ThreadAccessors.h"
#include "Core/tests/CoreTestSupport.h"
#include "DSP/StandIns/SignalProcStandIn.h"
#include "DSP/Thread/SignalProcThread.h"
#include "StandIns/StandInControllers.h"
#include "threads/ThreadBaseData.h"
#include "threads/ThreadCommItf.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <future>
#include <set>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <vector>

using namespace Qor_Engine;
using namespace zeltest;

TEST(MeasurementThreadRegistry, EveryReceivingIdHasItsOwnObject)
{
    const CQueueQuotaLock queueQuota;
    // The ids that receive messages: every queue thread and every link to
    // another program (the thread table of the measurement program).
    const std::set<uint32_t> kReceivers = {MFCORE,     DSP,     VOICNOTREC, REC,        LOCALUI,   REMOTEUI,
                                           SENSORDATA, PEVENT,  SWTEST,     KOLT,       KOLTCTL,   PAVOCORE,
                                           WEATHER,    KOLTCONFIG, POSTPROC, REMSTREAM, REMCORSOCK, SOHADC,
                                           LIVEDATA,   NOISELOC, M8ONEWIRE, ACCESSEXPL, DSPWORKER};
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
    "sensor interface",          "headphone-jack events",    "remote-stream controller", "noise-locator controller",
    "live-data controller",      "state-of-health ADC",      "remote-core controller",   "weather-sensor controller",
    "system-service controller", "software-test controller", "ASCII-remote controller",  "signal processing",
    "post-processing",           "voice-note recorder",      "core",                     "recording",
    "message tracing",           "UI controller",            "periodic event",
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
    buildStaticObjects();
    createStaticThreads();
    for (const SLifecycleStep& step : startSteps())
    {
        // The stop arrives before the last two starts.
        if (std::string(step.pszName) == "signal processing" || std::string(step.pszName) == "software-test controller")
            break;
        step.pfnAction();
    }
    ASSERT_FALSE(SignalProcessThread()->isStarted());

    auto stopped = std::async(std::launch::async, [] { stopStaticThreads(); });
    if (stopped.wait_for(std::chrono::seconds(30)) != std::future_status::ready)
    {
        ADD_FAILURE() << "the stop did not end within 30 s";
        std::_Exit(1);  // a thread that cannot be joined would hold the test up for good
    }

    EXPECT_EQ(stopStepsLogged(log), kStopOrder);
    EXPECT_EQ(log.count(DEBUG, "signal processing not running yet: started so that it can be stopped"), 1u);
    // Started and stopped through its queue, with the two threads that go with it.
    EXPECT_EQ(log.count(DEBUG, "DSP: leaves on TERMINATE_THREAD"), 1u);
    for (const char* pszThread : {"M8ONEWIRE", "DSPWORKER"})
    {
        SCOPED_TRACE(pszThread);
        EXPECT_EQ(log.count(DEBUG, std::string(pszThread) + " stand-in: leaves on TERMINATE_THREAD"), 1u);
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
