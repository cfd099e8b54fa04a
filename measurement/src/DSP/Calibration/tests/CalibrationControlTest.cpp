// The calibration and K-set sequences of the signal processing, block by
// block, with a calibrator tone made here and a clock that advances 10 ms a
// block.

#include "DSP/Calibration/DSPProgressBar.h"
#include "DSP/Calibration/DspKSetStateCtrl.h"
#include "DSP/Calibration/DspMicCalStateCtrl.h"
#include "DSP/Calibration/MicCalibration.h"
#include "DSP/SLM/SLMParam.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

namespace calibration_control_test
{

using namespace Qor_Engine;

namespace
{
// 960 samples at 96 kHz last 10 ms, the step by which block() moves the clock. The block counts in
// the tests are therefore times: 100 blocks are one second.
constexpr unsigned kN = 960;
constexpr double kFs = 96000.0;

// Both clocks return the same number, which moves only when a test moves it, so the timing of the
// sequence doesn't depend on how fast the test runs. The start is far from zero, so a time stamp
// of 0 can't be mistaken for now.
class CStepClock final : public CRunStateClock
{
public:
    uint64_t m_u64Ms = 1000000;
    uint64_t monotonicMs() override { return m_u64Ms; }
    uint64_t epochMs() override { return m_u64Ms; }
};

// Keeps the messages in the order they were sent, with the payload as its raw 64 bits. The helpers
// and tests decode them according to the message id.
class COutputCapture final : public CWidebandOutput
{
public:
    struct SMsg
    {
        uint32_t u32Id;
        uint64_t u64Value;
        bool bToCore;
    };
    void sendToAllClients(CStdMsg& msg) override { m_aSent.push_back({msg.id(), msg.getUInt64(), false}); }
    void sendToCore(CStdMsg& msg) override { m_aSent.push_back({msg.id(), msg.getUInt64(), true}); }
    std::vector<SMsg> m_aSent;
};

// Mean squares in volts² to dB re 1 V.
class CDbUnits final : public CWidebandUnits
{
public:
    // The input is a mean square, hence the factor 10 and not 20: 0.05 V squared is 0.0025, which
    // gives -26.02 dB.
    int convertValueInplace(CParams::Enum, float* pf32Value) override
    {
        *pf32Value = 10.0f * std::log10(*pf32Value);
        return 0;
    }
    CUnits::Enum GetCurrentUnit(CParams::Enum) const override { return CUnits::Enum{}; }
};

// Wires a calibration to a clock, output, units and state of its own, so no test touches the
// program's shared ones. A test sets an event on m_State and then feeds blocks, since the sequence
// only advances inside Run().
class CCalibrationTest : public ::testing::Test
{
protected:
    CCalibrationTest() { m_State.SetClock(&m_Clock); }

    // One block of a 1 kHz tone of the level (dB SPL) seen through a
    // microphone of the sensitivity (V/Pa), times the gain.
    void block(double f64LevelDb, double f64Sensitivity, double f64Gain = 1.0, uint8_t u8Range = 0)
    {
        // The level gives the RMS pressure and the root of two turns it into a peak. 94 dB is
        // 1.00237 Pa, at 0.05 V/Pa 0.0501 V RMS, so the sine has an amplitude of about 0.0709 V.
        const double f64Amplitude = std::sqrt(2.0) * 2e-5 * std::pow(10.0, f64LevelDb / 20.0) * f64Sensitivity * f64Gain;
        std::vector<float> samples(kN);
        for (unsigned i = 0; i < kN; ++i)
        {
            // One period is 96 samples, so each block holds ten whole periods and its mean square
            // doesn't ripple with the phase. The sample index runs on across blocks, so the tone
            // has no jumps at their borders.
            samples[i] = static_cast<float>(f64Amplitude * std::sin(2.0 * std::numbers::pi * 1000.0 * m_u64Sample / kFs));
            ++m_u64Sample;
        }
        CMeasAttr::SData attr{};
        attr.RangeViolation = u8Range;
        // The samples have to be stored before Run() works on them. The clock moves last, so both
        // calls see the same time.
        m_Cal.AudioDataFilterAndStore(samples.data(), attr);
        m_Cal.Run();
        m_Clock.m_u64Ms += 10;
    }
    void blocks(unsigned uCount, double f64LevelDb, double f64Sensitivity = 0.05)
    {
        for (unsigned i = 0; i < uCount; ++i)
            block(f64LevelDb, f64Sensitivity);
    }
    std::vector<COutputCapture::SMsg> results() const
    {
        // Live levels share the same capture, so they are left out here by their id.
        std::vector<COutputCapture::SMsg> out;
        for (const auto& m : m_Output.m_aSent)
            if (m.u32Id == CParams::SENSOR_CALIB_NEW_SENSITIVITY)
                out.push_back(m);
        return out;
    }
    // The payload holds the sensitivity as float bits in the low half and the status in the high
    // half. The bit cast keeps the sign of a zero, which a numeric conversion to an integer would
    // lose.
    static float sensitivityOf(const COutputCapture::SMsg& m) { return std::bit_cast<float>(static_cast<uint32_t>(m.u64Value)); }
    static uint32_t statusOf(const COutputCapture::SMsg& m) { return static_cast<uint32_t>(m.u64Value >> 32); }

