// The signal-processing thread on the simulated sound card: the real
// libasound capture path, one message per 960-frame block, the stop before
// the next read, the bounded start-up waits and the mixer settings.

#include "Core/SystemService/FileSwitchHandler.h"
#include "DSP/Audio/AlsaControl.h"
#include "DSP/Audio/tests/AlsaSim.h"
#include "DSP/Thread/AlsaGate.h"
#include "DSP/Thread/tests/DspThreadTestSupport.h"
#include "FileSwitch/FileSwitchManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>
#include <numeric>

namespace signal_proc_thread_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
constexpr unsigned kN = 960;

// The thread's test handler takes a parameter that no DSP handler serves.
constexpr CParams::Enum kProbe = CParams::SYSTEM_SHUT_DOWN;

TEST_F(CDspThreadTest, AToneReachesTheLoopThroughTheFilePluginBlockByBlock)
{
    m_Sim.writeCapture(toneCapture(40 * kN));
    makeAudioStack();
    start();
    ASSERT_TRUE(waitForBlocks(3));
    const auto words = m_Recorder.words();
    // The first block is the file's first 960 frames, channels 0..2.
    for (unsigned ch = 0; ch < 3; ++ch)
        for (unsigned i = 0; i < kN; ++i)
            ASSERT_EQ(words[0][ch][i], toneWord(i, ch)) << "channel " << ch << " sample " << i;
    EXPECT_EQ(words[1][0][0], toneWord(kN, 0));

    // The ranging hands on each block one block late, in volts: block 2 is
    // the tone of block 1, a 1 kHz sine of 96 samples a period.
    const std::vector<float> out = m_Recorder.ranged()[1];
    double dSum = 0.0;
    double dCross = 0.0;
    for (unsigned i = 0; i < kN; ++i)
    {
        const double dRef = std::sin(2.0 * M_PI * i / 96.0);
        dSum += double(out[i]) * out[i];
        dCross += double(out[i]) * dRef;
    }
    const double dRms = std::sqrt(dSum / kN);
    EXPECT_GT(dRms, 0.0);
    EXPECT_NEAR(dCross / kN / dRms, std::sqrt(0.5), 0.01);  // in phase with the sine, nothing else in it
}

// A block processing that falls behind once, as a loaded machine does: the
// capture device overruns. The recorder sees each block once, in order, and
// the failed reads are told to the processing as lost time instead of
// handing it the last block again.
namespace
{
class CSlowOnce final : public CDspBlockProcessing
{
public:
    CSlowOnce(CBlockRecorder& recorder, std::size_t u32SlowBlock) : m_Recorder(recorder), m_u32Slow(u32SlowBlock) {}
    const float* RunSL(const float* pf32Block, CMeasAttr::SData& attr) override
    {
        const float* p = m_Recorder.RunSL(pf32Block, attr);
        if (m_Recorder.blocks() == m_u32Slow)
            std::this_thread::sleep_for(400ms);  // longer than the device's buffer
        return p;
    }
    void RunAudioOut(const float* pf32Block) override { (void)pf32Block; }
    void UpdateServiceTests() override {}
    void OnBlockLost() override { m_u32Lost.fetch_add(1); }
    std::atomic<unsigned> m_u32Lost{0};

private:
    CBlockRecorder& m_Recorder;
    std::size_t m_u32Slow;
};
}  // namespace

TEST_F(CDspThreadTest, AnOverrunLosesItsBlocksInsteadOfMeasuringOneTwice)
{
    m_Sim.writeCapture(countingCapture(200 * kN));
    makeAudioStack();
    CSlowOnce slow(m_Recorder, 10);
    m_pThread->SetBlockProcessing(&slow);
    start();
    ASSERT_TRUE(waitForBlocks(30));
    stop();
    EXPECT_GT(slow.m_u32Lost.load(), 0u);
    // The simulated card keeps its file position over the overrun, so the
    // blocks go on from where they were; none may come twice.
    const auto first = m_Recorder.firstWords();
    for (std::size_t b = 1; b < first.size(); ++b)
        ASSERT_GT(first[b][0], first[b - 1][0]) << "block " << b << " repeats or goes back";
}

