// The STIPA level meter block by block at 10 ms blocks: the modulation
// transfer of the synthetic test signal through the filter bank and the
// bands, the order and timing of the result messages, the wideband level
// with its overload hold, and the ambient-noise mode. The run state and the
// clock are the test's; the run-state control's part of a block (counting
// running blocks, the measurement start's resets, state changes) is played
// between run() and SendStipaResults() as the level engine orders them.

#include "DSP/RT60/tests/RT60DspTestSupport.h"
#include "DSP/RunState/DspRunStateCtrl.h"
#include "DSP/SLM/tests/WidebandTestTools.h"
#include "DSP/STIPA/STIPASLM.h"
#include "DSP/STIPA/tests/StipaTestSignal.h"
#include "DSP/Spectrum/ComSpectrum.h"
#include "ThreadIdsMeasurement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace stipaslm_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
constexpr unsigned N = 960;
constexpr uint64_t START_MS = 1'700'000'123'000;
constexpr double L0_DB = 93.97940008672037;    // 1 Pa re 20 uPa
constexpr double SENSITIVITY_V_PER_PA = 0.02;  // the unit holder's default

double dbSpl(double f64MeanSquareVolts)
{
    return 10.0 * std::log10(f64MeanSquareVolts / (SENSITIVITY_V_PER_PA * SENSITIVITY_V_PER_PA)) + L0_DB;
}

class CFakeTimes final : public CStipaRunTimes
{
public:
    uint64_t StartTimeMs() const override { return START_MS; }
    uint32_t CountedBlocks() const override { return m_u32Blocks; }
    uint32_t m_u32Blocks = 0;
};

struct SPost
{
    unsigned u32Block;
    uint32_t u32Id;
    CStipaMeasResult::SData result;
};

class CSTIPASLMTest : public testing::Test
{
protected:
    CSTIPASLMTest()
    {
        CNSamples::SetNSamples(N);
        CSL_Wideband::SetContext(&m_Ctx);
        STIPAParam.SetMeasureMode(0);
        m_pSpectrum = std::make_unique<CCom_Spectrum>(DSP);
        m_pSlm = std::make_unique<CSTIPASLM>(*m_pSpectrum, DSP, SStipaLinks{&m_Out, &m_Times});
        m_A.assign(N, 0.0f);
        m_Z.assign(N, 0.0f);
    }
    ~CSTIPASLMTest() override
    {
        m_pSlm.reset();
        m_pSpectrum.reset();
        CSL_Wideband::SetContext(nullptr);
        STIPAParam.SetMeasureMode(0);
    }

    // One block: run, the run-state control's step (the next state), the
    // result cycle, one block period on the clock.
    void block(uint32_t u32NextState, uint8_t u8Range = 0)
    {
        if (m_pSignal != nullptr)
        {
            m_pSignal->fill(m_Z.data(), N);
            m_A = m_Z;
        }
        CMeasAttr::SData attr{u8Range, 0, 1, 4};
        m_pSlm->run(m_A.data(), m_Z.data(), attr);
        const uint32_t u32State = m_Ctx.m_u32State;
        if (u32State == CDspRunStateCtrl::RUNNING || u32State == CDspRunStateCtrl::PAUSED)
            ++m_Times.m_u32Blocks;
        if (u32State == CDspRunStateCtrl::SETTLED && u32NextState == CDspRunStateCtrl::RUNNING)
        {
            CBandAndReset::ResetObjectsOnMeasurementStart(CBandAndReset::RESET_AT_START, CBandAndReset::RST_ALL);
            m_Times.m_u32Blocks = 0;
        }
        m_Ctx.m_u32State = u32NextState;
        m_pSlm->SendStipaResults(attr);
        m_Ctx.m_u64NowMs += 10;
        ++m_u32Block;
        for (const CRT60Outputs::SSent& s : m_Out.to(CRT60Outputs::POSTPROC))
            m_aPost.push_back({m_u32Block, s.u32Id, s.record<CStipaMeasResult::SData>()});
        for (const CRT60Outputs::SSent& s : m_Out.all())
            if (s.eTo != CRT60Outputs::POSTPROC)
                m_aOther.push_back({m_u32Block, s});
        m_Out.clear();
    }
    // Settling for n blocks, then the settled block: block 0 of the
    // measurement. Running blocks count from 1 on.
    void settleAndStart(unsigned n)
    {
        m_Ctx.m_u32State = CDspRunStateCtrl::SETTLING_START;
        for (unsigned i = 0; i < n; ++i)
            block(CDspRunStateCtrl::SETTLING_START);
        block(CDspRunStateCtrl::SETTLED);
        block(CDspRunStateCtrl::RUNNING);
        m_u32Block = 0;
        m_aPost.clear();
        m_aOther.clear();
    }
    // Running until the finished result or n blocks.
    void runUntilFinished(unsigned n)
    {
        for (unsigned i = 0; i < n && !has(CParams::STIPA_FINISHED_MEAS_RESULT); ++i)
            block(CDspRunStateCtrl::RUNNING);
    }
    bool has(uint32_t u32Id) const
    {
        for (const SPost& p : m_aPost)
            if (p.u32Id == u32Id)
                return true;
        return false;
    }
    std::vector<SPost> posts(uint32_t u32Id) const
    {
        std::vector<SPost> v;
        for (const SPost& p : m_aPost)
            if (p.u32Id == u32Id)
                v.push_back(p);
        return v;
    }

