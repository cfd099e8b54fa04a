#include "VoiceNoteRecorder/ThrdVoiceNoteRecorder.h"

#include "DSP/Audio/AlsaControl.h"
#include "DSP/Thread/AlsaGate.h"
#include "ThreadIdsMeasurement.h"
#include "ZelLog.h"

#include <thread>

namespace Qor_Engine
{
CThrdVoiceNoteRecorder::CThrdVoiceNoteRecorder(SLinks links)
    : CThreadQueueBase(VOICNOTREC, QUEUE_DEPTH, PRIORITY, CPU_ASSIGN_NONE),
      m_Links(std::move(links))
{
    m_Ctrl.setRunStateStopped(m_Links.runStateStopped);
}

void CThrdVoiceNoteRecorder::setVoiceMicRate()
{
    CAlsaControl mixer;
    const auto deadline = std::chrono::steady_clock::now() + m_Timeouts.mixer;
    int iTrials = 0;
    for (;;)
    {
        ++iTrials;
        if (mixer.set_ctl_value("name='VMic Rate'", "48kHz") == 0)
        {
            ZEL_LOG(DEBUG, "AlsaControl <VMic Rate> setting successful (48kHz) after TrialCounts = %d", iTrials);
            return;
        }
        if (std::chrono::steady_clock::now() + m_Timeouts.mixerRetry > deadline)
            break;
        std::this_thread::sleep_for(m_Timeouts.mixerRetry);
    }
    ZEL_LOG(ERROR, "AlsaControl <VMic Rate> setting failed. Timeout= %d sec (Counts = %d)",
            static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(m_Timeouts.mixer).count()), iTrials);
}

bool CThrdVoiceNoteRecorder::takeMessage()
{
    CStdMsg msg;
    if (m_MsgQueue.receiveNB(msg) < 0)
        return true;
    const unsigned id = msg.id();
    msg.freePayload();
    if (id == TERMINATE_THREAD)
        return false;
    if (id == CParams::VOICE_NOTE_RECORDING_START)
        m_Ctrl.requestStart();
    else if (id == CParams::VOICE_NOTE_RECORDING_STOP)
        m_Ctrl.requestStop();
    return true;
}

void CThrdVoiceNoteRecorder::_run()
{
    if (!MTX_WaitForAlsa.waitFor(m_Timeouts.alsa))
    {
        ZEL_LOG(ERROR, "Wait for ALSA Timed out");
        return;
    }
    m_Ctrl.setCore(m_Links.core ? m_Links.core() : nullptr);
    setVoiceMicRate();
    const int iOpen = m_Mic.Prepare();
    if (iOpen != 0)
        ZEL_LOG(ERROR, "CThrdVoiceNoteRecorder: the voice microphone did not open (%d)", iOpen);
    m_bRunning = true;
    while (takeMessage())
    {
        CMeasAttr::SData attr{};
        const float* pf32 = iOpen == 0 ? m_Mic.GetSamples(&attr) : nullptr;
        if (pf32 != nullptr)
            m_Ctrl.Update(pf32, m_gNVoiceMicSamples);
        else
            // Without samples the loop still answers its queue, at the
            // pace of the blocks it would have read.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    m_Mic.Close();
    m_bRunning = false;
    ZEL_LOG(ERROR, "Thread CThrdVoiceNoteRecorder is terminating");
}
}  // namespace Qor_Engine
