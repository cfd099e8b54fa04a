// The reverberation-time series average over positions, the series report,
// and what the evaluation sends to the displays and the core.

#include "DSP/PostProc/PostProcParam.h"
#include "DSP/PostProc/RT60/Analyzer/RT60.h"
#include "DSP/PostProc/RT60/PostProcRT60MSStateCtrl.h"
#include "DSP/PostProc/RT60/PostProcRT60RunStateCtrl.h"
#include "DSP/PostProc/RT60/RT60CycleCount.h"
#include "DSP/PostProc/RT60/RT60TimeResult.h"
#include "DSP/PostProc/tests/PostProcTestSupport.h"
#include "Payloads/LevelSpectrum.h"
#include "PythonOracle.h"
#include "TempRoot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <vector>

namespace rt60_series_and_output_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
using S = CToplineStatus;
using E = CMeasurementSeriesStateEvent;
// The position number that marks an average instead of a real position; the average line of the
// series report carries it.
constexpr uint32_t AVG = 0x7FFFFFFF;

// The series state control, the results container and the parameter store are globals that outlive
// a test, so the fixture brings them to a known start and back again. State numbers seen here: 0
// is off, 2 switched on, 3 loading, 4 active and waiting for a position, 7 a position that is
// running or awaits its keep or repeat.
class CRT60SeriesTest : public ::testing::Test
{
protected:
    CRT60SeriesTest()
    {
        resetResultsContainer(CTwelfthSpectrumOctRes::OCT_1_3);
        m_TimeResult.SetRT60Resolution(CTwelfthSpectrumOctRes::OCT_1_3);
        seriesOff();
        m_TimeResult.GetAccess().RT60MSAvgReset();
        CRT60_BandAndReset::ResetObjectsOnMeasSeriesStart();
        PostProcParam.SetMeasFunction(CMeasFunction::REVERBERATION_TIME);
        // A set-up flag left raised would hold back all output to the displays, so every one is
        // lowered.
        for (unsigned i = 0; i < CPostProcParam::SETUP_N; ++i)
            PostProcParam.SetSetupInProgress(static_cast<CPostProcParam::ESetup>(i), false);
        // Events and captured messages are dropped last, because the resets above may produce both
        // and a test must see only what it causes itself.
        RT60UpdateEvent.ClearAll();
        m_Sent.clear();
    }
    ~CRT60SeriesTest() override
    {
        // The destructor body runs before the members are destroyed, so the series can still step
        // down while the time result and the captures exist.
        seriesOff();
        CRT60ResultsContainer::Clear();
        PostProcParam.SetMeasFunction(CMeasFunction::SLM);
        PostProcParam.m_bTimeVisible = true;
        PostProcParam.m_bTableVisible = true;
        PostProcParam.m_u32CursorPosition = 1;
    }

