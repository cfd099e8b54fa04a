// Time weighting, the per-weighting wideband object and the clock-aligned
// maxima at 100 blocks per second.

#include "DSP/SLM/Wideband.h"
#include "DSP/SLM/tests/WidebandTestTools.h"
#include "testing/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>

namespace wideband_test
{
namespace
{
using namespace Qor_Engine;
using namespace wbtest;

float feedLevel(CSPLWideband& spl, float x, unsigned n)
{
    float f32Level = spl.getLevel();
    for (unsigned i = 0; i < n; ++i)
        f32Level = spl.addSample(x);
    return f32Level;
}

using CSPLWidebandTest = CWidebandFixture;

TEST_F(CSPLWidebandTest, CoefficientsAreExpOfMinusOneOverTauTimesBlockRate)
{
    struct SCase
    {
        ETimeWeight eWeight;
        double dRiseS;
        double dDecayS;  // 0: none
        float f32Rise100;
        float f32Decay100;
    };
    const SCase aCases[] = {
        {FAST, 0.125, 0.0, 0.9231163f, 0.0f},
        {SLOW, 1.0, 0.0, 0.9900498f, 0.0f},
        {IMPULSE, 0.035, 1.5, 0.7514773f, 0.9933555f},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << "weighting " << c.eWeight);
        CSPLWideband spl(c.eWeight);
        EXPECT_FLOAT_EQ(spl.getRise(), c.f32Rise100);
        EXPECT_EQ(spl.getDecay(), c.f32Decay100);  // exactly 0 without a decay

        // Half the block size: twice the block rate, and the notifier
        // recomputes the coefficients.
        CNSamples::SetNSamples(480);
        EXPECT_FLOAT_EQ(spl.getRise(), static_cast<float>(std::exp(-1.0 / (c.dRiseS * 200.0))));
        const double dDecay200 = c.dDecayS == 0.0 ? 0.0 : std::exp(-1.0 / (c.dDecayS * 200.0));
        EXPECT_FLOAT_EQ(spl.getDecay(), static_cast<float>(dDecay200));
        CNSamples::SetNSamples(960);
    }
}

TEST_F(CSPLWidebandTest, StepReachesOneMinusEToTheMinusTwoAfterTwoTimeConstants)
{
    struct SCase
    {
        ETimeWeight eWeight;
        unsigned u32Blocks;  // two time constants
    };
    const SCase aCases[] = {{FAST, 25}, {SLOW, 200}};
    const double dExpected = 4.0 * (1.0 - std::exp(-2.0));
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << "weighting " << c.eWeight);
        CSPLWideband spl(c.eWeight);
        EXPECT_EQ(spl.addSample(0.0f), 0.0f);  // the first sample is the level
        EXPECT_NEAR(feedLevel(spl, 4.0f, c.u32Blocks), dExpected, 4e-5);
    }
}

TEST_F(CSPLWidebandTest, DecaysAtTheTextbookRate)
{
    struct SDecayCase
    {
        ETimeWeight eWeight;
        float f32DbPerSecond;  // 10 lg(e) / decay time constant
    };
    constexpr SDecayCase kaDecay[] = {{FAST, 34.74f}, {SLOW, 4.343f}, {IMPULSE, 2.895f}};
    for (const SDecayCase& c : kaDecay)
    {
        SCOPED_TRACE(testing::Message() << "weighting " << c.eWeight);
        CSPLWideband spl(c.eWeight);
        feedLevel(spl, 1.0f, 300);
        feedLevel(spl, 0.0f, 20);  // IMPULSE's charge stage falls away
        const double dFrom = dB(feedLevel(spl, 0.0f, 1));
        EXPECT_NEAR(dFrom - dB(feedLevel(spl, 0.0f, 100)), c.f32DbPerSecond, 0.05);
    }
}

