// The marker sources of the signal processing: the level trigger on real
// wideband levels, the periodic trigger on an injected clock, the event
// marker's start and stop, and the engine's seam that runs them.

#include "DSP/SLM/DSPUnit.h"
#include "DefaultValue.h"
#include "DSP/SLM/EvtMarker.h"
#include "DSP/SLM/MarkerTriggers.h"
#include "DSP/SLM/SLMParam.h"
#include "DSP/SLM/WidebandACZ.h"
#include "DSP/SLM/tests/WidebandTestTools.h"
#include "LogCapture.h"
#include "ThreadIdsMeasurement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace marker_triggers_test
{

using namespace Qor_Engine;
using namespace wbtest;

namespace
{
constexpr double SENSITIVITY = 0.02;  // V/Pa

// The mean square in V^2 of a sound pressure level, from the textbook
// definition: p = 20 uPa * 10^(L/20), u = p * S.
float meanSquareOf(double f64DbSpl)
{
    const double u = 20e-6 * std::pow(10.0, f64DbSpl / 20.0) * SENSITIVITY;
    return static_cast<float>(u * u);
}

struct SMsg
{
    uint32_t u32Id;
    uint32_t u32Value;
    float f32Value;
    CMeasAttr::SData attr;
};

class CCapture final : public CWidebandOutput
{
public:
    void sendToAllClients(CStdMsg& msg) override
    {
        uint8_t au8[8];
        msg.getValue64(au8);
        SMsg m{msg.id(), 0, 0.0f, {}};
        std::memcpy(&m.f32Value, au8, 4);
        std::memcpy(&m.attr, au8 + 4, 4);
        m_aToUi.push_back(m);
    }
    void sendToCore(CStdMsg& msg) override { m_aToCore.push_back({msg.id(), msg.getUInt(), 0.0f, {}}); }
    std::vector<SMsg> m_aToUi;
    std::vector<SMsg> m_aToCore;
};

class CMarkerTest : public CWidebandFixture
{
protected:
    CMarkerTest()
    {
        DSPUnit.SetSensitivity(SENSITIVITY);
        m_SavedIndication = MarkerIndication;
    }
    ~CMarkerTest() override { MarkerIndication = m_SavedIndication; }

    CCapture m_Out;
    CMarkerIndication m_SavedIndication;
};

// ---------------------------------------------------------------------------
// Level trigger

class CLevelTriggerTest : public CMarkerTest
{
protected:
    CLevelTriggerTest() : m_Trig(DSP, &m_Out)
    {
        m_Trig.SetSignalType(CSlmLevelType::LZPEAK);
        m_Trig.SetEvaluation(CMarkerLevelEvaluation::LEVEL);
        m_Trig.SetThreshold(80.0f);
        m_Trig.SetHysteresis(2.0f);
        m_Trig.SetThresholdHold(0.5f);
        m_Trig.SetHysteresisHold(0.2f);
        m_Ctx.m_u32State = WB_STATE_RUNNING;
    }

    // n blocks at the level; the block numbers (from 1) in which the
    // trigger reported, with the value reported.
    std::vector<std::pair<unsigned, uint32_t>> run(double f64Db, unsigned n,
                                                   CMarkerThrsLvlOperation::Enum eOp = CMarkerThrsLvlOperation::LEVEL_ABOVE,
                                                   bool bScreen = false)
    {
        std::vector<std::pair<unsigned, uint32_t>> v;
        const float* p = constantBlock(meanSquareOf(f64Db));
        for (unsigned i = 1; i <= n; ++i)
        {
            m_Out.m_aToCore.clear();
            m_Wb.Run(p, p, p, CMeasAttr::SData{0, 0, 1, 4});
            m_Trig.RunAndEvaluate(m_Ctx.m_u32State, bScreen, eOp);
            m_Ctx.m_u64NowMs += 10;
            for (const SMsg& m : m_Out.m_aToCore)
            {
                EXPECT_EQ(m.u32Id, static_cast<uint32_t>(CParams::SLM_MARKER_LVL_TRIG_RECEIVED));
                v.emplace_back(i, m.u32Value);
            }
        }
        return v;
    }
    using Reports = std::vector<std::pair<unsigned, uint32_t>>;

    CSL_WbACZ m_Wb{DSP};
    CMarkerLevTrig m_Trig;
};
}  // namespace

// Each row: where the level goes and in which block of that stretch the
// trigger reports. 0.5 s hold = 50 blocks, 0.2 s hysteresis hold = 20.
TEST_F(CLevelTriggerTest, StartsAfterTheHoldBeyondTheThresholdAndEndsAfterTheHoldBeyondTheHysteresis)
{
    struct SStep
    {
        double f64Db;
        unsigned n;
        Reports expected;
    };
    struct SCase
    {
        const char* pszName;
        CMarkerThrsLvlOperation::Enum eOp;
        std::vector<SStep> steps;
    };
    const SCase kaCases[] = {
        {"on level above",
         CMarkerThrsLvlOperation::LEVEL_ABOVE,
         {
             {70.0, 10, {}},
             {80.001, 60, {{50, 1}}},  // just at the threshold counts as above
             {79.0, 100, {}},        // between release and threshold: nothing
             {77.9, 30, {{20, 0}}},
             {79.9, 100, {}},
             {85.0, 49, {}},  // one block short of the hold...
             {70.0, 1, {}},   // ...and the count starts again
             {85.0, 50, {{50, 1}}},
         }},
        {"on level below",
         CMarkerThrsLvlOperation::LEVEL_BELOW,
         {
             {90.0, 10, {}},
             {79.999, 60, {{50, 1}}},
             {81.0, 100, {}},
             {82.1, 30, {{20, 0}}},
             {80.1, 100, {}},
         }},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.pszName);
        m_Trig.reset();
        for (const SStep& s : c.steps)
        {
            SCOPED_TRACE(testing::Message() << s.n << " blocks at " << s.f64Db << " dB");
            EXPECT_EQ(run(s.f64Db, s.n, c.eOp), s.expected);
        }
    }
}