    static CPostProcRT60MSStateCtrl& series() { return PostProcRT60MSStateCtrl; }
    // Queues one event, then runs the state control iSteps times. A chain of transitions needs
    // several steps: with the default of one, MEAS_STARTED would not get from state 4 through to
    // 7.
    static void event(E::Enum e, int iSteps = 1)
    {
        series().PushEvent(e);
        for (int i = 0; i < iSteps; ++i)
            series().UpdateState();
    }
    static void steps(int n)
    {
        for (int i = 0; i < n; ++i)
            series().UpdateState();
    }
    // Back to "series off" from wherever a test left it.
    static void seriesOff()
    {
        // Each pass pushes the event that leads out of the current state, for example 7 by repeat
        // to 4, by finish to 2, by switching off to 0. States without an event of their own are
        // just stepped on. The limit of 400 ends the loop if the control gets stuck.
        for (int i = 0; i < 400 && series().getState() != 0; ++i)
        {
            const uint32_t u32 = series().getState();
            if (u32 == 2)
                series().PushEvent(E::SWITCHED_OFF);
            else if (u32 == 3)
                series().PushEvent(E::LOAD_ABORT);
            else if (u32 == 4)
                series().PushEvent(E::FINISH);
            else if (u32 == 7)
                series().PushEvent(E::LAST_POSITION_REPEAT);
            series().UpdateState();
        }
    }
    // A fatal assertion in a helper returns from the helper only; the calling test records the
    // failure but carries on.
    void activate()
    {
        event(E::SWITCHED_ON);
        event(E::ACTIVATE);
        ASSERT_EQ(series().getState(), 4u);
    }
    // One position: the running measurement's cycles hold band 3 (and band
    // 10 always valid 2.0 s), then it is kept or discarded.
    void position(float f32Band3, S::Enum eStatus, bool bKeep = true)
    {
        // Without this the cycles of the previous position would still be in the container and
        // count towards the new one.
        CRT60ResultsContainer::Clear();
        // The four values are EDT, T15, T20 and T30 in that order. All are equal here, so the
        // average is the same whichever quantity a test asks for.
        m_Factory.place(m_Factory.evaluated(3, 10000, {f32Band3, f32Band3, f32Band3, f32Band3},
                                            {eStatus, eStatus, eStatus, eStatus}));
        m_Factory.place(m_Factory.valid(10, 10000, 2.0f));
        event(E::MEAS_STARTED, 3);  // 4 -> 5 -> 7
        ASSERT_EQ(series().getState(), 7u);
        // Enters the position into the average while it is still undecided. The event that follows
        // either makes it permanent or takes it out again, so this has to come first.
        m_TimeResult.GetAccess().GetMSAverage().SetPositionToAverage();  // the running average
        event(bKeep ? E::LAST_POSITION_KEEP : E::LAST_POSITION_REPEAT, 2);
        ASSERT_EQ(series().getState(), 4u);
    }
    // Indexed by band number as the analysis counts it, not by display index: band 3 is entry 3
    // here but entry 29 in a report line.
    float average(int i32Band, CRT60TMeas::Enum e = CRT60TMeas::T20)
    {
        return m_TimeResult.GetAccess().GetMSAverage().GetAverageResult(e)[i32Band];
    }
    S::Enum averageStatus(int i32Band, CRT60TMeas::Enum e = CRT60TMeas::T20)
    {
        return m_TimeResult.GetAccess().GetMSAverage().GetAverageStatus(e)[i32Band];
    }

    // Members are built in this order and destroyed in reverse. The captures are therefore in
    // place before the analyser and the time result, and the time result, which holds a pointer to
    // the analyser, goes before it.
    CLogCapture m_Log;
    CManualClocks m_Clocks;
    CPostProcCapture m_Sent;
    CBufferFactory m_Factory;
    CRT60 m_Analyser;
    CRT60_TimeResult m_TimeResult{POSTPROC, &m_Analyser};
};

// Values are rounded to hundredths before they are averaged: 1.204 becomes 1.20, and (1.20 + 1.30)
// / 2 = 1.25. Averaging the raw values would give 1.252 and miss the tolerance, and counting the
// LOW_SNR position would give 2.5.
TEST_F(CRT60SeriesTest, SpatialAverageOfQuantisedValidValues)
{
    activate();
    position(1.204f, S::MEAS_OK);
    position(1.3f, S::MEAS_OK);
    position(5.0f, S::LOW_SNR);
    EXPECT_NEAR(average(3), 1.25f, 1e-6f) << "1.20 and 1.30; the invalid position counts for nothing";
    EXPECT_EQ(averageStatus(3), S::MEAS_OK);
    EXPECT_NEAR(average(10), 2.0f, 1e-6f);
    // No position placed anything in band 4, so it has neither a value nor a status. A band
    // without valid data must not read as zero seconds.
    EXPECT_TRUE(isUndefinedFloat(average(4)));
    EXPECT_EQ(averageStatus(4), S::NO_MEAS);
}

// The values are chosen so that each set of enabled positions can be told apart: all three give
// 4.5 / 3 = 1.5, and without position 2 it is 2.5 / 2 = 1.25.
TEST_F(CRT60SeriesTest, DisablingAPositionRecomputesFromTheOthers)
{
    activate();
    position(1.0f, S::MEAS_OK);
    position(2.0f, S::MEAS_OK);
    position(1.5f, S::MEAS_OK);
    ASSERT_NEAR(average(3), 1.5f, 1e-6f);
    // Enabling and disabling act on the visible position, which is the newest one after a keep, so
    // one step back from 3 selects 2.
    series().getPositions().IncVisiblePosition(-1);  // position 2
    ASSERT_EQ(series().getPositions().getVisiblePosition(), 2u);
    m_TimeResult.MSCalcAvgOnMSPositionEnableDisableEvent(false);
    EXPECT_NEAR(average(3), 1.25f, 1e-6f) << "positions 1 and 3";
    const auto counts = m_Sent.of(CParams::RT60_MEAS_SERIES_NUM_OF_POSITIONS);
    // One disabled position in the high word, two enabled in the low word.
    EXPECT_EQ(counts.back().low(), 0x00010002u);
    // Position 2 is still the visible one. Its values survived being disabled, so the average
    // returns to 1.5 without a new measurement.
    m_TimeResult.MSCalcAvgOnMSPositionEnableDisableEvent(true);
    EXPECT_NEAR(average(3), 1.5f, 1e-6f);
}

