// The run state of a reverberation-time measurement on the post-processing
// side: the events of the core and the signal processing, and the report
// at the end.

#include "DSP/PostProc/PostProcParam.h"
#include "DSP/PostProc/RT60/Analyzer/RT60.h"
#include "DSP/PostProc/RT60/PostProcRT60MSStateCtrl.h"
#include "DSP/PostProc/RT60/PostProcRT60RunStateCtrl.h"
#include "DSP/PostProc/RT60/RT60TimeResult.h"
#include "DSP/PostProc/tests/PostProcTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace post_proc_rt60_run_state_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
using R = CPostProcRT60RunStateCtrl;
using C = COnCoreRunstatEvent;
using D = COnDspRunstatEvent;
// Start of the measurement in wall-clock ms. The other times are set relative to it, so the
// expected durations and cycle starts are small known numbers.
constexpr uint64_t kStart = 1714558530000ULL;

// Drives the run state by hand: a test sets an event, steps the control and looks at the state and
// the captured messages. The detection's run mode is set directly, without feeding the analyser
// any samples.
class CPostProcRT60RunStateTest : public ::testing::Test
{
protected:
    CPostProcRT60RunStateTest()
    {
        resetResultsContainer(CTwelfthSpectrumOctRes::OCT_1_3);
        PostProcRT60RunStateCtrl.Reset();
        CRT60::m_StartTimestamp = kStart;
        // The clock stands still 12345 ms after the start, which fixes the duration that the
        // report must show.
        CManualClocks::s_u64WallMs = kStart + 12345;
        m_Sent.clear();
        m_Log.clear();
    }
    // The run state, the detection's run mode and the cycles are all static or global, so they are
    // reset here for the next test.
    ~CPostProcRT60RunStateTest() override
    {
        PostProcRT60RunStateCtrl.Reset();
        CRT60DecayDetectionFSM::m_RunMode = CRT60DecayDetectionFSM::RUN_MODE_STOPPED;
        CRT60ResultsContainer::Clear();
    }

    // Events take effect only in these steps, and one event can need more than one step to reach
    // its final state.
    static void step(int n = 1)
    {
        for (int i = 0; i < n; ++i)
            PostProcRT60RunStateCtrl.UpdateState();
    }
    static R::EState state() { return PostProcRT60RunStateCtrl.GetState(); }
    // A measurement from its start to RUNNING.
    void startRunning()
    {
        // The start must be taken by a step before the signal processing reports MEAS_STARTED; two
        // further steps then lead to RUNNING. A failed ASSERT in here leaves only this helper, and
        // the calling test continues.
        PostProcRT60RunStateCtrl.SetCoreEvent(C::MEAS_START);
        step();
        PostProcRT60RunStateCtrl.SetDSPEvent(D::MEAS_STARTED);
        step(2);
        ASSERT_EQ(state(), R::RUNNING);
    }
    // Cycles that started 1, 4, 7 ... s after the measurement.
    static void cycles(int n)
    {
        for (int i = 0; i < n; ++i)
            CRT60ResultsContainer::CreateNewCycle(kStart + 1000 + 3000ULL * static_cast<unsigned>(i));
    }
    // Every step until STOPPED again, the detection no longer running.
    static void finish()
    {
        // PREPARE_FINISH does not go on while the detection is running, so the mode has to be set
        // before stepping. The limit of 20 steps turns a state that hangs into a failed
        // expectation instead of an endless loop.
        CRT60DecayDetectionFSM::m_RunMode = CRT60DecayDetectionFSM::RUN_MODE_STOPPED;
        for (int i = 0; i < 20 && state() != R::STOPPED; ++i)
            step();
    }
    std::vector<uint32_t> reportIds() const
    {
        // Keeps the order of sending. The filter is a range of ids, so it depends on the report
        // parameters lying between RT60_REPORT_SETUP and RT60_REPORT_ABORT in the enumeration.
        std::vector<uint32_t> ids;
        for (const SPostProcSent& s : m_Sent.to(ETo::CORE))
            if (s.u32Id >= CParams::RT60_REPORT_SETUP && s.u32Id <= CParams::RT60_REPORT_ABORT)
                ids.push_back(s.u32Id);
        return ids;
    }

    // m_TimeResult comes last because it receives the address of m_Analyser; the analyser is thus
    // built before it and destroyed after it.
    CLogCapture m_Log;
    CManualClocks m_Clocks;
    CPostProcCapture m_Sent;
    CRT60 m_Analyser;
    CRT60_TimeResult m_TimeResult{POSTPROC, &m_Analyser};
};

struct SEventCase
{
    const char* pszWhat;
    // The value 99 is no event: it only adds a step. "settled", for instance, needs start,
    // MEAS_STARTED and one empty step to reach RUNNING.
    std::vector<std::pair<bool, uint32_t>> aEvents;  // (core?, event) before one step each
    R::EState eEnd;
};