// A hold of 0 starts in the first block beyond the threshold; a paused
// measurement still triggers, a stopped one never does.
TEST_F(CLevelTriggerTest, ZeroHoldStartsAtOnceAndOnlyARunningOrPausedMeasurementTriggers)
{
    m_Trig.SetThresholdHold(0.0f);
    m_Ctx.m_u32State = WB_STATE_STOPPED;
    EXPECT_EQ(run(90.0, 100), Reports{});
    m_Ctx.m_u32State = WB_STATE_PAUSED;
    EXPECT_EQ(run(90.0, 3), (Reports{{1, 1}}));
}

// Difference evaluation: the ratio of the two mean squares against the
// threshold in dB; an undefined side keeps the last ratio. One level: an
// undefined level is undefined and starts nothing.
TEST_F(CLevelTriggerTest, UndefinedSignalsKeepTheRatioOrStartNothing)
{
    m_Trig.SetEvaluation(CMarkerLevelEvaluation::LEVEL_DIFFERENCE);
    m_Trig.SetDiffThreshold(3.0f);
    m_Trig.SetSignalType(CSlmLevelType::LZPEAK);
    m_Trig.SetDiffSignalType(CSlmLevelType::LZPEAK);
    run(80.0, 1);
    EXPECT_FLOAT_EQ(m_Trig.GetCurrentValue(), 1.0f);  // a level against itself
    EXPECT_FLOAT_EQ(m_Trig.GetEffectiveThreshold(), static_cast<float>(std::pow(10.0, 0.3)));

    m_Trig.SetDiffSignalType(CSlmLevelType::OFF_STD);
    run(95.0, 5);
    EXPECT_FLOAT_EQ(m_Trig.GetCurrentValue(), 1.0f);

    m_Trig.SetEvaluation(CMarkerLevelEvaluation::LEVEL);
    m_Trig.SetSignalType(CSlmLevelType::OFF_STD);
    m_Trig.SetThresholdHold(0.0f);
    EXPECT_EQ(run(95.0, 100), Reports{});
    EXPECT_TRUE(isUndef(m_Trig.GetCurrentValue()));
}