// Had the repeated position stayed in, the average would be (1.0 + 3.0) / 2 = 2.0 and the count 2.
TEST_F(CRT60SeriesTest, DiscardedPositionLeavesTheAverageAsBefore)
{
    activate();
    position(1.0f, S::MEAS_OK);
    const float f32Before = average(3);
    position(3.0f, S::MEAS_OK, false);
    EXPECT_FLOAT_EQ(average(3), f32Before);
    EXPECT_EQ(series().getPositions().getNPositions(), 1u);
}

TEST_F(CRT60SeriesTest, RunningPositionIsPartOfTheShownAverage)
{
    activate();
    position(1.0f, S::MEAS_OK);
    // The next position's measurement starts (its cycles cleared), then has a decay.
    PostProcRT60RunStateCtrl.SetCoreEvent(COnCoreRunstatEvent::MEAS_START);
    // One step for each event: the core's start is taken first, then the confirmation from the
    // signal processing. Only the further step after that passes the start on to the series.
    PostProcRT60RunStateCtrl.UpdateState();
    PostProcRT60RunStateCtrl.SetDSPEvent(COnDspRunstatEvent::MEAS_STARTED);
    PostProcRT60RunStateCtrl.UpdateState();
    PostProcRT60RunStateCtrl.UpdateState();  // pushes the position start to the series
    ASSERT_EQ(PostProcRT60RunStateCtrl.GetState(), CPostProcRT60RunStateCtrl::RUNNING);
    // The series now has the start event queued and needs its own steps to go from 4 through 5 to
    // 7.
    steps(3);
    ASSERT_EQ(series().getState(), 7u);
    m_Factory.place(m_Factory.valid(3, 10000, 2.0f));
    // The running average follows every 300 ms while the measurement runs.
    RT60UpdateEvent.RaiseEvents(CParams::RT60_DECAY_BUFFER);
    // The clock is manual and stands still unless moved. One second is well past the 300 ms
    // interval, so the next run recomputes the average.
    CManualClocks::s_u64UptimeMs += 1000;
    m_TimeResult.Run();
    EXPECT_NEAR(average(3), 1.5f, 1e-6f) << "(kept + running) / 2";
    // The fixture leaves the run state control alone, so a test that starts it has to put it back,
    // or the next one would begin in RUNNING.
    PostProcRT60RunStateCtrl.Reset();
}