    struct SOther
    {
        unsigned u32Block;
        CRT60Outputs::SSent sent;
    };

    wbtest::CFakeContext m_Ctx;
    CRT60Outputs m_Out;
    CFakeTimes m_Times;
    std::unique_ptr<CCom_Spectrum> m_pSpectrum;
    std::unique_ptr<CSTIPASLM> m_pSlm;
    std::unique_ptr<CStipaTestSignal> m_pSignal;
    std::vector<float> m_A;
    std::vector<float> m_Z;
    unsigned m_u32Block = 0;
    std::vector<SPost> m_aPost;
    std::vector<SOther> m_aOther;
};
}  // namespace

// The finished result of a whole measurement holds the transfer that the
// signal was made with, in every band, for both modulation frequencies.
TEST_F(CSTIPASLMTest, ModulationTransferOfTheSyntheticSignal)
{
    struct SCase
    {
        const char* pszName;
        CStipaTestSignal signal;
    };
    const SCase kaCases[] = {
        {"r = 1", CStipaTestSignal(1.0, 0.05)},
        {"r = 0.5", CStipaTestSignal(0.5, 0.05)},
        {"reverberation 1 s", CStipaTestSignal::reverberant(1.0, 0.05)},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.pszName);
        m_pSignal = std::make_unique<CStipaTestSignal>(c.signal);
        settleAndStart(150);
        runUntilFinished(1700);
        const std::vector<SPost> finished = posts(CParams::STIPA_FINISHED_MEAS_RESULT);
        ASSERT_EQ(finished.size(), 1u);
        const CStipaMfTable::SData& t = finished[0].result.MfTable;
        for (unsigned b = 0; b < STIPA_OCTAVE_BANDS; ++b)
        {
            SCOPED_TRACE(b);
            const unsigned j = 6 - b;  // tables run from 125 Hz up
            EXPECT_NEAR(t.MF1[j], c.signal.r(b, 0), 0.02);
            EXPECT_NEAR(t.MF2[j], c.signal.r(b, 1), 0.02);
            EXPECT_EQ(t.Status[j], CResultErrorState::OK);
            // Each carrier's mean square is 0.05^2 * mean(I) = 0.05^2 / 2.
            EXPECT_NEAR(t.LZeq[j], dbSpl(0.05 * 0.05 / 2.0), 0.2);
        }
        // Seven carriers of that mean square, A-weighted.
        EXPECT_GT(finished[0].result.LAeq.Value, dbSpl(0.05 * 0.05 / 2.0));
        EXPECT_EQ(finished[0].result.StartTime, static_cast<int64_t>(START_MS));
        m_aPost.clear();
    }
}

