/*
 * Checks the post-processing of one recorded decay against synthetic level curves whose
 * reverberation time is known in advance. A test builds a curve in dB, loads it into a pooled
 * decay buffer as the real-time stage would, and then either walks the state machine backward over
 * it for one range and smoothing method or calls a method of the stage itself. Results are read
 * back from the buffer's evaluation info: point indices, slope, ξ, status and time. The machine
 * works on the buffer set as its context, so a context has to be set before a walk or an
 * integration. The expected values come from small independent oracles, not from the stage.
 */
#include "DSP/PostProc/RT60/Analyzer/RT60BandPostProcessing.h"
#include "DSP/PostProc/RT60/Analyzer/RT60ResultsContainer.h"
#include "DSP/PostProc/tests/PostProcTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace rt60_band_post_processing_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
using S = CToplineStatus;
using K = CRT60DecayPostProcessingFSM;
using Props = CRT60DecayEvalInfo::SDecayProperties;
// At this rate one sample is 10 ms, so sample indices and times differ by a factor of 100
// throughout.
constexpr float kRate = 100.0f;  // inputs per second

// A band of the given bandwidth and time limit.
class CBand final : public CRT60BandIdentity
{
public:
    // Only the bandwidth and the time limit vary between tests; the rest describes a 1 kHz
    // third-octave band with index 10, the same number that GetBandID returns.
    CBand(float f32Bandwidth, float f32TimeLimit) : m_Parameters{10, 1000.0f, 1000.0f, f32Bandwidth, kRate, 10, f32TimeLimit, 1} {}
    int GetBandID() const override { return 10; }
    bool IsWideband() const override { return false; }
    int GetBandCount() const override { return 24; }
    const CRT60BandParameters& GetParameters() const override { return m_Parameters; }

private:
    CRT60BandParameters m_Parameters;
};

// A recorded decay: 1 s at the excitation level, then a straight fall of
// 60 dB per T seconds down to the floor, then the floor.
std::vector<float> decay(float f32Excitation, float f32Floor, float f32T, int i32Samples)
{
    std::vector<float> af32(static_cast<std::size_t>(i32Samples));
    // Example with 80 dB excitation, 20 dB floor and T = 1 s: sample 150 has t = 0.5 and a level
    // of 80 - 30 = 50 dB, and the floor is reached at sample 200. fmax keeps later samples from
    // falling below the floor.
    for (int k = 0; k < i32Samples; ++k)
    {
        const float t = static_cast<float>(k - 100) / kRate;
        af32[static_cast<std::size_t>(k)] = k < 100 ? f32Excitation : std::fmax(f32Floor, f32Excitation - 60.0f * t / f32T);
    }
    return af32;
}

// The last sample whose level lies above x: where a backward walk meets it.
int lastAbove(const std::vector<float>& af32, float x)
{
    // The comparison is strict, so a sample exactly at x does not count. In the 80 dB, 1 s decay,
    // sample 125 is exactly 65 dB, and the answer for 65 is 124. If no sample lies above x, the
    // result is -1.
    for (int k = static_cast<int>(af32.size()) - 1; k >= 0; --k)
        if (af32[static_cast<std::size_t>(k)] > x)
            return k;
    return -1;
}

// The correlation coefficient of a least-squares line, in double.
double correlation(const std::vector<float>& af32, int i32From, int i32To)
{
    // The sums include both end indices. The covariance and variances are left undivided by n,
    // because that factor cancels in the quotient. The range must hold at least two samples of
    // differing level, or the denominator becomes zero.
    double n = 0, sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
    for (int k = i32From; k <= i32To; ++k)
    {
        const double x = k, y = af32[static_cast<std::size_t>(k)];
        n += 1, sx += x, sy += y, sxx += x * x, syy += y * y, sxy += x * y;
    }
    const double cov = sxy - sx * sy / n, vx = sxx - sx * sx / n, vy = syy - sy * sy / n;
    return cov / std::sqrt(vx * vy);
}

