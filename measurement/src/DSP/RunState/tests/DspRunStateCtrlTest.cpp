/*
 * Drives the run-state control through whole measurements in simulated time and checks what it
 * sends to the core and asks of the level engine. Time is one global number: the fixture's block()
 * moves it on by 10 ms, steps the control and then the series if one is attached, and the fakes
 * stamp what they receive with the same number. A test sets a core event, runs blocks until a
 * state or a count is reached, and compares the recorded messages, records and reports. The last
 * test adds a real second thread that reads only the published state word.
 */
#include "DSP/RunState/DspRunStateCtrl.h"

#include "LogCapture.h"

#include "CParams.h"
#include "threads/StdMsg.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace dsp_run_state_ctrl_test
{

using namespace Qor_Engine;

namespace
{
// 12:00:50.250 UTC on a whole day: 20800 days after 1970.
constexpr uint64_t START_EPOCH_MS = 20800ULL * 86400000ULL + 43250250ULL;

// Global because the system time takes the address of a plain function as its clock, which leaves
// no room for an object. Only the thread that runs the blocks may touch it, as it is not atomic.
uint64_t g_u64EpochMs = START_EPOCH_MS;

// Splits the milliseconds into the two timespec fields: the start's 250 ms remainder becomes
// 250000000 ns, with the whole seconds in tv_sec.
timespec wallClock()
{
    timespec ts{};
    ts.tv_sec = static_cast<time_t>(g_u64EpochMs / 1000);
    ts.tv_nsec = static_cast<long>((g_u64EpochMs % 1000) * 1000000);
    return ts;
}

// One message to the core, flattened so that 32-bit and 64-bit payloads can be compared alike.
struct SSent
{
    uint32_t u32Id;
    uint64_t u64Value;
    uint64_t u64EpochMs;  // when it was sent
};

// Keeps messages in the order sent, which several tests rely on when they look at the first or
// last one.
class CFakeSink final : public CDspMsgSink
{
public:
    void send(CStdMsg& msg) override
    {
        // The start time in epoch ms does not fit 32 bits, so it must be read with the 64-bit
        // getter. Another message with a 64-bit payload would have to be added to this condition.
        const bool b64 = msg.getParam() == CParams::MEAS_START_TIME_64BIT;
        m_Sent.push_back({msg.id(), b64 ? msg.getUInt64() : msg.getUInt(), g_u64EpochMs});
    }
    // Returns copies, so the result stays valid when m_Sent is cleared or grows later.
    std::vector<SSent> of(CParams::Enum eId) const
    {
        std::vector<SSent> v;
        for (const SSent& s : m_Sent)
            if (s.u32Id == static_cast<uint32_t>(eId))
                v.push_back(s);
        return v;
    }
    std::vector<uint64_t> valuesOf(CParams::Enum eId) const
    {
        std::vector<uint64_t> v;
        for (const SSent& s : of(eId))
            v.push_back(s.u64Value);
        return v;
    }
    std::vector<SSent> m_Sent;
};

class CFakeClock final : public CRunStateClock
{
public:
    // Derived from the wall clock so that both advance in step. It starts at 5000, not 0, and
    // would wrap if the wall clock were set before START_EPOCH_MS.
    uint64_t monotonicMs() override { return g_u64EpochMs - START_EPOCH_MS + 5000; }
    uint64_t epochMs() override { return g_u64EpochMs; }
};

// The arguments of one SendRecording call, for interval and final lines alike.
struct SRecord
{
    EMeasType eType;
    unsigned u32TimerMs, u32MeasMs;
    bool bOverload, bPause;
    CSLRunStateItf::ERecLine eLine;
};
// Shared by final and provisional reports, which go to separate lists in the fake engine.
struct SReport
{
    long long i64Start;
    unsigned u32TimerMs, u32Length;
    bool bOverload;
    CSlmResultReportStatus::Enum eStatus;
};

// Stands in for the level engine: it computes nothing, it only notes the calls and the times the
// control hands over.
class CFakeEngine final : public CSLRunStateItf
{
public:
    unsigned GetActualSettlingTimeMsOnStart() override { return m_u32SettlingMs; }
    void DoFastSettlingOnStart() override { m_FastSettlingAt.push_back(g_u64EpochMs); }
    void CopyPreLEQ() override { ++m_u32CopyPreLeq; }
    void SendRecording(EMeasType eType, unsigned u32TimerMs, unsigned u32MeasMs, bool bOverload, bool bPause,
                       ERecLine eLine) override
    {
        m_Records.push_back({eType, u32TimerMs, u32MeasMs, bOverload, bPause, eLine});
    }
    void SendReporting(long long i64Start, unsigned u32TimerMs, unsigned u32Length, bool bOverload,
                       CSlmResultReportStatus::Enum eStatus) override
    {
        m_Reports.push_back({i64Start, u32TimerMs, u32Length, bOverload, eStatus});
    }
    void SendProvisionalReporting(long long i64Start, unsigned u32TimerMs, unsigned u32Length, bool bOverload) override
    {
        // A provisional report carries no status, so STATUS_0 only fills the field and says
        // nothing about the call.
        m_Provisional.push_back({i64Start, u32TimerMs, u32Length, bOverload, CSlmResultReportStatus::STATUS_0});
    }
    void SendWeatherRecording(unsigned, unsigned, unsigned) override {}
    void SendLumexLiveDataNow(unsigned) override { ++m_u32LiveData; }
    void ResetOVRemote() override {}
    void ResetLoggingAndXTChart() override {}

    // Settling time the control is told at the start. A test that needs a longer countdown must
    // change it before the start event.
    unsigned m_u32SettlingMs = 1400;
    // Wall-clock times of the calls, so that a test can check both how often and when it happened.
    std::vector<uint64_t> m_FastSettlingAt;
    std::vector<SRecord> m_Records;
    std::vector<SReport> m_Reports;
    std::vector<SReport> m_Provisional;
    unsigned m_u32CopyPreLeq = 0;
    unsigned m_u32LiveData = 0;
};

class CFakeNeighbours final : public CRunStateNeighbours
{
public:
    bool isSpeechIntelligibility() override { return false; }
    CRecordingAudioMode::Enum getRecordingAudioMode() override { return m_eAudioMode; }
    void markAudioRecordingSplit() override { ++m_u32Splits; }
    bool isEventAudioRecordingFinished() override { return m_bAudioFinished; }
    void resetMarkerAndTopLineStatistics() override {}
    bool isAudioClockSyncEnabled() override { return m_bSyncEnabled; }
    void restartAudioClockSyncCalibration() override {}
    // Writes the flag that isAudioClockSyncEnabled() returns, so the control reads back its own
    // last setting.
    void enableAudioClockSync(bool b) override { m_bSyncEnabled = b; }

    CRecordingAudioMode::Enum m_eAudioMode = CRecordingAudioMode::OFF;
    // Matters together with the EVENTS audio mode: while it is false there, a stop does not get as
    // far as its acknowledgement.
    bool m_bAudioFinished = false;
    bool m_bSyncEnabled = false;
    unsigned m_u32Splits = 0;
};

class CDspRunStateCtrlTest : public ::testing::Test
{
protected:
    CDspRunStateCtrlTest()
    {
        // The clock is global and keeps the time at which the previous test ended, so each test
        // has to put it back.
        g_u64EpochMs = START_EPOCH_MS;
        CNSamples::SetNSamples(960);
        m_SysTime.setClock(&wallClock);
        m_SysTime.SetFolderStructure(CRecordingFolderStructure::NOISE_MONITORING);  // UTC days
        m_TimeCtrl.getMeasTimer().SetMode(CTimerMode::CONTINUOUS);
        // One interval record per second of measurement. The record counts expected in the tests
        // follow from this value.
        m_TimeCtrl.getRecording().SetIntervalMs(1000.0f);
        m_Ctrl.setLevelEngine(&m_Engine);
    }

    // One block of 10 ms: the clock moves on, then the block's step.
    void block(uint8_t u8RangeViolation = 0)
    {
        // The time must move before the step, so that the control sees the end of this block and
        // not that of the previous one.
        g_u64EpochMs += 10;
        CMeasAttr::SData attr{u8RangeViolation, 0, 0, 0};
        m_Ctrl.UpdateState(attr);
        if (m_pSeries != nullptr)
            m_pSeries->UpdateState();  // as the level computation does after the run state
    }
    // Blocks until the control reaches the state; false after the limit.
    bool runUntil(CDspRunStateCtrl::EState eState, unsigned u32MaxBlocks = 3000)
    {
        // The default limit of 3000 blocks is 30 s of simulated time. The state is looked at once
        // after each block, so at least one block runs even if the state is already reached.
        for (unsigned i = 0; i < u32MaxBlocks; ++i)
        {
            block();
            if (m_Ctrl.getState() == eState)
                return true;
        }
        return false;
    }
    void startAndRun()
    {
        m_Ctrl.SetCoreEvent(COnCoreRunstatEvent::MEAS_START);
        // A failed ASSERT leaves only this helper, not the test that called it. On success the
        // control has just entered RUNNING, and the blocks a test counts start from there.
        ASSERT_TRUE(runUntil(CDspRunStateCtrl::RUNNING));
    }

    // The order of these members matters: m_TimeCtrl is built on m_SysTime, and m_Ctrl takes the
    // time control, sink, clock and neighbours, so it has to come after them.
    CDSPSysTime m_SysTime;
    CTimeCtrl m_TimeCtrl{m_SysTime};
    CFakeSink m_Sink;
    CFakeClock m_Clock;
    CFakeEngine m_Engine;
    CFakeNeighbours m_Neighbours;
    CDspRunStateCtrl m_Ctrl{m_TimeCtrl, m_Sink, m_Clock, &m_Neighbours};
    // Not owned. A test that sets it keeps the series alive for as long as it runs blocks.
    CDSPSlmMSStateCtrl* m_pSeries = nullptr;
};

// The series takes the closed period's times from the run state while it copies a position.
class CPositionTaker final : public CSLSeriesItf
{
public:
    explicit CPositionTaker(const CDspRunStateCtrl& ctrl) : m_Ctrl(ctrl) {}
    void MeasSeriesCopyActPositionResultsToMS(unsigned u32Position) override
    {
        SPositionParam pos{};
        // Asked for during the copy itself, so the test sees exactly what the control offers at
        // that moment: the period just closed, not the one just opened.
        m_Ctrl.GetLastPositionTimeAndOV(&pos);
        m_Copies.push_back({u32Position, pos});
    }
    int MeasSeriesSendFinalReportingLine(CSlmResultReportStatus::Enum, unsigned) override { return 1; }
    SPositionParam MeasSequenceGetPositionParam(unsigned) override { return {}; }
    void MeasSeriesAvgAddPosition() override {}
    void MeasSeriesAvgDelPosition() override {}
    void MeasSeriesMinMaxAddPosition() override {}
    void MeasSeriesMinMaxDelPosition() override {}

    struct SCopy
    {
        unsigned u32Position;
        SPositionParam pos;
    };
    std::vector<SCopy> m_Copies;

private:
    const CDspRunStateCtrl& m_Ctrl;
};
}  // namespace

TEST_F(CDspRunStateCtrlTest, SettlingCountsDownAndStartsOnAnEntireSecond)
{
    struct SCase
    {
        unsigned u32SettlingMs;
        std::vector<uint64_t> au64Events;  // DSP_RUNSTAT_EVENT up to the start
    };
    // An event is 9 minus the seconds still to go: with 5 s to go it is 4, with 1 s it is 8, and 9
    // is the start itself. Settling times of 1400 and 400 ms both give a single counted second.
    const SCase aCases[] = {
        {1400, {8, 9}},
        {400, {8, 9}},
        {5000, {4, 5, 6, 7, 8, 9}},
        {12000, {0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},  // 9 or more seconds to go show 0
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << c.u32SettlingMs << " ms settling");
        m_Sink.m_Sent.clear();
        m_Engine.m_FastSettlingAt.clear();
        m_Engine.m_u32SettlingMs = c.u32SettlingMs;
        // The previous case moved the clock and left a measurement running. Both are put back so
        // that each case begins 250 ms into a second.
        g_u64EpochMs = START_EPOCH_MS;
        m_Ctrl.Reset();
        startAndRun();

        const std::vector<SSent> events = m_Sink.of(CParams::DSP_RUNSTAT_EVENT);
        EXPECT_EQ(m_Sink.valuesOf(CParams::DSP_RUNSTAT_EVENT), c.au64Events);
        // The indexing below needs the last countdown event and the start event, so fewer than two
        // must end the test here.
        ASSERT_GE(events.size(), 2u);
        // One second per countdown event.
        for (size_t i = 1; i + 1 < events.size(); ++i)
            EXPECT_NEAR(static_cast<double>(events[i].u64EpochMs - events[i - 1].u64EpochMs), 1000.0, 30.0);
        // The last countdown second ends, then the start waits for the entire second.
        const uint64_t u64Last = events[events.size() - 2].u64EpochMs, u64Run = events.back().u64EpochMs;
        // One full countdown second plus a wait of less than a second for the clock's next whole
        // second gives a gap between 1 and 2 s.
        EXPECT_GE(u64Run - u64Last, 1000u);
        EXPECT_LE(u64Run - u64Last, 2000u);
        const std::vector<uint64_t> starts = m_Sink.valuesOf(CParams::MEAS_START_TIME_64BIT);
        ASSERT_EQ(starts.size(), 1u);
        EXPECT_EQ(starts[0] % 1000, 0u) << "an entire second";
        // The difference is unsigned, so a start time before the event would wrap to a huge number
        // and fail as well.
        EXPECT_LE(starts[0] - u64Run, 10u) << "the first running block starts with that second";
        EXPECT_GT(starts[0] - u64Last, 1000u);
        // Fast settling once, just before the last countdown event.
        ASSERT_EQ(m_Engine.m_FastSettlingAt.size(), 1u);
        // Unsigned again: the call may come at most one block before the event and never after it.
        EXPECT_LE(u64Last - m_Engine.m_FastSettlingAt[0], 10u);
    }
}

TEST_F(CDspRunStateCtrlTest, StopEndsTheLastIntervalAndTheFinalRecordOnTheNextWholeSecond)
{
    startAndRun();
    const uint64_t u64Start = m_Sink.valuesOf(CParams::MEAS_START_TIME_64BIT).at(0);
    // 1234 blocks are 12.34 s of running, so the stop falls inside the 13th second and the
    // measurement goes on to 13 s.
    for (int i = 0; i < 1234; ++i)
        block();
    m_Ctrl.SetCoreEvent(COnCoreRunstatEvent::MEAS_STOP);
    ASSERT_TRUE(runUntil(CDspRunStateCtrl::STOPPED));

    ASSERT_EQ(m_Engine.m_Records.size(), 14u);  // 13 whole seconds and the final record
    for (unsigned i = 0; i < 13; ++i)
    {
        EXPECT_EQ(m_Engine.m_Records[i].eLine, CSLRunStateItf::REC_LINE_INTERVAL);
        EXPECT_EQ(m_Engine.m_Records[i].eType, MEAS_TYPE_LOGGING);
        // The measured time counts from the start of the measurement, not from the last interval:
        // 1000, 2000, up to 13000.
        EXPECT_EQ(m_Engine.m_Records[i].u32MeasMs, 1000u * (i + 1));
    }
    const SRecord& fin = m_Engine.m_Records.back();
    EXPECT_EQ(fin.eLine, CSLRunStateItf::REC_LINE_FINAL);
    EXPECT_EQ(fin.eType, MEAS_TYPE_MEASUREMENT);
    EXPECT_EQ(fin.u32MeasMs, 13000u);
    EXPECT_EQ(fin.u32TimerMs, 13000u);
    ASSERT_EQ(m_Engine.m_Reports.size(), 1u);
    EXPECT_EQ(m_Engine.m_Reports[0].eStatus, CSlmResultReportStatus::STATUS_0);
    EXPECT_EQ(m_Engine.m_Reports[0].u32Length, 13000u);
    EXPECT_EQ(static_cast<uint64_t>(m_Engine.m_Reports[0].i64Start), u64Start);
    // 10 is the event that tells the core the run has stopped, and nothing of this kind may follow
    // it.
    EXPECT_EQ(m_Sink.valuesOf(CParams::DSP_RUNSTAT_EVENT).back(), 10u);
    EXPECT_FALSE(m_Neighbours.m_bSyncEnabled) << "the audio clock synchronisation ends with the measurement";
    // What the series takes for a kept position.
    SPositionParam pos{};
    // Must still be readable after the stop, and must agree with the final report in start, length
    // and overload.
    m_Ctrl.GetLastPositionTimeAndOV(&pos);
    EXPECT_EQ(pos.u64StartTime, u64Start);
    EXPECT_EQ(pos.u32Param, 13000u);
    EXPECT_FALSE(pos.bFlag);
}

// A single measurement sends its result so far once per period of its
// running time, counted from its start, without ending anything: the
// interval records, the final record and report, and the overload that the
// final report owes are the ones without it. The stop sends none, even when
// its whole second reaches a period.
TEST_F(CDspRunStateCtrlTest, ASingleMeasurementSendsItsResultSoFarEachPeriodWithoutEndingAnything)
{
    m_Ctrl.setProvisionalPeriodMs(3000);
    startAndRun();
    const uint64_t u64Start = m_Sink.valuesOf(CParams::MEAS_START_TIME_64BIT).at(0);
    // The overload lies in the first 30 ms, so it has to last through the three provisional
    // reports to reach the final one.
    for (int i = 0; i < 3; ++i)
        block(2);
    for (int i = 0; i < 1147; ++i)  // up to 11.5 s
        block();
    m_Ctrl.SetCoreEvent(COnCoreRunstatEvent::MEAS_STOP);
    ASSERT_TRUE(runUntil(CDspRunStateCtrl::STOPPED));

    // Due at 3, 6 and 9 s. The stop at 11.5 s is carried to 12 s, which would be the fourth
    // period, but there the final report is sent instead.
    ASSERT_EQ(m_Engine.m_Provisional.size(), 3u);
    for (unsigned i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(static_cast<uint64_t>(m_Engine.m_Provisional[i].i64Start), u64Start);
        EXPECT_EQ(m_Engine.m_Provisional[i].u32Length, 3000u * (i + 1));
        EXPECT_EQ(m_Engine.m_Provisional[i].u32TimerMs, 3000u * (i + 1));
        EXPECT_TRUE(m_Engine.m_Provisional[i].bOverload);
    }
    ASSERT_EQ(m_Engine.m_Reports.size(), 1u);
    EXPECT_EQ(m_Engine.m_Reports[0].eStatus, CSlmResultReportStatus::STATUS_0);
    EXPECT_TRUE(m_Engine.m_Reports[0].bOverload) << "the overload is the final report's still";
    EXPECT_EQ(m_Engine.m_Reports[0].u32Length, 12000u);
    EXPECT_EQ(static_cast<uint64_t>(m_Engine.m_Reports[0].i64Start), u64Start);
    // A provisional report that also closed the period would show up here as a further copy.
    EXPECT_EQ(m_Engine.m_u32CopyPreLeq, 1u);
    ASSERT_EQ(m_Engine.m_Records.size(), 13u);  // 12 intervals and the final record
    EXPECT_EQ(m_Engine.m_Records.back().eLine, CSLRunStateItf::REC_LINE_FINAL);
    EXPECT_EQ(m_Engine.m_Records.back().u32MeasMs, 12000u);
}

// A repeated timer reports each cycle and a series each position: neither
// sends a result so far, and without a period nothing does.
TEST_F(CDspRunStateCtrlTest, NoResultSoFarFromARepeatedTimerOrWithoutAPeriod)
{
    struct SCase
    {
        const char* pszName;
        CTimerMode::Enum eMode;
        uint32_t u32PeriodMs;
    };
    for (const SCase& c : {SCase{"repeated", CTimerMode::REPEATED, 1000}, SCase{"repeated, synchronised",
                                                                                CTimerMode::REPEATED_SYNC, 1000},
                           SCase{"no period", CTimerMode::CONTINUOUS, 0}})
    {
        SCOPED_TRACE(c.pszName);
        m_Engine.m_Provisional.clear();
        // The case before is still measuring, so the control is reset before the timer mode
        // changes.
        m_Ctrl.Reset();
        m_TimeCtrl.getMeasTimer().SetMode(c.eMode);
        m_TimeCtrl.getMeasTimer().SetIntervalMs(2000);
        m_Ctrl.setProvisionalPeriodMs(c.u32PeriodMs);
        startAndRun();
        // 5 s of running: a period of 1000 ms would have come due several times, and the 2 s timer
        // has passed two cycle ends.
        for (int i = 0; i < 500; ++i)
            block();
        EXPECT_TRUE(m_Engine.m_Provisional.empty());
    }
}

TEST_F(CDspRunStateCtrlTest, StopDuringSettlingIsAcknowledgedAtOnceWithoutRecordOrReport)
{
    m_Engine.m_u32SettlingMs = 5000;
    for (CDspRunStateCtrl::EState eAt :
         {CDspRunStateCtrl::WAIT_FOR_1SEC, CDspRunStateCtrl::WAIT_FOR_ENTIRE_LAST_SETTLING_SEC})
    {
        // Leaves only this round's events, so that the last one checked below cannot be the
        // acknowledgement of the round before.
        m_Sink.m_Sent.clear();
        m_Ctrl.SetCoreEvent(COnCoreRunstatEvent::MEAS_START);
        ASSERT_TRUE(runUntil(eAt));
        m_Ctrl.SetCoreEvent(COnCoreRunstatEvent::MEAS_STOP);
        // A stop while settling takes two blocks: the first leaves the settling for the
        // acknowledging state, the second reaches STOPPED. It does not wait for a whole second as
        // a running measurement does.
        block();
        EXPECT_EQ(m_Ctrl.getState(), CDspRunStateCtrl::ACK_STOP_REQ_TO_CORE);
        block();
        EXPECT_EQ(m_Ctrl.getState(), CDspRunStateCtrl::STOPPED);
        EXPECT_EQ(m_Sink.valuesOf(CParams::DSP_RUNSTAT_EVENT).back(), 10u);
    }
    // Checked after both rounds; the lists are not cleared in between, so one stray record from
    // either would be found.
    EXPECT_TRUE(m_Engine.m_Records.empty());
    EXPECT_TRUE(m_Engine.m_Reports.empty());
}

TEST_F(CDspRunStateCtrlTest, PauseAskedForWhileSettlingTakesEffectInTheFirstRunningBlock)
{
    m_Ctrl.SetCoreEvent(COnCoreRunstatEvent::MEAS_START);
    ASSERT_TRUE(runUntil(CDspRunStateCtrl::WAIT_FOR_1SEC));
    m_Ctrl.SetCoreEvent(COnCoreRunstatEvent::PAUSE_START);
    ASSERT_TRUE(runUntil(CDspRunStateCtrl::RUNNING));
    // The pause could not act while settling, and it must be kept rather than dropped until the
    // run begins.
    EXPECT_TRUE(m_Ctrl.isEventPending());
    block();
    EXPECT_EQ(m_Ctrl.getState(), CDspRunStateCtrl::PAUSED);
    EXPECT_FALSE(m_Ctrl.isEventPending());

    // The continuous timer stands still while paused; the interval record
    // says that a pause happened.
    for (int i = 0; i < 150; ++i)
        block();
    m_Ctrl.SetCoreEvent(COnCoreRunstatEvent::PAUSE_STOP);
    block();
    EXPECT_EQ(m_Ctrl.getState(), CDspRunStateCtrl::RUNNING);
    ASSERT_FALSE(m_Engine.m_Records.empty());
    EXPECT_TRUE(m_Engine.m_Records[0].bPause);
    // Zero shows that the pause took hold before the timer had counted a single block.
    EXPECT_EQ(m_Engine.m_Records[0].u32TimerMs, 0u);
}

TEST_F(CDspRunStateCtrlTest, OverloadIsSentOnceAndClearedByTheNextCycle)
{
    m_TimeCtrl.getMeasTimer().SetMode(CTimerMode::REPEATED);
    m_TimeCtrl.getMeasTimer().SetIntervalMs(2000);
    startAndRun();
    // The start itself sends a cleared overload. Without this the list would begin with that 0 and
    // not with the 1 expected next.
    m_Sink.m_Sent.clear();
    for (int i = 0; i < 3; ++i)
        block(2);
    // Three overloaded blocks give one message: the core hears of the change, not of each block.
    EXPECT_EQ(m_Sink.valuesOf(CParams::MEASUREMENT_OVERLOAD), (std::vector<uint64_t>{1}));
    for (int i = 0; i < 497; ++i)  // up to 5 s of measurement
        block();
    // The zeros come from the cycle ends at 2 s and 4 s. The second is sent although no overload
    // occurred in that cycle.
    EXPECT_EQ(m_Sink.valuesOf(CParams::MEASUREMENT_OVERLOAD), (std::vector<uint64_t>{1, 0, 0}));
    // One report per cycle end, at 2 s and 4 s, and not one per block.
    ASSERT_EQ(m_Engine.m_Reports.size(), 2u);
    EXPECT_EQ(m_Engine.m_Reports[0].eStatus, CSlmResultReportStatus::STATUS_2);
    EXPECT_TRUE(m_Engine.m_Reports[0].bOverload);
    EXPECT_EQ(m_Engine.m_Reports[0].u32Length, 2000u);
    EXPECT_FALSE(m_Engine.m_Reports[1].bOverload);
    EXPECT_EQ(m_Ctrl.getCycleCount(), 2u);
    EXPECT_TRUE(m_Engine.m_Records.at(0).bOverload) << "the interval record carries the overload as well";
}

TEST_F(CDspRunStateCtrlTest, SplitClosesThePeriodAndStartsTheNextOne)
{
    // The split follows the clock's full minute, not 60 s of running, which is why the first
    // period is only 8 s long.
    m_SysTime.SetSplitInterval(60);  // 12:00:52 to 12:01:00 is the first period
    CDSPSlmMSStateCtrl series;
    CPositionTaker taker(m_Ctrl);
    series.setSink(m_Sink);
    series.setLevelEngine(&taker);
    series.PushEvent(CMeasurementSeriesStateEvent::SWITCHED_ON);
    series.PushEvent(CMeasurementSeriesStateEvent::ACTIVATE);
    // The series is needed in two places: the control tells it about the start and the split, and
    // block() steps it afterwards so that it acts on them.
    m_Ctrl.setSeriesCtrl(&series);
    m_pSeries = &series;
    startAndRun();
    const uint64_t u64Start = m_Sink.valuesOf(CParams::MEAS_START_TIME_64BIT).at(0);
    // The start's own MEAS_START_TIME_64BIT has been read already; from here on only the message
    // caused by the split may appear.
    m_Sink.m_Sent.clear();
    for (int i = 0; i < 800; ++i)
        block();
    EXPECT_EQ(m_Sink.valuesOf(CParams::SLM_RECORDING_SPLIT), (std::vector<uint64_t>{1}));
    // The new period begins exactly where the old one ended, 8000 ms after the first start, so no
    // time is lost between them.
    EXPECT_EQ(m_Sink.valuesOf(CParams::MEAS_START_TIME_64BIT), (std::vector<uint64_t>{u64Start + 8000}));
    EXPECT_EQ(m_Neighbours.m_u32Splits, 1u);
    ASSERT_EQ(m_Engine.m_Reports.size(), 1u);
    EXPECT_EQ(m_Engine.m_Reports[0].eStatus, CSlmResultReportStatus::STATUS_1);
    EXPECT_EQ(m_Engine.m_Reports[0].u32Length, 8000u);
    EXPECT_EQ(m_Engine.m_Records.back().eLine, CSLRunStateItf::REC_LINE_FINAL);
    EXPECT_EQ(m_Engine.m_Records.back().u32MeasMs, 8000u);
    // The start opened the first position, the split closed it and opened the second.
    ASSERT_EQ(taker.m_Copies.size(), 1u);
    EXPECT_EQ(taker.m_Copies[0].u32Position, 1u);
    EXPECT_EQ(taker.m_Copies[0].pos.u64StartTime, u64Start);
    EXPECT_EQ(taker.m_Copies[0].pos.u32Param, 8000u);
    // The next period counts from 0 again.
    for (int i = 0; i < 100; ++i)
        block();
    // 1000 and not 9000: the measured time was set back at the split while the run itself went on.
    EXPECT_EQ(m_Engine.m_Records.back().u32MeasMs, 1000u);
    EXPECT_EQ(series.getPositions().getNPositions(), 2u);
}

TEST_F(CDspRunStateCtrlTest, EventAudioRecordingHoldsTheAcknowledgementBack)
{
    m_Neighbours.m_eAudioMode = CRecordingAudioMode::EVENTS;
    startAndRun();
    m_Ctrl.SetCoreEvent(COnCoreRunstatEvent::MEAS_STOP);
    ASSERT_TRUE(runUntil(CDspRunStateCtrl::WAIT_FOR_RECORDING_AUDIO_FINISHED));
    // Half a second without any change shows that the state waits for the audio recording and not
    // for a time limit.
    for (int i = 0; i < 50; ++i)
        block();
    EXPECT_EQ(m_Ctrl.getState(), CDspRunStateCtrl::WAIT_FOR_RECORDING_AUDIO_FINISHED);
    EXPECT_NE(m_Sink.valuesOf(CParams::DSP_RUNSTAT_EVENT).back(), 10u);
    m_Neighbours.m_bAudioFinished = true;
    // Three blocks are allowed because the acknowledgement is a state of its own between the
    // waiting and STOPPED.
    ASSERT_TRUE(runUntil(CDspRunStateCtrl::STOPPED, 3));
    EXPECT_EQ(m_Sink.valuesOf(CParams::DSP_RUNSTAT_EVENT).back(), 10u);
}

TEST_F(CDspRunStateCtrlTest, FreezeOnlyFromStoppedAndLeftByStopOrStart)
{
    struct SCase
    {
        COnCoreRunstatEvent::Enum eLeave;
        CDspRunStateCtrl::EState eAfter;
    };
    // A start leaves the freeze directly for the settling within one block; no separate
    // FREEZE_STOP is needed before it.
    const SCase aCases[] = {{COnCoreRunstatEvent::FREEZE_STOP, CDspRunStateCtrl::STOPPED},
                            {COnCoreRunstatEvent::MEAS_STOP, CDspRunStateCtrl::STOPPED},
                            {COnCoreRunstatEvent::MEAS_START, CDspRunStateCtrl::SETTLING_START}};
    for (const SCase& c : aCases)
    {
        m_Ctrl.Reset();
        m_Ctrl.SetCoreEvent(COnCoreRunstatEvent::FREEZE_START);
        block();
        ASSERT_EQ(m_Ctrl.getState(), CDspRunStateCtrl::FREEZE);
        EXPECT_TRUE(m_Ctrl.isStoppedOrFrozen());
        m_Ctrl.SetCoreEvent(COnCoreRunstatEvent::PAUSE_START);  // not for a frozen display: stays pending
        block();
        EXPECT_EQ(m_Ctrl.getState(), CDspRunStateCtrl::FREEZE);
        // Takes the place of the pause still pending, which must not keep the control from leaving
        // the freeze.
        m_Ctrl.SetCoreEvent(c.eLeave);
        block();
        EXPECT_EQ(m_Ctrl.getState(), c.eAfter);
    }
    // A freeze asked for during a measurement waits for the stop.
    m_Ctrl.Reset();
    startAndRun();
    m_Ctrl.SetCoreEvent(COnCoreRunstatEvent::FREEZE_START);
    block();
    EXPECT_EQ(m_Ctrl.getState(), CDspRunStateCtrl::RUNNING);
    // The request is neither carried out nor thrown away while the measurement runs.
    EXPECT_TRUE(m_Ctrl.isEventPending());
}

TEST_F(CDspRunStateCtrlTest, WithoutLevelEngineTheStartIsRefused)
{
    zeltest::CLogCapture log;
    m_Ctrl.setLevelEngine(nullptr);
    m_Ctrl.SetCoreEvent(COnCoreRunstatEvent::MEAS_START);
    block();
    block();
    EXPECT_EQ(m_Ctrl.getState(), CDspRunStateCtrl::STOPPED);
    // The whole list is compared: the core gets the acknowledgement alone, without a countdown
    // event before it, so it does not wait for a run that will not begin.
    EXPECT_EQ(m_Sink.valuesOf(CParams::DSP_RUNSTAT_EVENT), (std::vector<uint64_t>{10}));
    EXPECT_EQ(log.count(CRIT, "Assertion Failed Expression : 0"), 1u);
}

TEST_F(CDspRunStateCtrlTest, TheCoreHearsTheClearedOverloadFirstAndEventsAreLogged)
{
    zeltest::CLogCapture log;
    m_Ctrl.SetCoreEvent(COnCoreRunstatEvent::MEAS_START);
    m_Ctrl.SetCoreEvent(COnCoreRunstatEvent::MEAS_STOP);
    // No block has run yet, so this message comes from SetCoreEvent itself and not from the state
    // step.
    ASSERT_FALSE(m_Sink.m_Sent.empty());
    EXPECT_EQ(m_Sink.m_Sent[0].u32Id, static_cast<uint32_t>(CParams::MEASUREMENT_OVERLOAD));
    EXPECT_EQ(m_Sink.m_Sent[0].u64Value, 0u);
    EXPECT_EQ(log.count(DEBUG, "received MEAS_START event from core, last event was already processed"), 1u);
    // The start was still waiting for a block when the stop arrived, which the log tells apart
    // from an event already taken up.
    EXPECT_EQ(log.count(DEBUG, "received MEAS_STOP event from core, last event was NOT YET processed"), 1u);
    block();
    EXPECT_EQ(log.count(DEBUG, "DSP SLM Run State changed from"), 0u) << "a stop while stopped changes nothing";
}

// Other threads know the run only by its published word: it follows every
// change, the settling steps, the run, the stop and its acknowledgement, a
// freeze and a reset alike.
TEST_F(CDspRunStateCtrlTest, ThePublishedWordFollowsEveryChangeOfState)
{
    // Needed so that the stop passes through the state that waits for the audio recording;
    // otherwise it would be missing from the list of states seen.
    m_Neighbours.m_eAudioMode = CRecordingAudioMode::EVENTS;
    std::vector<bool> seen(CDspRunStateCtrl::STATE_N, false);
    // Its ASSERT leaves only the lambda, which is why the calls are wrapped in
    // ASSERT_NO_FATAL_FAILURE to end the test.
    const auto step = [&] {
        block();
        seen[m_Ctrl.publishedState()] = true;
        ASSERT_EQ(m_Ctrl.publishedState(), m_Ctrl.getState());
    };
    m_Ctrl.SetCoreEvent(COnCoreRunstatEvent::MEAS_START);
    // 5 s cover the 1.4 s settling with its waits and a good part of the run.
    for (int i = 0; i < 500; ++i)
        ASSERT_NO_FATAL_FAILURE(step());
    m_Ctrl.SetCoreEvent(COnCoreRunstatEvent::PAUSE_START);
    ASSERT_NO_FATAL_FAILURE(step());
    m_Ctrl.SetCoreEvent(COnCoreRunstatEvent::PAUSE_STOP);
    ASSERT_NO_FATAL_FAILURE(step());
    m_Ctrl.SetCoreEvent(COnCoreRunstatEvent::MEAS_STOP);
    // 2 s: up to one for the interval in progress to end, the rest in the wait for the audio
    // recording.
    for (int i = 0; i < 200; ++i)
        ASSERT_NO_FATAL_FAILURE(step());
    m_Neighbours.m_bAudioFinished = true;
    for (int i = 0; i < 3; ++i)
        ASSERT_NO_FATAL_FAILURE(step());
    m_Ctrl.SetCoreEvent(COnCoreRunstatEvent::FREEZE_START);
    ASSERT_NO_FATAL_FAILURE(step());
    // A state added to the enum fails here until the sequence above passes through it and is in it
    // at the end of at least one block.
    for (uint32_t u32State = 0; u32State < CDspRunStateCtrl::STATE_N; ++u32State)
        EXPECT_TRUE(seen[u32State]) << CDspRunStateCtrl::m_DbgTextTable[u32State];

    // A reset (a new measurement function) from a running measurement.
    startAndRun();
    m_Ctrl.Reset();
    // Read without a block in between: the reset has to publish the state itself and may not leave
    // it to the next step.
    EXPECT_EQ(m_Ctrl.publishedState(), CDspRunStateCtrl::STOPPED);
}

// The voice-note recorder reads the word on its own thread while the
// signal-processing thread runs measurements: one word, never a torn or
// racing read (ThreadSanitizer), and every run seen as such.
class CDspRunStateCtrlThreadSafety : public CDspRunStateCtrlTest
{
};

TEST_F(CDspRunStateCtrlThreadSafety, AnotherThreadReadsThePublishedWordWhileMeasurementsRun)
{
    std::atomic<bool> bDone{false};
    std::atomic<uint32_t> u32RunningSeen{0};
    std::atomic<uint32_t> u32OutOfRange{0};
    std::atomic<uint32_t> u32LastSeen{CDspRunStateCtrl::STOPPED};
    std::thread reader([&] {
        uint32_t u32Last = CDspRunStateCtrl::STOPPED;
        while (!bDone.load())
        {
            // Relaxed order is enough since the reader uses the value of this one word and draws
            // no conclusion about other data.
            const uint32_t u32State = m_Ctrl.publishedStateWord().load(std::memory_order_relaxed);
            if (u32State >= CDspRunStateCtrl::STATE_N)
                u32OutOfRange.fetch_add(1);
            // Counts entries into RUNNING, not readings of it, so a run seen a thousand times
            // still counts once.
            if (u32State == CDspRunStateCtrl::RUNNING && u32Last != CDspRunStateCtrl::RUNNING)
                u32RunningSeen.fetch_add(1);
            u32Last = u32State;
            u32LastSeen.store(u32State);
        }
    });
    constexpr uint32_t kRuns = 3;
    // Each run lasts until the reader has seen it, and each stop until the
    // reader has seen it end, however late a busy machine lets it look; a
    // run never published as such ends at the deadline unseen.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (uint32_t u32Run = 0; u32Run < kRuns; ++u32Run)
    {
        startAndRun();
        // In run 0 this waits for a count of 1, in run 2 for a count of 3. Blocks go on meanwhile,
        // so the measurement keeps changing under the reader.
        while (u32RunningSeen.load() <= u32Run && std::chrono::steady_clock::now() < deadline)
            block();
        m_Ctrl.SetCoreEvent(COnCoreRunstatEvent::MEAS_STOP);
        ASSERT_TRUE(runUntil(CDspRunStateCtrl::STOPPED));
        // The reader must see the run end before the next one starts, or two runs would look like
        // one to it and the count would fall short. No blocks are needed, as the control has
        // already stopped.
        while (u32LastSeen.load() == CDspRunStateCtrl::RUNNING && std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
    }
    bDone = true;
    // The counters are final only once the reader has ended, so the join comes before the checks.
    reader.join();
    EXPECT_EQ(u32OutOfRange.load(), 0u);
    EXPECT_EQ(u32RunningSeen.load(), kRuns);
}
}  // namespace dsp_run_state_ctrl_test
