/*
 * Keeps the voice microphone's block size, rate and period in step: SetNSamples() derives the last
 * two from the first, so 480 samples give 100 blocks per second of 10 ms.
 */
#include "DSP/LevelBlocks/NVoiceMicSamples.h"

namespace Qor_Engine
{
unsigned CNVoiceMicSamples::m_gNVoiceMicSamples = CNVoiceMicSamples::MAX_NSAMPLES;
float CNVoiceMicSamples::m_gVoiceMicFreqPerBlock = 50.0f;
float CNVoiceMicSamples::m_gVoiceMicPeriodPerBlockMs = 20.0f;

void CNVoiceMicSamples::SetNSamples(unsigned n)
{
    if (n == 0 || n > MAX_NSAMPLES)
        n = MAX_NSAMPLES;
    m_gNVoiceMicSamples = n;
    m_gVoiceMicFreqPerBlock = SAMPLE_RATE_HZ / static_cast<float>(n);
    m_gVoiceMicPeriodPerBlockMs = 1000.0f / m_gVoiceMicFreqPerBlock;
}
}  // namespace Qor_Engine