// Holds one buffer from the shared pool for the length of a test. The usual order is load, then
// any extra evaluation fields, then walk or a stage method, then result and props.
class CRT60BandPostProcessingTest : public ::testing::Test
{
protected:
    CRT60BandPostProcessingTest()
    {
        // Starts each test with overload evaluation off, so a range violation is rejected unless
        // the test turns the switch on.
        setFileSwitch(CFileSwitchManager::FS_RT_ALLOW_OVLD, false);
        m_pBuffer = CRT60ResultsContainer::m_BandDecayBufferPool.GetItem(CRT60BandDecayBuffer::OWNER_POSTPROC);
    }
    ~CRT60BandPostProcessingTest() override
    {
        // Hands back the buffer taken in the constructor, so the pool does not run short as the
        // tests go by.
        CRT60ResultsContainer::m_BandDecayBufferPool.ReleaseItem(m_pBuffer, false);
    }

    // The buffer holding the levels as raw, filtered and linear series.
    CRT60BandDecayBuffer& load(const std::vector<float>& af32Db, float f32Floor, float f32Excitation,
                               const CRT60BandIdentity& band)
    {
        CRT60BandDecayBuffer& b = *m_pBuffer;
        // The buffer is handed to the real-time owner while it is filled and back to
        // post-processing afterwards, the same hand-over as in operation. Clear comes first, so a
        // second load within a test starts again from zero samples.
        b.SetOwner(CRT60BandDecayBuffer::OWNER_REALTIME);
        b.Clear();
        b.SetBand(band);
        const int n = static_cast<int>(af32Db.size());
        // The counts as the real-time stage leaves them: one AddSample per input.
        b.EvalInfo().m_f32FloorLevel = f32Floor;
        for (int k = 0; k < n; ++k)
        {
            // AddSample is not given the level as an argument, so the fields of the evaluation
            // info have to be set before each call. The linear value is a power ratio: 0 dB gives
            // 1 and 20 dB gives 100.
            b.EvalInfo().m_f32DelayedLevel = af32Db[static_cast<std::size_t>(k)];
            b.EvalInfo().m_f32FilteredLevel = af32Db[static_cast<std::size_t>(k)];
            b.EvalInfo().m_f32DelayedLinearLevel = std::pow(10.0f, af32Db[static_cast<std::size_t>(k)] / 10.0f);
            b.AddSample(0);
        }
        EXPECT_EQ(b.GetDecaySampleCount(), n);
        b.SetOwner(CRT60BandDecayBuffer::OWNER_POSTPROC);
        // Each of the three excitation levels gets the same value, so the thresholds do not depend
        // on which smoothing method is walked. Together with the floor and the maximum they are
        // written after the samples, which makes them the values the evaluation starts from.
        for (int m = 0; m < 3; ++m)
            b.EvalInfo().m_af32ExcitationLevel[m] = f32Excitation;
        b.EvalInfo().m_f32FloorLevel = f32Floor;
        b.EvalInfo().m_f32DelayedMaximum = f32Excitation;
        return b;
    }

    // One range and method as the driver walks it.
    void walk(const float* pf32Levels, int i32First, CRT60TMeas::Enum eRange, int i32Method)
    {
        // The context and the walk start are set before the transition into the floor state, so
        // that the machine begins each walk fresh on this buffer.
        K& fsm = m_Stage.GetMachine();
        fsm.SetContext(m_pBuffer);
        fsm.SetWalkStart(i32First);
        fsm.Transition(K::KEY_MEAS_FLOOR);
        // Runs from the end of the recording towards its beginning, so the points are met in the
        // order margin, end, middle, start. It stops at the first final state, which leaves that
        // state readable for the tests.
        for (int k = i32First; k >= 0; --k)
        {
            fsm.Exec(k, pf32Levels, static_cast<int>(eRange), i32Method);
            if (fsm.GetCurrentStateKey() == K::KEY_MEAS_ERROR || fsm.GetCurrentStateKey() == K::KEY_MEAS_FINISHED)
                break;
        }
    }
    const CRT60BandUIResult& result(CRT60TMeas::Enum eRange, int i32Method)
    {
        // The numeric method is also used as the smoothing enum: 0 is the raw series, 1 the
        // backward-integrated one and 2 the filtered one.
        return m_pBuffer->EvalInfo().GetResult(eRange, static_cast<CRT60SignalSmoothing::Enum>(i32Method));
    }
    const Props& props(CRT60TMeas::Enum eRange, int i32Method)
    {
        return m_pBuffer->EvalInfo().GetDecayProperties(eRange, static_cast<CRT60SignalSmoothing::Enum>(i32Method));
    }