// At 10 ms blocks: an intermediate result every 50 blocks, the first-half
// result once at the first tick with every band past half time (bands 2 and
// 5 need 8 s), the second-half result when every band is complete (16 s),
// the finished result on the next block, then nothing more.
TEST_F(CSTIPASLMTest, ResultCycleOfAWholeMeasurement)
{
    m_pSignal = std::make_unique<CStipaTestSignal>(1.0, 0.05);
    settleAndStart(150);
    runUntilFinished(1700);
    for (unsigned i = 0; i < 200; ++i)
        block(CDspRunStateCtrl::RUNNING);

    unsigned u32Intermediate = 0;
    for (const SPost& p : m_aPost)
    {
        SCOPED_TRACE(p.u32Block);
        switch (p.u32Id)
        {
        case CParams::STIPA_MEAS_RESULT:
            EXPECT_EQ(p.u32Block % 50, 0u);
            EXPECT_LT(p.u32Block, 1600u);
            EXPECT_EQ(p.result.ElapsedMs, p.u32Block * 10);
            ++u32Intermediate;
            break;
        case CParams::STIPA_1ST_HALF_MEAS_RESULT:
            EXPECT_EQ(p.u32Block, 800u);
            break;
        case CParams::STIPA_2ND_HALF_MEAS_RESULT:
            EXPECT_EQ(p.u32Block, 1600u);
            break;
        case CParams::STIPA_FINISHED_MEAS_RESULT:
            EXPECT_EQ(p.u32Block, 1601u);
            EXPECT_EQ(p.result.ElapsedMs, 16010u);
            break;
        default:
            ADD_FAILURE() << "unexpected message " << p.u32Id;
        }
    }
    // The 31 ticks 50 .. 1550 but the one of the first half.
    EXPECT_EQ(u32Intermediate, 30u);
    EXPECT_EQ(posts(CParams::STIPA_1ST_HALF_MEAS_RESULT).size(), 1u);
    EXPECT_EQ(posts(CParams::STIPA_2ND_HALF_MEAS_RESULT).size(), 1u);
    EXPECT_EQ(posts(CParams::STIPA_FINISHED_MEAS_RESULT).size(), 1u);
    EXPECT_EQ(m_pSlm->GetOctaveBands().GetOverallState(), STIPA_EVAL_FINISHED);
}

// A stop after 10 s finishes at once with what was summed so far.
TEST_F(CSTIPASLMTest, StopBeforeTheEndSendsTheFinishedResultAtOnce)
{
    m_pSignal = std::make_unique<CStipaTestSignal>(1.0, 0.05);
    settleAndStart(150);
    for (unsigned i = 1; i < 1000; ++i)
        block(CDspRunStateCtrl::RUNNING);
    block(CDspRunStateCtrl::STOP_MEASURMENT);
    block(CDspRunStateCtrl::STOPPED);
    block(CDspRunStateCtrl::STOPPED);
    const std::vector<SPost> finished = posts(CParams::STIPA_FINISHED_MEAS_RESULT);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].u32Block, 1000u);
    EXPECT_EQ(finished[0].result.ElapsedMs, 10000u);
    EXPECT_LT(finished[0].result.ElapsedMs, 14501u);
    EXPECT_EQ(posts(CParams::STIPA_2ND_HALF_MEAS_RESULT).size(), 0u);
    EXPECT_EQ(m_pSlm->GetOctaveBands().GetOverallState(), STIPA_EVAL_FINISHED);
    // The second half of the bands was running: the latched sums are the
    // transfer of the signal.
    for (unsigned j = 0; j < STIPA_OCTAVE_BANDS; ++j)
        EXPECT_NEAR(finished[0].result.MfTable.MF1[j], 1.0, 0.03) << j;
}