TEST_F(CRT60SeriesTest, FinishingReportsPositionsThenAverageThenFinish)
{
    activate();
    position(1.0f, S::MEAS_OK);
    position(2.0f, S::MEAS_OK);
    m_Sent.clear();
    // The report goes out over several steps rather than in one, so the control gets enough of
    // them to pass through all lines and settle in state 2.
    event(E::FINISH, 8);
    ASSERT_EQ(series().getState(), 2u);
    std::vector<uint32_t> ids;
    // The report's parameters are picked by their id range. The three excluded ids concern the
    // counts, the visible position and the enabling, and would disturb the expected sequence.
    for (const SPostProcSent& s : m_Sent.to(ETo::CORE))
        if (s.u32Id >= CParams::RT60_MEAS_SERIES_REP_SETUP && s.u32Id <= CParams::RT60_MEAS_SERIES_FINISH &&
            s.u32Id != CParams::RT60_MEAS_SERIES_NUM_OF_POSITIONS && s.u32Id != CParams::RT60_MEAS_SERIES_VISIBLE_POSITION &&
            s.u32Id != CParams::RT60_ENABLE_DISABLE_POS_VALUES)
            ids.push_back(s.u32Id);
    EXPECT_EQ(ids, (std::vector<uint32_t>{CParams::RT60_MEAS_SERIES_REP_SETUP, CParams::RT60_MEAS_SERIES_REP_POSITION,
                                          CParams::RT60_MEAS_SERIES_REP_POSITION,
                                          CParams::RT60_MEAS_SERIES_REP_POS_AVERAGE, CParams::RT60_MEAS_SERIES_FINISH}));
    const auto setup = m_Sent.of(CParams::RT60_MEAS_SERIES_REP_SETUP)[0].record<CRt60ReportSetup::SData>();
    EXPECT_EQ(setup.PathSetup.MeasSeriesPos, 0x7FFFFFFF);
    EXPECT_EQ(setup.Duration, 0u);
    const auto lines = m_Sent.of(CParams::RT60_MEAS_SERIES_REP_POSITION);
    for (uint32_t i = 0; i < 2; ++i)
    {
        const auto line = lines[i].record<CRt60MeasSeriesPosition::SData>();
        EXPECT_EQ(line.Position, i + 1);
        EXPECT_EQ(line.Used, 1u);
        EXPECT_EQ(line.NumValidBands, 36u);
        // Report lines are in display order, which runs against the band order. With 36 entries
        // and an offset of 3, band 3 is at 36 - 3 - 1 - 3 = 29. The two positions hold 1.0 and
        // 2.0, hence 1.0 + i.
        EXPECT_NEAR(line.Data.T20.Data[36 - 3 - 1 - 3], 1.0f + static_cast<float>(i), 1e-6f) << "band 3";
    }
    const auto avg = m_Sent.of(CParams::RT60_MEAS_SERIES_REP_POS_AVERAGE)[0].record<CRt60MeasSeriesPosition::SData>();
    EXPECT_EQ(avg.Position, AVG);
    EXPECT_NEAR(avg.Data.T20.Data[36 - 3 - 1 - 3], 1.5f, 1e-6f);

    // A series without positions only finishes.
    seriesOff();
    // Finishing left the control in state 2, so the series was switched off fully first; this one
    // starts with no positions.
    activate();
    m_Sent.clear();
    event(E::FINISH, 3);
    std::vector<uint32_t> only;
    for (const SPostProcSent& s : m_Sent.to(ETo::CORE))
        if (s.u32Id == CParams::RT60_MEAS_SERIES_REP_SETUP || s.u32Id == CParams::RT60_MEAS_SERIES_FINISH)
            only.push_back(s.u32Id);
    // Neither a set-up line nor any other report heading precedes the finish when there is nothing
    // to report.
    EXPECT_EQ(only, (std::vector<uint32_t>{CParams::RT60_MEAS_SERIES_FINISH}));
}

TEST_F(CRT60SeriesTest, PositionCountsCarryDisabledHighEnabledLow)
{
    activate();
    for (int i = 0; i < 5; ++i)
        position(1.0f, S::MEAS_OK);
    for (unsigned p : {2u, 4u})
    {
        // Moves one position at a time in whichever direction is needed: down to 2 first, then up
        // to 4.
        while (series().getPositions().getVisiblePosition() != p)
            series().getPositions().IncVisiblePosition(series().getPositions().getVisiblePosition() > p ? -1 : 1);
        m_TimeResult.MSCalcAvgOnMSPositionEnableDisableEvent(false);
    }
    // Two of five are disabled, so the high word is 2 and the low word 3.
    EXPECT_EQ(m_Sent.of(CParams::RT60_MEAS_SERIES_NUM_OF_POSITIONS).back().low(), 0x00020003u);
}

// The first 99 positions go through the helper. The hundredth is driven by hand, because it passes
// through state 6 as well and so needs four steps where the helper gives three.
TEST_F(CRT60SeriesTest, HundredthPositionMakesTheSeriesFullOnce)
{
    activate();
    for (int i = 0; i < 99; ++i)
        position(1.0f, S::MEAS_OK);
    const float f32Before = average(3);
    m_Sent.clear();
    CRT60ResultsContainer::Clear();
    // A value far from the others: if it were counted, the average would move from 1.0 to (99 + 9)
    // / 100 = 1.08.
    m_Factory.place(m_Factory.valid(3, 10000, 9.0f));
    event(E::MEAS_STARTED, 4);  // 4 -> 5 -> 6 -> 7
    m_TimeResult.GetAccess().GetMSAverage().SetPositionToAverage();
    event(E::LAST_POSITION_KEEP, 2);
    // A further position after the series is full; it must neither repeat the full event nor touch
    // the average.
    event(E::MEAS_STARTED, 3);
    event(E::LAST_POSITION_KEEP, 2);
    EXPECT_EQ(m_Sent.of(CParams::RT60_MEAS_SERIES_FULL_EVENT).size(), 1u);
    EXPECT_FLOAT_EQ(average(3), f32Before) << "the averages stop changing";
}