TEST_F(CSPLWidebandTest, ImpulseFollowsItsChargeStageUpAndDecaysWithOneAndAHalfSeconds)
{
    CSPLWideband spl(IMPULSE);
    spl.addSample(0.0f);
    const double dCharge = 1.0 - std::exp(-10.0 / 35.0);  // one 10 ms block of the 35 ms stage
    EXPECT_NEAR(spl.addSample(1.0f), dCharge, 1e-6);
    // Silence: the stage falls with 35 ms, the level only with 1.5 s.
    const double dStage = dCharge * std::exp(-10.0 / 35.0);
    const double dLevel = dStage + (dCharge - dStage) * std::exp(-10.0 / 1500.0);
    EXPECT_NEAR(spl.addSample(0.0f), dLevel, 1e-6);
}

TEST_F(CSPLWidebandTest, ResetMakesTheNextSampleTheLevel)
{
    CSPLWideband spl(SLOW);
    feedLevel(spl, 1.0f, 10);
    spl.reset();
    EXPECT_TRUE(isUndef(spl.getLevel()));
    EXPECT_EQ(spl.addSample(0.25f), 0.25f);
}

// ---------------------------------------------------------------------------
// CSL_Wideband

using CSL_WidebandTest = CWidebandFixture;

TEST_F(CSL_WidebandTest, FirstBlockAfterConstructionOrSeriesStartSetsAllThreeLevels)
{
    CSL_Wideband wb(WEIGHTING_A);
    feed(wb, 0.5f, 1);
    for (ETimeWeight w : {FAST, SLOW, IMPULSE})
        EXPECT_FLOAT_EQ(*wb.getAndResetMax(w, MAXHOLD_LIVE), 0.5f) << w;
    feed(wb, 2.0f, 50);

    // A measurement start keeps the time-weighted levels going ...
    CBandAndReset::ResetObjectsOnMeasurementStart(CBandAndReset::RESET_AT_START, CBandAndReset::RST_ALL);
    feed(wb, 8.0f, 1);
    EXPECT_LT(*wb.getAndResetMax(SLOW, MAXHOLD_LIVE), 3.0f);
    // ... a series start restarts them from the next block.
    CBandAndReset::ResetObjectsOnMeasSeriesStart(CBandAndReset::RST_ALL);
    feed(wb, 8.0f, 1);
    for (ETimeWeight w : {FAST, SLOW, IMPULSE})
        EXPECT_FLOAT_EQ(*wb.getAndResetMax(w, MAXHOLD_LIVE), 8.0f) << w;
}

TEST_F(CSL_WidebandTest, AccumulationFollowsTheRunState)
{
    struct SCase
    {
        uint32_t u32State;
        bool bWhole;      // measurement type 0 extremes and Leq move
        bool bLogging;    // measurement type 1 extremes and Leq move
        bool bSnapshotExtremes;
        bool bSnapshotLeq;
        bool bLive;       // the live FAST value follows
    };
    const SCase aCases[] = {
        {WB_STATE_RUNNING, true, true, true, true, true},
        {WB_STATE_PAUSED, false, true, true, true, true},
        {WB_STATE_STOPPED, false, false, true, false, true},
        {WB_STATE_FREEZE, false, false, false, false, false},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << "state " << c.u32State);
        CSL_Wideband wb(WEIGHTING_C);
        m_Ctx.m_u32State = WB_STATE_RUNNING;
        feed(wb, 1.0f, 100);
        const float f32Live = *wb.getAndResetMax(FAST, MAXHOLD_LIVE);

        m_Ctx.m_u32State = c.u32State;
        feed(wb, 100.0f, 100);
        for (unsigned t = 0; t < 3; ++t)
        {
            const bool bExtremes = (t == 0) ? c.bWhole : (t == 1) ? c.bLogging : c.bSnapshotExtremes;
            const bool bLeq = (t == 0) ? c.bWhole : (t == 1) ? c.bLogging : c.bSnapshotLeq;
            EXPECT_EQ(wb.m_aFastMinMax[t].getMax(false)[0] > 50.0f, bExtremes) << "FAST max, type " << t;
            EXPECT_EQ(wb.m_aSlowMinMax[t].getMax(false)[0] > 50.0f, bExtremes) << "SLOW max, type " << t;
            EXPECT_EQ(wb.m_aPeakMax[t].getMax(false)[0] > 5.0f, bExtremes) << "peak max, type " << t;
            EXPECT_EQ(wb.m_aLeq[t].getLeq(false)[0] > 2.0f, bLeq) << "Leq, type " << t;
            EXPECT_EQ(wb.m_aExposure[t].getLE(false)[0] > 2.0f, bLeq) << "exposure, type " << t;
        }
        EXPECT_EQ(*wb.getAndResetMax(FAST, MAXHOLD_LIVE) != f32Live, c.bLive);
        // The time weightings run in every state.
        EXPECT_GT(wb.m_Fast.getLevel(), 99.9f);
    }
}

