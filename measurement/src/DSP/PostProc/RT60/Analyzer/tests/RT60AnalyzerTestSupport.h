#pragma once
// What the analyser's tests share: levels in dB turned into the linear mean
// squares the analyser takes, the post-processing thread's queue read
// directly (its thread is never started here), and a
// recorder of the run statuses the analyser reports.

#include "DSP/PostProc/RT60/Analyzer/RT60.h"
#include "DSP/PostProc/RT60/Analyzer/RT60BandsContainer.h"
#include "DSP/PostProc/RT60/Analyzer/RT60ResultsContainer.h"
#include "RuntimeEnv.h"
#include "tests/TestProcessRoot.h"
#include "threads/MsgQueue.h"
#include "threads/StdMsg.h"
#include "threads/ThreadCommItf.h"
#include "ThreadIdsMeasurement.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <fcntl.h>
#include <mqueue.h>
#include <vector>

namespace zeltest
{
// The linear input of a level in dB.
inline float meanSquare(float f32Db)
{
    return std::pow(10.0f, f32Db / 10.0f);
}

// The queue of the post-processing thread, as the analyser posts into it.
class CPostProcQueue
{
public:
    CPostProcQueue()
    {
        // Builds the program's receivers, the post-processing queue among them.
        m_pReceiver = Qor_Engine::ThreadCommItf::getThreadCommBaseByXId(Qor_Engine::POSTPROC);
        m_Mqd = mq_open(Qor_Engine::RuntimeEnv::ipcName("/qorQueuePostProc").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        drain();
    }
    ~CPostProcQueue()
    {
        drain();
        if (m_Mqd != static_cast<mqd_t>(-1))
            mq_close(m_Mqd);
    }
    CPostProcQueue(const CPostProcQueue&) = delete;
    CPostProcQueue& operator=(const CPostProcQueue&) = delete;

    bool isOpen() const { return m_Mqd != static_cast<mqd_t>(-1) && m_pReceiver != nullptr; }

    // The buffers of every RT60_DECAY_BUFFER waiting, in order; other
    // messages are dropped.
    std::vector<Qor_Engine::CRT60BandDecayBuffer*> takeBuffers()
    {
        std::vector<Qor_Engine::CRT60BandDecayBuffer*> buffers;
        Qor_Engine::CStdMsg msg;
        while (next(msg))
        {
            if (msg.id() == Qor_Engine::CParams::RT60_DECAY_BUFFER)
            {
                EXPECT_EQ(msg.source(), Qor_Engine::DSP);
                // The address travels as the value (the low word on a 32-bit target).
                buffers.push_back(reinterpret_cast<Qor_Engine::CRT60BandDecayBuffer*>(
                    static_cast<uintptr_t>(msg.getUInt64())));
            }
        }
        return buffers;
    }
    // As the post-processing thread does after the evaluation.
    static void giveBack(const std::vector<Qor_Engine::CRT60BandDecayBuffer*>& buffers)
    {
        for (Qor_Engine::CRT60BandDecayBuffer* pBuffer : buffers)
            Qor_Engine::CRT60ResultsContainer::m_BandDecayBufferPool.ReleaseItem(pBuffer, false);
    }
    void drain() { giveBack(takeBuffers()); }
    // Fills the queue until the next send fails; the number it took.
    int fill()
    {
        int n = 0;
        for (; n < 10000; ++n)
        {
            Qor_Engine::CStdMsg msg(Qor_Engine::CParams::RUN_STATUS, Qor_Engine::DSP, 0u);
            if (m_pReceiver->send(msg) < 0)
                break;
        }
        return n;
    }

private:
    bool next(Qor_Engine::CStdMsg& msg)
    {
        char acBuf[Qor_Engine::CStdMsg::SIZE];
        if (m_Mqd == static_cast<mqd_t>(-1) ||
            mq_receive(m_Mqd, acBuf, sizeof(acBuf), nullptr) != static_cast<ssize_t>(sizeof(acBuf)))
            return false;
        Qor_Engine::takeOverQueueMessage(Qor_Engine::RuntimeEnv::ipcName("/qorQueuePostProc"));
        msg.loadWords(acBuf);
        return true;
    }

    CQueueQuotaLock m_QueueQuota;  // before the program's queues are opened
    Qor_Engine::CThreadCommBase* m_pReceiver = nullptr;
    mqd_t m_Mqd = static_cast<mqd_t>(-1);
};

// The run statuses the analyser passed on, in order; never allocates.
class CRunStatusRecorder final : public Qor_Engine::CRT60RunStatusSink
{
public:
    CRunStatusRecorder() : m_pPrevious(Qor_Engine::CRT60::SetRunStatusSink(this)) {}
    ~CRunStatusRecorder() override { Qor_Engine::CRT60::SetRunStatusSink(m_pPrevious); }

    void SetRT60Event(Qor_Engine::COnRt60DspRunstatEvent::Enum eStatus) override
    {
        if (m_u32Count < m_aeStatus.size())
            m_aeStatus[m_u32Count] = static_cast<int>(eStatus);
        ++m_u32Count;
    }
    std::vector<int> statuses() const
    {
        return {m_aeStatus.begin(), m_aeStatus.begin() + std::min<std::size_t>(m_u32Count, m_aeStatus.size())};
    }
    void clear() { m_u32Count = 0; }

private:
    Qor_Engine::CRT60RunStatusSink* m_pPrevious;
    std::array<int, 64> m_aeStatus{};
    std::size_t m_u32Count = 0;
};

// The program's analyser as a new measurement finds it: stopped, third
// octaves, T20, every band learning its background from the start.
inline void resetProgramAnalyser()
{
    using namespace Qor_Engine;
    CRT60 rt60;
    rt60.SetStartStopStatus(CRT60::RT60_STOP, 0);
    RT60BandsContainer.SetPendingRunRequest(CRT60DecayDetectionFSM::RUN_MODE_STOPPED);
    CRT60DecayDetectionFSM::m_RunMode = CRT60DecayDetectionFSM::RUN_MODE_STOPPED;
    RT60BandsContainer.SetPendingRunRequest(CRT60BandsContainer::NO_RUN_REQUEST);
    RT60BandsContainer.SetResolution(CTwelfthSpectrumOctRes::OCT_1_3);
    RT60BandsContainer.SetSelectedRange(CRT60TMeas::T20);
    RT60BandsContainer.Clear();
    for (int i = 0; i <= RT60BandsContainer.GetBandCount(); ++i)
        RT60BandsContainer.GetBand(i).GetRealtime().GetDecayDetection().Transition(
            CRT60DecayDetectionFSM::KEY_LOW_SAMPLE_COUNT);
    CRT60DecayDetectionFSM::GetTransitionsCounter() = 0;
    CRT60::m_BandsRunStatus = -1;
}
}  // namespace zeltest