// Loading is entered from the switched-on state 2 and returns there, not to the active state, so a
// separate ACTIVATE is still needed before measuring.
TEST_F(CRT60SeriesTest, LoadingEntersAndLeavesState3AndActivationFollows)
{
    event(E::SWITCHED_ON);
    event(E::LOAD_START);
    EXPECT_EQ(series().getState(), 3u);
    EXPECT_TRUE(series().isLoading());
    event(E::LOAD_END);
    EXPECT_EQ(series().getState(), 2u);
    event(E::ACTIVATE);
    EXPECT_EQ(series().getState(), 4u);
}

TEST_F(CRT60SeriesTest, StoredPositionLoadsIntoTheAverage)
{
    event(E::SWITCHED_ON);
    event(E::LOAD_START);
    CRt60MeasSeriesPosition::SData pos{};
    pos.PositionTime = 1714558530000;
    pos.Duration = 5000;
    pos.Position = 1;
    pos.NumValidBands = 36;
    pos.Used = 1;
    // Negative zero is the mark for "no value". The initialiser above leaves positive zeros, which
    // would read as real values, so the whole array is marked before the one valid band is set.
    std::fill(std::begin(pos.Data.T20.Data), std::end(pos.Data.T20.Data), -0.0f);
    pos.Data.T20.Data[36 - 3 - 1 - 3] = 1.234f;
    pos.Data.T20.Status[36 - 3 - 1 - 3] = S::MEAS_OK;
    m_TimeResult.LoadMSRT60Position(&pos);
    // The loaded value passes through the same rounding to hundredths as a measured one: 1.234
    // becomes 1.23.
    EXPECT_NEAR(average(3), 1.23f, 1e-6f) << "quantised";
    EXPECT_EQ(averageStatus(3), S::MEAS_OK);
    EXPECT_EQ(series().getPositions().getNPositions(), 1u);
    // The stored record reads back at its display position.
    float af32[36];
    unsigned n = 0;
    m_TimeResult.GetAccess().GetTimeResults(CRT60TMeas::T20, af32, &n, 0, 1);
    EXPECT_NEAR(af32[36 - 3 - 1 - 3], 1.23f, 1e-6f);
    event(E::LOAD_END);
}

// --- Output to the displays.

TEST_F(CRT60SeriesTest, HiddenTimeViewSendsNothingUntilShown)
{
    m_Factory.place(m_Factory.valid(3, 10000, 1.0f));
    PostProcParam.m_bTimeVisible = false;
    // The event is raised while the view is hidden, so it is the visibility and not a lack of news
    // that stops the output.
    RT60UpdateEvent.RaiseEvents(CParams::RT60_DECAY_BUFFER);
    m_TimeResult.SendResultsToUI();
    EXPECT_TRUE(m_Sent.of(CParams::RT60_TIME_RESULT).empty());
    PostProcParam.m_bTimeVisible = true;
    // Becoming visible has its own event, which brings the result out without any new decay. It is
    // sent once, although two events were raised by now.
    RT60UpdateEvent.RaiseEvents(CParams::RT60_TIME_VISIBLE);
    m_TimeResult.SendResultsToUI();
    EXPECT_EQ(m_Sent.of(CParams::RT60_TIME_RESULT).size(), 1u);
}

