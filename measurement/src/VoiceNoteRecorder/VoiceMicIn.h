#pragma once
// The voice microphone: blocks of 960 frames of 2 channels at 48 kHz from
// the card, of which channel 0 is conditioned (high-pass at 250 Hz, a small
// output gain) and watched for overload. Voice-note recorder thread only.

#include "DSP/Audio/DDAudioIn.h"
#include "DSP/Filters/IIRFilterBase.h"
#include "DSP/LevelBlocks/NVoiceMicSamples.h"
#include "Payloads/LevelSpectrum.h"

#include <atomic>
#include <chrono>
#include <cstdint>

namespace Qor_Engine
{
class CVoiceMicInChannel : public CNVoiceMicSamples
{
public:
    static constexpr float OVERLOAD_LIMIT = 0.9f;
    static constexpr unsigned OVERLOAD_RUN = 5;
    static constexpr float OUTPUT_GAIN = 0.95814186f;

    CVoiceMicInChannel() : m_HighPass(CIIRFilterBase<float>::m_HP250Hzfs48kCoefs, OUTPUT_GAIN) {}

    // n capture words (the sample in the upper 24 bits) into the channel's
    // float samples; the overload mark goes into the block's attribute.
    const float* Convert(const int32_t* pi32Words, unsigned n, CMeasAttr::SData* pAttr);
    bool isOverloaded() const { return m_bOverload; }
    int32_t* words() { return m_ai32Words; }
    const float* samples() const { return m_af32Samples; }

private:
    TSosCascade<float, 2> m_HighPass;
    int32_t m_ai32Words[MAX_NSAMPLES] = {};
    float m_af32Samples[MAX_NSAMPLES] = {};
    unsigned m_u32OverloadRun = 0;
    bool m_bOverload = false;
};

class CVoiceMicIn
{
public:
    CVoiceMicIn();

    // Opens the device; 0 or the capture's error. The open retries a device
    // that is not there yet for the timeout, or until the flag becomes true.
    int Prepare();
    void setOpenWait(std::chrono::milliseconds timeout, const std::atomic<bool>* pbAbort)
    {
        m_Capture.SetOpenTimeout(timeout);
        m_Capture.SetOpenAbort(pbAbort);
    }
    // One block of conditioned samples of channel 0 (a blocking read), or
    // nullptr when the read failed.
    const float* GetSamples(CMeasAttr::SData* pAttr);
    void Close() { m_Capture.Close(); }
    CVoiceMicInChannel& channel(unsigned i) { return m_aChannels[i]; }

private:
    CDDAudioIn m_Capture;
    CVoiceMicInChannel m_aChannels[2];
};
}  // namespace Qor_Engine
