#pragma once
// Capture from the sound card through ALSA, in the two configurations the
// program uses: the measurement input (main ADC: 4 channels at 96 kHz, of
// which the three gain paths 0..2 are delivered) and the voice microphone
// (2 channels at 48 kHz). One period is read per call and spread into the
// caller's per-channel word buffers.
//
// Words are S32_LE: the upper 24 bits carry the sample, the low byte status
// bits (bit 3 of every word: that channel's clip flag; bit 7 of the block's
// first word: converter fault).
//
// Each object is used by one thread only: the main ADC by the
// signal-processing thread, the voice microphone by the voice-note recorder.
// Everything is allocated at construction; a read allocates nothing and
// blocks for one period on the device, which paces its caller.

#include "DSP/LevelBlocks/NVoiceMicSamples.h"
#include "DSP/SLM/LevelBlocks.h"
#include "Payloads/LevelSpectrum.h"
#include "threads/ThreadXID.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

struct _snd_pcm;

namespace Qor_Engine
{
class CAudioIn
{
public:
    enum eADCSelection : uint32_t
    {
        MAIN_ADC = 0,
        VOICE_MIC_ADC = 1,
    };
};

class CDDAudioIn : public CNSamples, public CNVoiceMicSamples
{
public:
    static constexpr int ERR_NOT_OPEN = -100000;
    static constexpr int ERR_CONVERTER_FAULT = -100001;
    static constexpr int ERR_NO_CHANNELS = -10001;
    static constexpr unsigned MAX_CHANNEL_BUFFERS = 5;
    static constexpr uint32_t CONVERTER_FAULT_BIT = 0x80;  // in the block's first word
    // Consecutive failed reads of the main ADC that reboot the instrument.
    static constexpr unsigned REBOOT_AFTER_ERRORS = 3;
    // Read errors logged per round of the program-wide counter.
    static constexpr unsigned LOGGED_ERRORS = 5;
    static constexpr unsigned ERROR_COUNTER_WRAP = 300;

    // Device names come from the runtime environment (the card's devices
    // "hw:qoraudioasoccar,0" and ",3" on the instrument).
    CDDAudioIn(CAudioIn::eADCSelection eSelection, EThreadXID eOwner);
    // Closes the device when it is open.
    ~CDDAudioIn();
    CDDAudioIn(const CDDAudioIn&) = delete;
    CDDAudioIn& operator=(const CDDAudioIn&) = delete;

    // Opens and configures the device; ppChannelBuffers names one word
    // buffer per channel (null entries are skipped), each for a block. 0, a
    // negative ALSA error, or -10001 when the channel count is 0.
    int Open(int32_t* const* ppChannelBuffers);
    // Reads one period and spreads it into the channel buffers. The frames
    // read, a negative ALSA error, -100000 when not open, or -100001 on a
    // converter fault (channel buffers untouched). pAttr is the block's
    // measurement attribute; the ranging fills it, not the read.
    int SyncRead(CMeasAttr::SData* pAttr);
    // Drains and closes an open device.
    void Close();

    void ErrorLog(const char* pszText, int iErr);
    // Reboots the instrument after repeated read errors: the system service
    // is told the reason, the file systems are flushed, then the kernel's
    // "/proc/sysrq-trigger" (under the runtime root) gets "b".
    void ShutDownSOM();

    bool IsOpen() const { return m_bOpened; }
    unsigned GetChannels() const { return m_u32Channels; }
    unsigned GetSampleRate() const { return m_u32SampleRate; }
    unsigned GetFramesPerRead() const;
    unsigned GetBufferFrames() const { return m_u32BufferPeriods * GetFramesPerRead(); }
    const char* GetDeviceText() const { return m_pszDeviceText; }
    const std::string& GetDeviceName() const { return m_strDeviceName; }
    unsigned GetOverrunCount() const { return m_u32OverrunCount; }
    unsigned GetConsecutiveErrors() const { return m_u32ErrorCount; }

    // How long Open keeps retrying a device that does not open (10 s).
    void SetOpenTimeout(std::chrono::milliseconds timeout) { m_OpenTimeout = timeout; }
    // A flag that ends Open's retries early when it becomes true (the
    // program is stopping); nullptr for none.
    void SetOpenAbort(const std::atomic<bool>* pbAbort) { m_pbOpenAbort = pbAbort; }
    // The program-wide count of read errors that decides which are logged.
    static unsigned GetReadErrorLogCounter() { return m_u32ReadErrorLogCounter.load(); }
    static void ResetReadErrorLogCounter() { m_u32ReadErrorLogCounter.store(0); }

protected:
    // Everything SyncRead does after snd_pcm_readi returned n.
    int HandleReadResult(long n);

private:
    bool isMainAdc() const { return m_eSelection == CAudioIn::MAIN_ADC; }
    void deinterleave(unsigned u32Frames);
    void handleOverrun(long n);
    void handleReadError(long n);
    void traceCountdown();
    unsigned long availFrames() const;

    CAudioIn::eADCSelection m_eSelection;
    EThreadXID m_eOwner;
    unsigned m_u32Channels = 0;
    unsigned m_u32SampleRate = 0;
    unsigned m_u32BufferPeriods = 0;
    const char* m_pszDeviceText = "";
    std::string m_strDeviceName;

    _snd_pcm* m_pHandle = nullptr;
    bool m_bOpened = false;
    long m_i32LastResult = 0;

    std::vector<int32_t> m_ai32ReadBuffer;  // one period of interleaved words
    int32_t* m_apChannel[MAX_CHANNEL_BUFFERS] = {};

    unsigned m_u32OverrunCount = 0;
    unsigned m_u32ErrorCount = 0;       // consecutive failed reads
    unsigned m_u32TraceCountdown = 0;   // blocks until the trace dump; 0 none
    std::chrono::milliseconds m_OpenTimeout{10000};
    const std::atomic<bool>* m_pbOpenAbort = nullptr;

    // Shared by both capture objects and not locked: a lost update only
    // changes which errors are logged.
    static std::atomic<unsigned> m_u32ReadErrorLogCounter;
};
}  // namespace Qor_Engine
