// The run of a reverberation-time measurement in the signal processing,
// block by block at 10 ms: settling, start, seconds, pause, the stops and
// the wait for the post-processing's report, with an analyser that the test
// plays.

#include "DSP/RT60/DspRT60RunStateCtrl.h"
#include "DSP/RT60/RT60SpectrumBase.h"
#include "DSP/RT60/tests/RT60DspTestSupport.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace dsp_rt60_run_state_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
using Ev = COnDspRunstatEvent;
using Core = COnCoreRunstatEvent;
using S = CDspRT60RunStateCtrl;

// Plays the analyser for the run-state control. A test sets the settling time and the exception
// that the control reads, and each start, stop or pause it orders is kept in sequence with its
// time. The remaining calls do nothing or return a fixed value.
class CFakeAnalyser final : public CRT60_SpectrumBase
{
public:
    uint32_t GetFilterBankSettlingTimeMsOnStart() override { return m_u32SettlingMs; }
    // Default arguments go by the static type, so a call through CRT60_SpectrumBase that names no
    // time still arrives here with 0.
    void SetRT60StartStopState(CRT60::ERT60StartStop eState, unsigned long long u64StartTime) override
    {
        m_aStartStop.emplace_back(eState, u64StartTime);
    }
    COnRt60DspRunstatEvent::Enum GetRT60AnalyzerRunStatus() override { return COnRt60DspRunstatEvent::ARMED; }
    uint32_t GetRT60AnalyzerRunStateException() override { return m_u32Exception; }
    void RT60TopLineStatusClearOnTrigger(COnRt60DspRunstatEvent::Enum) override {}
    void SetLevelResultStatus(const uint32_t*, unsigned) override {}
    void SetRT60MinTrigLevel(float) override {}
    void SetRT60TGuide(CRT60TMeas::Enum) override {}
    void SetRT60NewMarker() override {}
    CRT60* getRT60() override { return nullptr; }

    uint32_t m_u32SettlingMs = 0;
    uint32_t m_u32Exception = 0;
    std::vector<std::pair<CRT60::ERT60StartStop, unsigned long long>> m_aStartStop;
};

// An event handed to the control takes effect in the blocks that follow, so a test sets the event,
// lets some blocks pass and only then looks at the state, the messages and the orders to the
// analyser.
class CDspRT60RunStateTest : public ::testing::Test
{
protected:
    CDspRT60RunStateTest()
    {
        // 960 samples in a block of 10 ms correspond to 96 kHz. blocks() moves the clock by the
        // same 10 ms, so the number of blocks and the time stay in step.
        CNSamples::SetNSamples(960);
        m_Ctrl.SetAnalyser(&m_Analyser);
        m_Ctrl.SetOutputs(&m_Sent);
        m_Ctrl.SetClock(&m_Clock);
    }

    // n blocks of 10 ms.
    void blocks(unsigned n)
    {
        // The control runs before the clock moves: the first block sees the time at which the
        // event was set, the n-th a time 10 x (n - 1) ms later.
        for (unsigned i = 0; i < n; ++i)
        {
            m_Ctrl.UpdateState(CMeasAttr::SData{});
            m_Clock.advance(10);
        }
    }
    void core(Core::Enum e) { m_Ctrl.SetCoreEvent(e); }
    // DSP_RUNSTAT_EVENT values as they went out, to the core or the post-processing.
    std::vector<uint32_t> events(CRT60Outputs::ETo eTo) const
    {
        // The events stay in the order sent and repeats are kept, so comparing the whole vector
        // also shows that nothing else went out.
        std::vector<uint32_t> v;
        for (const auto& s : m_Sent.to(eTo))
            if (s.u32Id == CParams::DSP_RUNSTAT_EVENT)
                v.push_back(s.low());
        return v;
    }
    std::vector<uint32_t> timers() const
    {
        std::vector<uint32_t> v;
        for (const auto& s : m_Sent.of(CParams::SLM_TIMER_VAL))
            v.push_back(s.low());
        return v;
    }
    // From stopped to running, without settling.
    void run()
    {
        core(Core::MEAS_START);
        blocks(4);
        // A failed ASSERT_EQ leaves only this helper and not the calling test; the clear below is
        // then skipped as well.
        ASSERT_EQ(m_Ctrl.GetState(), S::RUNNING);
        // Drops what the start sent, the timer value 0 included, so that a test sees only what
        // comes while running.
        m_Sent.clear();
    }

