// The post-processing thread: its dispatch of one message per pass, the
// set-up handshake with the core and the signal processing, its parameter
// store, and the start without (and with a late) analyser.

#include "Core/tests/CoreTestSupport.h"
#include "DSP/PostProc/PostProcParam.h"
#include "DSP/PostProc/PostProcParamHandler.h"
#include "DSP/PostProc/PostProcThread.h"
#include "DSP/PostProc/RT60/Analyzer/RT60.h"
#include "DSP/PostProc/RT60/PostProcRT60RunStateCtrl.h"
#include "DSP/PostProc/RT60/RT60TimeResult.h"
#include "DSP/PostProc/tests/PostProcTestSupport.h"
#include "DspInit.h"
#include "PollUntil.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

namespace post_proc_thread_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
using namespace std::chrono_literals;

// The counters are atomic because the late-analyser test polls them while the post-processing
// thread increments them. m_aSetups is a plain vector, read in a test that calls RunPass() itself
// and so has no second thread at work.
class CCalcServerRecorder final : public CCalcServerLink
{
public:
    void EnableLink() override { ++m_iEnabled; }
    void Run() override { ++m_iRuns; }
    void HandleSetup(const CStdMsg& msg) override { m_aSetups.push_back(msg.id()); }
    std::atomic<int> m_iEnabled{0};
    std::atomic<int> m_iRuns{0};
    std::vector<uint32_t> m_aSetups;
};

// Notes every message of its parameters; throws for the value 0xDEAD.
class CRecordingHandler final : public CPostProcParamHandler
{
public:
    struct SCall
    {
        uint32_t u32Id;
        uint32_t u32Value;
        uint32_t u32Client;
        uint32_t u32Source;
    };
    // Construction only stores the ids; they enter the dispatch table through
    // registerObjectToDispatcher(). The tests therefore build their recorders before
    // initDispatchTable() or the start of the thread.
    explicit CRecordingHandler(std::vector<CParams::Enum> aeIds) : m_aeIds(std::move(aeIds)) {}
    bool registerObjectToDispatcher() override
    {
        bool bAll = true;
        // registerMyParam() stands on the left of the &&, so a failed id does not keep the
        // following ids from being registered, while one failure still makes the result false.
        for (CParams::Enum eId : m_aeIds)
            bAll = registerMyParam(eId) && bAll;
        return bAll;
    }
    void handleParam(CStdMsg& msg) override
    {
        // The throw comes before the push_back, so a message with 0xDEAD leaves no entry in
        // m_aCalls.
        if (msg.getUInt() == 0xDEAD)
            throw std::runtime_error("boom");
        m_aCalls.push_back({msg.id(), msg.getUInt(), msg.getClient(), msg.source()});
        // The hook runs on whichever thread dispatches the message. A test can use it to change
        // state from inside the post-processing thread instead of from its own.
        if (m_fnOnCall)
            m_fnOnCall(msg);
    }
    std::vector<CParams::Enum> m_aeIds;
    std::vector<SCall> m_aCalls;
    std::function<void(CStdMsg&)> m_fnOnCall;
};

// The thread object is built but not started, so a test can step it with initDispatchTable() and
// RunPass() on its own thread and read the results without waiting. PostProcParam is global and
// outlives a test, which is why the constructor sets it to a known state and tests put back what
// they switch on.
class CPostProcThreadTest : public CCoreTest
{
protected:
    CPostProcThreadTest()
    {
        // The thread's own queue under this test's prefix, so that it never
        // meets the program's post-processing object of this process.
        setenv("ZEL_IPC_PREFIX", m_Root.ipcPrefix().c_str(), 1);
        // The reload has to lie between setenv() and the construction, so that the thread object
        // is built under the test's prefix. The second pair below returns the process to its usual
        // prefix.
        RuntimeEnv::reload();
        m_pThread = std::make_unique<CThreadPostProcedures>(m_CalcServer);
        setenv("ZEL_IPC_PREFIX", processIpcPrefix(), 1);
        RuntimeEnv::reload();
        // With the set-ups marked as in progress, a flag that a test later finds false was cleared
        // by that test's own messages.
        for (unsigned i = 0; i < CPostProcParam::SETUP_N; ++i)
            PostProcParam.SetSetupInProgress(static_cast<CPostProcParam::ESetup>(i), true);
        PostProcParam.SetMeasFunction(CMeasFunction::SLM);
        // Drops whatever the calls above have sent, so that the tests can count messages from
        // zero.
        m_Sent.clear();
    }
    ~CPostProcThreadTest() override { stop(); }
    void TearDown() override
    {
        // The thread has to end before the base class tears down. The destructor's later call
        // finds m_bStopped set and does nothing.
        stop();
        CCoreTest::TearDown();
    }