    // Menu open, settle, start.
    void startCalibration()
    {
        m_State.SetCoreEvent(COnCoreSensorCalstatEvent::MENU_OPENED);
        // 600 ms of steady tone, nearly five FAST time constants of 125 ms, so the filters' onset
        // has died away before the first attempt collects its extremes.
        blocks(60, 94.0);
        m_State.SetCoreEvent(COnCoreSensorCalstatEvent::MEAS_RUNNING);
    }

    CStepClock m_Clock;
    COutputCapture m_Output;
    CDbUnits m_Units;
    CDspMicCalStateCtrl m_State;
    // Handed over by address, so a test can change the calibrator level between two runs without
    // building a new calibration.
    float m_f32CalibratorDb = 94.0f;
    // Declared after the objects it points to, so they are built before it and destroyed after it.
    CMicCalibration m_Cal{{&m_Output, &m_Units, &m_State, &m_f32CalibratorDb}};
    uint64_t m_u64Sample = 0;
};
}  // namespace

TEST_F(CCalibrationTest, ASteadyCalibratorGivesTheSensitivityAfterTheFirstStableAttempt)
{
    startCalibration();
    // Two seconds, more than a one-second attempt needs. Exactly one message afterwards also shows
    // that the result isn't repeated once monitoring is back.
    blocks(200, 94.0);
    const std::vector<COutputCapture::SMsg> r = results();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_TRUE(r[0].bToCore);
    EXPECT_EQ(statusOf(r[0]), 0u);
    EXPECT_NEAR(sensitivityOf(r[0]), 0.05f, 0.05f * 0.005f);
    EXPECT_LT(m_Cal.GetFluctuationPercent(), 1.25f);
    EXPECT_EQ(m_State.GetState(), CDspMicCalStateCtrl::MONITORING) << "back to monitoring";
}

TEST_F(CCalibrationTest, MonitoringSendsTheLiveLevelEvery500Ms)
{
    m_State.SetCoreEvent(COnCoreSensorCalstatEvent::MENU_OPENED);
    // Run() does the work of the current state before it steps, so the first block only leaves
    // idle. The other 150 are monitoring and give a level every 50 blocks.
    blocks(151, 94.0);
    std::vector<float> af32Live;
    for (const auto& m : m_Output.m_aSent)
    {
        ASSERT_EQ(m.u32Id, static_cast<uint32_t>(CParams::SENSOR_CALIB_LIVE_LEVEL));
        EXPECT_FALSE(m.bToCore);
        CMeasVal::SData v{};
        // The payload is a CMeasVal::SData bit for bit. The copy reads from a 64-bit word, so the
        // structure must not grow beyond eight bytes.
        std::memcpy(&v, &m.u64Value, sizeof(v));
        EXPECT_EQ(v.Attr.State, 1);
        EXPECT_EQ(v.Attr.RangeViolation, 0);
        af32Live.push_back(v.Value);
    }
    ASSERT_EQ(af32Live.size(), 3u);  // blocks 50, 100, 150 of monitoring
    // 94 dB SPL at 50 mV/Pa: 20 lg(0.05 * 1.0024) dB re 1 V.
    EXPECT_NEAR(af32Live.back(), 20.0f * std::log10(0.05f * 1.00237f), 0.05f);
    // Closed: nothing more.
    m_State.SetCoreEvent(COnCoreSensorCalstatEvent::MENU_CLOSED);
    // One second would be time for two more live levels, so an unchanged count shows that they
    // stopped.
    blocks(100, 94.0);
    EXPECT_EQ(m_Output.m_aSent.size(), 3u);
    EXPECT_EQ(m_State.GetState(), CDspMicCalStateCtrl::IDLE);
}

TEST_F(CCalibrationTest, ResultsOfUnstableOverloadedAndImplausibleAttempts)
{
    struct SCase
    {
        const char* pszWhat;
        double f64Wander;  // relative amplitude swing within an attempt
        uint8_t u8Range;
        float f32CalibratorDb;
        uint32_t u32Status;
    };
    // In the last case 45 dB stands for 0.00356 Pa, while the tone still gives 0.0501 V. The
    // quotient is about 14.1 V/Pa, above MAX_SENSITIVITY, so a steady attempt still ends without a
    // sensitivity.
    const SCase kaCases[] = {
        {"level wandering by 2 %", 0.02, 0, 94.0f, 1},
        {"every block overloaded", 0.0, 2, 94.0f, 3},
        {"a calibrator level that makes 14 V/Pa", 0.0, 0, 45.0f, 2},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.pszWhat);
        // A result left from the case before would end the loop below before its first block.
        m_Output.m_aSent.clear();
        m_f32CalibratorDb = c.f32CalibratorDb;
        startCalibration();
        unsigned uAttempts = 0;
        // Ends at the first result. 1500 blocks are 15 s, room for ten one-second attempts, and
        // keep a sequence that never answers from hanging the test.
        for (unsigned b = 0; b < 1500 && results().empty(); ++b)
        {
            // The gain is 1.02 for 50 blocks and 0.98 for the next 50. An attempt is as long as
            // this whole cycle, so it meets both levels wherever it starts.
            const double f64Gain = 1.0 + c.f64Wander * ((b % 100) < 50 ? 1.0 : -1.0);
            block(94.0, 0.05, f64Gain, c.u8Range);
            uAttempts = std::max(uAttempts, m_State.GetAttempts());
        }
        const std::vector<COutputCapture::SMsg> r = results();
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(statusOf(r[0]), c.u32Status);
        // The implausible case has a steady tone and doesn't fail for lack of stability, so its
        // number of attempts is left open.
        if (c.u32Status != 2)
        {
            EXPECT_EQ(uAttempts, 10u) << "ten attempts";
        }
        // These are the bits of -0.0f. A float comparison would also accept +0.0, because the two
        // zeros compare equal.
        EXPECT_EQ(std::bit_cast<uint32_t>(sensitivityOf(r[0])), 0x80000000u) << "undefined";
        m_State.SetCoreEvent(COnCoreSensorCalstatEvent::MENU_CLOSED);
        blocks(2, 94.0);
        ASSERT_EQ(m_State.GetState(), CDspMicCalStateCtrl::IDLE);
    }
}

