#pragma once
// What the voice-note recorder sends while a note is recorded: the start,
// the blocks (the first 100 ms faded in, the last 100 ms faded out) and the
// stop, all to the core, which completes the setup and passes them on to
// the recording thread. Voice-note recorder thread only.

#include "DSP/Filters/FadeInOut.h"
#include "threads/StdMsg.h"

#include <atomic>
#include <cstdint>

namespace Qor_Engine
{
class CThreadCommBase;

class CRecordingVoiceMicMsgCtrl
{
public:
    static constexpr float FADE_MS = 100.0f;

    virtual ~CRecordingVoiceMicMsgCtrl() = default;

    void setCore(CThreadCommBase* pCore) { m_pCore = pCore; }
    void recordingStart();
    void recordingData(const float* pf32Samples, uint32_t count);
    void recordingDataFadeOut(const float* pf32Samples, uint32_t count);
    void recordingStop();
    // false when the message did not reach the core (its payload freed).
    bool sendToCore(CStdMsg& msg);

    bool isStarted() const { return m_bStarted; }
    bool isFadeOutDone() const { return m_u32FadeOutPos >= CFadeInOut::TABLE_SIZE; }
    uint64_t samplesSent() const { return m_u64Samples; }

private:
    void sendBlock(const float* pf32Samples, uint32_t count, bool bFadeOut);

    CThreadCommBase* m_pCore = nullptr;
    uint64_t m_u64Samples = 0;
    uint32_t m_u32SampleRate = 1;  // 48 kHz
    bool m_bStarted = false;
    CFadeInOut m_FadeIn{CFadeInOut::FADE_IN, FADE_MS, 48000.0f};
    CFadeInOut m_FadeOut{CFadeInOut::FADE_OUT, FADE_MS, 48000.0f};
    uint32_t m_u32FadeInPos = 0;
    uint32_t m_u32FadeOutPos = 0;
};

class CRecordingVoiceMicCtrl : public CRecordingVoiceMicMsgCtrl
{
public:
    enum EState : uint32_t
    {
        IDLE = 0,
        START = 1,
        RECORDING = 2,
        FADING_OUT = 3,
        STOPPING = 5,
    };

    // The signal processing's run state as it publishes it: 0 while no
    // measurement runs.
    static constexpr uint32_t RUN_STATE_STOPPED = 0;

    // The word of the signal processing's run state: notes are recorded only
    // between measurements; in any other state a block does nothing at all,
    // and a start waits. Without a word notes are taken at any time.
    void setRunState(const std::atomic<uint32_t>* pRunState) { m_pRunState = pRunState; }
    void requestStart() { m_bStartRequested = true; }
    void requestStop() { m_bStopRequested = true; }
    // Once per block.
    void Update(const float* pf32Samples, uint32_t count);
    EState state() const { return m_eState; }

private:
    const std::atomic<uint32_t>* m_pRunState = nullptr;
    EState m_eState = STOPPING;
    EState m_ePrevState = STOPPING;
    bool m_bStartRequested = false;
    bool m_bStopRequested = false;
};
}  // namespace Qor_Engine