    void stop()
    {
        // terminate() is called at most once, and not at all for an object that was never started,
        // as in the tests that step it with RunPass().
        if (m_bStarted && !m_bStopped)
        {
            m_bStopped = true;
            m_pThread->terminate();
        }
    }
    int queue(CStdMsg msg) { return m_pThread->send(msg); }

    CPostProcCapture m_Sent;
    CCalcServerRecorder m_CalcServer;
    // Declared after m_Sent and m_CalcServer: members are destroyed in reverse order, so the
    // thread object goes before the recorder it was built with.
    std::unique_ptr<CThreadPostProcedures> m_pThread;
    bool m_bStarted = false;
    bool m_bStopped = false;
};

CStdMsg rt60Setup(const std::vector<uint32_t>& au32Values)
{
    // The block has room for DSP_INIT_MAX_PARAMS values, but only those in the vector are copied,
    // 48 bytes for twelve. The vector must not be longer than that maximum.
    const hheapobj_t h = hheapobj_t::alloc(DSP_INIT_MAX_PARAMS * sizeof(uint32_t));
    std::memcpy(h.dataptr(), au32Values.data(), au32Values.size() * sizeof(uint32_t));
    CStdMsg msg(CParams::RT60_POST_PROC_SETUP, MFCORE, h);
    // A client other than 0, so that the test can tell whether the values taken from the list
    // still carry it.
    msg.setClient(7);
    return msg;
}

TEST_F(CPostProcThreadTest, SetUpListReachesEachHandlerThenTheSignalProcessingOnce)
{
    // The list below is written by hand for twelve entries. If the table changes its length, this
    // stops the test before the positions are misread.
    ASSERT_EQ(Reverberation_TimePostProcInit.getNumOfParams(), 12u);
    // UNITS_STI has no handler of this thread: a recorder takes it.
    CRecordingHandler recorder({CParams::UNITS_STI});
    m_pThread->initDispatchTable();
    CRT60 analyser;
    CRT60_TimeResult timeResult(POSTPROC, &analyser);
    // UNITS_DB .. STATUS_STRING, dash T20, bar T30, octaves, T30 on, T20 off, T15 off, EDT on, series off.
    const std::vector<uint32_t> au32Values = {0, 101, 102, 103, 3, 4, 0, 1, 0, 0, 1, 0};
    ASSERT_EQ(queue(rt60Setup(au32Values)), 0);
    ASSERT_TRUE(m_pThread->RunPass());

    ASSERT_EQ(recorder.m_aCalls.size(), 1u);
    for (std::size_t i = 0; i < 1; ++i)
    {
        // UNITS_STI is the second entry of the list, hence i + 1: for i = 0 the recorder must have
        // seen 101.
        EXPECT_EQ(recorder.m_aCalls[i].u32Value, au32Values[i + 1]);
        EXPECT_EQ(recorder.m_aCalls[i].u32Client, 0u) << "as if it had come on its own";
        EXPECT_EQ(recorder.m_aCalls[i].u32Source, static_cast<uint32_t>(MFCORE));
    }
    EXPECT_EQ(PostProcParam.m_eDash, CRT60TMeas::T20);
    EXPECT_EQ(PostProcParam.m_eBar, CRT60TMeas::T30);
    EXPECT_EQ(PostProcParam.m_eRT60Resolution, CTwelfthSpectrumOctRes::OCT_1_1);
    // T30 and EDT are both on in the list, and T30 wins as the guide.
    EXPECT_EQ(PostProcParam.GetGuide(), CRT60TMeas::T30);
    EXPECT_EQ(m_CalcServer.m_aSetups, (std::vector<uint32_t>{CParams::RT60_POST_PROC_SETUP}));
    const auto finished = m_Sent.of(CParams::SYNC_SETUP_FINISHED);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].eTo, ETo::DSP);
    EXPECT_EQ(finished[0].low(), 1u);
    EXPECT_EQ(finished[0].u32Source, static_cast<uint32_t>(POSTPROC));
    // Being last matters: whoever waits for this message may take it that the values before it
    // have already gone out.
    EXPECT_EQ(m_Sent.all().back().u32Id, CParams::SYNC_SETUP_FINISHED) << "after every value";

    // The flag is already false after the pass, and only the change from true to false sends the
    // message.
    PostProcParam.SetSetupInProgress(CPostProcParam::POSTPROC_SETUP, false);
    EXPECT_EQ(m_Sent.of(CParams::SYNC_SETUP_FINISHED).size(), 1u) << "cleared twice, told once";
    // Switches off the two results the list had switched on, since the store is shared with the
    // following tests.
    for (CRT60TMeas::Enum e : {CRT60TMeas::EDT, CRT60TMeas::T30})
        PostProcParam.SetRT60ResultSelect(e, COffOn::OFF);
    timeResult.SetRT60Resolution(CTwelfthSpectrumOctRes::OCT_1_3);
}

