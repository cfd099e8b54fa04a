#pragma once
// The run of a level-meter (or speech-intelligibility) measurement inside
// the signal-processing thread. The core asks for start, stop, pause and
// freeze; this control decides the block at which a measurement begins and
// ends: it settles the filters first, aligns the start to an entire second of
// the wall clock, drives the time control, sends interval and final records,
// splits and reports, and tells the core what it did (DSP_RUNSTAT_EVENT).
//
// The level computation calls UpdateState once per block after the block's
// levels; core events arrive between blocks through SetCoreEvent. Signal-
// processing thread only; no step allocates. Other threads see the state
// only as the one word that publishedState() reads.

#include "DSP/RunState/RunStateItf.h"
#include "DSP/Series/MSStateCtrl.h"
#include "DSP/Time/TimeControl.h"

#include "Payloads/LevelSpectrum.h"

#include <atomic>
#include <cstdint>

namespace Qor_Engine
{
class CReadAndClearBool
{
public:
    virtual ~CReadAndClearBool() = default;
    virtual void Set() { m_bFlag = true; }
    virtual bool ReadAndClear()
    {
        const bool b = m_bFlag;
        m_bFlag = false;
        return b;
    }
    virtual void Reset() { m_bFlag = false; }
    bool Get() const { return m_bFlag; }

protected:
    bool m_bFlag = false;
};

using COVSticky = CReadAndClearBool;

// The measurement's overload flag; the core always knows its state
// (MEASUREMENT_OVERLOAD), and a run of overloaded blocks sends 1 once.
class COVRStickyMeas final : public CReadAndClearBool
{
public:
    explicit COVRStickyMeas(CDspMsgSink*& rpSink) : m_rpSink(rpSink) {}
    void Set() override;
    bool ReadAndClear() override;
    void Reset() override;

private:
    void send(bool bOverload);
    CDspMsgSink*& m_rpSink;
};

// The start on an entire second of the wall clock: the measurement begins
// with the block that reaches one block period before that second.
class CEntireSecondSync : public CNSamples
{
public:
    explicit CEntireSecondSync(CRunStateClock*& rpClock) : m_rpClock(rpClock) {}
    // Returns the entire second (epoch seconds) the start is aligned to.
    uint64_t SetTimeStampEntireSecond();
    bool IsEntireSecond() const;
    void Disarm() { m_bArmed = false; }
    bool isArmed() const { return m_bArmed; }
    uint64_t getTargetMs() const { return m_u64TargetMs; }

private:
    CRunStateClock*& m_rpClock;
    uint64_t m_u64TargetMs = 0;
    bool m_bArmed = false;
};

class CDSPReportingUTCStartTime
{
public:
    void SetStartTimeInMs(uint64_t u64Ms);
    void SetNextCycleStart(uint32_t u32MeasMs);
    void GetCycleTimes(uint64_t& u64Start, uint32_t& u32Length) const;
    // The cycle that runs, as the next SetNextCycleStart would close it.
    void GetRunningCycleTimes(uint32_t u32MeasMs, uint64_t& u64Start, uint32_t& u32Length) const;
    uint64_t getBaseStartMs() const { return m_u64BaseStartMs; }

private:
    uint64_t m_u64BaseStartMs = 0;
    uint64_t m_u64RunningStartMs = 0;
    uint32_t m_u32CycleEndMs = 0;  // measurement time
    uint64_t m_u64CycleStartMs = 0;
    uint32_t m_u32CycleLengthMs = 0;
};

class CDspRunStateCtrl final : public CMSRunStateView
{
public:
    enum EState : uint32_t
    {
        STOPPED = 0,
        SETTLING_START = 1,
        WAIT_PREPARE_FOR_1SEC = 2,
        WAIT_FOR_1SEC = 3,
        WAIT_FOR_SETTLING_FINISH = 4,
        DO_FAST_SETTLING = 5,
        WAIT_FOR_ENTIRE_LAST_SETTLING_SEC = 6,
        SETTLED = 7,
        RUNNING = 8,
        PAUSED = 9,
        STOP_MEASURMENT = 10,
        WAIT_FOR_RECORDING_AUDIO_FINISHED = 11,
        ACK_STOP_REQ_TO_CORE = 12,
        FREEZE = 13,
        STATE_N = 14,
    };
    static const char* const m_DbgTextTable[STATE_N];

    // MEASUREMENT_OVERLOAD 0 goes to the core once, before the first event
    // or step, so the core starts from a known state.
    CDspRunStateCtrl(CTimeCtrl& timeCtrl, CDspMsgSink& sink, CRunStateClock& clock, CRunStateNeighbours* pNeighbours,
                     CDSPSlmMSStateCtrl* pSeries = nullptr);

    void SetCoreEvent(COnCoreRunstatEvent::Enum eEvent);
    void UpdateState(CMeasAttr::SData attr);
    void Reset();