    CLogCapture m_Log;
    CRT60Clock m_Clock;
    CRT60Outputs m_Sent;
    CFakeAnalyser m_Analyser;
    // Declared last and so destroyed first, while the analyser, the outputs and the clock it was
    // given pointers to still exist.
    CDspRT60RunStateCtrl m_Ctrl;
};

TEST_F(CDspRT60RunStateTest, StopDuringSettlingNeverStartsTheAnalyser)
{
    m_Analyser.m_u32SettlingMs = 3000;
    core(Core::MEAS_START);
    // 20 blocks are 200 ms of the 3000 ms, so one countdown step has gone out and the stop falls
    // into the settling.
    blocks(20);
    EXPECT_EQ(events(CRT60Outputs::CORE), (std::vector<uint32_t>{Ev::SETTLING_3}));
    core(Core::MEAS_STOP);
    blocks(2);
    EXPECT_EQ(m_Ctrl.GetState(), S::STOPPED);
    EXPECT_EQ(events(CRT60Outputs::CORE), (std::vector<uint32_t>{Ev::SETTLING_3, Ev::MEAS_STOPPED}));
    EXPECT_TRUE(m_Analyser.m_aStartStop.empty());
    // Post-processing never heard of a start, so there is no report to wait for and the stop goes
    // straight to the core.
    EXPECT_TRUE(events(CRT60Outputs::POSTPROC).empty());
}

TEST_F(CDspRT60RunStateTest, StartCountsDownThenReportsTheStartAndEachRunningSecond)
{
    m_Analyser.m_u32SettlingMs = 1600;  // rounds to 2 s
    core(Core::MEAS_START);
    // 2.5 s of blocks: enough for both countdown steps and the start that follows them.
    blocks(250);
    // 9 - 2 (two seconds left), then 9 - 1 a second later; then the start.
    EXPECT_EQ(events(CRT60Outputs::CORE), (std::vector<uint32_t>{7u, 8u, Ev::MEAS_STARTED}));
    EXPECT_EQ(events(CRT60Outputs::POSTPROC), (std::vector<uint32_t>{Ev::MEAS_STARTED}));
    const auto start = m_Sent.of(CParams::MEAS_START_TIME_64BIT);
    ASSERT_EQ(start.size(), 1u);
    ASSERT_EQ(m_Analyser.m_aStartStop.size(), 1u);
    EXPECT_EQ(m_Analyser.m_aStartStop[0].first, CRT60::RT60_START);
    EXPECT_EQ(m_Analyser.m_aStartStop[0].second, start[0].u64Value) << "the analyser starts at the time the core gets";
    // Post-processing first, then the core; the start time before both.
    std::vector<std::pair<uint32_t, int>> order;
    // 9 is the value of MEAS_STARTED; filtering by it keeps the countdown events 7 and 8 out of
    // the order that is checked.
    for (const auto& s : m_Sent.all())
        if (s.u32Id == CParams::MEAS_START_TIME_64BIT || (s.u32Id == CParams::DSP_RUNSTAT_EVENT && s.low() == 9))
            order.emplace_back(s.u32Id, s.eTo);
    EXPECT_EQ(order, (std::vector<std::pair<uint32_t, int>>{{CParams::MEAS_START_TIME_64BIT, CRT60Outputs::CORE},
                                                            {CParams::DSP_RUNSTAT_EVENT, CRT60Outputs::POSTPROC},
                                                            {CParams::DSP_RUNSTAT_EVENT, CRT60Outputs::CORE}}));
    EXPECT_EQ(timers().front(), 0u);

    EXPECT_EQ(m_Ctrl.GetState(), S::RUNNING);
}

