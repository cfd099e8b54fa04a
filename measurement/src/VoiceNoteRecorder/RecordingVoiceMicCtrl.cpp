/*
 * Turns a stream of microphone blocks into one voice note, sent to the core as a start message,
 * data messages and stop messages. Update takes one block per call and advances a state machine by
 * at most one state, so a note spans several calls. The sending methods share m_bStarted:
 * recordingStart sets it from the result of its send, and without it neither data nor stop is
 * sent. Two table positions, reset at each start, carry the fades across block borders.
 */
#include "VoiceNoteRecorder/RecordingVoiceMicCtrl.h"

#include "Payloads/RecordingSetup.h"
#include "ThreadIdsMeasurement.h"
#include "ZelLog.h"
#include "threads/MsgPayloadHeap.h"
#include "threads/ThreadCommItf.h"

#include <cstring>

namespace Qor_Engine
{
bool CRecordingVoiceMicMsgCtrl::sendToCore(CStdMsg& msg)
{
    // Zero from send means the message was accepted. Otherwise the payload is freed here, so
    // callers must not use or free it afterwards.
    if (m_pCore != nullptr && m_pCore->send(msg) == 0)
        return true;
    ZEL_LOG(ERROR, "Failed to send audio recording message to MF core. (%u)", msg.id());
    msg.freePayload();
    return false;
}

void CRecordingVoiceMicMsgCtrl::recordingStart()
{
    m_u64Samples = 0;
    m_u32FadeInPos = 0;
    m_u32FadeOutPos = 0;
    int iErr = 0;
    const hheapobj_t h = hheapobj_t::alloc(sizeof(CRecordingAudioSetup::SData), &iErr);
    if (h.dataptr() == nullptr)
    {
        ZEL_LOG(ERROR,
                "CRecordingVoiceMicMsgCtrl::recordingStart :  Failed to allocate memory from heap to transfer audio "
                "recording start to core.Exception Code: %d",
                iErr);
        m_bStarted = false;
        return;
    }
    auto* p = static_cast<CRecordingAudioSetup::SData*>(h.dataptr());
    // Fields not filled in below reach the core as zero.
    std::memset(p, 0, sizeof(*p));
    p->WaveType = CRecordingWaveType::VOICE_MIC;
    p->SamplePos = 0;
    p->SampleRate = m_u32SampleRate;
    CStdMsg msg(CParams::RECORDING_AUDIO_START, VOICNOTREC, h);
    m_bStarted = sendToCore(msg);
}

void CRecordingVoiceMicMsgCtrl::sendBlock(const float* pf32Samples, uint32_t count, bool bFadeOut)
{
    int iErr = 0;
    const hheapobj_t h = hheapobj_t::alloc(sizeof(CRecordingAudioData::SData), &iErr);
    if (h.dataptr() == nullptr)
    {
        ZEL_LOG(ERROR,
                "CRecordingVoiceMicMsgCtrl::recordingData : Failed to allocate memory from heap to transfer audio "
                "recording data to core. Exception Code: %d",
                iErr);
        return;
    }
    auto* p = static_cast<CRecordingAudioData::SData*>(h.dataptr());
    std::memset(p, 0, sizeof(*p));
    // Caps the copy at the size of Samples; anything in the block beyond SAMPLES_N is not sent.
    const uint32_t n = count < CRecordingAudioData::SAMPLES_N ? count : CRecordingAudioData::SAMPLES_N;
    p->NumOfSamples = n;
    const float* pTable = CFadeInOut::CosFadeInTable();
    for (uint32_t i = 0; i < n; ++i)
    {
        float f32 = pf32Samples[i];
        if (bFadeOut)
        {
            // The fade can end in mid-block. The index then stays on the last table entry for the
            // remaining samples, while the position itself runs on and makes isFadeOutDone true.
            const uint32_t pos = m_u32FadeOutPos < CFadeInOut::TABLE_SIZE ? m_u32FadeOutPos : CFadeInOut::TABLE_SIZE - 1;
            f32 *= 1.0f - pTable[pos];
            m_u32FadeOutPos += m_FadeOut.GetTableStep();
        }
        else if (m_u32FadeInPos < CFadeInOut::TABLE_SIZE)
        {
            f32 *= pTable[m_u32FadeInPos];
            m_u32FadeInPos += m_FadeIn.GetTableStep();
        }
        p->Samples[i] = f32;
    }
    m_u64Samples += n;
    CStdMsg msg(CParams::RECORDING_AUDIO_DATA, VOICNOTREC, h);
    sendToCore(msg);
}

void CRecordingVoiceMicMsgCtrl::recordingData(const float* pf32Samples, uint32_t count)
{
    if (m_bStarted)
        sendBlock(pf32Samples, count, false);
}

void CRecordingVoiceMicMsgCtrl::recordingDataFadeOut(const float* pf32Samples, uint32_t count)
{
    if (m_bStarted && !isFadeOutDone())
        sendBlock(pf32Samples, count, true);
}

void CRecordingVoiceMicMsgCtrl::recordingStop()
{
    if (!m_bStarted)
        return;
    CStdMsg stop(CParams::RECORDING_AUDIO_STOP, VOICNOTREC, 0u);
    sendToCore(stop);
    CStdMsg note(CParams::VOICE_NOTE_RECORDING_STOP, VOICNOTREC, 0u);
    sendToCore(note);
    m_bStarted = false;
}

void CRecordingVoiceMicCtrl::Update(const float* pf32Samples, uint32_t count)
{
    // One word, written by the signal-processing thread: read without a lock.
    if (m_pRunState != nullptr && m_pRunState->load(std::memory_order_relaxed) != RUN_STATE_STOPPED)
        return;
    // Kept so that m_ePrevState records the state this block was handled in, even when the switch
    // moves on.
    const EState eState = m_eState;
    switch (m_eState)
    {
    case IDLE:
        if (m_bStartRequested)
            m_eState = START;
        break;
    case START:
        // Must precede the data: it resets the fades and sets m_bStarted, which recordingData
        // checks.
        recordingStart();
        recordingData(pf32Samples, count);
        m_bStartRequested = false;
        m_eState = RECORDING;
        break;
    case RECORDING:
        // Sent before the stop request is looked at, so the fade-out begins with the next block.
        recordingData(pf32Samples, count);
        if (m_bStopRequested)
            m_eState = FADING_OUT;
        break;
    case FADING_OUT:
        recordingDataFadeOut(pf32Samples, count);
        // A note whose start failed never advances the fade, so isStarted is what lets it leave
        // this state.
        if (isFadeOutDone() || !isStarted())
            m_eState = STOPPING;
        m_bStopRequested = false;
        break;
    case STOPPING:
        recordingStop();
        m_eState = IDLE;
        break;
    }
    m_ePrevState = eState;
}
}  // namespace Qor_Engine