TEST_F(CDspThreadTest, TheLoopIsPacedByTheCaptureBlocks)
{
    m_Sim.writeCapture(countingCapture(60 * kN));
    makeAudioStack();
    start();
    ASSERT_TRUE(waitForBlocks(2));
    const std::size_t uFrom = m_Recorder.blocks();
    const auto t0 = std::chrono::steady_clock::now();
    ASSERT_TRUE(waitForBlocks(uFrom + 30));
    const double dSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    // 30 blocks of 960 frames at 96 kHz: 300 ms.
    EXPECT_GT(dSeconds, 0.27);
    EXPECT_LT(dSeconds, 0.6);
    // Every block of the file, none twice, none left out.
    const auto first = m_Recorder.firstWords();
    for (std::size_t b = 0; b < first.size(); ++b)
        ASSERT_EQ(first[b][0], static_cast<int32_t>(b * kN * 4 * 256)) << "block " << b;
}

TEST_F(CDspThreadTest, TenQueuedMessagesTakeTenConsecutiveBlocks)
{
    m_Sim.writeCapture(countingCapture(100 * kN));
    makeAudioStack();
    CDispatchRecorder probe(m_pThread.get());
    ASSERT_TRUE(m_pThread->GetDispatchTable().registerParam(kProbe, &probe));
    start();
    ASSERT_TRUE(waitForBlocks(2));
    for (unsigned i = 0; i < 10; ++i)
        send(CStdMsg(kProbe, MFCORE, i));
    ASSERT_TRUE(pollUntil([&] { return probe.calls().size() == 10; }));
    const auto calls = probe.calls();
    for (unsigned i = 0; i < 10; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(calls[i].u32Value, i);
        EXPECT_EQ(calls[i].u32BlocksBefore, calls[0].u32BlocksBefore + i);
    }
    // The blocks went on meanwhile, without a gap.
    const auto first = m_Recorder.firstWords();
    for (std::size_t b = 0; b < first.size(); ++b)
        ASSERT_EQ(first[b][0], static_cast<int32_t>(b * kN * 4 * 256)) << "block " << b;
}

TEST_F(CDspThreadTest, TerminateIsTakenBeforeTheNextRead)
{
    m_Sim.writeCapture(countingCapture(100 * kN));
    makeAudioStack();
    CDispatchRecorder probe(m_pThread.get());
    ASSERT_TRUE(m_pThread->GetDispatchTable().registerParam(kProbe, &probe));
    start();
    ASSERT_TRUE(waitForBlocks(2));
    send(CStdMsg(kProbe, MFCORE, 1u));
    send(CStdMsg(TERMINATE_THREAD, MAIN));
    send(CStdMsg(kProbe, MFCORE, 2u));  // behind the stop: never taken
    ASSERT_TRUE(pollUntil([&] { return !m_pThread->isRunning(); }));
    const auto calls = probe.calls();
    ASSERT_EQ(calls.size(), 1u);
    // The block read after the first message is the last one.
    EXPECT_EQ(m_pThread->GetBlockCount(), calls[0].u32BlocksBefore + 1);
    EXPECT_EQ(m_Recorder.blocks(), m_pThread->GetBlockCount());
    EXPECT_EQ(m_Log.count(DEBUG, "DSP: leaves on TERMINATE_THREAD"), 1u);
    stop();
    m_PostProcQueue.drain();
}

TEST_F(CDspThreadTest, AStopDuringTheStartUpWaitsEndsTheThreadWithoutAnyRead)
{
    m_Sim.writeCapture(countingCapture(10 * kN));
    CThrdSignalProc::SStartWaits waits;  // the real ones: 60 s and 15 s
    m_pThread->SetStartWaits(waits);
    start();  // no audio stack: the thread waits for it
    ASSERT_TRUE(pollUntil([&] { return m_pThread->isRunning(); }));
    const auto t0 = std::chrono::steady_clock::now();
    stop();
    EXPECT_LT(std::chrono::steady_clock::now() - t0, 2s);
    EXPECT_FALSE(m_pThread->isRunning());
    EXPECT_EQ(m_pThread->GetBlockCount(), 0u);
    EXPECT_EQ(m_Recorder.blocks(), 0u);
    EXPECT_EQ(m_Log.count(DEBUG, "DSP: leaves on TERMINATE_THREAD"), 1u);
    EXPECT_EQ(m_Log.count("mixer setting recorded"), 0u);  // the device was never opened
    EXPECT_EQ(m_Log.count(CRIT, "Audio stack not loaded"), 0u);
}