// With the marker settings screen open and no measurement, the level goes
// to the displays every 500 ms in dB, and no marker starts.
TEST_F(CLevelTriggerTest, OpenSettingsScreenGetsTheLevelEveryHalfSecondWithoutAMeasurement)
{
    m_Ctx.m_u32State = WB_STATE_STOPPED;
    m_Trig.SetThresholdHold(0.0f);
    EXPECT_EQ(run(94.0, 200, CMarkerThrsLvlOperation::LEVEL_ABOVE, true), Reports{});
    ASSERT_EQ(m_Out.m_aToUi.size(), 3u);  // blocks 51, 101 and 151
    for (const SMsg& m : m_Out.m_aToUi)
    {
        EXPECT_EQ(m.u32Id, static_cast<uint32_t>(CParams::SLM_MARKER_LVL_SIGNAL_DIFF_UI_VAL));
        EXPECT_NEAR(m.f32Value, 94.0, 0.01);
        EXPECT_EQ(m.attr.State, CResultErrorState::OK);
    }
    // Closed: nothing more.
    m_Out.m_aToUi.clear();
    run(94.0, 200);
    EXPECT_TRUE(m_Out.m_aToUi.empty());
}

TEST_F(CLevelTriggerTest, NegativeHysteresisIsAssertedAndItsMagnitudeUsed)
{
    zeltest::CLogCapture log;
    m_Trig.SetHysteresis(-2.0f);
    EXPECT_GT(log.count("HystdB>=0"), 0u);
    EXPECT_FLOAT_EQ(m_Trig.GetLowerReleaseLevel(), meanSquareOf(78.0));
}

// ---------------------------------------------------------------------------
// Periodic trigger

namespace
{
uint32_t g_u32SecsToFullHour = 3600;
uint32_t fakeSecsToFullHour()
{
    return g_u32SecsToFullHour;
}

class CPeriodicTriggerTest : public CMarkerTest
{
protected:
    // A measurement started at mm:ss past the hour with the interval,
    // offset and duration: the block numbers (from 0) of the first reports.
    std::vector<std::pair<unsigned, uint32_t>> start(unsigned u32MinutesPast, unsigned u32SecondsPast,
                                                     unsigned u32IntervalMs, unsigned u32OffsetMs,
                                                     unsigned u32DurationMs, unsigned u32Blocks,
                                                     bool bPauseEveryOther = false)
    {
        g_u32SecsToFullHour = 3600 - (u32MinutesPast * 60 + u32SecondsPast);
        MarkerIndication.m_u32PeriodicDuration = u32DurationMs;
        CMarkerPeriodicTrig trig(DSP, &m_Out, &fakeSecsToFullHour);
        trig.SetInterval(u32IntervalMs);
        trig.SetOffset(u32OffsetMs);
        trig.Run(WB_STATE_SETTLED);
        trig.reset();
        std::vector<std::pair<unsigned, uint32_t>> v;
        for (unsigned i = 0; i < u32Blocks; ++i)
        {
            m_Out.m_aToCore.clear();
            trig.Run(bPauseEveryOther && (i / 1000) % 2 == 1 ? WB_STATE_PAUSED : WB_STATE_RUNNING);
            for (const SMsg& m : m_Out.m_aToCore)
            {
                EXPECT_EQ(m.u32Id, static_cast<uint32_t>(CParams::SLM_MARKER_PERIODIC_TRIG_RECEIVED));
                v.emplace_back(i, m.u32Value);
            }
        }
        return v;
    }
    using Reports = std::vector<std::pair<unsigned, uint32_t>>;
};
}  // namespace

