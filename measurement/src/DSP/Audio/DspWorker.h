#pragma once
// The DSP worker: the mixer work of the audio output that may take a while
// (the volume of the headphone output), away from the block loop. It answers
// each request with AUDIO_OUT_INIT_EVENT to the signal-processing thread.

#include "threads/ThreadQueueDispatch.h"

namespace Qor_Engine
{
class CThrdDSPWorker : public CThreadQueueDispatch
{
public:
    static constexpr int QUEUE_DEPTH = 16;
    static constexpr int32_t PRIORITY = 3;

    // pReply: where the answers go; nullptr: the program's signal processing.
    explicit CThrdDSPWorker(CThreadCommBase* pReply = nullptr);

    // The volume to 255 (on) or 0 (off) when it changes; answered either way.
    void ActivateHPOut(bool bOn);
    bool IsHPOutActive() const { return m_bHPOutActive; }

protected:
    void _run() override;

private:
    unsigned onMsgActivateHPOutEvent(const CStdMsg& msg);

    CThreadCommBase* m_pReply;
    bool m_bHPOutActive = false;
};
}  // namespace Qor_Engine