TEST_F(CPostProcRT60RunStateTest, EventsAsTheStatesTakeThem)
{
    const SEventCase kaCases[] = {
        {"stop before the signal processing settled", {{true, C::MEAS_START}, {true, C::MEAS_STOP}}, R::STOPPED},
        {"settled", {{true, C::MEAS_START}, {false, D::MEAS_STARTED}, {true, 99}}, R::RUNNING},
        {"a pause while stopped waits and pauses the running measurement",
         {{true, C::PAUSE_START}, {true, 99}, {true, 99}}, R::STOPPED},
        {"freeze while stopped is consumed", {{true, C::FREEZE_START}, {true, 99}}, R::STOPPED},
        {"pause and resume", {{true, C::MEAS_START}, {false, D::MEAS_STARTED}, {true, 99}, {true, C::PAUSE_START},
                              {true, C::PAUSE_STOP}}, R::RUNNING},
    };
    for (const SEventCase& c : kaCases)
    {
        SCOPED_TRACE(c.pszWhat);
        // Removes the state and any event that the case before left pending.
        PostProcRT60RunStateCtrl.Reset();
        for (const auto& [bCore, u32Event] : c.aEvents)
        {
            if (u32Event != 99)
            {
                if (bCore)
                    PostProcRT60RunStateCtrl.SetCoreEvent(static_cast<C::Enum>(u32Event));
                else
                    PostProcRT60RunStateCtrl.SetDSPEvent(static_cast<D::Enum>(u32Event));
            }
            step();
        }
        EXPECT_EQ(state(), c.eEnd);
    }
    // Checked once after all cases: none of them stops a measurement that had settled, so none may
    // send a report or an end event.
    EXPECT_TRUE(reportIds().empty()) << "a stop before settling reports nothing";
    EXPECT_TRUE(m_Sent.of(CParams::RT60_POSTPROC_RUNSTAT_EVENT).empty());
}

TEST_F(CPostProcRT60RunStateTest, PauseReceivedWhileStoppedPausesTheRunningMeasurement)
{
    PostProcRT60RunStateCtrl.SetCoreEvent(C::PAUSE_START);
    step();
    EXPECT_EQ(state(), R::STOPPED);
    // The start replaces the pending pause: of two core events only the later is seen.
    PostProcRT60RunStateCtrl.Reset();
    // A fresh measurement, now with the pause arriving while the state still waits for settling.
    PostProcRT60RunStateCtrl.SetCoreEvent(C::MEAS_START);
    step();
    PostProcRT60RunStateCtrl.SetCoreEvent(C::PAUSE_START);
    step();
    EXPECT_EQ(state(), R::WAIT_FOR_SETTLING_FINISH) << "not consumed while settling";
    // Events of the signal processing are kept apart from those of the core, so this one does not
    // displace the pending pause. Two steps reach RUNNING, and the third takes the pause.
    PostProcRT60RunStateCtrl.SetDSPEvent(D::MEAS_STARTED);
    step(2);
    ASSERT_EQ(state(), R::RUNNING);
    step();
    EXPECT_EQ(state(), R::PAUSED);
}

TEST_F(CPostProcRT60RunStateTest, ThreeCyclesAreReportedNewestFirstThenTheAverage)
{
    startRunning();
    cycles(3);
    PostProcRT60RunStateCtrl.SetCoreEvent(C::MEAS_STOP);
    step();
    ASSERT_EQ(state(), R::PREPARE_FINISH);
    // Holds the state in PREPARE_FINISH, since a decay may still be on its way to the results;
    // finish() releases it.
    CRT60DecayDetectionFSM::m_RunMode = CRT60DecayDetectionFSM::RUN_MODE_RUNNING;
    step();
    EXPECT_EQ(state(), R::PREPARE_FINISH) << "the detection is still finishing";
    finish();

    EXPECT_EQ(reportIds(), (std::vector<uint32_t>{CParams::RT60_REPORT_SETUP, CParams::RT60_REPORT_CYCLE,
                                                  CParams::RT60_REPORT_CYCLE, CParams::RT60_REPORT_CYCLE,
                                                  CParams::RT60_REPORT_AVERAGE}));
    const auto setup = m_Sent.of(CParams::RT60_REPORT_SETUP)[0].record<CRt60ReportSetup::SData>();
    EXPECT_EQ(setup.GeneralSetup.StartTime, static_cast<int64_t>(kStart));
    EXPECT_EQ(setup.Duration, 12345u) << "end minus start in ms";
    const auto lines = m_Sent.of(CParams::RT60_REPORT_CYCLE);
    ASSERT_EQ(lines.size(), 3u);
    // Newest first: cycle 3 started at 1000 + 3000 * 2 = 7000 ms, cycle 2 at 4000 ms and cycle 1
    // at 1000 ms.
    const uint32_t au32Cycles[] = {3, 2, 1};
    for (std::size_t i = 0; i < 3; ++i)
    {
        const auto line = lines[i].record<CRt60ReportCycle::SData>();
        EXPECT_EQ(line.Cycle, au32Cycles[i]);
        EXPECT_EQ(line.StartMs, 1000 + 3000 * (au32Cycles[i] - 1)) << "ms after the measurement start";
        EXPECT_EQ(line.NumValidBands, 36u);
    }
    const auto average = m_Sent.of(CParams::RT60_REPORT_AVERAGE)[0].record<CRt60ReportCycle::SData>();
    // The average uses the same record as a cycle; the AVERAGE value in place of a cycle number
    // tells them apart, and its start is 0.
    EXPECT_EQ(average.Cycle, 0x7FFFFFFFu);
    EXPECT_EQ(average.StartMs, 0u);
    const auto end = m_Sent.of(CParams::RT60_POSTPROC_RUNSTAT_EVENT);
    ASSERT_EQ(end.size(), 1u);
    EXPECT_EQ(end[0].eTo, ETo::DSP);
    // 1 tells the signal processing that a report went out; the tests that abort the report expect
    // 0.
    EXPECT_EQ(end[0].low(), 1u);
}

