#pragma once
// The signal-processing thread (DSP, queue "qorQueueSignalProc"): the
// measurement program's only real-time loop. Per block of 960 samples per
// channel it takes at most one message from its queue and dispatches it,
// reads and ranges one block from the capture device, and hands the block to
// the level computation, the audio output and the service tests.
//
// The loop never waits on its queue: the capture device's blocking read
// (10 ms a block) paces it, and a burst of messages is worked off one per
// block. Everything it runs is built before the first block; nothing is
// allocated per block.

#include "DSP/SLM/LevelBlocks.h"
#include "DSP/Thread/FileSwitchArrival.h"
#include "threads/ParamDispatchTable.h"
#include "Payloads/LevelSpectrum.h"
#include "threads/ThreadQueueBase.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>

namespace Qor_Engine
{
class CSL;

class CThrdSignalProcBaseDebug
{
public:
    virtual ~CThrdSignalProcBaseDebug() = default;
    // Puts the service tests' test sine on the audio output.
    virtual void TriggerDebugFunction(unsigned u32Function) = 0;
};

// What each block goes through after the input ranging, in this order: the
// level computation, the audio-out state control and the service tests.
class CDspBlockProcessing
{
public:
    virtual ~CDspBlockProcessing() = default;
    // The level computation of the active measurement function on the
    // ranged block (volts, gNSamples samples); returns the block for the
    // audio output.
    virtual const float* RunSL(const float* pf32Block, CMeasAttr::SData& attr) = 0;
    virtual void RunAudioOut(const float* pf32Block) = 0;
    virtual void UpdateServiceTests() = 0;
    // A block the capture device did not deliver (an overrun, a read error,
    // a short read): nothing was processed for its time.
    virtual void OnBlockLost() {}
    virtual void TriggerDebugFunction(unsigned u32Function) { (void)u32Function; }
};

class CThrdSignalProc : public CThreadQueueBase, public CNSamples, public CThrdSignalProcBaseDebug
{
public:
    static constexpr int QUEUE_DEPTH = 128;
    static constexpr int32_t PRIORITY = 11;
    static constexpr unsigned CAPTURE_CHANNELS = 4;
    // The device nodes of the sound card's driver; under the runtime root.
    static constexpr const char* AUDIO_STACK_NODES[] = {"/dev/snd/controlC0", "/dev/snd/pcmC0D0c",
                                                        "/dev/snd/pcmC0D2p", "/dev/snd/pcmC0D3c"};
    static constexpr std::chrono::milliseconds AUDIO_STACK_POLL{50};

    struct SStartWaits
    {
        std::chrono::milliseconds audioStack{60000};
        std::chrono::milliseconds fileSwitches{15000};
        std::chrono::milliseconds settle{500};  // after the file switches, whatever came
        std::chrono::milliseconds captureOpen{10000};  // retries of a capture device that does not open
    };

    // What the program wires the thread to (Core/StaticThreads.cpp).
    struct SLinks
    {
        // nullptr: the thread waits for no file switches.
        CFileSwitchArrival* pFileSwitches = nullptr;
        // The M8 one-wire thread and the DSP worker, which this thread
        // creates, starts and stops with it; nullptr: the thread alone.
        CThreadBase* pM8OneWire = nullptr;
        CThreadBase* pWorker = nullptr;
    };

    // Closes MTX_WaitForAlsa. Without links: the thread alone.
    CThrdSignalProc();
    explicit CThrdSignalProc(const SLinks& links);
    ~CThrdSignalProc() override;

    // M8 one-wire, signal processing, DSP worker (those that are wired).
    int createThread() override;
    // M8 one-wire, DSP worker, signal processing.
    void start() override;
    // M8 one-wire, DSP worker, then TERMINATE_THREAD to the own queue. A
    // stop during the start-up waits cuts them short, so the thread ends at
    // the start of its loop without waiting them out.
    int terminate() override;

    bool IsMe() const { return true; }
    void TriggerDebugFunction(unsigned u32Function) override;

    // Every DSP handler object claims its parameters in this thread's table.
    void initDispatchTable();
    // Up to 60 s for the driver's device nodes.
    void WaitForAudioStack();
    // Up to 15 s for the file switches from the system service.
    void WaitForFileSwitches();
    bool IsStopRequested() const { return m_bStopRequested.load(); }
    // From the waits to the end of the block loop.
    void RunZelDSP();

    CParamDispatchTable& GetDispatchTable() { return m_DispatchTable; }
    // Before start: where the blocks go after the ranging. Without one the
    // thread builds its level engine when it starts and uses that.
    void SetBlockProcessing(CDspBlockProcessing* pProcessing);
    // The level engine while the thread runs with its own; else null. For
    // this thread and its handlers.
    CSL* GetLevelEngine() const { return m_pSL.get(); }
    // Before start: shorter waits for tests and desktop runs.
    void SetStartWaits(const SStartWaits& waits) { m_Waits = waits; }
    // Blocks read since the loop began.
    uint32_t GetBlockCount() const { return m_u32BlockCount.load(); }
    // The capture words of the block being processed, channel 0..3; for the
    // block processing, in this thread, while it runs.
    const int32_t* GetInputWords(unsigned u32Channel) const;

    // The dispatch table of the thread whose loop runs or registers now;
    // the program's thread (the receiver of DSP) otherwise. For the DSP
    // handlers.
    static CParamDispatchTable& DispatchTable();

protected:
    void _run() override;

private:
    void dispatch(CStdMsg& msg);
    bool xrunLoggingOn() const;

    CParamDispatchTable m_DispatchTable;
    CDspBlockProcessing* m_pProcessing;
    std::unique_ptr<CSL> m_pSL;
    SStartWaits m_Waits;
    SLinks m_Links;
    std::atomic<uint32_t> m_u32BlockCount{0};
    std::atomic<bool> m_bStopRequested{false};
    std::array<const int32_t*, CAPTURE_CHANNELS> m_apInputWords{};
};
}  // namespace Qor_Engine