TEST_F(CRT60SeriesTest, CursorValuesOfTheDisplayIndex)
{
    // Works out to band 21. The values differ for all four quantities, so a mixed-up bar or dash
    // would show: EDT is 0.5 and T30 is 0.8.
    m_Factory.place(m_Factory.evaluated(30 - 32 + 24 - 1, 10000, {0.5f, 0.6f, 0.7f, 0.8f},
                                        {S::MEAS_OK, S::MEAS_OK, S::MEAS_OK, S::MEAS_OK}));
    PostProcParam.m_eBar = CRT60TMeas::T30;
    PostProcParam.m_eDash = CRT60TMeas::EDT;
    // One cursor position and what should come of it. Index 11 is the filled band, 5 would be band
    // 27 and so lies outside the 24 analysed bands, and 36 and 0xFFFFFFFF lie beyond the 36
    // entries. Those three still send, but with the no-value mark; 0x7FFFFFFF alone sends nothing.
    struct SCase
    {
        uint32_t u32Cursor;
        bool bSent;
        float f32Bar;
        float f32Dash;
    };
    // Band 21 (80 Hz) sits at display index 36 - 3 - 1 - 21 = 11.
    const SCase kaCases[] = {
        {0x7FFFFFFF, false, 0.0f, 0.0f}, {11, true, 0.8f, 0.5f}, {5, true, -0.0f, -0.0f}, {36, true, -0.0f, -0.0f},
        {0xFFFFFFFF, true, -0.0f, -0.0f},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.u32Cursor);
        m_Sent.clear();
        PostProcParam.m_u32CursorPosition = c.u32Cursor;
        m_TimeResult.SendCursorSpectrumTimeResultsToUI();
        const auto sent = m_Sent.to(ETo::DISPLAYS);
        if (!c.bSent)
        {
            EXPECT_TRUE(sent.empty());
            // Take also consumes the event, so it does not carry over into the next case.
            EXPECT_TRUE(RT60UpdateEvent.Take(CRT60UpdateEvent::CURSOR)) << "tried again later";
            continue;
        }
        ASSERT_EQ(sent.size(), 2u);
        EXPECT_EQ(sent[0].u32Id, CParams::RT60_TIME_CURSOR_BAR_VALUE);
        EXPECT_EQ(sent[1].u32Id, CParams::RT60_TIME_CURSOR_DASH_VALUE);
        for (const SPostProcSent& s : sent)
        {
            EXPECT_EQ(s.high(), 0x04010000u);
            EXPECT_EQ(s.u32Client, 0x00010000u);
            EXPECT_EQ(s.u32Source, static_cast<uint32_t>(POSTPROC));
        }
        EXPECT_FLOAT_EQ(sent[0].asFloat(), c.f32Bar);
        EXPECT_FLOAT_EQ(sent[1].asFloat(), c.f32Dash);
        // Negative and positive zero compare equal, so the comparison above cannot tell "no value"
        // from 0.0; only the sign bit does.
        EXPECT_EQ(std::signbit(sent[0].asFloat()), std::signbit(c.f32Bar));
    }
}

TEST_F(CRT60SeriesTest, NothingIsSentWhileASetUpIsInProgress)
{
    m_Factory.place(m_Factory.valid(3, 10000, 1.0f));
    PostProcParam.SetSetupInProgress(CPostProcParam::CORE_SETUP, true);
    RT60UpdateEvent.RaiseEvents(CParams::RT60_DECAY_BUFFER);
    m_TimeResult.Run();
    EXPECT_TRUE(m_Sent.to(ETo::DISPLAYS).empty());
    // The held-back event stays raised instead of being used up. That is why the second run below
    // sends the table although nothing new was raised.
    EXPECT_TRUE(RT60UpdateEvent.IsRaised(CRT60UpdateEvent::TABLE));
    PostProcParam.SetSetupInProgress(CPostProcParam::CORE_SETUP, false);
    m_TimeResult.Run();
    EXPECT_EQ(m_Sent.of(CParams::RT60_RESULT_TABLE).size(), 1u);
}

TEST_F(CRT60SeriesTest, ZoomGrowsWithTheLongestValueUntilReset)
{
    // The steps form one history: each result depends on the zoom the earlier ones left, so their
    // order matters.
    struct SStep
    {
        float f32Longest;
        bool bReset;
        uint32_t u32Sent;  // 0: nothing sent
    };
    // 4.6 s asks for 10; 2.0 s fits within that and sends nothing; after a reset the same 2.0 s
    // gives 5; and 50 s grows it to 80.
    const SStep kaSteps[] = {{4.6f, false, 10}, {2.0f, false, 0}, {2.0f, true, 5}, {50.0f, false, 80}};
    for (const SStep& s : kaSteps)
    {
        SCOPED_TRACE(s.f32Longest);
        if (s.bReset)
            m_TimeResult.ResetZoomY(CRT60_TimeZoomY::RESET_FULL);
        // Cleared after the reset, so only what UpdateZoomY sends is counted.
        m_Sent.clear();
        float af32Bar[36];
        float af32Dash[36];
        std::fill(std::begin(af32Bar), std::end(af32Bar), 0.5f);
        std::fill(std::begin(af32Dash), std::end(af32Dash), -0.0f);
        // The longest value sits in the dash series only, so the test fails if just the bars are
        // searched.
        af32Dash[20] = s.f32Longest;
        m_TimeResult.GetZoomY().UpdateZoomY(af32Bar, af32Dash, 36);
        const auto sent = m_Sent.of(CParams::RT60_TIME_ZOOM_PAN_Y);
        if (s.u32Sent == 0)
        {
            EXPECT_TRUE(sent.empty());
            continue;
        }
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].low(), s.u32Sent);
    }
}