TEST_F(CCalibrationTest, AStableTenthAttemptGivesItsSensitivity)
{
    startCalibration();
    // Nine attempts wander; the tenth is steady.
    unsigned uAttempts = 0;
    for (unsigned b = 0; b < 2000 && results().empty(); ++b)
    {
        // Read before the block is made, so the tone turns steady with the first block after the
        // count reaches nine.
        const bool bWander = m_State.GetAttempts() < 9;
        block(94.0, 0.05, bWander ? 1.0 + 0.02 * ((b % 40) < 20 ? 1.0 : -1.0) : 1.0);
        uAttempts = std::max(uAttempts, m_State.GetAttempts());
    }
    EXPECT_EQ(uAttempts, 10u);
    const std::vector<COutputCapture::SMsg> r = results();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(statusOf(r[0]), 0u);
    EXPECT_NEAR(sensitivityOf(r[0]), 0.05f, 0.05f * 0.005f);
}

TEST_F(CCalibrationTest, AbortDuringAnAttemptReturnsToMonitoringWithoutAResult)
{
    startCalibration();
    // Half a second, so the abort falls in the middle of a one-second attempt.
    blocks(50, 94.0);
    ASSERT_EQ(m_State.GetState(), CDspMicCalStateCtrl::MEASURING);
    m_State.SetCoreEvent(COnCoreSensorCalstatEvent::MEAS_ABORTED);
    // Three seconds would be enough for further attempts to finish, so a result that was merely
    // late would show up here.
    blocks(300, 94.0);
    EXPECT_TRUE(results().empty());
    EXPECT_EQ(m_State.GetState(), CDspMicCalStateCtrl::MONITORING);
}