    CLogCapture m_Log;
    // With T = 1 s the product of bandwidth and time is about 231 and the time limit is far below
    // T, so neither the too-short rule nor the limit touches the standard decay.
    CBand m_Band1k{230.77f, 0.010851988f};
    CRT60BandPostProcessing m_Stage;
    CRT60BandDecayBuffer* m_pBuffer = nullptr;
};

TEST_F(CRT60BandPostProcessingTest, SchroederCurveIsTheBackwardIntegralThroughTheMiddlePoint)
{
    CRT60BandDecayBuffer& b = load({0.0f, 0.0f, 0.0f, 0.0f}, -100.0f, 0.0f, m_Band1k);  // linear 1, 1, 1, 1
    b.EvalInfo().m_i64DecayIndex = 3;                                                   // c = 3
    // No walk has run here, so the middle point that the integration is normalised to is planted
    // by hand.
    b.EvalInfo().GetDecayProperties(CRT60TMeas::T15, CRT60SignalSmoothing::SMOOTHING_2).ai64Index[Props::MIDDLE_POINT] = 2;
    // Differs from the 0 dB that was loaded, so the check further down can tell this level from
    // the loaded one.
    b.DelayedLevelsDb()[2] = -7.0f;  // the measured level there
    m_Stage.GetMachine().SetContext(&b);
    m_Stage.ComputeSBI();
    // The integrated curve replaces the linear levels in place and is in dB afterwards. Each input
    // contributes 1 x 0.01 s, so index 3 holds 0.01 and index 0 holds 0.04.
    const float* pf32 = b.DelayedLevelsLinear();
    // 10 lg of 0.04, 0.03, 0.02, 0.01, shifted as a whole.
    const float af32Before[] = {-13.9794f, -15.2288f, -16.9897f, -20.0f};
    // Compares differences to the last sample, so the shape is tested apart from the offset. The
    // offset follows on its own: -16.99 dB at index 2 is lifted by 9.99 dB to -7 dB.
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(pf32[k] - pf32[3], af32Before[k] - af32Before[3], 1e-4f) << k;
    EXPECT_NEAR(pf32[2], -7.0f, 1e-4f) << "normalised to the level at the middle point";

    // Without a filtered T15 middle point there is no decay to normalise to.
    load({0.0f, 0.0f, 0.0f, 0.0f}, -100.0f, 0.0f, m_Band1k);
    // b and pf32 still refer to the same pooled buffer, which the second load has refilled, and
    // the machine still has it as its context.
    b.EvalInfo().m_i64DecayIndex = 3;
    b.EvalInfo().GetDecayProperties(CRT60TMeas::T15, CRT60SignalSmoothing::SMOOTHING_2).ai64Index[Props::MIDDLE_POINT] = -1;
    m_Stage.ComputeSBI();
    for (int k = 0; k < 4; ++k)
        EXPECT_TRUE(std::isnan(pf32[k])) << k;
}

