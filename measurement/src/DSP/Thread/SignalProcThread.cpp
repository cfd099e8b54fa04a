#include "DSP/Thread/SignalProcThread.h"

#include "DSP/Audio/AlsaControl.h"
#include "DSP/Audio/AudioLinks.h"
#include "DSP/Audio/DDAudioIn.h"
#include "DSP/Filters/FloatMode.h"
#include "DSP/M8/M8FunctionControl.h"
#include "DSP/Ranging/AudioInRanging.h"
#include "DSP/SLM/SL.h"
#include "DSP/Thread/AlsaGate.h"
#include "DSP/Thread/DspOutputs.h"
#include "DSP/Thread/DspParamHandler.h"
#include "FileSwitch/FileSwitchManager.h"
#include "RuntimeEnv.h"
#include "ScreenFocus/CoreUiLink.h"
#include "ZelLog.h"
#include "threads/ThreadBaseData.h"
#include "threads/ThreadCommItf.h"
#include "ThreadIdsMeasurement.h"

#include <atomic>
#include <exception>
#include <memory>
#include <sys/stat.h>
#include <thread>

namespace Qor_Engine
{
namespace
{
// The thread whose loop runs (or whose table is being filled) now.
std::atomic<CThrdSignalProc*> g_pActive{nullptr};

// Stands for the block processing while the thread has none: before its
// level engine is built and after it is gone, a block ends after the ranging.
class CNoBlockProcessing final : public CDspBlockProcessing
{
public:
    const float* RunSL(const float* pf32Block, CMeasAttr::SData& attr) override
    {
        (void)attr;
        return pf32Block;
    }
    void RunAudioOut(const float* pf32Block) override { (void)pf32Block; }
    void UpdateServiceTests() override {}
};
CNoBlockProcessing g_NoBlockProcessing;

bool nodeExists(const char* pszPath)
{
    struct stat st{};
    return ::stat(RuntimeEnv::path(pszPath).c_str(), &st) == 0;
}

// The mixer settings the measurement input needs, in this order.
struct SMixerSetting
{
    const char* pszId;
    const char* pszValue;
};
constexpr SMixerSetting kaStartMixer[] = {
    {"name='Pump Freq'", "96kHz"},
    {"name='Ref->BufAIn'", "Off"},
    {"name='Ref->Gnd'", "Pin2+3"},
};
}  // namespace

CThrdSignalProc::CThrdSignalProc() : CThrdSignalProc(SLinks{}) {}

CThrdSignalProc::CThrdSignalProc(const SLinks& links)
    : CThreadQueueBase(DSP, QUEUE_DEPTH, PRIORITY, CPU_ASSIGN_CORE1),
      m_pProcessing(&g_NoBlockProcessing),
      m_Links(links)
{
    MTX_WaitForAlsa.close();
}

CThrdSignalProc::~CThrdSignalProc()
{
    CThrdSignalProc* pSelf = this;
    g_pActive.compare_exchange_strong(pSelf, nullptr);
}

int CThrdSignalProc::createThread()
{
    const int iM8 = m_Links.pM8OneWire != nullptr ? m_Links.pM8OneWire->createThread() : 0;
    const int iDsp = CThreadQueueBase::createThread();
    const int iWorker = m_Links.pWorker != nullptr ? m_Links.pWorker->createThread() : 0;
    return iM8 != 0 ? iM8 : (iDsp != 0 ? iDsp : iWorker);
}

void CThrdSignalProc::start()
{
    if (m_Links.pM8OneWire != nullptr)
        m_Links.pM8OneWire->start();
    if (m_Links.pWorker != nullptr)
        m_Links.pWorker->start();
    CThreadQueueBase::start();
}

int CThrdSignalProc::terminate()
{
    m_bStopRequested = true;
    const int iM8 = m_Links.pM8OneWire != nullptr ? m_Links.pM8OneWire->terminate() : 0;
    const int iWorker = m_Links.pWorker != nullptr ? m_Links.pWorker->terminate() : 0;
    const int iDsp = CThreadQueueBase::terminate();
    return iM8 != 0 ? iM8 : (iWorker != 0 ? iWorker : iDsp);
}

void CThrdSignalProc::TriggerDebugFunction(unsigned u32Function)
{
    m_pProcessing->TriggerDebugFunction(u32Function);
}

void CThrdSignalProc::SetBlockProcessing(CDspBlockProcessing* pProcessing)
{
    m_pProcessing = pProcessing != nullptr ? pProcessing : &g_NoBlockProcessing;
}

const int32_t* CThrdSignalProc::GetInputWords(unsigned u32Channel) const
{
    return u32Channel < CAPTURE_CHANNELS ? m_apInputWords[u32Channel] : nullptr;
}

CParamDispatchTable& CThrdSignalProc::DispatchTable()
{
    CThrdSignalProc* pActive = g_pActive.load();
    if (pActive == nullptr)
        pActive = dynamic_cast<CThrdSignalProc*>(ThreadCommItf::getThreadCommBaseByXId(DSP));
    if (pActive != nullptr)
        return pActive->m_DispatchTable;
    // A program without the thread: its handlers register nowhere that runs.
    static CParamDispatchTable s_Unused;
    return s_Unused;
}

bool CThrdSignalProc::xrunLoggingOn() const
{
    return FileSwitchManager.isOn(CFileSwitchManager::FS_LOG_ALSA_XRUNS);
}

void CThrdSignalProc::initDispatchTable()
{
    g_pActive.store(this);
    for (CDspParamHandler* p = CDspParamHandler::firstObj(); p != nullptr; p = p->nextObj())
    {
        if (p->registerObjectToDispatcher())
            continue;
        CZelLog::safe_printf("PID not Registered in dispatch Table - Filename: %s, Line:%d, Function: %s \n", __FILE__,
                             __LINE__, __func__);
        ZEL_LOG(CRIT, "PID not Registered in dispatch Table");
    }
}

void CThrdSignalProc::_run()
{
    CZelLog::safe_printf("----------------- Thread SignalProcessing is running ---------------\n");
    // Digital silence after sound would leave the filters in subnormal numbers.
    DspFloatMode::FlushSubnormals();
    initDispatchTable();
    // Built here, in this thread, which alone uses it; the back-erase
    // archive is then sized by the level blocks it built.
    const bool bOwnEngine = (m_pProcessing == &g_NoBlockProcessing);
    if (bOwnEngine)
    {
        m_pSL = std::make_unique<CSL>(DSP);
        m_pProcessing = m_pSL.get();
        DspOutputs().handOverRT60(m_pSL->getRT60());
    }
    CBackErase::Init();
    RunZelDSP();
    CZelLog::safe_printf("thread SignalProcessing is terminating\n");
    if (bOwnEngine)
    {
        m_pProcessing = &g_NoBlockProcessing;
        m_pSL.reset();
    }
    CThrdSignalProc* pSelf = this;
    g_pActive.compare_exchange_strong(pSelf, nullptr);
}

void CThrdSignalProc::WaitForAudioStack()
{
    const auto deadline = std::chrono::steady_clock::now() + m_Waits.audioStack;
    for (;;)
    {
        bool bAll = true;
        for (const char* pszNode : AUDIO_STACK_NODES)
            bAll = bAll && nodeExists(pszNode);
        if (bAll || IsStopRequested())
            return;
        if (std::chrono::steady_clock::now() >= deadline)
            break;
        std::this_thread::sleep_for(AUDIO_STACK_POLL);  // resumes after a signal by itself
    }
    ZEL_LOG(CRIT, "ALSA DRIVER ERROR : Audio stack not loaded");
    ZEL_ASSERT(false, "false");
}

void CThrdSignalProc::WaitForFileSwitches()
{
    CFileSwitchArrival* pSwitches = m_Links.pFileSwitches;
    if (IsStopRequested() || pSwitches == nullptr)
        return;
    ZEL_LOG(INFO, "Waiting for file switches");
    const auto deadline = std::chrono::steady_clock::now() + m_Waits.fileSwitches;
    int iRounds = 0;
    bool bReceived = pSwitches->switchesReceived();
    while (!bReceived && std::chrono::steady_clock::now() < deadline && !IsStopRequested())
    {
        bReceived = pSwitches->waitForFileSwitches();
        ++iRounds;
    }
    if (bReceived)
        ZEL_LOG(INFO, "File switches received after %d iterations. All File Switches : %08X", iRounds,
                static_cast<unsigned>(pSwitches->receivedSwitches()));
    else
        ZEL_LOG(CRIT, "FILE SWITCH READING ERROR: File switch settings not received");
    if (!IsStopRequested())
        std::this_thread::sleep_for(m_Waits.settle);
}

void CThrdSignalProc::dispatch(CStdMsg& msg)
{
    try
    {
        m_DispatchTable.handleParam(msg, "DSP");
    }
    catch (const std::exception& ex)
    {
        CZelLog::safe_printf("%s caught an exception: %s\n", "RunZelDSP", ex.what());
        ZEL_LOG(ERROR, "unhandled exception in ThrdSignalProc::RunZelDSP: %s", ex.what());
        if (xrunLoggingOn())
            AudioTrace::Marker("%s caught an exception: %s", "RunZelDSP", ex.what());
    }
    catch (...)
    {
        CZelLog::safe_printf("%s caught an exception: %s\n", "RunZelDSP", "unknown");
        ZEL_LOG(ERROR, "unhandled exception in ThrdSignalProc::RunZelDSP: %s", "unknown");
    }
    msg.freePayload();
}

void CThrdSignalProc::RunZelDSP()
{
    WaitForAudioStack();
    MTX_WaitForAlsa.open();
    WaitForFileSwitches();

    // On the heap, once: the ranging's blocks and delay lines would not fit
    // the thread's stack.
    const auto pRanging = std::make_unique<CAudioInRanging>();
    const auto pAudioIn = std::make_unique<CDDAudioIn>(CAudioIn::MAIN_ADC, DSP);
    CAudioInRanging& ranging = *pRanging;
    CDDAudioIn& audioIn = *pAudioIn;
    CStdMsg msg;
    const bool bTrace = xrunLoggingOn();
    if (bTrace)
    {
        AudioTrace::EnableXRun();
        ZEL_LOG(INFO, "ALSA input overrun logging is active");
    }

    int32_t* apChannels[CAPTURE_CHANNELS];
    for (unsigned ch = 0; ch < CAPTURE_CHANNELS; ++ch)
    {
        apChannels[ch] = ranging.GetChannelBuffer(ch);
        m_apInputWords[ch] = apChannels[ch];
    }
    // The buffers go with the ranging, however the loop ends.
    struct SForgetInputWords
    {
        std::array<const int32_t*, CAPTURE_CHANNELS>& apWords;
        ~SForgetInputWords() { apWords.fill(nullptr); }
    } forgetInputWords{m_apInputWords};
    // Stopped during the waits: no device is opened only to be closed
    // again; the loop below just takes the stop from the queue.
    if (!IsStopRequested())
    {
        audioIn.SetOpenAbort(&m_bStopRequested);
        audioIn.SetOpenTimeout(m_Waits.captureOpen);
        if (audioIn.Open(apChannels) == 0)
        {
            for (const SMixerSetting& s : kaStartMixer)
                AlsaControl.set_ctl_value(s.pszId, s.pszValue, false);
            // The M8 pins follow their settings from now on.
            M8FunctionControl.Reset();
            if (FileSwitchManager.isOn(CFileSwitchManager::FS_SERVICE_TEST))
                TriggerDebugFunction(1);
        }
        else if (!IsStopRequested())
            return;  // the program goes on without level computation
    }
    CZelLog::safe_printf("DSP SYNC DATA COLLECTION\n");

    for (;;)
    {
        if (bTrace)
            AudioTrace::Marker("Before reading DSP queue");
        // Asking the queue for its count succeeds whether or not a message
        // waits; a receive on the empty queue would fail on almost every
        // block. The trace tells an empty queue as the receive would: -1.
        const int iReceived = m_MsgQueue.getNumOfMsgs() > 0 ? m_MsgQueue.receiveNB(msg) : -1;
        if (bTrace)
            AudioTrace::Marker("After reading DSP queue, %d messages received", iReceived);
        if (iReceived > 0)
        {
            if (msg.id() == TERMINATE_THREAD)
            {
                ZEL_LOG(DEBUG, "%s: leaves on TERMINATE_THREAD", threadName());
                break;
            }
            dispatch(msg);
        }

        if (!audioIn.IsOpen())
        {
            // No device (stopped before it was opened, or closed for the
            // reboot after read errors): no block to process; keep the block
            // pace instead of spinning on the real-time core.
            std::this_thread::sleep_for(std::chrono::duration<float, std::milli>(m_gPeriodPerBlockMs));
            continue;
        }
        CMeasAttr::SData attr{};
        const int iFrames = audioIn.SyncRead(&attr);
        m_u32BlockCount.fetch_add(1);
        if (iFrames != static_cast<int>(audioIn.GetFramesPerRead()))
        {
            // The channel buffers still hold the last block (or part of
            // one): measuring it again would fabricate audio. The time is
            // counted as lost instead.
            m_pProcessing->OnBlockLost();
            continue;
        }
        const float* pf32Block = ranging.Run(&attr);
        const float* pf32Out = m_pProcessing->RunSL(pf32Block, attr);
        if (bTrace)
            AudioTrace::Marker("Before Audio Out State Control");
        m_pProcessing->RunAudioOut(pf32Out);
        m_pProcessing->UpdateServiceTests();
        if (bTrace)
            AudioTrace::Marker("After Audio Out State Control");
    }
}
}  // namespace Qor_Engine
