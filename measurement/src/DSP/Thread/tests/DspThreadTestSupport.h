#pragma once
// A signal-processing thread of the test's own, on the simulated sound card:
// its queue under the test's IPC prefix, the program's other queues (core,
// post-processing) under the process's, where the test reads what the thread
// sends them. The thread is built alone, without the M8 and worker threads.

#include "PollUntil.h"
#include "Core/SystemService/FileSwitchHandler.h"
#include "Core/ThreadAccessors.h"
#include "Core/tests/CoreTestSupport.h"
#include "DSP/Audio/tests/AlsaSim.h"
#include "DSP/Thread/DspSetupCtrl.h"
#include "DSP/Thread/SignalProcThread.h"
#include "threads/ParamDispatchTable.h"
#include "RuntimeEnv.h"
#include "ThreadIdsMeasurement.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace zeltest
{
using namespace std::chrono_literals;

// Records what each block brings: the first words of channels 0..2 as read,
// and, for the first blocks, the whole words and the ranged samples.
class CBlockRecorder final : public Qor_Engine::CDspBlockProcessing
{
public:
    static constexpr unsigned KEEP_BLOCKS = 4;
    static constexpr unsigned N = 960;

    void attach(const Qor_Engine::CThrdSignalProc* pThread) { m_pThread = pThread; }

    const float* RunSL(const float* pf32Block, Qor_Engine::CMeasAttr::SData& attr) override
    {
        (void)attr;
        std::lock_guard lock(m_Lock);
        std::array<int32_t, 3> ai32First{};
        for (unsigned ch = 0; ch < 3; ++ch)
            ai32First[ch] = m_pThread->GetInputWords(ch)[0];
        m_aFirstWords.push_back(ai32First);
        if (m_aWords.size() < KEEP_BLOCKS)
        {
            std::array<std::vector<int32_t>, 3> words;
            for (unsigned ch = 0; ch < 3; ++ch)
                words[ch].assign(m_pThread->GetInputWords(ch), m_pThread->GetInputWords(ch) + N);
            m_aWords.push_back(std::move(words));
            m_aRanged.emplace_back(pf32Block, pf32Block + N);
        }
        return pf32Block;
    }
    void RunAudioOut(const float* pf32Block) override { (void)pf32Block; }
    void UpdateServiceTests() override {}

    std::size_t blocks() const
    {
        std::lock_guard lock(m_Lock);
        return m_aFirstWords.size();
    }
    std::vector<std::array<int32_t, 3>> firstWords() const
    {
        std::lock_guard lock(m_Lock);
        return m_aFirstWords;
    }
    std::vector<std::array<std::vector<int32_t>, 3>> words() const
    {
        std::lock_guard lock(m_Lock);
        return m_aWords;
    }
    std::vector<std::vector<float>> ranged() const
    {
        std::lock_guard lock(m_Lock);
        return m_aRanged;
    }

private:
    const Qor_Engine::CThrdSignalProc* m_pThread = nullptr;
    mutable std::mutex m_Lock;
    std::vector<std::array<int32_t, 3>> m_aFirstWords;
    std::vector<std::array<std::vector<int32_t>, 3>> m_aWords;
    std::vector<std::vector<float>> m_aRanged;
};

// A handler of the thread's table that notes each message it gets and how
// many blocks the thread had read by then.
class CDispatchRecorder final : public Qor_Engine::CParamHandlerBase
{
public:
    struct SCall
    {
        uint32_t u32Id;
        uint32_t u32Value;
        uint32_t u32BlocksBefore;
    };
    explicit CDispatchRecorder(const Qor_Engine::CThrdSignalProc* pThread) : m_pThread(pThread) {}
    void handleParam(Qor_Engine::CStdMsg& msg) override
    {
        std::lock_guard lock(m_Lock);
        m_aCalls.push_back({msg.id(), msg.getUInt(), m_pThread->GetBlockCount()});
    }
    std::vector<SCall> calls() const
    {
        std::lock_guard lock(m_Lock);
        return m_aCalls;
    }

private:
    const Qor_Engine::CThrdSignalProc* m_pThread;
    mutable std::mutex m_Lock;
    std::vector<SCall> m_aCalls;
};

class CDspThreadTest : public CCoreTest
{
protected:
    CDspThreadTest()
    {
        // The thread's own queue under this test's prefix, so it never meets
        // the program's signal-processing object of this process.
        setenv("ZEL_IPC_PREFIX", m_Root.ipcPrefix().c_str(), 1);
        RuntimeEnv::reload();
        m_pThread = std::make_unique<Qor_Engine::CThrdSignalProc>(
            Qor_Engine::CThrdSignalProc::SLinks{&Qor_Engine::FileSwitchHandler});
        setenv("ZEL_IPC_PREFIX", processIpcPrefix(), 1);
        RuntimeEnv::reload();

        m_Recorder.attach(m_pThread.get());
        m_pThread->SetBlockProcessing(&m_Recorder);
        Qor_Engine::CThrdSignalProc::SStartWaits waits;
        waits.audioStack = 2000ms;
        waits.fileSwitches = 50ms;
        waits.settle = 0ms;
        m_pThread->SetStartWaits(waits);
        watchQueue(m_CoreQueue);
        watchQueue(m_PostProcQueue);
        for (unsigned i = 0; i < Qor_Engine::CDSPSetupCtrl::SETUP_N; ++i)
            Qor_Engine::DSPSetupCtrl.SetSetupInProgress(static_cast<Qor_Engine::CDSPSetupCtrl::ESetup>(i), true);
    }
    ~CDspThreadTest() override { stop(); }
    // The thread ends before the base looks at the queues and the heap.
    void TearDown() override
    {
        stop();
        CCoreTest::TearDown();
    }

    // The driver's device nodes, as the sound card's driver makes them.
    void makeAudioStack()
    {
        for (const char* pszNode : Qor_Engine::CThrdSignalProc::AUDIO_STACK_NODES)
            std::ofstream(RuntimeEnv::pathForCreate(pszNode)).flush();
    }

    // Capture words where channel k of frame f holds f * 4 + k in the sample
    // bits: every block is told apart by its first word.
    static std::vector<int32_t> countingCapture(unsigned u32Frames)
    {
        std::vector<int32_t> words;
        for (unsigned f = 0; f < u32Frames; ++f)
            for (int32_t ch = 0; ch < 4; ++ch)
                // Numbered in the top 24 bits; past 2^23 frames the number wraps.
                words.push_back(static_cast<int32_t>((f * 4u + static_cast<uint32_t>(ch)) * 256u));
        return words;
    }

    void start()
    {
        ASSERT_EQ(m_pThread->createThread(), 0);
        m_pThread->start();
    }
    void stop()
    {
        if (m_pThread && !m_bStopped)
        {
            m_bStopped = true;
            m_pThread->terminate();
        }
    }
    bool waitForBlocks(std::size_t u32Count) { return pollUntil([&] { return m_Recorder.blocks() >= u32Count; }); }
    void send(Qor_Engine::CStdMsg msg) { m_pThread->send(msg); }

    CAlsaSim m_Sim{m_Root.path() / "alsa"};
    // The program's objects whose queues the thread sends to, built first.
    bool m_bQueuesBuilt = (Qor_Engine::ICommQSCore(), Qor_Engine::ICommQSPostProcedures(), true);
    CQueueReader m_CoreQueue{"/qorQueueMfCore"};
    CQueueReader m_PostProcQueue{"/qorQueuePostProc"};
    CBlockRecorder m_Recorder;
    std::unique_ptr<Qor_Engine::CThrdSignalProc> m_pThread;
    bool m_bStopped = false;
};
}  // namespace zeltest