TEST_F(CRT60BandPostProcessingTest, T20OfACleanDecayFindsItsPointsAndTheTextbookTime)
{
    const std::vector<float> af32 = decay(80.0f, 20.0f, 1.0f, 300);
    load(af32, 20.0f, 80.0f, m_Band1k);
    walk(af32.data(), 299, CRT60TMeas::T20, 0);
    // The T20 thresholds lie 35, 25, 15 and 5 dB below the 80 dB excitation. On this curve the
    // points are samples 158, 141, 124 and 108.
    EXPECT_EQ(props(CRT60TMeas::T20, 0).ai64Index[Props::MARGIN_POINT], lastAbove(af32, 45.0f));
    EXPECT_EQ(props(CRT60TMeas::T20, 0).ai64Index[Props::END_POINT], lastAbove(af32, 55.0f));
    EXPECT_EQ(props(CRT60TMeas::T20, 0).ai64Index[Props::MIDDLE_POINT], lastAbove(af32, 65.0f));
    EXPECT_EQ(props(CRT60TMeas::T20, 0).ai64Index[Props::START_POINT], lastAbove(af32, 75.0f));
    EXPECT_EQ(m_Stage.GetMachine().GetCurrentStateKey(), K::KEY_MEAS_FINISHED);
    EXPECT_EQ(result(CRT60TMeas::T20, 0).eStatus, S::MEAS_OK);
    EXPECT_NEAR(result(CRT60TMeas::T20, 0).f32Value, 1.0f, 1e-3f);
    // The slope is in dB per second, and the time is 60 dB divided by its magnitude. ξ is close to
    // 0 because the points lie on a straight line.
    EXPECT_NEAR(props(CRT60TMeas::T20, 0).f32Slope, -60.0f, 0.05f);
    EXPECT_NEAR(props(CRT60TMeas::T20, 0).f32Xi, 0.0f, 0.5f);
}

struct SStatusCase
{
    const char* pszWhat;
    float f32Floor;
    float f32T;
    float f32Bandwidth;
    float f32TimeLimit;
    int i32AttributeStatus;
    S::Enum eStatus;
    // Not compared for LOW_SNR, where only the status and the final state are checked.
    float f32Value;  // NaN: undefined
};

TEST_F(CRT60BandPostProcessingTest, RangeStatusesFollowTheRules)
{
    const float U = std::nanf("");
    // In the short cases 100 Hz x 0.1 s gives a product of only 10. In the last case the measured
    // 1 s lies below the 1.5 s limit and is raised to it, so the limit also applies to an
    // overloaded result.
    const SStatusCase kaCases[] = {
        {"floor 50 dB: the end point is within 10 dB of it", 50.0f, 1.0f, 230.77f, 0.01f, 0, S::LOW_SNR, 0.0f},
        {"80 s", 20.0f, 80.0f, 230.77f, 0.01f, 0, S::DECAY_TOO_LONG, U},
        {"0.1 s in 100 Hz: raised to the time limit", 20.0f, 0.1f, 100.0f, 0.2f, 0, S::DECAY_TOO_SHORT, 0.2f},
        {"0.1 s in 100 Hz: above the time limit stays", 20.0f, 0.1f, 100.0f, 0.05f, 0, S::DECAY_TOO_SHORT, 0.1f},
        {"range violation", 20.0f, 1.0f, 230.77f, 1.5f, 2, S::OVERLOAD, 1.5f},
    };
    for (const SStatusCase& c : kaCases)
    {
        SCOPED_TRACE(c.pszWhat);
        CBand band(c.f32Bandwidth, c.f32TimeLimit);
        // The 80 s decay needs this length: it passes the 45 dB margin only near sample 4767 and
        // reaches the floor at sample 8100.
        const std::vector<float> af32 = decay(80.0f, c.f32Floor, c.f32T, 9000);
        load(af32, c.f32Floor, 80.0f, band);
        // Set after load, because load clears and refills the buffer.
        m_pBuffer->EvalInfo().m_i32AttributeStatus = c.i32AttributeStatus;
        walk(af32.data(), 8999, CRT60TMeas::T20, 0);
        EXPECT_EQ(result(CRT60TMeas::T20, 0).eStatus, c.eStatus);
        // A rejected range ends in the error state even where a time is still stored, as with
        // OVERLOAD and DECAY_TOO_SHORT.
        EXPECT_EQ(m_Stage.GetMachine().GetCurrentStateKey(), K::KEY_MEAS_ERROR);
        if (std::isnan(c.f32Value))
        {
            EXPECT_TRUE(isUndefinedFloat(result(CRT60TMeas::T20, 0).f32Value));
        }
        else if (c.eStatus != S::LOW_SNR)
        {
            EXPECT_NEAR(result(CRT60TMeas::T20, 0).f32Value, c.f32Value, 1e-3f);
        }
    }
}

