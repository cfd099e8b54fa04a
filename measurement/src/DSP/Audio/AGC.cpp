/*
 * Measures each block's peak and RMS, derives a gain from a smoothed level, and scales the block
 * by it. Both run methods call CalculateGain first and then use the applied gain it leaves behind,
 * not the value it returns. Level, applied gain and the first-block flag carry over from block to
 * block, so blocks must arrive in order; Reset starts them afresh.
 */
#include "DSP/Audio/AGC.h"

#include "ZelLog.h"

#include <algorithm>
#include <cmath>

namespace Qor_Engine
{
namespace
{
// Keeps the divisions by level and peak away from zero: a silent first block gets the capped gain
// of 1000.
constexpr float kFloor = 1e-9f;
}  // namespace

CAGC::CAGC(unsigned u32Rate, unsigned n)
    : m_f32Rate(static_cast<float>(u32Rate)), m_f32N(static_cast<float>(n)), m_u32N(n)
{
    ZEL_ASSERT(m_f32N >= m_f32Rate / LOWEST_FREQ_HZ, "m_AGCNSamples >= (m_AGCfs / AGC_LOWEST_FREQ)");
    restart(u32Rate);
}

void CAGC::Reset(unsigned u32Rate)
{
    ZEL_ASSERT(m_f32N >= static_cast<float>(u32Rate) / LOWEST_FREQ_HZ, "m_AGCNSamples >= (SampleRate / AGC_LOWEST_FREQ)");
    restart(u32Rate);
}

void CAGC::restart(unsigned u32Rate)
{
    m_f32Rate = static_cast<float>(u32Rate);
    // A block of N samples is N / rate seconds of the 2-s time constant.
    m_f32Smoothing = m_f32Rate > 0.0f ? std::exp(-m_f32N / (TIME_CONSTANT_S * m_f32Rate)) : 0.0f;
    m_bFirstBlock = true;
    m_f32Level = 0.0f;
    m_f32AppliedGain = 1.0f;
}

float CAGC::CalculateGain(const float* pf32Block)
{
    float f32Peak = 0.0f;
    double dSumSquares = 0.0;
    for (unsigned i = 0; i < m_u32N; ++i)
    {
        f32Peak = std::max(f32Peak, std::fabs(pf32Block[i]));
        dSumSquares += static_cast<double>(pf32Block[i]) * pf32Block[i];
    }
    f32Peak = std::max(f32Peak, kFloor);
    m_f32LastPeak = f32Peak;

    // The gain tested here is still the previous block's. With peak 2.0 and gain 2.0, 4.0 exceeds
    // 3.535: the level becomes 0.404, the new gain 1.75 and the scaled peak 3.5.
    if (MAX_PEAK < f32Peak * m_f32AppliedGain)
    {
        // The block would clip with the gain in use: take the level at once
        // from the peak, with 1 % headroom, instead of waiting for the smoothing.
        m_f32Level = TARGET_LEVEL * f32Peak / MAX_PEAK * 1.01f;
        m_bFirstBlock = false;
    }
    else
    {
        const float f32Rms = m_u32N != 0 ? static_cast<float>(std::sqrt(dSumSquares / m_u32N)) : 0.0f;
        if (m_bFirstBlock)
        {
            m_f32Level = f32Rms;
            m_bFirstBlock = false;
        }
        else
            m_f32Level = f32Rms + (m_f32Level - f32Rms) * m_f32Smoothing;
        m_f32Level = std::max(m_f32Level, kFloor);
    }

    const float f32Gain = std::min(TARGET_LEVEL / m_f32Level, MAX_GAIN);
    // A smoothed gain can still overshoot: a first block with RMS 0.1 and peak 1.0 asks for 7.07,
    // so 3.5 is applied while 7.07 is returned.
    if (MAX_PEAK <= f32Gain * f32Peak)
        m_f32AppliedGain = MAX_PEAK / 1.01f / f32Peak;
    else
        m_f32AppliedGain = f32Gain;
    return f32Gain;
}

void CAGC::run(const float* pf32In, int* pi32Out)
{
    CalculateGain(pf32In);
    // A scaled peak of 3.535 would map to 32767, so the peak limit keeps the words within 16 bits.
    const float f32Scale = m_f32AppliedGain * 32767.0f / MAX_PEAK;
    for (unsigned i = 0; i < m_u32N; ++i)
        pi32Out[i] = static_cast<int>(f32Scale * pf32In[i]);
}

void CAGC::run(float* pf32Block)
{
    CalculateGain(pf32Block);
    for (unsigned i = 0; i < m_u32N; ++i)
        pf32Block[i] *= m_f32AppliedGain;
}
}  // namespace Qor_Engine
