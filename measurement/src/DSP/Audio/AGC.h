#pragma once
// Automatic gain control for voice audio written at a fixed 16-bit word
// length: the block is scaled towards an RMS of 0.707 with a two-second time
// constant, and never so far that its peak would pass 3.535, which is where
// the 16-bit words reach their limit.

#include <cstdint>

namespace Qor_Engine
{
class CAGC
{
public:
    static constexpr float TARGET_LEVEL = 0.707f;
    static constexpr float MAX_PEAK = 3.535f;
    static constexpr float MAX_GAIN = 1000.0f;
    static constexpr float LOWEST_FREQ_HZ = 25.0f;  // a block must cover one period of it
    static constexpr float TIME_CONSTANT_S = 2.0f;

    // n samples per block at the rate; n must be at least rate / 25.
    CAGC(unsigned u32Rate, unsigned n);
    // New rate: smoothing restarts from the first block, gain 1.
    void Reset(unsigned u32Rate);

    // The gain for the block (before the peak limit); the applied gain is
    // updated as well.
    float CalculateGain(const float* pf32Block);
    // Gain, then n words of pOut = applied gain * 32767 / 3.535 * in, truncated.
    void run(const float* pf32In, int* pi32Out);
    // Gain, then the block is scaled in place by the applied gain.
    void run(float* pf32Block);

    float GetAppliedGain() const { return m_f32AppliedGain; }
    float GetLevel() const { return m_f32Level; }
    float GetSmoothing() const { return m_f32Smoothing; }

private:
    void restart(unsigned u32Rate);

    float m_f32Rate;
    float m_f32N;
    unsigned m_u32N;
    float m_f32Smoothing = 0.0f;
    float m_f32Level = 0.0f;
    float m_f32AppliedGain = 1.0f;
    bool m_bFirstBlock = true;
    float m_f32LastPeak = 0.0f;
};
}  // namespace Qor_Engine