TEST_F(CSL_WidebandTest, HoldSlotsShowTheMaximumSinceTheirOwnRead)
{
    CSL_Wideband wb(WEIGHTING_A);
    feed(wb, 1.0f, 1);
    // Slot 1 has never been read: the live value.
    EXPECT_FLOAT_EQ(*wb.getAndResetMax(SLOW, MAXHOLD_1), 1.0f);

    // A burst between two reads of slot 1; slot 3 reads on its own.
    wb.DoFastSettling();
    feed(wb, 50.0f, 1);
    wb.DoFastSettling();
    feed(wb, 2.0f, 5);
    EXPECT_FLOAT_EQ(*wb.getAndResetMax(SLOW, MAXHOLD_1), 50.0f);
    EXPECT_FLOAT_EQ(*wb.getAndResetMax(SLOW, MAXHOLD_1), 50.0f);  // the same block: the same value
    feed(wb, 2.0f, 1);
    EXPECT_FLOAT_EQ(*wb.getAndResetMax(SLOW, MAXHOLD_1), 2.0f);   // the maximum since that read
    EXPECT_FLOAT_EQ(*wb.getAndResetMax(SLOW, MAXHOLD_3), 2.0f);   // not read for long: the live value

    // A reader away for more than 1.5 s gets the live value, not the old maximum.
    EXPECT_FLOAT_EQ(*wb.getAndResetMax(IMPULSE, MAXHOLD_2), *wb.getAndResetMax(IMPULSE, MAXHOLD_LIVE));
    auto burst = [&] {  // 20 ms: one block at 40, then the level back at 3
        wb.DoFastSettling();
        feed(wb, 40.0f, 1);
        wb.DoFastSettling();
        feed(wb, 3.0f, 1);
    };
    burst();
    m_Ctx.m_u64NowMs += 1480;  // 1.5 s since the read: still in time
    EXPECT_FLOAT_EQ(*wb.getAndResetMax(IMPULSE, MAXHOLD_2), 40.0f);
    burst();
    m_Ctx.m_u64NowMs += 1481;
    EXPECT_FLOAT_EQ(*wb.getAndResetMax(IMPULSE, MAXHOLD_2), 3.0f);

    // IMPULSE has three hold slots.
    zeltest::CLogCapture log;
    EXPECT_TRUE(isUndef(*wb.getAndResetMax(IMPULSE, MAXHOLD_4)));
    EXPECT_EQ(log.count(CRIT, "eSlot < u32Records"), 1u);
}

TEST_F(CSL_WidebandTest, SettlingTimeStartsWithTheFirstBlockAndDependsOnTheWeighting)
{
    struct SCase
    {
        eWeightingFilterType eWeighting;
        uint32_t u32SettleMs;
    };
    const SCase aCases[] = {{WEIGHTING_A, 1000}, {WEIGHTING_C, 2000}, {WEIGHTING_Z, 8000}};
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << "weighting " << c.eWeighting);
        CSL_Wideband wb(c.eWeighting);
        EXPECT_EQ(wb.GetActualSettlingTimeMs(), 0u);  // nothing processed yet
        wb.run(constantBlock(1.0f));
        EXPECT_EQ(wb.GetActualSettlingTimeMs(), c.u32SettleMs);
        // The object computes all the same while it settles.
        feed(wb, 1.0f, 30);
        EXPECT_EQ(wb.GetActualSettlingTimeMs(), c.u32SettleMs - 300);
        m_Ctx.m_u64NowMs += c.u32SettleMs;
        EXPECT_EQ(wb.GetActualSettlingTimeMs(), 0u);

        // A filter change settles again and clears what was held.
        wb.SetFilterChangeSettling();
        EXPECT_EQ(wb.GetActualSettlingTimeMs(), c.u32SettleMs);
        EXPECT_TRUE(isUndef(*wb.getAndResetMax(FAST, MAXHOLD_LIVE)));
        EXPECT_TRUE(isUndef(*wb.getLiveCopy(SLOW)));
    }
}

