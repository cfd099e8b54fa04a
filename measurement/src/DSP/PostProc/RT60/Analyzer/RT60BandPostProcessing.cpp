/*
 * Evaluates one recorded decay by walking three level series backwards through a single state
 * machine, then has the buffer choose its results. The passes share the buffer's evaluation
 * record. The integrated pass must come last: it is normalised at the T15 middle point of the
 * filtered levels and overwrites the linear levels in place.
 */
#include "DSP/PostProc/RT60/Analyzer/RT60BandPostProcessing.h"

#include "DSP/PostProc/RT60/Analyzer/RT60BandParameters.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace Qor_Engine
{
namespace
{
using K = CRT60DecayPostProcessingFSM;
using Props = CRT60DecayEvalInfo::SDecayProperties;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// From this decay time on, the filtered level at the normalisation point is
// steady enough; shorter decays take the raw level there.
constexpr float kFilteredNormalisationTime = 0.5f;  // s
}  // namespace

int CRT60BandPostProcessing::PostProcess(CRT60BandDecayBuffer* pBuffer)
{
    m_Machine.SetContext(pBuffer);
    // A walk may end before index 0, and trace words it does not reach would otherwise keep keys
    // from the buffer's previous decay.
    std::memset(m_Machine.GetContext().PostProcTrace(), 0, sizeof(uint32_t) * CRT60BandDecayBuffer::TRACE_WORDS_N);
    PostProcessRawSamples();
    PostProcessFilteredSamples();
    PostProcessSBI();
    pBuffer->SelectResults();
    return 1;
}

void CRT60BandPostProcessing::pass(const float* pf32Series, int i32First, CRT60SignalSmoothing::Enum eMethod)
{
    for (int m = CRT60TMeas::EDT; m <= static_cast<int>(CRT60TMeas::T30); ++m)
    {
        m_Machine.GetCommonData().m_i64Value = 0;
        m_Machine.SetWalkStart(i32First);
        m_Machine.Transition(K::KEY_MEAS_FLOOR);
        // An empty series gives a start of -1: the machine still enters its floor state, but no
        // sample is executed.
        for (int k = i32First; k >= 0; --k)
        {
            m_Machine.Exec(k, pf32Series, m, static_cast<int>(eMethod));
            const int i32Key = m_Machine.GetCurrentStateKey();
            if (i32Key == K::KEY_MEAS_ERROR || i32Key == K::KEY_MEAS_FINISHED)
                break;
        }
    }
}

int CRT60BandPostProcessing::PostProcessRawSamples()
{
    CRT60BandDecayBuffer& buffer = m_Machine.GetContext();
    pass(buffer.DelayedLevelsDb(), buffer.GetDecaySampleCount() - 1, CRT60SignalSmoothing::SMOOTHING_0);
    return 1;
}

int CRT60BandPostProcessing::PostProcessFilteredSamples()
{
    CRT60BandDecayBuffer& buffer = m_Machine.GetContext();
    pass(buffer.FilteredLevelsDb(), buffer.GetDecaySampleCount() - 1, CRT60SignalSmoothing::SMOOTHING_2);
    return 1;
}

int CRT60BandPostProcessing::PostProcessSBI()
{
    CRT60BandDecayBuffer& buffer = m_Machine.GetContext();
    ComputeSBI();
    // A crossing index of 0 or below gives a negative start and no walk, which also covers the
    // early return of ComputeSBI.
    pass(buffer.DelayedLevelsLinear(), static_cast<int>(buffer.EvalInfo().m_i64NoiseFloorCrossIndex) - 1,
         CRT60SignalSmoothing::SMOOTHING_1);
    return 1;
}

int CRT60BandPostProcessing::ComputeSBI()
{
    CRT60BandDecayBuffer& buffer = m_Machine.GetContext();
    CRT60DecayEvalInfo& info = buffer.EvalInfo();
    const int i32Decay = buffer.GetDecaySampleCount();
    const int i32Raw = buffer.GetRawSampleCount();
    info.UpdateNoiseFloorCrossIndex(i32Decay - 1);
    const int64_t c = info.m_i64NoiseFloorCrossIndex;
    if (c < 0)
        return 1;
    float* pf32Curve = buffer.DelayedLevelsLinear();
    const float f32Rate = buffer.GetBand() != nullptr ? buffer.GetBand()->GetParameters().f32SampleRate : 100.0f;
    const float f32Dt = 1.0f / f32Rate;
    // Energy from sample k to the crossing point; a sample beyond the
    // recorded ones is unknown and makes every earlier entry unknown.
    float f32Acc = 0.0f;
    // Each linear level is read before its slot takes the dB value, so a second run would
    // integrate decibels. At 100 inputs per second with c = 1 and levels 3 and 1, the sums 0.01
    // and 0.04 give -20 dB at index 1 and about -14 dB at index 0.
    for (int64_t k = c; k >= 0; --k)
    {
        const float v = k < i32Raw ? pf32Curve[k] : kNaN;
        f32Acc += v * f32Dt;
        pf32Curve[k] = 10.0f * std::log10(f32Acc);
    }

    const auto r = static_cast<int32_t>(
        info.GetDecayProperties(CRT60TMeas::T15, CRT60SignalSmoothing::SMOOTHING_2).ai64Index[Props::MIDDLE_POINT]);
    float f32Offset = kNaN;
    if (r >= 0)
    {
        const float f32Curve = r < i32Raw ? pf32Curve[r] : kNaN;
        const float* pf32Levels =
            info.m_f32DetectionDecayTime >= kFilteredNormalisationTime ? buffer.FilteredLevelsDb() : buffer.DelayedLevelsDb();
        const float f32Level = r < i32Decay ? pf32Levels[r] : kNaN;
        f32Offset = f32Curve - f32Level;
    }
    // With the curve at -14 dB and the measured level at 62 dB, the offset is -76 and the curve
    // passes through 62. Without a middle point the offset, and so the whole curve, is NaN.
    for (int64_t k = 0; k <= c; ++k)
        pf32Curve[k] -= f32Offset;
    return 1;
}
}  // namespace Qor_Engine