// STIPA_LAS every 500 ms with the FAST level, range byte 2 while the
// overload hold of 1000 ms lasts, also while no measurement runs.
TEST_F(CSTIPASLMTest, WidebandLevelEveryHalfSecondWithTheOverloadHold)
{
    const float a = 0.02f * std::sqrt(2.0f);  // 1 Pa RMS at the default sensitivity
    for (unsigned i = 0; i < N; i += 2)
    {
        m_A[i] = a;
        m_A[i + 1] = -m_A[i];
    }
    // Mean square a^2: 2 Pa^2, 97.0 dB.
    m_Ctx.m_u32State = CDspRunStateCtrl::STOPPED;
    for (unsigned i = 1; i <= 300; ++i)
        block(CDspRunStateCtrl::STOPPED, i == 120 ? uint8_t{CRangeViolation::SIGNAL_OVERLOAD} : uint8_t{0});
    std::vector<unsigned> aBlocks;
    for (const SOther& o : m_aOther)
    {
        if (o.sent.u32Id != CParams::STIPA_LAS)
            continue;
        EXPECT_EQ(o.sent.eTo, CRT60Outputs::CORE);
        aBlocks.push_back(o.u32Block);
        CStdMsg msg(CParams::STIPA_LAS, DSP);
        msg.setUInt64(o.sent.u64Value);
        const uint8_t u8Range = static_cast<uint8_t>(msg.getUInt64() >> 32);
        SCOPED_TRACE(o.u32Block);
        EXPECT_NEAR(msg.getFloat(), dbSpl(static_cast<double>(a) * a), 0.05);
        const bool bHeld = o.u32Block >= 120 && o.u32Block < 220;
        EXPECT_EQ(u8Range, bHeld ? 2 : 0);
    }
    EXPECT_EQ(aBlocks, (std::vector<unsigned>{50, 100, 150, 200, 250, 300}));
    EXPECT_TRUE(m_aPost.empty());
}

// Ambient noise: the bands are not fed and stay waiting; the results carry
// the levels every 500 ms and the progress goes to the displays.
TEST_F(CSTIPASLMTest, AmbientNoiseModeSendsProgressAndLeavesTheBandsWaiting)
{
    STIPAParam.SetMeasureMode(1);
    m_pSlm->SetupAmbientNoiseProgress(5000.0f);
    // Steady carriers (r = 0): every interval has the same band levels.
    m_pSignal = std::make_unique<CStipaTestSignal>(0.0, 0.05);
    settleAndStart(20);
    for (unsigned i = 0; i < 520; ++i)
        block(CDspRunStateCtrl::RUNNING);

    for (unsigned b = 0; b < STIPA_OCTAVE_BANDS; ++b)
        EXPECT_EQ(m_pSlm->GetOctaveBands().GetBand(b).GetState(), STIPA_EVAL_WAITING);
    ASSERT_EQ(m_aPost.size(), 10u);
    for (const SPost& p : m_aPost)
    {
        EXPECT_EQ(p.u32Id, CParams::STIPA_MEAS_RESULT);
        EXPECT_EQ(p.u32Block % 50, 0u);
        for (unsigned j = 0; j < STIPA_OCTAVE_BANDS; ++j)
            EXPECT_NEAR(p.result.MfTable.LZeq[j], dbSpl(0.05 * 0.05 / 2.0), 0.2) << j;
    }
    std::vector<uint32_t> aPercent;
    for (const SOther& o : m_aOther)
        if (o.sent.u32Id == CParams::STIPA_AMBIENT_NOISE_PROGRESS)
        {
            EXPECT_EQ(o.sent.eTo, CRT60Outputs::DISPLAYS);
            EXPECT_EQ(o.sent.u32Client, 0u);
            aPercent.push_back(o.sent.low());
        }
    // A step every 100 ms of the 5 s, the first after the start-up blocks.
    ASSERT_GE(aPercent.size(), 45u);
    EXPECT_EQ(aPercent.front(), 0u);
    for (std::size_t i = 1; i < aPercent.size(); ++i)
        EXPECT_GE(aPercent[i], aPercent[i - 1]);
    EXPECT_GE(aPercent.back(), 90u);
}
}  // namespace stipaslm_test