TEST_F(CDspRT60RunStateTest, APauseHalfWayThroughASecondCountsOnlyRunningBlocks)
{
    run();
    // A second is 100 blocks. Those that already counted in run() make up the difference, so 99
    // more complete the first one.
    blocks(99);
    EXPECT_EQ(timers(), (std::vector<uint32_t>{1000u}));
    blocks(450);  // 5.5 s
    EXPECT_EQ(m_Ctrl.GetMeasSeconds(), 5u);
    // 99 + 450 blocks are 5.49 s, and with the few from run() the pause falls in the middle of the
    // sixth second.
    core(Core::PAUSE_START);
    blocks(300);
    EXPECT_EQ(m_Ctrl.GetState(), S::PAUSED);
    EXPECT_EQ(m_Analyser.m_aStartStop.back().first, CRT60::RT60_PAUSE);
    EXPECT_EQ(timers().back(), 5000u) << "no time while paused";
    core(Core::PAUSE_STOP);
    // The part of a second counted before the pause is kept: 0.6 s completes the sixth second,
    // where a cleared part would need 100 blocks again.
    blocks(60);
    EXPECT_EQ(m_Analyser.m_aStartStop.back().first, CRT60::RT60_START) << "a resume keeps the measurement";
    EXPECT_EQ(timers().back(), 6000u);
    // One value for each of the seconds 1 to 6, so the pause neither repeats nor skips one.
    EXPECT_EQ(timers().size(), 6u);
}

TEST_F(CDspRT60RunStateTest, AnalyserExceptionWaitsForTheReportThenStopsWithItsEvent)
{
    run();
    // 2 stands for a decay overload, which is why the core finally gets RT60_DECAY_OVERLOAD_STOP
    // and not the plain MEAS_STOPPED.
    m_Analyser.m_u32Exception = 2;
    blocks(2);
    EXPECT_EQ(events(CRT60Outputs::POSTPROC), (std::vector<uint32_t>{Ev::DSP_ERROR_ABORT}));
    // Another 200 ms without a report change nothing: the analyser is stopped already, but the
    // control keeps waiting.
    blocks(20);
    EXPECT_EQ(m_Ctrl.GetState(), S::WAIT_FOR_POSTPROC_REPORT_END);
    EXPECT_EQ(m_Analyser.m_aStartStop.back().first, CRT60::RT60_STOP);
    EXPECT_TRUE(events(CRT60Outputs::CORE).empty()) << "the core waits for the report";
    m_Ctrl.SetPostProcEvent(COnRt60PostProcRunstatEvent::STOP);
    blocks(3);
    EXPECT_EQ(events(CRT60Outputs::CORE), (std::vector<uint32_t>{Ev::RT60_DECAY_OVERLOAD_STOP}));
    EXPECT_EQ(m_Ctrl.GetState(), S::STOPPED);
}

TEST_F(CDspRT60RunStateTest, TenHoursOfRunningEndAsAPlainStopOrAbort)
{
    struct SCase
    {
        COnRt60PostProcRunstatEvent::Enum eReport;
        Ev::Enum eToCore;
    };
    // The cases share one control. The second can call run() only because the first ends in
    // STOPPED.
    for (const SCase& c : {SCase{COnRt60PostProcRunstatEvent::STOP, Ev::MEAS_STOPPED},
                           SCase{COnRt60PostProcRunstatEvent::ABORT, Ev::DSP_ERROR_ABORT}})
    {
        SCOPED_TRACE(c.eReport);
        run();
        // One pass is one second of 100 blocks. Reaching the limit does not end the run; only
        // going beyond it does.
        for (uint32_t s = 0; s < S::MAX_MEAS_SECONDS; ++s)
            blocks(100);
        EXPECT_EQ(m_Ctrl.GetState(), S::RUNNING) << "36000 s are still allowed";
        // These 101 blocks carry the count past 36000 s and let the control act on it.
        blocks(100);
        blocks(1);
        EXPECT_EQ(m_Ctrl.GetException(), S::EXCEPTION_MAX_TIME);
        EXPECT_EQ(events(CRT60Outputs::POSTPROC), (std::vector<uint32_t>{Ev::DSP_ERROR_ABORT}));
        m_Ctrl.SetPostProcEvent(c.eReport);
        blocks(4);
        // The report decides what the core hears of the time limit: STOP becomes MEAS_STOPPED and
        // ABORT becomes DSP_ERROR_ABORT, although post-processing got the same event in both
        // cases.
        EXPECT_EQ(events(CRT60Outputs::CORE), (std::vector<uint32_t>{c.eToCore}));
        EXPECT_EQ(m_Ctrl.GetState(), S::STOPPED);
    }
}