TEST_F(CPostProcThreadTest, SetUpFinishedClearsTheFlagOfItsSender)
{
    m_pThread->initDispatchTable();
    queue(CStdMsg(CParams::SYNC_SETUP_FINISHED, MFCORE, 1u));
    m_pThread->RunPass();
    // The source of the message picks the flag: MFCORE clears CORE_SETUP here, DSP clears
    // DSP_SETUP below. POSTPROC_SETUP stays set in both steps, because the thread clears that one
    // itself after working through its list.
    EXPECT_FALSE(PostProcParam.IsSetupInProgress(CPostProcParam::CORE_SETUP));
    EXPECT_TRUE(PostProcParam.IsSetupInProgress(CPostProcParam::DSP_SETUP));
    EXPECT_TRUE(PostProcParam.IsSetupInProgress(CPostProcParam::POSTPROC_SETUP));
    queue(CStdMsg(CParams::SYNC_SETUP_FINISHED, DSP, 1u));
    m_pThread->RunPass();
    EXPECT_FALSE(PostProcParam.IsSetupInProgress(CPostProcParam::DSP_SETUP));
    EXPECT_TRUE(PostProcParam.IsSetupInProgress(CPostProcParam::POSTPROC_SETUP));
    // Clearing the flags of the other two parties announces nothing; an answer here would send the
    // handshake back and forth.
    EXPECT_TRUE(m_Sent.all().empty());
}

TEST_F(CPostProcThreadTest, PayloadOfAnIdWithoutHandlerIsFreed)
{
    m_pThread->initDispatchTable();
    // The heap count at the end is checked by the fixture.
    queue(CStdMsg(CParams::SI_FINAL_RESULT, MFCORE, hheapobj_t::alloc(2000)));
    // The pass still returns true: an id that nobody handles does not end the loop.
    EXPECT_TRUE(m_pThread->RunPass());
}

TEST_F(CPostProcThreadTest, ResultSelectionSendsTheGuideEveryTime)
{
    struct SStep
    {
        CRT60TMeas::Enum eResult;
        COffOn::Enum eOnOff;
        CRT60TMeas::Enum eGuide;
    };
    // Starts with no result selected. These calls send guides of their own, so the capture is
    // cleared after them.
    for (CRT60TMeas::Enum e : {CRT60TMeas::EDT, CRT60TMeas::T15, CRT60TMeas::T20, CRT60TMeas::T30})
        PostProcParam.SetRT60ResultSelect(e, COffOn::OFF);
    m_Sent.clear();
    // The steps trace the choice of the guide: T30 goes before EDT and T20 before T15, whatever
    // was switched on last. Switching the leader off falls back to the result still on, as T30 off
    // gives EDT, and with none left the guide is OFF. The third step repeats EDT while T30 leads,
    // so its guide is T30 again.
    const SStep kaSteps[] = {
        {CRT60TMeas::EDT, COffOn::ON, CRT60TMeas::EDT},  {CRT60TMeas::T30, COffOn::ON, CRT60TMeas::T30},
        {CRT60TMeas::EDT, COffOn::ON, CRT60TMeas::T30},  {CRT60TMeas::T30, COffOn::OFF, CRT60TMeas::EDT},
        {CRT60TMeas::EDT, COffOn::OFF, CRT60TMeas::OFF}, {CRT60TMeas::T15, COffOn::ON, CRT60TMeas::T15},
        {CRT60TMeas::T20, COffOn::ON, CRT60TMeas::T20},  {CRT60TMeas::T20, COffOn::OFF, CRT60TMeas::T15},
    };
    for (const SStep& s : kaSteps)
        PostProcParam.SetRT60ResultSelect(s.eResult, s.eOnOff);
    const auto guides = m_Sent.of(CParams::RT60_T_GUIDE);
    ASSERT_EQ(guides.size(), std::size(kaSteps)) << "also when the guide is unchanged";
    for (std::size_t i = 0; i < guides.size(); ++i)
    {
        EXPECT_EQ(guides[i].eTo, ETo::DSP);
        EXPECT_EQ(guides[i].low(), static_cast<uint32_t>(kaSteps[i].eGuide)) << "step " << i;
    }
    // T15 is the one result still on after the last step.
    PostProcParam.SetRT60ResultSelect(CRT60TMeas::T15, COffOn::OFF);
}