TEST_F(CRT60SeriesTest, CycleSteppingPastTheLastShowsTheAverage)
{
    for (unsigned long long t : {10000ULL, 30000ULL, 50000ULL})
        CRT60ResultsContainer::CreateNewCycle(t);
    // The cycle count is a global that no reset here covers, so a shown average is stepped back to
    // a real cycle first.
    if (RT60CycleCount.IsAverageShown())  // as an earlier measurement left it
        RT60CycleCount.VisibleCycleDecInc(-1);
    ASSERT_EQ(RT60CycleCount.GetVisibleCycle(), 3u);
    // One step past cycle 3 selects the average, sent as 0x7FFFFFFF, and one step back returns to
    // cycle 3.
    RT60CycleCount.VisibleCycleDecInc(1);
    EXPECT_EQ(m_Sent.of(CParams::RT60_VISIBLE_CYCLE).back().low(), 0x7FFFFFFFu);
    RT60CycleCount.VisibleCycleDecInc(-1);
    EXPECT_EQ(m_Sent.of(CParams::RT60_VISIBLE_CYCLE).back().low(), 3u);
    // Stepping down stops at the first cycle: 3 - 5 gives 1, not a number below it.
    RT60CycleCount.VisibleCycleDecInc(-5);
    EXPECT_EQ(RT60CycleCount.GetVisibleCycle(), 1u);
    // Cycles count from 1, so 0 has no line: the call reports failure and sends nothing.
    EXPECT_FALSE(m_TimeResult.SendCycleReport(0));
    EXPECT_TRUE(m_Sent.of(CParams::RT60_REPORT_CYCLE).empty());
}