TEST_F(CDspThreadTest, TheStartSetsTheMixerInOrderAndOpensTheAlsaGate)
{
    m_Sim.writeCapture(countingCapture(10 * kN));
    makeAudioStack();
    EXPECT_FALSE(MTX_WaitForAlsa.isOpen());  // closed by the thread's constructor
    start();
    ASSERT_TRUE(MTX_WaitForAlsa.waitFor(2000ms));
    ASSERT_TRUE(waitForBlocks(1));
    std::vector<std::string> settings;
    for (const CLogCapture::SRecord& r : m_Log.records())
    {
        const std::size_t pos = r.strText.find("mixer setting recorded: ");
        if (pos != std::string::npos)
            settings.push_back(r.strText.substr(pos + 24));
    }
    // Then the M8 pins take their default functions (SDI-12, one-wire).
    EXPECT_EQ(settings, (std::vector<std::string>{"name='Pump Freq' = 96kHz", "name='Ref->BufAIn' = Off",
                                                  "name='Ref->Gnd' = Pin2+3", "name='S/PDIF' = Disable",
                                                  "name='TESTMUX' = off", "name='DAC Input Select' = i2s",
                                                  "name='1PPS En' = Disable"}));
    unsigned u32Item = 99;
    EXPECT_EQ(AlsaControl.get_ctl_value("name='Ref->Gnd'", &u32Item), 0);
    EXPECT_EQ(u32Item, 3u);
}

TEST_F(CDspThreadTest, WithoutACaptureDeviceTheThreadEndsAndTheProgramGoesOn)
{
    CAlsaSim::setCaptureDevice("zelsim_no_such_device");
    makeAudioStack();
    CThrdSignalProc::SStartWaits waits;
    waits.fileSwitches = 0ms;
    waits.settle = 0ms;
    waits.captureOpen = 300ms;  // 10 s in the program
    m_pThread->SetStartWaits(waits);
    start();
    ASSERT_TRUE(pollUntil([&] { return m_Log.count(EMERG, "Unable to Open Device Driver within Timeout") == 1; }));
    ASSERT_TRUE(pollUntil([&] { return !m_pThread->isRunning(); }));
    EXPECT_EQ(m_Recorder.blocks(), 0u);
}

// The kernel's trace marker, as the runtime root places it: the thread
// writes into it only while "LogAlsaXRuns.txt" is on.
TEST_F(CDspThreadTest, TraceMarkersAreWrittenOnlyWithTheOverrunLoggingSwitch)
{
    for (const uint32_t u32Switches : {0x0u, 0x1000u})
    {
        SCOPED_TRACE(u32Switches);
        const std::filesystem::path marker = RuntimeEnv::pathForCreate("/sys/kernel/debug/tracing/trace_marker");
        std::ofstream(marker, std::ios::trunc).flush();
        CStdMsg msg(CParams::FILE_SWITCH, PAVOCORE, u32Switches);
        FileSwitchHandler.handleParam(msg);
        m_CoreQueue.drain();
        if (u32Switches == 0)
        {
            m_Sim.writeCapture(countingCapture(40 * kN));
            makeAudioStack();
            start();
            ASSERT_TRUE(waitForBlocks(5));
            stop();
            std::ifstream file(marker);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "");
            EXPECT_EQ(m_Log.count(INFO, "ALSA input overrun logging is active"), 0u);
            continue;
        }
        // A second thread of this test for the run with the switch on.
        setenv("ZEL_IPC_PREFIX", m_Root.ipcPrefix().c_str(), 1);
        RuntimeEnv::reload();
        CThrdSignalProc thread({&FileSwitchHandler});
        setenv("ZEL_IPC_PREFIX", processIpcPrefix(), 1);
        RuntimeEnv::reload();
        CThrdSignalProc::SStartWaits waits;
        waits.fileSwitches = 0ms;
        waits.settle = 0ms;
        thread.SetStartWaits(waits);
        ASSERT_EQ(thread.createThread(), 0);
        thread.start();
        ASSERT_TRUE(pollUntil([&] { return thread.GetBlockCount() >= 5; }));
        thread.terminate();
        std::ifstream file(marker);
        const std::string strTrace(std::istreambuf_iterator<char>(file), {});
        EXPECT_NE(strTrace.find("Before reading DSP queue"), std::string::npos);
        EXPECT_NE(strTrace.find("After reading DSP queue, -1 messages received"), std::string::npos);
        EXPECT_NE(strTrace.find("Before Audio Out State Control"), std::string::npos);
        EXPECT_NE(strTrace.find("After Audio Out State Control"), std::string::npos);
        EXPECT_EQ(m_Log.count(INFO, "ALSA input overrun logging is active"), 1u);
    }
    CStdMsg off(CParams::FILE_SWITCH, PAVOCORE, 0u);
    FileSwitchHandler.handleParam(off);
    m_CoreQueue.drain();
}

