/*
 * Has the card fill the two channels' own word buffers and turns channel 0's words into filtered
 * floats in that channel's sample buffer. Prepare comes before GetSamples, since it gives the
 * capture those buffers. The returned pointer refers to a member array that the next block
 * overwrites.
 */
#include "VoiceNoteRecorder/VoiceMicIn.h"

#include "ThreadIdsMeasurement.h"
#include "ValueSets/ControlSelections.h"

#include <cmath>

namespace Qor_Engine
{
const float* CVoiceMicInChannel::Convert(const int32_t* pi32Words, unsigned n, CMeasAttr::SData* pAttr)
{
    const unsigned count = n < MAX_NSAMPLES ? n : MAX_NSAMPLES;
    // The low byte carries the card's status bits, not sound.
    constexpr float SCALE = 1.0f / 1073741824.0f;
    for (unsigned i = 0; i < count; ++i)
    {
        const float f32 = static_cast<float>(pi32Words[i] & ~int32_t{0xFF}) * SCALE;
        m_af32Samples[i] = f32;
        // The limit is tested on the card's level, before the filter and the output gain: the word
        // 0x3C000000 scales to 0.9375 and counts as loud.
        if (std::fabs(f32) > OVERLOAD_LIMIT)
        {
            // The run is a member, so three loud samples ending one block and two opening the next
            // also make five.
            if (++m_u32OverloadRun >= OVERLOAD_RUN)
            {
                m_bOverload = true;
                m_u32OverloadRun = 1;
            }
        }
        else
            m_u32OverloadRun = 0;
    }
    m_HighPass.Run(m_af32Samples, m_af32Samples, count);
    if (pAttr != nullptr && m_bOverload)
        pAttr->RangeViolation = CRangeViolation::SIGNAL_OVERLOAD;
    return m_af32Samples;
}

CVoiceMicIn::CVoiceMicIn() : m_Capture(CAudioIn::VOICE_MIC_ADC, VOICNOTREC) {}

int CVoiceMicIn::Prepare()
{
    int32_t* const apBuffers[2] = {m_aChannels[0].words(), m_aChannels[1].words()};
    return m_Capture.Open(apBuffers);
}

const float* CVoiceMicIn::GetSamples(CMeasAttr::SData* pAttr)
{
    const int iFrames = m_Capture.SyncRead(pAttr);
    if (iFrames <= 0)
        return nullptr;
    return m_aChannels[0].Convert(m_aChannels[0].words(), static_cast<unsigned>(iFrames), pAttr);
}
}  // namespace Qor_Engine