TEST_F(CSL_WidebandTest, FastSettlingMakesTheNextBlockTheLevel)
{
    CSL_Wideband wb(WEIGHTING_Z);
    feed(wb, 1.0f, 10);
    wb.DoFastSettling();
    feed(wb, 9.0f, 1);
    for (ETimeWeight w : {FAST, SLOW, IMPULSE})
        EXPECT_FLOAT_EQ(*wb.getAndResetMax(w, MAXHOLD_LIVE), 9.0f) << w;
}

TEST_F(CSL_WidebandTest, ShortEquivalentLevelForTheLoggingLine)
{
    CSL_Wideband wb(WEIGHTING_A);
    m_Ctx.m_u32State = WB_STATE_RUNNING;
    m_Ctx.m_bLogging = true;
    m_Ctx.m_f32LogIntervalMs = 100.0f;
    wb.GetLeqdt(MEAS_TYPE_MEASUREMENT);  // the logging's first read
    // 100 ms Leq values of 1, 4 and 2.
    feed(wb, 1.0f, 10);
    feed(wb, 4.0f, 10);
    feed(wb, 2.0f, 10);
    EXPECT_FLOAT_EQ(*wb.GetLeqdt(MEAS_TYPE_MEASUREMENT), 4.0f);  // the largest since the read
    feed(wb, 1.0f, 10);
    EXPECT_FLOAT_EQ(*wb.GetLeqdt(MEAS_TYPE_MEASUREMENT), 1.0f);
    feed(wb, 2.3f, 61);  // the 1 s value forms with the first block of the next second

    m_Ctx.m_f32LogIntervalMs = 120.0f;
    const float f32FirstSecond = (10 * 1.0f + 10 * 4.0f + 10 * 2.0f + 10 * 1.0f + 60 * 2.3f) / 100.0f;
    EXPECT_NEAR(*wb.GetLeqdt(MEAS_TYPE_MEASUREMENT), f32FirstSecond, 3e-5f);  // float sums of 2.3
    m_Ctx.m_bLogging = false;
    m_Ctx.m_f32LogIntervalMs = 100.0f;
    EXPECT_NEAR(*wb.GetLeqdt(MEAS_TYPE_MEASUREMENT), f32FirstSecond, 3e-5f);  // float sums of 2.3

    // The intervals read their own equivalent level.
    CBandAndReset::ResetDtObjects(MEAS_TYPE_LOGGING);
    feed(wb, 5.0f, 3);
    EXPECT_FLOAT_EQ(*wb.GetLeqdt(MEAS_TYPE_LOGGING), 5.0f);
}

TEST_F(CSL_WidebandTest, PeakReadings)
{
    CSL_Wideband wb(WEIGHTING_Z);
    m_Ctx.m_u32State = WB_STATE_RUNNING;
    feed(wb, 4.0f, 1);  // peak 2
    feed(wb, 1.0f, 1);
    EXPECT_FLOAT_EQ(*wb.get_PeakSquare(MEAS_TYPE_MEASUREMENT, MAXHOLD_LIVE), 4.0f);
    feed(wb, 1.0f, 1);
    EXPECT_FLOAT_EQ(*wb.get_PeakSquare(MEAS_TYPE_MEASUREMENT, MAXHOLD_LIVE), 1.0f);  // since the last read
    EXPECT_FLOAT_EQ(*wb.get_PeakSquare(MEAS_TYPE_MEASUREMENT, MAXHOLD_2), 4.0f);     // a slot of its own

    // The measurement maximum stays, the interval maxima restart when read.
    EXPECT_FLOAT_EQ(*wb.get_PeakSquareMax(MEAS_TYPE_MEASUREMENT, MAXHOLD_LIVE), 4.0f);
    EXPECT_FLOAT_EQ(*wb.get_PeakSquareMax(MEAS_TYPE_LOGGING, MAXHOLD_LIVE), 4.0f);
    feed(wb, 1.0f, 1);
    EXPECT_FLOAT_EQ(*wb.get_PeakSquareMax(MEAS_TYPE_MEASUREMENT, MAXHOLD_LIVE), 4.0f);
    EXPECT_FLOAT_EQ(*wb.get_PeakSquareMax(MEAS_TYPE_LOGGING, MAXHOLD_LIVE), 1.0f);

    // Stored values come back as squared peaks.
    const float f32Stored = 9.0f;
    wb.set_PeakSquare(&f32Stored);
    wb.set_PeakSquareMax(&f32Stored);
    EXPECT_FLOAT_EQ(*wb.get_PeakSquare(MEAS_TYPE_MEASUREMENT, MAXHOLD_3), 9.0f);
    EXPECT_FLOAT_EQ(*wb.get_PeakSquareMax(MEAS_TYPE_MEASUREMENT, MAXHOLD_LIVE), 9.0f);
}

