#pragma once
// The run of a reverberation-time measurement inside the signal-processing
// thread. It settles the filter bank, starts the analyser at once (no
// alignment to an entire second), counts the measurement seconds, pauses and
// resumes, stops on request, on an analyser exception or after 36000 s, and
// answers the core's stop only once the post-processing has sent its report.
//
// Events come from the core (CORE_RUNSTAT_EVENT) and from the post-processing
// (RT60_POSTPROC_RUNSTAT_EVENT), each source in its own queue in arrival
// order. The two are taken independently, so a core event that waits for
// its state never holds back the post-processing's answer; a core event that
// the stopped, running or paused state does not take is dropped (logged).
//
// The level computation calls UpdateState once per block while the function
// is reverberation time. Signal-processing thread only; nothing here
// allocates or waits.

#include "DSP/LevelBlocks/SampleBlockInterval.h"
#include "DSP/RunState/RunStateItf.h"
#include "DSP/SLM/LevelChainStages.h"
#include "DSP/PostProc/RT60/Analyzer/RT60.h"
#include "ValueSets/AcousticsSets.h"
#include "ValueSets/RunRecordingStreaming.h"

#include <array>
#include <cstdint>

namespace Qor_Engine
{
class CDspOutputs;
class CRT60_SpectrumBase;

class CDspRT60RunStateCtrl final : public CRT60RunStateItf, public CRT60RunStatusSink
{
public:
    enum EState : uint32_t
    {
        STOPPED = 0,
        SETTLING_START = 1,
        WAIT_PREPARE_FOR_1SEC = 2,
        WAIT_FOR_1SEC = 3,
        WAIT_FOR_SETTLING_FINISH = 4,
        SETTLED = 5,
        RUNNING = 6,
        PAUSED = 7,
        STOP_REQUEST_EXCEPTION = 8,
        STOP_REQUEST = 9,
        WAIT_FOR_POSTPROC_REPORT_END = 10,
        ABORT_MEASUREMENT = 11,
        STOP_MEASUREMENT = 12,
        STATE_N = 13,
    };
    static const char* const m_DbgTextTable[STATE_N];
    // 10 h of running time end a measurement as exception 3.
    static constexpr uint32_t MAX_MEAS_SECONDS = 36000;
    static constexpr uint32_t EXCEPTION_MAX_TIME = 3;
    // Events of one source not yet taken; more are dropped (logged).
    static constexpr unsigned QUEUE_N = 16;

    // Takes the analyser's run status changes.
    CDspRT60RunStateCtrl();
    ~CDspRT60RunStateCtrl() override;
    CDspRT60RunStateCtrl(const CDspRT60RunStateCtrl&) = delete;
    CDspRT60RunStateCtrl& operator=(const CDspRT60RunStateCtrl&) = delete;

    void SetCoreEvent(COnCoreRunstatEvent::Enum eEvent) override;
    void SetPostProcEvent(COnRt60PostProcRunstatEvent::Enum eEvent);
    void UpdateState(CMeasAttr::SData attr) override;
    bool IsIdle() const override { return m_eState == STOPPED; }
    // STOPPED; the current events are dropped, queued ones stay.
    void Reset() override;
    // The analyser's own trigger: its band marks are cleared where the event
    // asks for it, and the core learns of it (RT60_DSP_RUNSTAT_EVENT).
    void SetRT60Event(COnRt60DspRunstatEvent::Enum eEvent) override;

    // The front end registers itself when it is built (nullptr when it goes).
    void SetAnalyser(CRT60_SpectrumBase* pAnalyser) { m_pAnalyser = pAnalyser; }
    CRT60_SpectrumBase* GetAnalyser() const { return m_pAnalyser; }
    // Tests: their own outputs and clock (nullptr: the program's).
    void SetOutputs(CDspOutputs* pOutputs) { m_pOutputs = pOutputs; }
    void SetClock(CRunStateClock* pClock) { m_pClock = pClock; }

    EState GetState() const { return m_eState; }
    // The state before this block's step.
    EState GetStateAtEntry() const { return m_eStateAtEntry; }
    uint32_t GetMeasSeconds() const { return m_u32MeasSeconds; }
    uint32_t GetException() const { return m_u32Exception; }

    // The stop (or, for DSP_ERROR_ABORT, abort) event the core gets after
    // the current exception.
    COnDspRunstatEvent::Enum GetStopEventToCore(COnDspRunstatEvent::Enum eEvent) const;

private:
    enum ESource : uint8_t
    {
        FROM_CORE = 1,
        FROM_POSTPROC = 2,
    };
    struct SEventQueue
    {
        std::array<uint32_t, QUEUE_N> au32Events{};
        unsigned u32Head = 0;
        unsigned u32Count = 0;
        bool push(uint32_t u32Event);
        bool pop(uint32_t& u32Event);
    };
    struct SCurrent
    {
        uint32_t u32Event = 0;
        bool bPresent = false;
    };

    void getEvent();
    bool IsException();
    // Takes the current core event when it is e.
    bool takeCore(COnCoreRunstatEvent::Enum eEvent);
    // A core event the state has no use for.
    void dropCore();
    void enter(EState eState) { m_eState = eState; }
    void sendToCore(COnDspRunstatEvent::Enum eEvent);
    void sendToPostProc(COnDspRunstatEvent::Enum eEvent);
    void sendTimerToCore(uint32_t u32Ms);
    void SendUTCMeasStartTimeToCore(unsigned long long u64Ms);
    CDspOutputs& outputs() const;
    CRunStateClock& clock() const;

    EState m_eState = STOPPED;
    EState m_eStateAtEntry = STOPPED;
    SCurrent m_Core;
    SCurrent m_PostProc;
    SEventQueue m_CoreQueue;
    SEventQueue m_PostProcQueue;
    uint32_t m_u32SettlingSeconds = 0;
    uint64_t m_u64DeadlineMs = 0;
    uint32_t m_u32Exception = 0;
    COnDspRunstatEvent::Enum m_eCountdownEvent = COnDspRunstatEvent::MEAS_STOPPED;
    CRT60_SpectrumBase* m_pAnalyser = nullptr;
    CSampleBlockInterval m_Second{"reverberation-time second", 1000.0f};
    uint32_t m_u32MeasSeconds = 0;
    CDspOutputs* m_pOutputs = nullptr;
    CRunStateClock* m_pClock = nullptr;
    CRT60RunStatusSink* m_pFormerSink = nullptr;
};

extern CDspRT60RunStateCtrl DspRT60RunState;
}  // namespace Qor_Engine
