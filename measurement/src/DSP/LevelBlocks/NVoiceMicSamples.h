#pragma once
// Block timing of the voice microphone: 960 samples per block at 48 kHz,
// 50 blocks per second, 20 ms per block, until a block size is set.

namespace Qor_Engine
{
class CNVoiceMicSamples
{
public:
    static constexpr unsigned MAX_NSAMPLES = 960;
    static constexpr float SAMPLE_RATE_HZ = 48000.0f;

    // n samples per block, 48000 / n blocks per second and 1000 / that in
    // ms. 0 or more than 960 gives 960: the capture buffers hold no more.
    static void SetNSamples(unsigned n);

    static unsigned m_gNVoiceMicSamples;
    static float m_gVoiceMicFreqPerBlock;
    static float m_gVoiceMicPeriodPerBlockMs;
};
}  // namespace Qor_Engine
