// The K-set measurement of the signal processing, driven by its state
// control as the DSP handlers drive it: progress, the result record of the
// location, an overload, a stop, and the C-weighted peak of IEC 61672-1's
// half-cycle test signals through the real C weighting.

#include "DSP/Calibration/DspKSetStateCtrl.h"
#include "DSP/Filters/WeightingFilters.h"
#include "DSP/SLM/DSPUnit.h"
#include "DSP/SLM/KSet.h"
#include "DSP/SLM/SLMParam.h"
#include "Payloads/LevelSpectrum.h"
#include "ThreadIdsMeasurement.h"
#include "threads/MsgPayloadHeap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace k_set_test
{

using namespace Qor_Engine;

namespace
{
constexpr double SENSITIVITY = 0.02;  // V/Pa
constexpr unsigned N = CNSamples::MAX_NSAMPLES;

// dB SPL of a mean square in V^2, by the textbook definition.
double dbSplOf(double f64MeanSquare)
{
    return 10.0 * std::log10(f64MeanSquare / (SENSITIVITY * SENSITIVITY * 20e-6 * 20e-6));
}

struct SMsg
{
    uint32_t u32Id;
    uint32_t u32Value;
    std::optional<CKSetResults::SData> record;
};

class CCapture final : public CWidebandOutput
{
public:
    void sendToAllClients(CStdMsg& msg) override { m_aToUi.push_back({msg.id(), msg.getUInt(), {}}); }
    void sendToCore(CStdMsg& msg) override
    {
        SMsg m{msg.id(), 0, {}};
        if (const auto* p = static_cast<const CKSetResults::SData*>(msg.hheapobj().dataptr()))
            m.record = *p;
        msg.freePayload();
        m_aToCore.push_back(m);
    }
    std::vector<SMsg> m_aToUi;
    std::vector<SMsg> m_aToCore;
};

class CKSetTest : public testing::Test
{
protected:
    CKSetTest()
    {
        CNSamples::SetNSamples(N);
        DSPUnit.SetSensitivity(SENSITIVITY);
        DSPKSetState = CDspKSetStateCtrl();
        SLMParam.m_eKSetMeasTime = CKSetMeasTime::Enum(1);  // 10 s
    }
    ~CKSetTest() override
    {
        DSPKSetState = CDspKSetStateCtrl();
        SLMParam.m_eKSetLocation = CKSetLocation::Enum(CSLMParam::KSET_LOCATION_UNSET);
    }

    void start(CKSetLocation::Enum eLocation)
    {
        SLMParam.m_eKSetLocation = eLocation;
        DSPKSetState.SetCoreEvent(CDspKSetStateCtrl::EVENT_START);
    }
    // Blocks until the state control is idle again (at most u32Max); the
    // number run.
    unsigned runUntilIdle(const std::vector<float>& a, const std::vector<float>& c, unsigned u32Max,
                          unsigned u32OverloadBlock = 0)
    {
        unsigned i = 0;
        bool bLeftIdle = false;
        for (; i < u32Max; ++i)
        {
            CMeasAttr::SData attr{0, 0, 1, 4};
            if (u32OverloadBlock != 0 && DSPKSetState.GetState() == CDspKSetStateCtrl::MEASURING &&
                ++m_u32Measuring == u32OverloadBlock)
                attr.RangeViolation = CRangeViolation::SIGNAL_OVERLOAD;
            m_KSet.Run(a.data(), c.data(), attr);
            bLeftIdle = bLeftIdle || DSPKSetState.GetState() != CDspKSetStateCtrl::IDLE;
            if (bLeftIdle && DSPKSetState.GetState() == CDspKSetStateCtrl::IDLE)
                return i + 1;
        }
        return i;
    }
    static std::vector<float> sine(double f64Amplitude, double f64Hz)
    {
        std::vector<float> v(N);
        for (unsigned i = 0; i < N; ++i)
            v[i] = static_cast<float>(f64Amplitude * std::sin(2.0 * std::numbers::pi * f64Hz * i / 96000.0));
        return v;
    }

    CCapture m_Out;
    CSL_KSet m_KSet{DSP, &m_Out};
    unsigned m_u32Measuring = 0;
};
}  // namespace

// 10 s at the audience: progress 0, 1, 2, ... every 100 ms, then one result
// whose levels are the energy means of the blocks and the square of the
// largest C sample magnitude, in dB SPL; progress 0 at the close.
TEST_F(CKSetTest, ASteadySignalGivesTheEnergyMeansAndThePeakOfTheLocation)
{
    // 1 kHz: 960 samples hold whole periods, so every block has the same
    // mean square, a^2 / 2.
    const std::vector<float> a = sine(0.02, 1000.0);
    std::vector<float> c = sine(0.03, 1000.0);
    c[123] = -0.05f;  // a negative-going peak
    start(CKSetLocation::AUDIENCE);
    const unsigned u32Blocks = runUntilIdle(a, c, 1200);
    ASSERT_LT(u32Blocks, 1200u);

    ASSERT_EQ(m_Out.m_aToCore.size(), 1u);
    const SMsg& result = m_Out.m_aToCore[0];
    EXPECT_EQ(result.u32Id, static_cast<uint32_t>(CParams::SLM_K_SET_AUDIENCE_RESULT));
    ASSERT_TRUE(result.record.has_value());
    double f64MsA = 0.0, f64MsC = 0.0;
    for (unsigned i = 0; i < N; ++i)
        f64MsA += double(a[i]) * a[i], f64MsC += double(c[i]) * c[i];
    EXPECT_NEAR(result.record->LAeq, dbSplOf(f64MsA / N), 0.001);
    EXPECT_NEAR(result.record->LCeq, dbSplOf(f64MsC / N), 0.001);
    EXPECT_NEAR(result.record->LCpeak, dbSplOf(0.05 * 0.05), 0.001);
    EXPECT_EQ(result.record->Attr.RangeViolation, 0);

    // The progress in whole percent, a step per 100 ms, then 0 at the close.
    std::vector<uint32_t> aProgress;
    for (const SMsg& m : m_Out.m_aToUi)
    {
        EXPECT_EQ(m.u32Id, static_cast<uint32_t>(CParams::SLM_K_SET_AUDIENCE_PROGRESS_BAR));
        aProgress.push_back(m.u32Value);
    }
    ASSERT_EQ(aProgress.size(), 101u);
    for (uint32_t k = 0; k < 100; ++k)
        EXPECT_EQ(aProgress[k], k);
    EXPECT_EQ(aProgress.back(), 0u);
    // About 10 s of blocks from the start to the close.
    EXPECT_NEAR(static_cast<double>(u32Blocks), 1000.0, 20.0);
}

TEST_F(CKSetTest, AMeasuringPositionResultGoesOutAsItsOwnParameter)
{
    start(CKSetLocation::MEASURE);
    runUntilIdle(sine(0.02, 1000.0), sine(0.02, 1000.0), 1200);
    ASSERT_EQ(m_Out.m_aToCore.size(), 1u);
    EXPECT_EQ(m_Out.m_aToCore[0].u32Id, static_cast<uint32_t>(CParams::SLM_K_SET_MEASURE_RESULT));
    ASSERT_FALSE(m_Out.m_aToUi.empty());
    EXPECT_EQ(m_Out.m_aToUi.back().u32Id, static_cast<uint32_t>(CParams::SLM_K_SET_MEASURE_PROGRESS_BAR));
}

// An overload in the third measuring block: the result a block later with
// three undefined levels and range violation 2, then progress 0.
TEST_F(CKSetTest, AnOverloadEndsTheMeasurementWithUndefinedLevels)
{
    start(CKSetLocation::AUDIENCE);
    const unsigned u32Blocks = runUntilIdle(sine(0.02, 1000.0), sine(0.02, 1000.0), 1200, 3);
    // The event taken, the start, three measuring blocks, the result, the
    // close.
    EXPECT_EQ(u32Blocks, 7u);
    ASSERT_EQ(m_Out.m_aToCore.size(), 1u);
    ASSERT_TRUE(m_Out.m_aToCore[0].record.has_value());
    const CKSetResults::SData& r = *m_Out.m_aToCore[0].record;
    for (float f : {r.LAeq, r.LCeq, r.LCpeak})
        EXPECT_TRUE(std::signbit(f) && f == 0.0f) << f;
    EXPECT_EQ(r.Attr.RangeViolation, CRangeViolation::SIGNAL_OVERLOAD);
    ASSERT_FALSE(m_Out.m_aToUi.empty());
    EXPECT_EQ(m_Out.m_aToUi.back().u32Value, 0u);
}

TEST_F(CKSetTest, AStopWhileMeasuringSendsNoResultOnlyProgressZero)
{
    start(CKSetLocation::AUDIENCE);
    const std::vector<float> x = sine(0.02, 1000.0);
    for (unsigned i = 0; i < 100; ++i)
        m_KSet.Run(x.data(), x.data(), CMeasAttr::SData{0, 0, 1, 4});
    m_Out.m_aToUi.clear();
    DSPKSetState.SetCoreEvent(CDspKSetStateCtrl::EVENT_STOP);
    runUntilIdle(x, x, 10);
    EXPECT_TRUE(m_Out.m_aToCore.empty());
    ASSERT_EQ(m_Out.m_aToUi.size(), 1u);
    EXPECT_EQ(m_Out.m_aToUi[0].u32Value, 0u);
}

// IEC 61672-1, C-weighted peak of 500 Hz half cycles: 2.4 dB (class 1:
// +-1.0 dB) above the C-weighted level of the steady 500 Hz sine of the same
// amplitude (C weighting is 0.0 dB at 500 Hz, so that level is the sine's
// own, a^2 / 2). A positive and a negative half cycle, and a signal and its
// mirror image, give the same peak.
TEST_F(CKSetTest, HalfCyclePeaksMeetTheStandardWhicheverTheirSign)
{
    constexpr double AMPLITUDE = 0.5;
    constexpr double F = 500.0;
    const double f64SineLevel = dbSplOf(AMPLITUDE * AMPLITUDE / 2.0);
    struct SCase
    {
        const char* pszName;
        double f64Sign;
        unsigned u32At;  // the half cycle's first sample within its block
    };
    const SCase kaCases[] = {
        {"positive half cycle", 1.0, 100},
        {"negative half cycle", -1.0, 100},
        {"positive across a block edge", 1.0, 900},
        {"negative across a block edge", -1.0, 900},
    };
    std::vector<float> aPeaks;
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.pszName);
        m_Out = CCapture();
        CWeightingFilters weighting;
        std::vector<float> block(N, 0.0f);
        for (unsigned i = 0; i < 300; ++i)  // the filters settle on silence
        {
            std::fill(block.begin(), block.end(), 0.0f);
            weighting.Filter(block.data());
        }
        start(CKSetLocation::AUDIENCE);
        const unsigned u32HalfCycle = static_cast<unsigned>(96000.0 / F / 2.0);  // 96 samples
        unsigned u32Block = 0;
        while (DSPKSetState.GetState() != CDspKSetStateCtrl::IDLE || u32Block == 0)
        {
            std::fill(block.begin(), block.end(), 0.0f);
            // The half cycle in the measurement's 50th block (and the next).
            for (unsigned i = 0; i < N; ++i)
            {
                const long k = static_cast<long>(u32Block) * N + i - (50L * N + c.u32At);
                if (k >= 0 && k < static_cast<long>(u32HalfCycle))
                    block[i] = static_cast<float>(c.f64Sign * AMPLITUDE * std::sin(std::numbers::pi * k / u32HalfCycle));
            }
            weighting.Filter(block.data());
            m_KSet.Run(weighting.GetWeightedSamples(CSlmSpectrumFwtw::A_FAST, false),
                       weighting.GetWeightedSamples(CSlmSpectrumFwtw::C_FAST, false), CMeasAttr::SData{0, 0, 1, 4});
            ASSERT_LT(++u32Block, 1300u);
        }
        ASSERT_EQ(m_Out.m_aToCore.size(), 1u);
        ASSERT_TRUE(m_Out.m_aToCore[0].record.has_value());
        const float f32Peak = m_Out.m_aToCore[0].record->LCpeak;
        EXPECT_NEAR(f32Peak - f64SineLevel, 2.4, 1.0);
        aPeaks.push_back(f32Peak);
    }
    EXPECT_NEAR(aPeaks[0], aPeaks[1], 0.001);
    EXPECT_NEAR(aPeaks[2], aPeaks[3], 0.001);
}
}  // namespace k_set_test