TEST_F(CPostProcThreadTest, OneMessagePerPassAndTerminateBeforeAnyFurtherRun)
{
    CRecordingHandler recorder({CParams::RT60_LEVEL_MARKER_DESCR});
    m_pThread->initDispatchTable();
    for (uint32_t i = 0; i < 10; ++i)
        ASSERT_EQ(queue(CStdMsg(CParams::RT60_LEVEL_MARKER_DESCR, MFCORE, i)), 0);
    // Ten messages wait at once, yet the count grows by one per pass: pass i leaves exactly i
    // calls.
    for (std::size_t i = 1; i <= 10; ++i)
    {
        ASSERT_TRUE(m_pThread->RunPass());
        EXPECT_EQ(recorder.m_aCalls.size(), i);
    }
    EXPECT_EQ(m_CalcServer.m_iRuns, 10);

    queue(CStdMsg(TERMINATE_THREAD, MFCORE));
    queue(CStdMsg(CParams::RT60_LEVEL_MARKER_DESCR, MFCORE, 99u));
    // The pass that takes TERMINATE_THREAD returns false at once, so the message with 99 queued
    // behind it never reaches the recorder.
    EXPECT_FALSE(m_pThread->RunPass());
    EXPECT_EQ(m_CalcServer.m_iRuns, 10) << "no Run() after TERMINATE_THREAD";
    EXPECT_EQ(recorder.m_aCalls.size(), 10u);
}

TEST_F(CPostProcThreadTest, ExceptionOfAHandlerIsLoggedAndTheLoopGoesOn)
{
    CRecordingHandler recorder({CParams::RT60_LEVEL_MARKER_DESCR});
    m_pThread->initDispatchTable();
    queue(CStdMsg(CParams::RT60_LEVEL_MARKER_DESCR, MFCORE, 0xDEADu));
    queue(CStdMsg(CParams::RT60_LEVEL_MARKER_DESCR, MFCORE, 1u));
    EXPECT_TRUE(m_pThread->RunPass());
    EXPECT_EQ(m_Log.count(ERROR, "Unhandled exception in _run: boom"), 1u);
    EXPECT_EQ(m_CalcServer.m_iRuns, 1) << "the pass goes on";
    EXPECT_TRUE(m_pThread->RunPass());
    // The one entry is the second message; the first threw before it could be noted.
    EXPECT_EQ(recorder.m_aCalls.size(), 1u);
}