    void SendEventToCore(COnDspRunstatEvent::Enum eValue);
    void SendUTCMeasStartTimeToCore(long long i64Ms);
    void SendReporting(bool bOverload, CSlmResultReportStatus::Enum eStatus);
    void GetLastPositionTimeAndOV(SPositionParam* pParam) const;
    // A loaded result that was overloaded: the core hears it once per
    // measurement, as for an overload measured now.
    void ReportLoadedOverload() { m_OVRStickyMeas.Set(); }

    void setLevelEngine(CSLRunStateItf* pEngine) { m_pSL = pEngine; }
    void setSeriesCtrl(CDSPSlmMSStateCtrl* pSeries) { m_pMSStateCtrl = pSeries; }
    void setNeighbours(CRunStateNeighbours* pNeighbours) { m_pNeighbours = pNeighbours; }
    CRunStateNeighbours* getNeighbours() const { return m_pNeighbours; }
    void setSink(CDspMsgSink& sink) { m_pSink = &sink; }
    void setClock(CRunStateClock& clock) { m_pClock = &clock; }
    // The measuring time between two provisional result records of a
    // single measurement; 0 sends none. Set before the thread runs.
    void setProvisionalPeriodMs(uint32_t u32Ms) { m_u32ProvisionalPeriodMs = u32Ms; }

    bool isStoppedOrFrozen() const override { return m_eState == STOPPED || m_eState == FREEZE; }
    EState getState() const { return m_eState; }
    // The state before this block's step.
    EState getStateAtEntry() const { return m_eStateAtEntry; }
    // Any thread, without a lock: the state as of the last change. Only the
    // signal-processing thread writes the word.
    EState publishedState() const noexcept
    {
        return static_cast<EState>(m_u32PublishedState.load(std::memory_order_relaxed));
    }
    const std::atomic<uint32_t>& publishedStateWord() const noexcept { return m_u32PublishedState; }
    bool isEventPending() const { return m_bEventPending; }
    uint32_t getCycleCount() const { return m_u32CycleCount; }
    const CDSPReportingUTCStartTime& getReportTimes() const { return m_ReportTimes; }

    // The cleared measurement overload, sent once before anything else the
    // control tells the core.
    void announceOverloadOnce();

private:
    void changeState(EState eState)
    {
        m_eState = eState;
        // Nothing else is read along with the word, so no ordering is needed.
        m_u32PublishedState.store(eState, std::memory_order_relaxed);
    }
    bool takeStop();
    bool takePending(COnCoreRunstatEvent::Enum eEvent);
    void runStep(CMeasAttr::SData attr);
    void stepSettled();
    void stepRunning(CMeasAttr::SData attr);
    void stepStop();
    void sendIntervalRecord();
    void sendFinalRecord(bool bOverload);
    void closeCycle(bool bOverload);
    void sendProvisionalIfDue();
    bool isCycleEnd();
    uint32_t timerMs() const;
    uint32_t measMs() const;

    CTimeCtrl& m_TimeCtrl;
    CDspMsgSink* m_pSink;
    CRunStateClock* m_pClock;
    CRunStateNeighbours* m_pNeighbours;
    CSLRunStateItf* m_pSL = nullptr;
    CDSPSlmMSStateCtrl* m_pMSStateCtrl = nullptr;

    EState m_eState = STOPPED;
    std::atomic<uint32_t> m_u32PublishedState{STOPPED};
    static_assert(std::atomic<uint32_t>::is_always_lock_free);
    EState m_eStateAtEntry = STOPPED;
    COnCoreRunstatEvent::Enum m_ePendingEvent = COnCoreRunstatEvent::MEAS_START;
    bool m_bEventPending = false;
    uint32_t m_u32SettlingSeconds = 0;
    uint64_t m_u64OneSecondDeadlineMs = 0;
    COnDspRunstatEvent::Enum m_eSettlingEvent = COnDspRunstatEvent::MEAS_STOPPED;
    COnCoreRunstatEvent::Enum m_eLastRunEvent = COnCoreRunstatEvent::MEAS_STOP;
    uint32_t m_u32CycleCount = 0;
    uint32_t m_u32ProvisionalPeriodMs = 0;
    uint32_t m_u32NextProvisionalMs = 0;  // measurement time
    CEntireSecondSync m_EntireSecondSync;
    COVSticky m_OVSticky;
    COVRStickyMeas m_OVRStickyMeas;
    CReadAndClearBool m_PauseFlag;
    CDSPReportingUTCStartTime m_ReportTimes;
    bool m_bLastCycleOverload = false;
    bool m_bOverloadAnnounced = false;
};

// The measurement program's one control, wired to TimeControl and the core.
extern CDspRunStateCtrl DSPSLMRunState;
}  // namespace Qor_Engine