TEST_F(CSL_WidebandTest, PercentileSourceChangeStartsTheStatisticsOver)
{
    CSL_Wideband wb(WEIGHTING_A);
    CSL_Wideband::StatisticsOnThis(&wb);
    CSL_Wideband::StatisticsOnTwdt(FAST);
    CSL_Wideband::m_SPL_LevelStat().reset();
    m_Ctx.m_u32State = WB_STATE_RUNNING;
    feed(wb, 1.0f, 20);
    const unsigned u32Median = 3;  // the fourth setting, 50 %
    EXPECT_FALSE(isUndef(CSL_Wideband::m_SPL_LevelStat().getResult(u32Median)[0]));

    CSL_Wideband::StatisticsOnTwdt(FAST);  // the same choice again keeps the samples
    EXPECT_FALSE(isUndef(CSL_Wideband::m_SPL_LevelStat().getResult(u32Median)[0]));
    CSL_Wideband::StatisticsOnTwdt(SLOW);
    EXPECT_TRUE(isUndef(CSL_Wideband::m_SPL_LevelStat().getResult(u32Median)[0]));
    EXPECT_EQ(CSL_Wideband::m_pSelectedSPLForPercentiles, &wb.m_aSlowHold[0].max);

    // The 1 s Leq gives one sample per completed second.
    CSL_Wideband::StatisticsOnTwdt(LEQ_1S);
    CBandAndReset::ResetObjectsOnMeasurementStart(CBandAndReset::RESET_AT_START, CBandAndReset::RST_ALL);
    feed(wb, 1.0f, 99);
    EXPECT_TRUE(isUndef(CSL_Wideband::m_SPL_LevelStat().getResult(u32Median)[0]));
    feed(wb, 1.0f, 1);
    EXPECT_FALSE(isUndef(CSL_Wideband::m_SPL_LevelStat().getResult(u32Median)[0]));
    CSL_Wideband::StatisticsOnTwdt(FAST);
}

TEST_F(CSL_WidebandTest, SeriesPositionFollowsEveryThreeHundredMillisecondsAndAtTheStop)
{
    CSL_Wideband wb(WEIGHTING_A);
    feed(wb, 1.0f, 30);  // stopped: the interval runs out and waits
    EXPECT_TRUE(isUndef(wb.m_MSAvgLeq.getAverage()[0]));
    m_Ctx.m_u32State = WB_STATE_RUNNING;
    feed(wb, 1.0f, 1);
    EXPECT_FLOAT_EQ(wb.m_MSAvgLeq.getAverage()[0], 1.0f);
    feed(wb, 3.0f, 29);
    EXPECT_FLOAT_EQ(wb.m_MSAvgLeq.getAverage()[0], 1.0f);
    feed(wb, 3.0f, 1);  // 30 blocks after the last update
    EXPECT_FLOAT_EQ(wb.m_MSAvgLeq.getAverage()[0], (1.0f + 30 * 3.0f) / 31.0f);

    feed(wb, 5.0f, 9);
    m_Ctx.m_u32State = WB_STATE_STOP_MEASUREMENT;
    feed(wb, 5.0f, 1);  // the stop takes the final values
    EXPECT_FLOAT_EQ(wb.m_MSAvgLeq.getAverage()[0], (1.0f + 30 * 3.0f + 9 * 5.0f) / 40.0f);
    EXPECT_FLOAT_EQ(wb.m_MSAvgSlowMax.getAverage()[0], wb.m_aSlowMinMax[0].getMax(false)[0]);
    EXPECT_FLOAT_EQ(wb.m_MSAvgFastMax.getAverage()[0], wb.m_aFastMinMax[0].getMax(false)[0]);
}

