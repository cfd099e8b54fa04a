#pragma once
// Playback to the sound card's analogue output through ALSA: 960-frame
// blocks of floats (full scale 1.0) at 96 kHz, written as two S32_LE
// channels. With a balanced interface the right channel carries the
// inverted signal.
//
// Used by the signal-processing thread only. The buffers are allocated at
// construction; a write allocates nothing. A freshly opened device is primed
// by its caller, who writes silent blocks until IsOutputBufferFull().
//
// The class keeps the spelling CDDaudioOut, beside CDDAudioIn: the name the
// rest of the system knows it by.

#include "DSP/SLM/LevelBlocks.h"
#include "ValueSets/WeatherAccessoryIo.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

struct _snd_pcm;

namespace Qor_Engine
{
class CDDaudioOut : public CNSamples
{
public:
    static constexpr int ERR_NOT_OPEN = -100000;
    static constexpr unsigned FRAMES_PER_WRITE = 960;
    static constexpr unsigned SAMPLE_RATE = 96000;
    static constexpr unsigned BUFFER_FRAMES = 3840;
    // 2^31 - 2^20: full scale stays clear of the 32-bit limit.
    static constexpr double FULL_SCALE_WORD = 2146435072.0;

    // The interface type starts as the default of ANLG_OUT_INTERFACE_TYPE;
    // the device name comes from the runtime environment ("hw:0,2" on the
    // instrument).
    CDDaudioOut();
    ~CDDaudioOut();
    CDDaudioOut(const CDDaudioOut&) = delete;
    CDDaudioOut& operator=(const CDDaudioOut&) = delete;

    // Opens and configures the device; pSampleBuffer is the float block that
    // every SyncWrite sends. 0 or a negative ALSA error.
    int Open(float* pSampleBuffer);
    // Converts the block and writes it. 0, or -100000 when not open; write
    // failures are logged and recovered from here.
    int SyncWrite();
    // True when at most one block fits into the device buffer, and when no
    // device is open (nothing more can go in).
    bool IsOutputBufferFull();
    // Drops what is pending and closes an open device.
    void Close();
    void ErrorLog(const char* pszText, int iErr);

    void SetInterfaceType(CAnlgOutInterfaceType::Enum e) { m_eInterfaceType = e; }
    CAnlgOutInterfaceType::Enum GetInterfaceType() const { return m_eInterfaceType; }
    bool IsOpen() const { return m_bOpened; }
    unsigned GetPeriods() const { return m_u32Periods; }
    unsigned GetUnderrunCount() const { return m_u32UnderrunCount; }
    const std::string& GetDeviceName() const { return m_strDeviceName; }
    void SetOpenTimeout(std::chrono::milliseconds timeout) { m_OpenTimeout = timeout; }

    // The device word of a sample: x * (2^31 - 2^20), truncated; beyond full
    // scale it saturates instead of wrapping round to the other sign.
    static int32_t toWord(float f32Sample);
    // The two channel words of a sample for the interface type.
    static void toFrame(float f32Sample, CAnlgOutInterfaceType::Enum eType, int32_t* pi32Frame);

private:
    std::string m_strDeviceName;
    CAnlgOutInterfaceType::Enum m_eInterfaceType;
    _snd_pcm* m_pHandle = nullptr;
    bool m_bOpened = false;
    long m_i32LastResult = 0;
    std::vector<int32_t> m_ai32WriteBuffer;  // 960 stereo frames
    const float* m_pf32Source = nullptr;
    unsigned m_u32Periods = 0;
    unsigned m_u32UnderrunCount = 0;
    std::chrono::milliseconds m_OpenTimeout{10000};
};
}  // namespace Qor_Engine