// The signal processing may wait for the audio stack far longer than the
// post-processing waits for its analyser: the thread serves its queue
// meanwhile and starts the evaluation once the analyser comes.
TEST_F(CPostProcThreadTest, LateAnalyserStillGetsItsEvaluationAndQueueIsServedMeanwhile)
{
    CManualClocks clocks;
    // The same value as m_StartTimestamp below, so the cycles at 1'001'000 and 1'004'000 lie 1 s
    // and 4 s after the start.
    CManualClocks::s_u64WallMs = 1'000'000;
    resetResultsContainer(CTwelfthSpectrumOctRes::OCT_1_3);
    PostProcRT60RunStateCtrl.Reset();
    CRecordingHandler events({CParams::RT60_LEVEL_MARKER_DESCR});
    // In the thread: the test's value 1 starts, 2 reports settled, 3 stops.
    events.m_fnOnCall = [](CStdMsg& msg) {
        if (msg.getUInt() == 1)
            PostProcRT60RunStateCtrl.SetCoreEvent(COnCoreRunstatEvent::MEAS_START);
        else if (msg.getUInt() == 2)
            PostProcRT60RunStateCtrl.SetDSPEvent(COnDspRunstatEvent::MEAS_STARTED);
        else if (msg.getUInt() == 3)
        {
            // Two cycles are made before the stop, which is why two RT60_REPORT_CYCLE messages are
            // expected at the end.
            for (unsigned long long t : {1'001'000ULL, 1'004'000ULL})
                CRT60ResultsContainer::CreateNewCycle(t);
            CRT60DecayDetectionFSM::m_RunMode = CRT60DecayDetectionFSM::RUN_MODE_STOPPED;
            PostProcRT60RunStateCtrl.SetCoreEvent(COnCoreRunstatEvent::MEAS_STOP);
        }
    };
    // Registered when the thread starts: the measurement function and its
    // set-ups are the thread's to set, so they come as a message too.
    CRecordingHandler setups({CParams::RT60_LEVEL_ZOOM_PAN_Y});
    setups.m_fnOnCall = [](CStdMsg&) {
        PostProcParam.SetMeasFunction(CMeasFunction::REVERBERATION_TIME);
        for (unsigned i = 0; i < CPostProcParam::SETUP_N; ++i)
            PostProcParam.SetSetupInProgress(static_cast<CPostProcParam::ESetup>(i), false);
    };
    CRT60::m_StartTimestamp = 1'000'000;
    CThreadPostProcedures::STimings timings;
    // Shortened so that the wait for the analyser runs out quickly and the test reaches the late
    // case without a long delay.
    timings.analyserWait = 100ms;
    timings.pass = 5ms;
    m_pThread->SetTimings(timings);
    ASSERT_EQ(m_pThread->createThread(), 0);
    m_pThread->start();
    // Set only after start(), since stop() calls terminate() on the strength of this flag.
    m_bStarted = true;

    queue(CStdMsg(CParams::RT60_LEVEL_MARKER_DESCR, MFCORE, 0u));
    // The failure must be logged before the analyser is handed over; otherwise the test would show
    // the ordinary start and not the late one.
    ASSERT_TRUE(pollUntil([&] { return m_Log.count(CRIT, "CThreadPostProcedures m_pRT60 Initialization failed") == 1; }));
    ASSERT_TRUE(pollUntil([&] { return m_CalcServer.m_iRuns > 3; })) << "the thread goes on without its analyser";
    EXPECT_EQ(m_CalcServer.m_iEnabled, 1);
    EXPECT_EQ(m_pThread->GetRT60TimeResult(), nullptr);

    CRT60 analyser;
    m_pThread->SetRT60(&analyser);
    // The thread makes its evaluation at the start of its next pass, before
    // it takes these messages; the evaluation's report below shows it came.
    queue(CStdMsg(CParams::RT60_LEVEL_ZOOM_PAN_Y, MFCORE, 0u));
    // Set before the start event is queued, so that the thread finds the detection running when it
    // handles value 1.
    CRT60DecayDetectionFSM::m_RunMode = CRT60DecayDetectionFSM::RUN_MODE_RUNNING;
    for (uint32_t u : {1u, 2u, 3u})
        queue(CStdMsg(CParams::RT60_LEVEL_MARKER_DESCR, MFCORE, u));
    // This event comes at the end of the evaluation, so the reports are complete once it is seen.
    // The thread is then stopped before the captured messages are read.
    ASSERT_TRUE(pollUntil([&] { return !m_Sent.of(CParams::RT60_POSTPROC_RUNSTAT_EVENT).empty(); }));
    stop();
    const auto toCore = m_Sent.to(ETo::CORE);
    std::vector<uint32_t> report;
    // Picks the reports by a range of ids, which relies on the report ids lying between SETUP and
    // ABORT in the enumeration.
    for (const SPostProcSent& s : toCore)
        if (s.u32Id >= CParams::RT60_REPORT_SETUP && s.u32Id <= CParams::RT60_REPORT_ABORT)
            report.push_back(s.u32Id);
    EXPECT_EQ(report, (std::vector<uint32_t>{CParams::RT60_REPORT_SETUP, CParams::RT60_REPORT_CYCLE,
                                             CParams::RT60_REPORT_CYCLE, CParams::RT60_REPORT_AVERAGE}));
    EXPECT_EQ(m_Sent.of(CParams::RT60_POSTPROC_RUNSTAT_EVENT)[0].low(), 1u);
    CRT60ResultsContainer::Clear();
    PostProcParam.SetMeasFunction(CMeasFunction::SLM);
}
}  // namespace
}  // namespace post_proc_thread_test
