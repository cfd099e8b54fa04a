#include "VoiceNoteRecorder/ThrdVoiceNoteRecorder.h"

#include "DSP/Audio/AlsaControl.h"
#include "DSP/Thread/AlsaGate.h"
#include "ThreadIdsMeasurement.h"
#include "ZelLog.h"

#include <algorithm>
#include <cerrno>
#include <thread>

namespace Qor_Engine
{
CThrdVoiceNoteRecorder::CThrdVoiceNoteRecorder(SLinks links)
    : CThreadQueueBase(VOICNOTREC, QUEUE_DEPTH, PRIORITY, CPU_ASSIGN_NONE),
      m_Links(std::move(links))
{
    m_Ctrl.setRunState(m_Links.pRunState);
}

int CThrdVoiceNoteRecorder::terminate()
{
    m_bStopRequested = true;
    return CThreadQueueBase::terminate();
}

void CThrdVoiceNoteRecorder::sleepUnlessStopped(std::chrono::milliseconds duration) const
{
    constexpr std::chrono::milliseconds kSlice{20};
    const auto end = std::chrono::steady_clock::now() + duration;
    while (!m_bStopRequested.load())
    {
        const auto now = std::chrono::steady_clock::now();
        if (now >= end)
            return;
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(kSlice, end - now));
    }
}

bool CThrdVoiceNoteRecorder::waitForAlsa()
{
    constexpr std::chrono::milliseconds kSlice{100};
    const auto deadline = std::chrono::steady_clock::now() + m_Timeouts.alsa;
    while (!m_bStopRequested.load())
    {
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline)
            break;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now);
        if (MTX_WaitForAlsa.waitFor(std::min(kSlice, left)))
            return true;
    }
    if (!m_bStopRequested.load())
        ZEL_LOG(ERROR, "Wait for ALSA Timed out");
    return false;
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
        sleepUnlessStopped(m_Timeouts.mixerRetry);
        if (m_bStopRequested.load())
            return;
    }
    ZEL_LOG(ERROR, "AlsaControl <VMic Rate> setting failed. Timeout= %d sec (Counts = %d)",
            static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(m_Timeouts.mixer).count()), iTrials);
}

bool CThrdVoiceNoteRecorder::takeMessage(bool bWait)
{
    CStdMsg msg;
    if ((bWait ? m_MsgQueue.receive(msg) : m_MsgQueue.receiveNB(msg)) < 0)
    {
        // A queue that fails while waiting does not become a busy loop.
        if (bWait)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return true;
    }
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
    // Stopped during a wait, the thread goes straight to its loop, which
    // takes the command; no device is opened only to be closed again.
    if (!waitForAlsa() && !m_bStopRequested.load())
        return;
    if (!m_bStopRequested.load())
    {
        m_Ctrl.setCore(m_Links.core ? m_Links.core() : nullptr);
        setVoiceMicRate();
    }
    int iOpen = -ECANCELED;
    if (!m_bStopRequested.load())
    {
        m_Mic.setOpenWait(m_Timeouts.micOpen, &m_bStopRequested);
        iOpen = m_Mic.Prepare();
        if (iOpen != 0 && !m_bStopRequested.load())
            ZEL_LOG(ERROR, "CThrdVoiceNoteRecorder: the voice microphone did not open (%d)", iOpen);
    }
    m_bRunning = true;
    // The microphone is read all the time, a block every 20 ms, and the loop
    // rests 5 ms after each. Without a microphone there is nothing to read:
    // the thread sleeps in its queue until a command comes, instead of
    // waking at the pace of blocks that never come.
    const bool bMic = iOpen == 0;
    while (takeMessage(!bMic))
    {
        if (!bMic)
            continue;
        CMeasAttr::SData attr{};
        const float* pf32 = m_Mic.GetSamples(&attr);
        if (pf32 != nullptr)
            m_Ctrl.Update(pf32, m_gNVoiceMicSamples);
        else
            // A failed read: the loop keeps the pace of the blocks.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    m_Mic.Close();
    m_bRunning = false;
    ZEL_LOG(ERROR, "Thread CThrdVoiceNoteRecorder is terminating");
}
}  // namespace Qor_Engine