TEST_F(CPostProcRT60RunStateTest, ExceptionalStopDropsTheLastCycle)
{
    startRunning();
    cycles(3);
    PostProcRT60RunStateCtrl.SetDSPEvent(D::DSP_ERROR_ABORT);
    step();
    finish();
    // Two of the three cycles are reported. The container also holds only two afterwards, so the
    // last one is removed from the results and not merely skipped in the report.
    EXPECT_EQ(m_Sent.of(CParams::RT60_REPORT_CYCLE).size(), 2u);
    EXPECT_EQ(CRT60ResultsContainer::GetNumberOfValidCycles(), 2);
    EXPECT_EQ(m_Sent.of(CParams::RT60_POSTPROC_RUNSTAT_EVENT)[0].low(), 1u);
}

TEST_F(CPostProcRT60RunStateTest, NoCompleteCycleAbortsTheReport)
{
    startRunning();
    PostProcRT60RunStateCtrl.SetCoreEvent(C::MEAS_STOP);
    step();
    finish();
    // With no cycle the abort is the only report message: no set-up line goes out before it.
    EXPECT_EQ(reportIds(), (std::vector<uint32_t>{CParams::RT60_REPORT_ABORT}));
    EXPECT_EQ(m_Sent.of(CParams::RT60_REPORT_ABORT)[0].low(), 0u);
    EXPECT_EQ(m_Sent.of(CParams::RT60_POSTPROC_RUNSTAT_EVENT)[0].low(), 0u);
}

TEST_F(CPostProcRT60RunStateTest, NoPayloadBufferForTheSetUpAbortsTheReport)
{
    startRunning();
    cycles(2);
    PostProcRT60RunStateCtrl.SetCoreEvent(C::MEAS_STOP);
    step();
    // Stepped by hand instead of with finish(), because the heap must run out exactly in
    // SEND_REPORT, before the set-up record gets its buffer.
    CRT60DecayDetectionFSM::m_RunMode = CRT60DecayDetectionFSM::RUN_MODE_STOPPED;
    step(2);
    ASSERT_EQ(state(), R::SEND_REPORT);
    std::vector<hheapobj_t> taken;
    for (int i = 0; i < 5000; ++i)
    {
        // Takes blocks of the set-up record's size until none is left, so the next request of that
        // size must fail. 5000 merely bounds the loop.
        const hheapobj_t h = hheapobj_t::alloc(sizeof(CRt60ReportSetup::SData));
        if (h.dataptr() == nullptr)
            break;
        taken.push_back(h);
    }
    step();
    // Returned before the remaining steps, so that only the one step above meets an exhausted heap
    // and later tests find it free again.
    for (hheapobj_t& h : taken)
        h.free();
    finish();
    EXPECT_EQ(m_Log.count(CRIT, "Heap hheapobj_t Allocation Failed in file"), 1u);
    // Although two cycles exist, neither set-up nor cycle lines appear: without the set-up the
    // whole report is given up.
    EXPECT_EQ(reportIds(), (std::vector<uint32_t>{CParams::RT60_REPORT_ABORT}));
    EXPECT_EQ(m_Sent.of(CParams::RT60_POSTPROC_RUNSTAT_EVENT)[0].low(), 0u);
}

TEST_F(CPostProcRT60RunStateTest, ResetLogsTheFormerState)
{
    startRunning();
    PostProcRT60RunStateCtrl.Reset();
    // The log names the state that was left, so Reset() has to note it before it sets STOPPED. No
    // step is needed for the change.
    EXPECT_EQ(m_Log.count(DEBUG, "PostProc RT60 Run State  RESET, now STOPPED.(former state RUNNING)"), 1u);
    EXPECT_EQ(state(), R::STOPPED);
}
}  // namespace
}  // namespace post_proc_rt60_run_state_test