// ---------------------------------------------------------------------------
// Start-up waits, called on a thread that is not started.

TEST_F(CDspThreadTest, TheWaitForTheAudioStackIsBounded)
{
    CThrdSignalProc::SStartWaits waits;
    waits.audioStack = 200ms;
    m_pThread->SetStartWaits(waits);
    auto t0 = std::chrono::steady_clock::now();
    m_pThread->WaitForAudioStack();
    EXPECT_GE(std::chrono::steady_clock::now() - t0, 200ms);
    EXPECT_EQ(m_Log.count(CRIT, "ALSA DRIVER ERROR : Audio stack not loaded"), 1u);

    // Three of the four nodes are not enough.
    for (const char* pszNode : CThrdSignalProc::AUDIO_STACK_NODES)
        if (std::string(pszNode) != "/dev/snd/pcmC0D3c")
            std::ofstream(RuntimeEnv::pathForCreate(pszNode)).flush();
    m_pThread->WaitForAudioStack();
    EXPECT_EQ(m_Log.count(CRIT, "ALSA DRIVER ERROR : Audio stack not loaded"), 2u);

    // A stack that is there ends the wait at once: a wait long enough that a
    // busy machine cannot make the quick return look like its end.
    makeAudioStack();
    waits.audioStack = 5s;
    m_pThread->SetStartWaits(waits);
    t0 = std::chrono::steady_clock::now();
    m_pThread->WaitForAudioStack();
    EXPECT_LT(std::chrono::steady_clock::now() - t0, 2s);
    EXPECT_EQ(m_Log.count(CRIT, "ALSA DRIVER ERROR : Audio stack not loaded"), 2u);
}

TEST_F(CDspThreadTest, TheWaitForTheFileSwitchesIsBoundedAndReportsWhatCame)
{
    CThrdSignalProc::SStartWaits waits;
    waits.fileSwitches = 300ms;
    waits.settle = 0ms;
    m_pThread->SetStartWaits(waits);
    const auto fileSwitch = [](uint32_t u32Bits) {
        CStdMsg msg(CParams::FILE_SWITCH, PAVOCORE, u32Bits);
        FileSwitchHandler.handleParam(msg);
    };
    fileSwitch(0);  // nothing received yet
    auto t0 = std::chrono::steady_clock::now();
    m_pThread->WaitForFileSwitches();
    EXPECT_GE(std::chrono::steady_clock::now() - t0, 300ms);
    EXPECT_EQ(m_Log.count(CRIT, "FILE SWITCH READING ERROR: File switch settings not received"), 1u);

    // Arriving while the thread waits: found in the round after. The wait is
    // long now, so that a busy machine that starts the sender late cannot
    // make the switches miss it.
    waits.fileSwitches = 5s;
    m_pThread->SetStartWaits(waits);
    std::thread pavoCore([&] {
        std::this_thread::sleep_for(120ms);
        fileSwitch(0x11000);
    });
    m_pThread->WaitForFileSwitches();
    pavoCore.join();
    EXPECT_EQ(m_Log.count(CRIT, "FILE SWITCH READING ERROR"), 1u);
    // Two rounds of 100 ms on an idle machine.
    EXPECT_EQ(m_Log.count(INFO, "File switches received after "), 1u);
    EXPECT_EQ(m_Log.count(INFO, " iterations. All File Switches : 00011000"), 1u);
    EXPECT_TRUE(FileSwitchManager.isOn(CFileSwitchManager::FS_LOG_ALSA_XRUNS));
    fileSwitch(0);
    m_CoreQueue.drain();
}
}  // namespace
}  // namespace signal_proc_thread_test
