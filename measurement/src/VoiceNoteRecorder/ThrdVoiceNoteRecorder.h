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
        std::function<bool()> runStateStopped;
    };
    // How long the thread waits for the audio stack and for the mixer.
    struct STimeouts
    {
        std::chrono::milliseconds alsa{60000};
        std::chrono::milliseconds mixer{10000};
        std::chrono::milliseconds mixerRetry{300};
    };

    explicit CThrdVoiceNoteRecorder(SLinks links);
    void setTimeouts(const STimeouts& t) { m_Timeouts = t; }
    CRecordingVoiceMicCtrl& control() { return m_Ctrl; }
    bool isRunning() const { return m_bRunning.load(); }

protected:
    void _run() override;

private:
    void setVoiceMicRate();
    // false on the terminate command.
    bool takeMessage();

    SLinks m_Links;
    STimeouts m_Timeouts;
    CVoiceMicIn m_Mic;
    CRecordingVoiceMicCtrl m_Ctrl;
    std::atomic<bool> m_bRunning{false};
};
}  // namespace Qor_Engine