TEST_F(CRT60BandPostProcessingTest, RangeViolationIsEvaluatedWhenAllowed)
{
    setFileSwitch(CFileSwitchManager::FS_RT_ALLOW_OVLD, true);
    const std::vector<float> af32 = decay(80.0f, 20.0f, 1.0f, 300);
    load(af32, 20.0f, 80.0f, m_Band1k);
    m_pBuffer->EvalInfo().m_i32AttributeStatus = 2;
    walk(af32.data(), 299, CRT60TMeas::T20, 0);
    // The switch is put back before the check. The fixture's constructor clears it as well, so the
    // next test does not inherit it.
    setFileSwitch(CFileSwitchManager::FS_RT_ALLOW_OVLD, false);
    EXPECT_EQ(result(CRT60TMeas::T20, 0).eStatus, S::MEAS_OK);
}

TEST_F(CRT60BandPostProcessingTest, NonLinearFitIsRejectedAtTheMethodsXiLimit)
{
    // A decay with a bend: the fit's r, and so ξ = 1000 (1 - r^2), is the oracle's.
    std::vector<float> af32 = decay(80.0f, 20.0f, 1.0f, 300);
    // Adds a square wave of ±3 dB, four samples up and four down, which leaves the mean slope
    // nearly unchanged but spoils the linearity.
    for (std::size_t k = 100; k < 300; ++k)
        af32[k] += (k % 8 < 4 ? 3.0f : -3.0f);
    // ξ lands between the limits of the filtered (200) and the raw (300) method.
    std::vector<S::Enum> aeStatus;
    for (int i32Method : {0, 2})
    {
        SCOPED_TRACE(i32Method);
        load(af32, 20.0f, 80.0f, m_Band1k);
        walk(af32.data(), 299, CRT60TMeas::T20, i32Method);
        const Props& p = props(CRT60TMeas::T20, i32Method);
        // The oracle fits between the points the machine itself found, so it tests the fit and not
        // the search. The sign of r drops out when it is squared; ξ runs from 0 for a perfect line
        // to 1000 for no correlation.
        const double r = correlation(af32, static_cast<int>(p.ai64Index[Props::START_POINT]),
                                     static_cast<int>(p.ai64Index[Props::END_POINT]));
        const double xi = 1000.0 * (1.0 - r * r);
        EXPECT_NEAR(p.f32Xi, xi, 2.0);
        const float f32Limit = K::XI_LIMIT_BY_SMOOTHING[i32Method];
        EXPECT_EQ(result(CRT60TMeas::T20, i32Method).eStatus, xi > f32Limit ? S::DECAY_NOT_LINEAR : S::MEAS_OK)
            << "xi " << xi;
        aeStatus.push_back(result(CRT60TMeas::T20, i32Method).eStatus);
    }
    // The check inside the loop would also hold if ξ lay on the same side of both limits. This one
    // makes sure the curve really separates the two methods.
    EXPECT_EQ(aeStatus, (std::vector<S::Enum>{S::MEAS_OK, S::DECAY_NOT_LINEAR}));
    // r = 0.8 gives ξ 360, above every limit.
    EXPECT_NEAR(1000.0 * (1.0 - 0.8 * 0.8), 360.0, 1e-9);
}