// ---------------------------------------------------------------------------
// Clock-aligned maxima

timespec g_ClockNow{};
timespec fakeClock()
{
    return g_ClockNow;
}

using CTactMaxTest = CWidebandFixture;

TEST_F(CTactMaxTest, FirstIntervalEndsOnTheNextMultipleCountedFromTheFullHour)
{
    struct SCase
    {
        unsigned u32SecondsPastHour;
        unsigned u32Interval;
    };
    const SCase aCases[] = {{0, 3}, {1, 3}, {2, 3}, {3599, 3}, {1, 5}, {3595, 5}, {3597, 5}, {1800, 5}};
    DSPSysTime.setClock(&fakeClock);
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << c.u32SecondsPastHour << " s past the hour, interval " << c.u32Interval);
        g_ClockNow = {static_cast<time_t>(1700000000 / 3600 * 3600 + c.u32SecondsPastHour), 0};
        // The next multiple of the interval after the start, counted from the hour.
        const unsigned u32FirstEnd = (c.u32SecondsPastHour / c.u32Interval + 1) * c.u32Interval;
        const unsigned u32FirstBlocks = (u32FirstEnd - c.u32SecondsPastHour) * 100;

        CTactMax tact(c.u32Interval);
        m_Ctx.m_u32State = WB_STATE_RUNNING;
        unsigned u32Block = 0;
        while (isUndef(*tact.getResult()) && u32Block < 1000)
            tact.addSample(static_cast<float>(++u32Block));
        EXPECT_EQ(u32Block, u32FirstBlocks);
        EXPECT_EQ(*tact.getResult(), static_cast<float>(u32FirstBlocks));  // the interval's maximum

        // Then whole intervals.
        for (unsigned i = 0; i < c.u32Interval * 100 - 1; ++i)
            tact.addSample(1.0f);
        EXPECT_EQ(*tact.getResult(), static_cast<float>(u32FirstBlocks));
        tact.addSample(2.0f);
        EXPECT_EQ(*tact.getResult(), 2.0f);
        EXPECT_FLOAT_EQ(tact.getLeq().getLeq(false)[0], (static_cast<float>(u32FirstBlocks) + 2.0f) / 2.0f);
    }
}

TEST_F(CTactMaxTest, OnlyANewMeasurementAlignsAgainAndOnlyARunningOneFeedsTheLeq)
{
    DSPSysTime.setClock(&fakeClock);
    g_ClockNow = {static_cast<time_t>(1700000000 / 3600 * 3600 + 1), 0};
    CTactMax tact(5);
    m_Ctx.m_u32State = WB_STATE_STOPPED;
    for (unsigned i = 0; i < 400; ++i)
        tact.addSample(7.0f);  // the first interval: 4 s
    EXPECT_EQ(*tact.getResult(), 7.0f);
    EXPECT_TRUE(isUndef(tact.getLeq().getLeq(false)[0]));

    // A timer cycle keeps the clock alignment and the last result.
    CBandAndReset::m_StartType = CBandAndReset::RESET_AT_TIMER_CYCLE;
    tact.reset();
    EXPECT_EQ(*tact.getResult(), 7.0f);
    CBandAndReset::m_StartType = CBandAndReset::RESET_AT_START;
    tact.reset();
    EXPECT_TRUE(isUndef(*tact.getResult()));
    EXPECT_EQ(tact.getCurrentIntervalBlocks(), 400u);
}
}  // namespace
}  // namespace wideband_test
