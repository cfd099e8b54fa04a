// Automatic gain control of voice audio: target RMS 0.707, a two-second
// time constant, the 1000 ceiling and the immediate peak limit at 3.535.

#include "DSP/Audio/AGC.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace agc_test
{

using namespace Qor_Engine;

namespace
{
constexpr unsigned kRate = 48000;
constexpr unsigned kN = 960;  // 20 ms blocks

std::vector<float> sine(float fAmplitude)
{
    std::vector<float> v(kN);
    for (unsigned i = 0; i < kN; ++i)
        v[i] = fAmplitude * std::sin(2.0f * float(M_PI) * 1000.0f * float(i) / float(kRate));
    return v;
}

TEST(AGC, SilenceKeepsTheGainAtItsCeiling)
{
    CAGC agc(kRate, kN);
    const std::vector<float> silence(kN, 0.0f);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_FLOAT_EQ(agc.CalculateGain(silence.data()), 1000.0f);
        EXPECT_FLOAT_EQ(agc.GetAppliedGain(), 1000.0f);
    }
}

TEST(AGC, ASteadySineIsBroughtToTheTargetRms)
{
    CAGC agc(kRate, kN);
    for (float fAmplitude : {0.01f, 0.1f, 0.5f})
    {
        SCOPED_TRACE(fAmplitude);
        agc.Reset(kRate);
        const std::vector<float> v = sine(fAmplitude);
        // First block: the level is the block's RMS, A / sqrt 2.
        const float fGain = agc.CalculateGain(v.data());
        EXPECT_NEAR(fGain, 0.707f * std::sqrt(2.0f) / fAmplitude, 1e-3f * fGain);
        // Steady input keeps it there.
        for (int i = 0; i < 50; ++i)
            agc.CalculateGain(v.data());
        EXPECT_NEAR(agc.GetAppliedGain(), fGain, 1e-3f * fGain);
        std::vector<float> scaled = v;
        agc.run(scaled.data());
        double dSum = 0.0;
        for (float f : scaled)
            dSum += double(f) * f;
        EXPECT_NEAR(std::sqrt(dSum / kN), 0.707, 1e-3);
    }
}

TEST(AGC, FollowsALevelChangeWithATwoSecondTimeConstant)
{
    CAGC agc(kRate, kN);
    const std::vector<float> loud = sine(0.4f);
    const std::vector<float> quiet = sine(0.1f);
    for (int i = 0; i < 10; ++i)
        agc.CalculateGain(loud.data());
    const float fFrom = agc.GetLevel();
    const float fTo = 0.1f / std::sqrt(2.0f);
    // 2 s of 20-ms blocks: the distance to the new level falls to 1/e.
    for (int i = 0; i < 100; ++i)
        agc.CalculateGain(quiet.data());
    EXPECT_NEAR((agc.GetLevel() - fTo) / (fFrom - fTo), std::exp(-1.0f), 2e-3f);
}

TEST(AGC, APeakThatWouldClipLowersTheGainAtOnce)
{
    CAGC agc(kRate, kN);
    const std::vector<float> quiet = sine(0.1f);
    for (int i = 0; i < 20; ++i)
        agc.CalculateGain(quiet.data());
    ASSERT_GT(agc.GetAppliedGain(), 9.0f);
    std::vector<float> spike = quiet;
    spike[100] = 1.0f;  // 1.0 x ~10 is far beyond 3.535
    std::vector<int> words(kN);
    agc.run(spike.data(), words.data());
    // No smoothing: the peak lands just under 3.535 (1 % headroom) in this block.
    EXPECT_NEAR(agc.GetAppliedGain() * 1.0f, 3.535f / 1.01f, 1e-4f);
    // So the peak's word stays inside 16 bits: 32767 / 1.01, truncated.
    EXPECT_EQ(words[100], 32442);
    EXPECT_LE(*std::max_element(words.begin(), words.end()), 32767);
}

TEST(AGC, ABlockShorterThanTheLowestFrequencyIsAsserted)
{
    zeltest::CLogCapture logs;
    CAGC ok(kRate, kRate / 25);
    EXPECT_EQ(logs.count("AGC_LOWEST_FREQ"), 0u);
    CAGC tooShort(kRate, kRate / 25 - 1);
    EXPECT_EQ(logs.count(CRIT, "m_AGCNSamples >= (m_AGCfs / AGC_LOWEST_FREQ)"), 1u);
    ok.Reset(96000);
    EXPECT_EQ(logs.count(CRIT, "m_AGCNSamples >= (SampleRate / AGC_LOWEST_FREQ)"), 1u);
}
}  // namespace
}  // namespace agc_test