// 100 blocks a second: 15 min = 90000 blocks.
TEST_F(CPeriodicTriggerTest, BoundariesFallOnTheHourPlusTheOffsetPlusWholeIntervals)
{
    constexpr unsigned MIN = 60000;
    struct SCase
    {
        const char* pszName;
        unsigned u32Min, u32Sec, u32Interval, u32Offset, u32Duration, u32Blocks;
        bool bPause;
        Reports expected;
    };
    const SCase kaCases[] = {
        // 10:07:30 -> 10:15:00, 10:30:00; each 30 s long.
        {"15 min from 10:07:30", 7, 30, 15 * MIN, 0, 30000, 140000, false,
         {{45000, 1}, {48000, 0}, {135000, 1}, {138000, 0}}},
        {"with a 5 min offset", 7, 30, 15 * MIN, 5 * MIN, 30000, 80000, false, {{75000, 1}, {78000, 0}}},
        {"an offset longer than the interval is ignored", 7, 30, 15 * MIN, 20 * MIN, 30000, 50000, false,
         {{45000, 1}, {48000, 0}}},
        {"1 h started on the full hour", 0, 0, 60 * MIN, 0, 30000, 4000, false, {{0, 1}, {3000, 0}}},
        {"duration 0: start and end in one block", 7, 30, 15 * MIN, 0, 0, 46000, false, {{45000, 1}, {45000, 0}}},
        {"counting goes on while paused", 7, 30, 15 * MIN, 0, 30000, 50000, true, {{45000, 1}, {48000, 0}}},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.pszName);
        EXPECT_EQ(start(c.u32Min, c.u32Sec, c.u32Interval, c.u32Offset, c.u32Duration, c.u32Blocks, c.bPause),
                  c.expected);
    }
}

TEST_F(CPeriodicTriggerTest, AnIntervalOfNoBlocksIsAssertedAndSendsNothing)
{
    zeltest::CLogCapture log;
    EXPECT_EQ(start(7, 30, 4, 0, 0, 1000), Reports{});
    EXPECT_GT(log.count("m_Interval != 0"), 0u);
}

// ---------------------------------------------------------------------------
// Event marker

namespace
{
class CEvtMarkerTest : public CMarkerTest
{
protected:
    CEvtMarkerTest()
    {
        MarkerIndication.m_bPeriodicActive = false;
        MarkerIndication.m_bLevelActive = false;
        MarkerIndication.m_bAnyButtonActive = true;
        MarkerIndication.m_u32ButtonMaxDuration = 60000;
        m_Evt.SetMinDurationMs(10000);
        m_Evt.reset();
    }
    // Runs n blocks; the block numbers (from 1) of a start (1) or stop (0).
    std::vector<std::pair<unsigned, int>> run(unsigned n)
    {
        std::vector<std::pair<unsigned, int>> v;
        for (unsigned i = 1; i <= n; ++i)
        {
            m_Evt.Run();
            if (m_Evt.TakeStartIndication())
                v.emplace_back(i, 1);
            if (m_Evt.TakeStopIndication())
                v.emplace_back(i, 0);
        }
        return v;
    }
    using Events = std::vector<std::pair<unsigned, int>>;
    CEvtMarker m_Evt;
};
}  // namespace

// Minimum 10 s = 1000 blocks: a press released after 1 s gives the start at
// once and the stop 10 s after the start (block 1 + 1000).
TEST_F(CEvtMarkerTest, AShortPressRecordsForTheMinimumDuration)
{
    m_Evt.SetSlmEvtMarkerData(0x01);
    EXPECT_EQ(run(100), (Events{{1, 1}}));
    m_Evt.SetSlmEvtMarkerData(0x00);
    EXPECT_EQ(run(1000), (Events{{901, 0}}));
    EXPECT_FALSE(m_Evt.IsRunning());
}

// A second source while the first runs: no second start, and the maximum
// (60 s) counts from the second source.
TEST_F(CEvtMarkerTest, ASecondSourceRestartsTheMaximumWithoutASecondStart)
{
    m_Evt.SetSlmEvtMarkerData(0x01);
    EXPECT_EQ(run(3000), (Events{{1, 1}}));
    m_Evt.SetSlmEvtMarkerData(0x41);
    EXPECT_EQ(run(6000), Events{});
    EXPECT_EQ(run(1), (Events{{1, 0}}));
    EXPECT_EQ(m_Evt.GetLastMarkerData(), 0x41u);
}