TEST_F(CRT60BandPostProcessingTest, BackwardIntegratedEndPointTooCloseToTheCrossingIsRejected)
{
    const std::vector<float> af32 = decay(80.0f, 20.0f, 1.0f, 300);
    const int i32End = lastAbove(af32, 55.0f);
    // The end point is sample 141, so the crossing is placed at 151 and then at 155, which is 0.10
    // s and 0.14 s later. The required distance lies between the two. The walk gets the plain
    // decay as its levels; the method number alone brings this rule into play.
    for (int i32Tail : {10, 14})
    {
        SCOPED_TRACE(i32Tail);
        load(af32, 20.0f, 80.0f, m_Band1k);
        m_pBuffer->EvalInfo().m_i64NoiseFloorCrossIndex = i32End + i32Tail;
        walk(af32.data(), 299, CRT60TMeas::T20, 1);
        EXPECT_EQ(result(CRT60TMeas::T20, 1).eStatus, i32Tail < 14 ? S::MEAS_ERROR : S::MEAS_OK);
    }
}

TEST_F(CRT60BandPostProcessingTest, SamplesFrom8000OnAreEvaluatedButNotTraced)
{
    // The decay starts at sample 8000: everything the walk meets lies beyond the trace.
    std::vector<float> af32(8400, 80.0f);
    const std::vector<float> tail = decay(80.0f, 20.0f, 1.0f, 400);
    // The copied piece begins with its own 100 samples at 80 dB, so the fall runs from sample 8100
    // to 8200 and the T20 points lie between 8108 and 8158.
    std::copy(tail.begin(), tail.end(), af32.begin() + 8000);
    load(af32, 20.0f, 80.0f, m_Band1k);
    m_Stage.GetMachine().SetContext(m_pBuffer);
    // Zeroed beforehand, so that any word the walk writes would show up in the counts below.
    std::fill(m_pBuffer->PostProcTrace(), m_pBuffer->PostProcTrace() + CRT60BandDecayBuffer::TRACE_WORDS_N, 0u);
    m_Stage.PostProcessRawSamples();
    EXPECT_EQ(result(CRT60TMeas::T20, 0).eStatus, S::MEAS_OK);
    EXPECT_NEAR(result(CRT60TMeas::T20, 0).f32Value, 1.0f, 1e-3f);
    const uint32_t* pu32 = m_pBuffer->PostProcTrace();
    EXPECT_EQ(pu32[CRT60BandDecayBuffer::TRACE_WORDS_PER_METHOD], 0u) << "the next method's words stay untouched";
    EXPECT_EQ(std::count(pu32, pu32 + CRT60BandDecayBuffer::TRACE_WORDS_N, 0u), CRT60BandDecayBuffer::TRACE_WORDS_N)
        << "the walk never came below 8000";
}

TEST_F(CRT60BandPostProcessingTest, TraceHoldsTheKeyOfEachRangeInItsByte)
{
    const std::vector<float> af32 = decay(80.0f, 20.0f, 1.0f, 300);
    load(af32, 20.0f, 80.0f, m_Band1k);
    m_Stage.GetMachine().SetContext(m_pBuffer);
    m_Stage.PostProcessRawSamples();
    // Sample 299 is the first one the backward walk meets. Its 20 dB lie below the margin level of
    // every range, the lowest being 35 dB for T30, so each range is still in its first state
    // there.
    const uint32_t u32Last = m_pBuffer->PostProcTrace()[299];
    // One word carries all four ranges, eight bits each: the first range in bits 0 to 7, the
    // fourth in bits 24 to 31.
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ((u32Last >> (8 * r)) & 0xFFu, static_cast<uint32_t>(K::KEY_MEAS_FLOOR)) << "range " << r + 1;
}

TEST_F(CRT60BandPostProcessingTest, EmptyBufferRunsNoExecAndThrowsWithoutContext)
{
    load({}, 20.0f, 80.0f, m_Band1k);
    EXPECT_EQ(m_Stage.PostProcess(m_pBuffer), 1);
    EXPECT_EQ(m_Stage.GetMachine().GetCurrentStateKey(), K::KEY_MEAS_FLOOR) << "each range starts in MeasFloor";
    // A new stage is needed here, because PostProcess has already given m_Stage a context.
    CRT60BandPostProcessing fresh;
    EXPECT_THROW(fresh.PostProcessRawSamples(), std::runtime_error);
    EXPECT_THROW(fresh.ComputeSBI(), std::runtime_error);
}
}  // namespace
}  // namespace rt60_band_post_processing_test