// Events the state has no use for never block the ones that follow.
TEST_F(CDspRT60RunStateTest, EventsAStateDoesNotTakeHoldNothingBack)
{
    struct SCase
    {
        const char* pszWhat;
        bool bRunFirst;
        bool bStopFirst;  // wait for the report before the stray event
        Core::Enum eStray;
    };
    const SCase kaCases[] = {
        {"pause while stopped", false, false, Core::PAUSE_START},
        {"freeze while running", true, false, Core::FREEZE_START},
        {"a core event while waiting for the report", true, true, Core::PAUSE_START},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.pszWhat);
        // Brings the control back to its initial state, so that no event or state of the previous
        // case reaches this one.
        m_Ctrl.Reset();
        m_Sent.clear();
        if (c.bRunFirst)
            run();
        if (c.bStopFirst)
        {
            core(Core::MEAS_STOP);
            blocks(3);
            ASSERT_EQ(m_Ctrl.GetState(), S::WAIT_FOR_POSTPROC_REPORT_END);
        }
        // If the stray event stayed at the head of the waiting events, the start or stop given
        // further down would not be taken and the checks at the end of the loop would fail.
        core(c.eStray);
        blocks(2);
        if (c.bStopFirst)
        {
            m_Ctrl.SetPostProcEvent(COnRt60PostProcRunstatEvent::STOP);
            blocks(3);
            EXPECT_EQ(events(CRT60Outputs::CORE), (std::vector<uint32_t>{Ev::MEAS_STOPPED}))
                << "the report comes past the waiting core event";
            // Leaves time for the stray core event to be dealt with in the stopped state before a
            // start is given.
            blocks(2);
        }
        // A start (when stopped) and a stop are still taken.
        if (m_Ctrl.GetState() == S::STOPPED)
        {
            // Needed in the first and the third case; in the second the measurement is still
            // running.
            core(Core::MEAS_START);
            blocks(3);
        }
        ASSERT_EQ(m_Ctrl.GetState(), S::RUNNING);
        m_Sent.clear();
        core(Core::MEAS_STOP);
        blocks(3);
        m_Ctrl.SetPostProcEvent(COnRt60PostProcRunstatEvent::STOP);
        blocks(3);
        EXPECT_EQ(events(CRT60Outputs::CORE), (std::vector<uint32_t>{Ev::MEAS_STOPPED}));
        EXPECT_EQ(m_Ctrl.GetState(), S::STOPPED);
    }
}

TEST_F(CDspRT60RunStateTest, WithoutAnalyserAStartEndsAtOnce)
{
    // With nobody to start, the control must not stay in a starting state, and the core still gets
    // MEAS_STOPPED as the answer to its start.
    m_Ctrl.SetAnalyser(nullptr);
    core(Core::MEAS_START);
    blocks(3);
    EXPECT_EQ(m_Ctrl.GetState(), S::STOPPED);
    EXPECT_EQ(events(CRT60Outputs::CORE), (std::vector<uint32_t>{Ev::MEAS_STOPPED}));
}
}  // namespace
}  // namespace dsp_rt60_run_state_test
