#pragma once
// The voice-note recorder: reads the voice microphone from start-up to
// shutdown and, between a start and a stop request, sends the note through
// the core to the recording thread.

#include "DSP/LevelBlocks/NVoiceMicSamples.h"
#include "VoiceNoteRecorder/RecordingVoiceMicCtrl.h"
#include "VoiceNoteRecorder/VoiceMicIn.h"
#include "threads/ThreadQueueBase.h"

#include <atomic>
#include <chrono>
#include <functional>

namespace Qor_Engine
{
class CThrdVoiceNoteRecorder : public CThreadQueueBase, public CNVoiceMicSamples
{
public:
    static constexpr int QUEUE_DEPTH = 24;
    static constexpr int32_t PRIORITY = 3;

    struct SLinks
    {
        std::function<CThreadCommBase*()> core;
        // The signal processing's published run state (see
        // CRecordingVoiceMicCtrl::setRunState).
        const std::atomic<uint32_t>* pRunState;
    };
    // How long the thread waits for the audio stack, for the mixer and for
    // the microphone's device. The program's stop ends each wait at once.
    struct STimeouts
    {
        std::chrono::milliseconds alsa{60000};
        std::chrono::milliseconds mixer{10000};
        std::chrono::milliseconds mixerRetry{300};
        std::chrono::milliseconds micOpen{10000};
    };

    explicit CThrdVoiceNoteRecorder(SLinks links);
    void setTimeouts(const STimeouts& t) { m_Timeouts = t; }
    CRecordingVoiceMicCtrl& control() { return m_Ctrl; }
    bool isRunning() const { return m_bRunning.load(); }
    // The waits of the start-up (up to 80 s without a sound card) would keep
    // the command from being read: they end first.
    int terminate() override;

protected:
    void _run() override;

private:
    // false when the stop came first.
    bool waitForAlsa();
    void setVoiceMicRate();
    // Sleeps for the time, or less when the stop comes.
    void sleepUnlessStopped(std::chrono::milliseconds duration) const;
    // false on the terminate command; bWait blocks until a message comes.
    bool takeMessage(bool bWait);

    SLinks m_Links;
    STimeouts m_Timeouts;
    CVoiceMicIn m_Mic;
    CRecordingVoiceMicCtrl m_Ctrl;
    std::atomic<bool> m_bRunning{false};
    std::atomic<bool> m_bStopRequested{false};
};
}  // namespace Qor_Engine