// The report line as the core and the report writer read it, decoded by an
// independent reader, in both resolutions.
TEST_F(CRT60SeriesTest, ReportLineLayoutMatchesTheMidBandSets)
{
    CTempRoot root;
    for (bool bOctave : {true, false})
    {
        SCOPED_TRACE(bOctave ? "octaves" : "third octaves");
        const auto eRes = bOctave ? CTwelfthSpectrumOctRes::OCT_1_1 : CTwelfthSpectrumOctRes::OCT_1_3;
        // Replaces the third-octave container from the fixture, and the factory gets the matching
        // band count of 8 or 24.
        resetResultsContainer(eRes);
        CBufferFactory factory(bOctave ? 8 : 24);
        const int i32Bands = bOctave ? 8 : 24;
        // The decays are placed at 2500 ms after this time, which is the start value the script
        // prints from the line.
        CRT60::m_StartTimestamp = 1714558530000ULL;
        PostProcRT60RunStateCtrl.Reset();
        PostProcRT60RunStateCtrl.SetCoreEvent(COnCoreRunstatEvent::MEAS_START);
        PostProcRT60RunStateCtrl.UpdateState();
        PostProcRT60RunStateCtrl.SetDSPEvent(COnDspRunstatEvent::MEAS_STARTED);
        PostProcRT60RunStateCtrl.UpdateState();
        PostProcRT60RunStateCtrl.UpdateState();  // the measurement start is taken
        // Band k gets 1 + k / 100 s in T30, T20 twice that, T15 three times, EDT four times.
        for (int k = 0; k < i32Bands; ++k)
        {
            const float f = 1.0f + static_cast<float>(k) / 100.0f;
            // The factory takes EDT first, so the multiples run 4, 3, 2, 1; the report line has
            // T30 first and they run 1, 2, 3, 4 there.
            factory.place(factory.evaluated(k, 1714558532500ULL, {4 * f, 3 * f, 2 * f, f},
                                            {S::MEAS_OK, S::MEAS_OK, S::MEAS_OK, S::MEAS_OK}));
        }
        m_Sent.clear();
        ASSERT_TRUE(m_TimeResult.SendCycleReport(1));
        const auto line = m_Sent.of(CParams::RT60_REPORT_CYCLE);
        ASSERT_EQ(line.size(), 1u);
        const std::string strFile = (root.path() / "line.bin").string();
        // The stream is a temporary that closes, and so flushes, at the end of this statement. The
        // file is complete before the script opens it.
        std::ofstream(strFile, std::ios::binary)
            .write(reinterpret_cast<const char*>(line[0].au8Payload.data()), sizeof(CRt60ReportCycle::SData));
        // The expected size is a 16-byte head and four blocks of 36 floats and 36 status words: 16
        // + 4 * 288 = 1168. Band k is at n - off - 1 - k, so third octaves fill entries 9 to 32 of
        // 36 and octaves 3 to 10 of 12. Entries outside must hold negative zero and status 0.
        const SPythonResult result = runPythonScript(R"PY(
import struct, sys, math
b = open(sys.argv[1], 'rb').read()
start, cycle, n, flag = struct.unpack_from('<4I', b, 0)
assert len(b) == 1168, len(b)
off = 1 if n == 12 else 3
bands = 8 if n == 12 else 24
for block, mult in enumerate((1, 2, 3, 4)):
    base = 16 + block * 288
    vals = struct.unpack_from('<36f', b, base)
    stats = struct.unpack_from('<36I', b, base + 144)
    for i in range(n):
        k = n - off - 1 - i
        if 0 <= k < bands:
            assert abs(vals[i] - mult * (1 + k / 100.0)) < 1e-5, (block, i, vals[i])
            assert stats[i] == 2, (block, i, stats[i])
        else:
            assert vals[i] == 0.0 and math.copysign(1, vals[i]) < 0, (block, i, vals[i])
            assert stats[i] == 0, (block, i)
print(start, cycle, n)
)PY",
                                                     {strFile});
        EXPECT_EQ(result.iExitCode, 0) << result.strOutput;
        EXPECT_EQ(result.strOutput, std::string("2500 1 ") + (bOctave ? "12" : "36") + "\n");
        PostProcRT60RunStateCtrl.Reset();
    }
}
}  // namespace

namespace
{
// The data model's accessors read the evaluation while it exists.
TEST(RT60ResultStore, AccessorsFollowTheTimeResultWhileItExists)
{
    // Needs no fixture: the accessors are free functions that are bound to a time result by its
    // construction, so the test controls that object's lifetime with an inner scope.
    CPostProcCapture sent;
    CLogCapture log;
    resetResultsContainer(CTwelfthSpectrumOctRes::OCT_1_3);
    {
        CBufferFactory factory;
        CRT60 analyser;
        CRT60_TimeResult timeResult(POSTPROC, &analyser);
        factory.place(factory.valid(2, 10000, 1.5f));
        ASSERT_NE(getRt60ResultT30(1), nullptr);
        EXPECT_FLOAT_EQ(getRt60ResultT30(1)[2], 1.5f);
        EXPECT_EQ(getRt60StatusT30(1)[2], static_cast<unsigned>(CToplineStatus::MEAS_OK));
        // Cycle 0 still gives a readable array, only with undefined entries; a null pointer means
        // that no time result exists.
        EXPECT_TRUE(isUndefinedFloat(getRt60ResultT30(0)[2])) << "cycle 0 has no results";
        EXPECT_EQ(getRt60StatusEdt(0)[2], 0u);
        // The series average's setter takes display order (rising frequency).
        float af32[24];
        for (int j = 0; j < 24; ++j)
            af32[j] = static_cast<float>(j);
        setRt60ResT30MSAvg(af32);
        // The getter returns band order, so the array comes back reversed: entry j was stored at
        // 23 - j.
        EXPECT_FLOAT_EQ(getRt60ResT30MSAvg()[0], 23.0f);
        EXPECT_FLOAT_EQ(getRt60ResT30MSAvg()[23], 0.0f);
    }
    EXPECT_EQ(getRt60ResultT30(1), nullptr) << "unbound with the time result";
    CRT60ResultsContainer::Clear();
}
}  // namespace
}  // namespace rt60_series_and_output_test