TEST(CDSPProgressBarTest, OneStepEvery100MsAfter22Blocks)
{
    CNSamples::SetNSamples(960);
    CDSPProgressBar bar;
    // 10 s in 100 steps make 100 ms, or ten blocks, a step. The first step reports 0 %, so the
    // fifth, at block 62, reports 4 %.
    bar.Setup(10000.0f);
    EXPECT_EQ(bar.GetSteps(), 100u);
    std::vector<unsigned> auChangedAt;
    std::vector<float> af32Percent;
    for (unsigned b = 1; b <= 62; ++b)
    {
        bar.Update();
        if (bar.IsChanged())
        {
            auChangedAt.push_back(b);
            af32Percent.push_back(bar.GetPercent());
            bar.ClearChanged();
        }
    }
    EXPECT_EQ(auChangedAt, (std::vector<unsigned>{22, 32, 42, 52, 62}));
    EXPECT_EQ(af32Percent, (std::vector<float>{0.0f, 1.0f, 2.0f, 3.0f, 4.0f}));
}

TEST(CDspKSetStateCtrlTest, TenSecondsAreAHundredStepsAndOverloadEndsEarly)
{
    CNSamples::SetNSamples(960);
    // Has to be set before the start event, as the progress bar is set up from it on the way to
    // MEASURING.
    SLMParam.m_eKSetMeasTime = CKSetMeasTime::SECONDS_10;
    CDspKSetStateCtrl ctrl;
    ctrl.SetCoreEvent(CDspKSetStateCtrl::EVENT_START);
    // Each update makes at most one change of state, so two are needed from idle to MEASURING.
    ctrl.UpdateState();
    EXPECT_EQ(ctrl.GetState(), CDspKSetStateCtrl::START);
    ctrl.UpdateState();
    EXPECT_EQ(ctrl.GetState(), CDspKSetStateCtrl::MEASURING);
    EXPECT_EQ(ctrl.GetProgressBar().GetSteps(), 100u);
    unsigned uBlocks = 0;
    while (ctrl.GetState() == CDspKSetStateCtrl::MEASURING && uBlocks < 2000)
    {
        ctrl.UpdateState();
        ++uBlocks;
    }
    // The first of the 100 steps comes 22 blocks after the set-up, the last
    // 99 x 10 blocks later; the block after it sees them complete.
    EXPECT_EQ(uBlocks, 22u + 99u * 10u + 1u);
    EXPECT_EQ(ctrl.GetState(), CDspKSetStateCtrl::FINISHED);
    ctrl.UpdateState();
    EXPECT_EQ(ctrl.GetState(), CDspKSetStateCtrl::CLOSING);
    ctrl.UpdateState();
    EXPECT_EQ(ctrl.GetState(), CDspKSetStateCtrl::IDLE);

    // An overloaded block: finished at the next step.
    ctrl.SetCoreEvent(CDspKSetStateCtrl::EVENT_START);
    ctrl.UpdateState();
    ctrl.UpdateState();
    // 30 blocks lie between the first progress step at 22 and the second at 32, far from the
    // regular end.
    for (int i = 0; i < 30; ++i)
        ctrl.UpdateState();
    ctrl.SetFinishedEarly();
    ctrl.UpdateState();
    EXPECT_EQ(ctrl.GetState(), CDspKSetStateCtrl::FINISHED);

    // A stop while measuring closes.
    ctrl.UpdateState();
    // The second of two updates that lead from FINISHED through CLOSING to idle, from where the
    // next start is taken.
    ctrl.UpdateState();
    ctrl.SetCoreEvent(CDspKSetStateCtrl::EVENT_START);
    ctrl.UpdateState();
    ctrl.UpdateState();
    ctrl.SetCoreEvent(CDspKSetStateCtrl::EVENT_STOP);
    // A stop goes straight to CLOSING and skips FINISHED, unlike an early finish.
    ctrl.UpdateState();
    EXPECT_EQ(ctrl.GetState(), CDspKSetStateCtrl::CLOSING);
}
}  // namespace calibration_control_test