// Only periodic markers, 30 s long: a marker state that never ends stops the
// recording after 30 s; the maximum is taken at the measurement start.
TEST_F(CEvtMarkerTest, OnlyPeriodicMarkersStopAContinuousStateAfterTheirDuration)
{
    MarkerIndication.m_bAnyButtonActive = false;
    MarkerIndication.m_bPeriodicActive = true;
    MarkerIndication.m_u32PeriodicDuration = 30000;
    m_Evt.reset();
    EXPECT_FLOAT_EQ(m_Evt.GetMaxDurationMs(), 30000.0f);
    m_Evt.SetSlmEvtMarkerData(0x40);
    EXPECT_EQ(run(3001), (Events{{1, 1}, {3001, 0}}));

    // No kind active: no limit.
    MarkerIndication.m_bPeriodicActive = false;
    m_Evt.reset();
    EXPECT_FLOAT_EQ(m_Evt.GetMaxDurationMs(), CEvtMarker::UNLIMITED_MS);
}

TEST_F(CEvtMarkerTest, OnlyAMeasurementStartResetsTheMarker)
{
    m_Evt.SetSlmEvtMarkerData(0x01);
    run(1);
    CBandAndReset::m_StartType = CBandAndReset::RESET_AT_SPLIT;
    m_Evt.reset();
    EXPECT_TRUE(m_Evt.IsRunning());
    CBandAndReset::m_StartType = CBandAndReset::RESET_AT_START;
    m_Evt.reset();
    EXPECT_FALSE(m_Evt.IsRunning());
}

// ---------------------------------------------------------------------------
// The engine's seam

// The triggers run only while their kind is active; the event marker steps
// only while a measurement runs or is paused.
TEST_F(CMarkerTest, TheSeamRunsEachSourceWhenItsKindIsActiveAndTheEventMarkerWhileMeasuring)
{
    CSL_WbACZ wb(DSP);
    CSL_WbMarkers markers(DSP, wb, &m_Out, &fakeSecsToFullHour);
    SWidebandLinks links;
    links.pMarkers = &markers;
    wb.SetLinks(links);
    wb.SetThreshold(80.0f);
    wb.SetHysteresis(2.0f);
    wb.SetThresholdHold(0.0f);
    wb.SetSignalType(CSlmLevelType::LZPEAK);
    EvtMarker.SetMinDurationMs(0);
    EvtMarker.SetSlmEvtMarkerData(0x01);

    struct SCase
    {
        uint32_t u32State;
        bool bLevel;
        size_t nToCore;
        bool bStart;
    };
    const SCase kaCases[] = {
        {WB_STATE_STOPPED, true, 0, false},
        {WB_STATE_RUNNING, false, 0, true},
        {WB_STATE_RUNNING, true, 1, false},
    };
    const float* p = constantBlock(meanSquareOf(90.0));
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(testing::Message() << "state " << c.u32State << ", level markers " << c.bLevel);
        m_Out.m_aToCore.clear();
        MarkerIndication.m_bLevelActive = c.bLevel;
        MarkerIndication.m_bPeriodicActive = false;
        m_Ctx.m_u32State = c.u32State;
        wb.Run(p, p, p, CMeasAttr::SData{0, 0, 1, 4});
        EXPECT_EQ(m_Out.m_aToCore.size(), c.nToCore);
        EXPECT_EQ(EvtMarker.TakeStartIndication(), c.bStart);
    }
    EvtMarker.SetSlmEvtMarkerData(0);
    m_Ctx.m_u32State = WB_STATE_RUNNING;
    wb.Run(p, p, p, CMeasAttr::SData{0, 0, 1, 4});
    EXPECT_TRUE(EvtMarker.TakeStopIndication());
    EvtMarker.SetMinDurationMs(CDefaultValue::get(CParams::SLM_MARKER_AUDIO_MIN_DURATION));
}
}  // namespace marker_triggers_test
