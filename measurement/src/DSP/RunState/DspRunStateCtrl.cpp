/*
 * Carries a measurement from the settling countdown through a start aligned to the wall clock,
 * then running and pausing, to the stop and its acknowledgement. UpdateState performs one state's
 * step per call, so a state entered in one block acts in the next. Core events wait in a single
 * slot until a state that handles them takes them. Records and reports go to the level engine,
 * while state events, start times and overload changes go to the core through the sink. Cycle
 * times must be closed before a report is sent, because the report reads the last closed cycle.
 */
#include "DSP/RunState/DspRunStateCtrl.h"

#include "CParams.h"
#include "DSP/Thread/DspOutputs.h"
#include "ValueSets/WeatherAccessoryIo.h"
#include "threads/StdMsg.h"
#include "ThreadIdsMeasurement.h"
#include "time/TimeStamp.h"

#include <algorithm>

namespace Qor_Engine
{
namespace
{
const char* coreEventName(COnCoreRunstatEvent::Enum eEvent)
{
    static const char* const apszNames[] = {"MEAS_START",   "MEAS_STOP",   "PAUSE_START",
                                            "PAUSE_STOP",   "FREEZE_START", "FREEZE_STOP"};
    return eEvent < std::size(apszNames) ? apszNames[eEvent] : "???";
}

class CSystemClock final : public CRunStateClock
{
public:
    uint64_t monotonicMs() override { return CTimeStamp::GetUpTimeInMs(); }
    uint64_t epochMs() override { return CTimeStamp::GetEPTimeInMs(); }
};

uint32_t roundMs(float f32Ms)
{
    return static_cast<uint32_t>(f32Ms + 0.5f);
}
}  // namespace

void CDspToCoreSink::send(CStdMsg& msg)
{
    DspOutputs().sendToCore(msg);
}

CDspMsgSink& DspToCore()
{
    // Built on first use, so the global control, which is constructed before main, gets a finished
    // sink. The output queue itself is looked up only when a message is sent.
    static CDspToCoreSink s_Sink;
    return s_Sink;
}

CRunStateClock& SystemRunStateClock()
{
    static CSystemClock s_Clock;
    return s_Clock;
}

// ---------------------------------------------------------------------------
// Flags and times

void COVRStickyMeas::send(bool bOverload)
{
    CStdMsg msg(CParams::MEASUREMENT_OVERLOAD, DSP, bOverload ? 1u : 0u);
    m_rpSink->send(msg);
}

void COVRStickyMeas::Set()
{
    // Only the change from clear to set sends a message, so a long overload costs the core one
    // message and not one per block.
    if (m_bFlag)
        return;
    m_bFlag = true;
    send(true);
}

bool COVRStickyMeas::ReadAndClear()
{
    const bool b = m_bFlag;
    m_bFlag = false;
    // Sent even when the flag was already clear, unlike Set, which stays silent without a change.
    send(false);
    return b;
}

void COVRStickyMeas::Reset()
{
    m_bFlag = false;
    send(false);
}

// Aims at the next full second, even when the clock stands exactly on one. With the clock at
// 12345678 ms and a 10 ms block, it returns 12346 and the target is 12345990. The target lies one
// block early because SETTLED is only stepped with the following block.
uint64_t CEntireSecondSync::SetTimeStampEntireSecond()
{
    const uint64_t s = m_rpClock->epochMs() / 1000;
    m_u64TargetMs = (s + 1) * 1000 - static_cast<uint64_t>(roundMs(m_gPeriodPerBlockMs));
    // A clock that reads less than one second counts as not set; the sync then stays disarmed and
    // the start does not wait.
    m_bArmed = (s != 0);
    return s + 1;
}

bool CEntireSecondSync::IsEntireSecond() const
{
    if (!m_bArmed)
        return true;
    const uint64_t u64Now = m_rpClock->epochMs();
    // Without a readable clock there is nothing to wait for.
    return u64Now == 0 || u64Now >= m_u64TargetMs;
}

// Makes this the zero point for measurement time and forgets the last closed cycle. Its times read
// as 0 until the next SetNextCycleStart, so they must be reported before this call.
void CDSPReportingUTCStartTime::SetStartTimeInMs(uint64_t u64Ms)
{
    m_u64BaseStartMs = m_u64RunningStartMs = u64Ms;
    m_u64CycleStartMs = 0;
    m_u32CycleEndMs = 0;
    m_u32CycleLengthMs = 0;
}

// Closes the cycle that ends at u32MeasMs. With base 1000000 and a former end of 60000, a call
// with 120000 gives start 1060000 and length 60000. The old end is needed for both values, so it
// is overwritten last. u32MeasMs must not lie before the old end, as the unsigned difference would
// wrap.
void CDSPReportingUTCStartTime::SetNextCycleStart(uint32_t u32MeasMs)
{
    m_u64CycleStartMs = m_u64BaseStartMs + m_u32CycleEndMs;
    m_u32CycleLengthMs = u32MeasMs - m_u32CycleEndMs;
    m_u32CycleEndMs = u32MeasMs;
}

void CDSPReportingUTCStartTime::GetCycleTimes(uint64_t& u64Start, uint32_t& u32Length) const
{
    u64Start = m_u64CycleStartMs;
    u32Length = m_u32CycleLengthMs;
}

void CDSPReportingUTCStartTime::GetRunningCycleTimes(uint32_t u32MeasMs, uint64_t& u64Start, uint32_t& u32Length) const
{
    u64Start = m_u64BaseStartMs + m_u32CycleEndMs;
    u32Length = u32MeasMs - m_u32CycleEndMs;
}

// ---------------------------------------------------------------------------
// CDspRunStateCtrl

const char* const CDspRunStateCtrl::m_DbgTextTable[STATE_N] = {
    "STOPPED",
    "SETTLING_START",
    "WAIT_PREPARE_FOR_1SEC",
    "WAIT_FOR_1SEC",
    "WAIT_FOR_SETTLING_FINISH",
    "DO_FAST_SETTLING",
    "WAIT_FOR_ENTIRE_LAST_SETTLING_SEC",
    "SETTLED",
    "RUNNING",
    "PAUSED",
    "STOP_MEASURMENT",
    "WAIT_FOR_RECORDING_AUDIO_FINISHED",
    "ACK_STOP_REQ_TO_CORE",
    "FREEZE",
};

// The second sync and the overload flag hold references to the pointer members, not copies, so a
// later setClock or setSink reaches them too.
CDspRunStateCtrl::CDspRunStateCtrl(CTimeCtrl& timeCtrl, CDspMsgSink& sink, CRunStateClock& clock,
                                   CRunStateNeighbours* pNeighbours, CDSPSlmMSStateCtrl* pSeries)
    : m_TimeCtrl(timeCtrl),
      m_pSink(&sink),
      m_pClock(&clock),
      m_pNeighbours(pNeighbours),
      m_pMSStateCtrl(pSeries),
      m_EntireSecondSync(m_pClock),
      m_OVRStickyMeas(m_pSink)
{
}

void CDspRunStateCtrl::announceOverloadOnce()
{
    // The global control is built before main, when the core's queue does
    // not exist yet; the core hears the cleared flag before anything else.
    if (m_bOverloadAnnounced)
        return;
    m_bOverloadAnnounced = true;
    m_OVRStickyMeas.Reset();
}

// There is one slot and the newest event wins: a PAUSE_START followed by MEAS_STOP before the next
// block leaves only the stop.
void CDspRunStateCtrl::SetCoreEvent(COnCoreRunstatEvent::Enum eEvent)
{
    announceOverloadOnce();
    ZEL_LOG(DEBUG, "received %s event from core, last event was %s processed", coreEventName(eEvent),
            m_bEventPending ? "NOT YET" : "already");
    m_ePendingEvent = eEvent;
    m_bEventPending = true;
}

// Drops the run at once: no final record, no report and no MEAS_STOPPED to the core.
void CDspRunStateCtrl::Reset()
{
    ZEL_LOG(DEBUG, "DSP SLM Run State RESET, now STOPPED.(former state %s)",
            m_eState < STATE_N ? m_DbgTextTable[m_eState] : "???");
    changeState(STOPPED);
    m_bEventPending = false;
}

void CDspRunStateCtrl::SendEventToCore(COnDspRunstatEvent::Enum eValue)
{
    CStdMsg msg(CParams::DSP_RUNSTAT_EVENT, DSP, static_cast<unsigned>(eValue));
    m_pSink->send(msg);
}

void CDspRunStateCtrl::SendUTCMeasStartTimeToCore(long long i64Ms)
{
    CStdMsg msg(CParams::MEAS_START_TIME_64BIT, DSP, static_cast<unsigned long long>(i64Ms));
    m_pSink->send(msg);
}

void CDspRunStateCtrl::SendReporting(bool bOverload, CSlmResultReportStatus::Enum eStatus)
{
    if (m_pSL == nullptr || (m_pNeighbours != nullptr && m_pNeighbours->isSpeechIntelligibility()))
        return;
    uint64_t u64Start = 0;
    uint32_t u32Length = 0;
    // These are the times of the last closed cycle, so closeCycle has to run before this method.
    m_ReportTimes.GetCycleTimes(u64Start, u32Length);
    m_pSL->SendReporting(static_cast<long long>(u64Start), timerMs(), u32Length, bOverload, eStatus);
    m_pSL->CopyPreLEQ();
}

void CDspRunStateCtrl::GetLastPositionTimeAndOV(SPositionParam* pParam) const
{
    if (pParam == nullptr)
        return;
    uint64_t u64Start = 0;
    uint32_t u32Length = 0;
    m_ReportTimes.GetCycleTimes(u64Start, u32Length);
    *pParam = {u64Start, u32Length, m_bLastCycleOverload};
}

uint32_t CDspRunStateCtrl::timerMs() const
{
    return m_TimeCtrl.getMeasTimer().getValue() * CMeasTimer::MEAS_TIMER_UPDATE_RATE_MS;
}

// Computed from the whole block count each time, so rounding does not add up from block to block.
// Three blocks of 2.5 ms give 7.5, returned as 8.
uint32_t CDspRunStateCtrl::measMs() const
{
    return roundMs(static_cast<float>(m_TimeCtrl.getBlockCounter()) * gPeriodPerBlockMs());
}

// An event that does not match stays in the slot. A PAUSE_START sent during settling therefore
// waits and takes effect once RUNNING is reached, unless a newer event replaces it.
bool CDspRunStateCtrl::takePending(COnCoreRunstatEvent::Enum eEvent)
{
    if (!m_bEventPending || m_ePendingEvent != eEvent)
        return false;
    m_bEventPending = false;
    return true;
}

bool CDspRunStateCtrl::takeStop()
{
    return takePending(COnCoreRunstatEvent::MEAS_STOP);
}

void CDspRunStateCtrl::UpdateState(CMeasAttr::SData attr)
{
    announceOverloadOnce();
    // Kept for getStateAtEntry, and compared after the step so that only real changes are logged.
    m_eStateAtEntry = m_eState;
    if (m_eState >= STATE_N)
        return;
    runStep(attr);
    if (m_eState != m_eStateAtEntry)
        ZEL_LOG(DEBUG, "DSP SLM Run State changed from %s to %s", m_DbgTextTable[m_eStateAtEntry],
                m_DbgTextTable[m_eState]);
}

void CDspRunStateCtrl::runStep(CMeasAttr::SData attr)
{
    switch (m_eState)
    {
    // A stop that arrives here is taken and dropped without an acknowledgement, so it does not
    // stay pending.
    case STOPPED:
        m_u32SettlingSeconds = 0;
        if (takePending(COnCoreRunstatEvent::MEAS_START))
            changeState(SETTLING_START);
        else if (takePending(COnCoreRunstatEvent::FREEZE_START))
            changeState(FREEZE);
        else
            takePending(COnCoreRunstatEvent::MEAS_STOP);
        break;

    case SETTLING_START:
        if (m_pSL == nullptr)
        {
            // Without a level engine nothing can be measured. The state is put back and the core
            // is told before the assertion, so both are settled whatever the assertion does.
            changeState(STOPPED);
            SendEventToCore(COnDspRunstatEvent::MEAS_STOPPED);
            ZEL_ASSERT(false, "0");
            break;
        }
        // Rounds to the nearest second: 1499 ms gives 1, 1500 ms gives 2.
        m_u32SettlingSeconds = (m_pSL->GetActualSettlingTimeMsOnStart() + 500) / 1000;
        if (m_u32SettlingSeconds < 2)
        {
            // Even a short settling time gets one fast-settling step and one
            // second of countdown.
            m_u32SettlingSeconds = 1;
            changeState(takeStop() ? ACK_STOP_REQ_TO_CORE : DO_FAST_SETTLING);
        }
        else
        {
            changeState(takeStop() ? ACK_STOP_REQ_TO_CORE : WAIT_PREPARE_FOR_1SEC);
        }
        break;

    case WAIT_PREPARE_FOR_1SEC:
        // Relies on the numbering of the settling events: 8 seconds left gives value 1, and 1
        // second left gives 8. Longer times repeat SETTLING_9 until fewer than 9 seconds remain,
        // so 12 seconds send it four times.
        m_eSettlingEvent = m_u32SettlingSeconds >= 9
                               ? COnDspRunstatEvent::SETTLING_9
                               : static_cast<COnDspRunstatEvent::Enum>(9 - m_u32SettlingSeconds);
        SendEventToCore(m_eSettlingEvent);
        // The countdown uses the monotonic clock, so setting the wall clock does not stretch or
        // shorten it.
        m_u64OneSecondDeadlineMs = m_pClock->monotonicMs() + 1000;
        changeState(WAIT_FOR_1SEC);
        break;

    case WAIT_FOR_1SEC:
        // The deadline is tested before the stop. A stop that arrives with it is not lost, as the
        // next state checks for one first.
        if (m_pClock->monotonicMs() >= m_u64OneSecondDeadlineMs)
        {
            if (m_u32SettlingSeconds > 0)
                --m_u32SettlingSeconds;
            changeState(WAIT_FOR_SETTLING_FINISH);
        }
        else if (takeStop())
        {
            changeState(ACK_STOP_REQ_TO_CORE);
        }
        break;

    // Fast settling runs once, before the last second. From 3 seconds the count goes 3, 2, 1, then
    // fast settling, then the last second down to 0. A start with 1 second has done its fast
    // settling already and comes here with 0.
    case WAIT_FOR_SETTLING_FINISH:
        if (takeStop())
            changeState(ACK_STOP_REQ_TO_CORE);
        else if (m_u32SettlingSeconds == 1)
            changeState(DO_FAST_SETTLING);
        else if (m_u32SettlingSeconds == 0)
        {
            // The start time goes to the core while the start still lies ahead. A stop during the
            // wait that follows is answered with MEAS_STOPPED as usual.
            const uint64_t u64StartMs = m_EntireSecondSync.SetTimeStampEntireSecond() * 1000;
            m_ReportTimes.SetStartTimeInMs(u64StartMs);
            SendUTCMeasStartTimeToCore(static_cast<long long>(u64StartMs));
            changeState(WAIT_FOR_ENTIRE_LAST_SETTLING_SEC);
        }
        else
            changeState(WAIT_PREPARE_FOR_1SEC);
        break;

    case DO_FAST_SETTLING:
        if (takeStop())
            changeState(ACK_STOP_REQ_TO_CORE);
        else
        {
            if (m_pSL != nullptr)
                m_pSL->DoFastSettlingOnStart();
            changeState(WAIT_PREPARE_FOR_1SEC);
        }
        break;

    case WAIT_FOR_ENTIRE_LAST_SETTLING_SEC:
        if (takeStop())
            changeState(ACK_STOP_REQ_TO_CORE);
        else if (m_EntireSecondSync.IsEntireSecond())
            changeState(SETTLED);
        break;

    case SETTLED:
        stepSettled();
        break;

    case RUNNING:
    case PAUSED:
        stepRunning(attr);
        break;

    case STOP_MEASURMENT:
        stepStop();
        break;

    case WAIT_FOR_RECORDING_AUDIO_FINISHED:
        // With no neighbours there is no audio recording to wait for, so the acknowledgement
        // follows directly.
        if (m_pNeighbours == nullptr || m_pNeighbours->isEventAudioRecordingFinished())
            changeState(ACK_STOP_REQ_TO_CORE);
        break;

    case ACK_STOP_REQ_TO_CORE:
        SendEventToCore(COnDspRunstatEvent::MEAS_STOPPED);
        changeState(STOPPED);
        break;

    // A start leads straight from freeze to settling. Leaving freeze by a stop sends the core no
    // event.
    case FREEZE:
        if (takePending(COnCoreRunstatEvent::MEAS_STOP) || takePending(COnCoreRunstatEvent::FREEZE_STOP))
            changeState(STOPPED);
        else if (takePending(COnCoreRunstatEvent::MEAS_START))
            changeState(SETTLING_START);
        break;

    default:
        break;
    }
}

// Clears everything the last run left behind before the first running block adds to it. The
// overload reset sends its 0 to the core ahead of MEAS_STARTED, so the core sees a cleared flag
// when the measurement begins.
void CDspRunStateCtrl::stepSettled()
{
    CBandAndReset::ResetObjectsOnMeasurementStart(CBandAndReset::RESET_AT_START, CBandAndReset::RST_ALL);
    if (m_pNeighbours != nullptr)
        m_pNeighbours->resetMarkerAndTopLineStatistics();
    if (m_pSL != nullptr)
        m_pSL->ResetLoggingAndXTChart();
    m_TimeCtrl.Start(false);
    m_eLastRunEvent = COnCoreRunstatEvent::MEAS_START;
    m_u32CycleCount = 0;
    m_u32NextProvisionalMs = m_u32ProvisionalPeriodMs;
    if (m_pNeighbours != nullptr)
    {
        // Asked before the sync is enabled below; afterwards the answer would no longer tell
        // whether it had been off.
        if (!m_pNeighbours->isAudioClockSyncEnabled())
            m_pNeighbours->restartAudioClockSyncCalibration();
        m_pNeighbours->enableAudioClockSync(true);
    }
    m_OVSticky.Reset();
    m_OVRStickyMeas.Reset();
    if (m_pSL != nullptr)
        m_pSL->ResetOVRemote();
    m_PauseFlag.Reset();
    m_bLastCycleOverload = false;
    if (m_pMSStateCtrl != nullptr && m_pMSStateCtrl->isActive())
        m_pMSStateCtrl->PushEvent(CMeasurementSeriesStateEvent::MEAS_STARTED);
    SendEventToCore(COnDspRunstatEvent::MEAS_STARTED);
    changeState(RUNNING);
}

bool CDspRunStateCtrl::isCycleEnd()
{
    // The timer's cycle flag stays set until the next start, so the end of a
    // cycle is the 100 ms tick on which the value was reloaded.
    const CMeasTimer& timer = m_TimeCtrl.getMeasTimer();
    if (!timer.isCycleRestart() || timer.getValue() != timer.getInterval())
        return false;
    // Blocks per timer tick, at least 1 so that the modulo below never divides by zero. With 100
    // ms ticks and 10 ms blocks the reloaded value stands for ten blocks, and the modulo picks one
    // of them, so the cycle ends once.
    const uint32_t u32Reload = std::max<uint32_t>(
        1u, static_cast<uint32_t>(static_cast<float>(CMeasTimer::MEAS_TIMER_UPDATE_RATE_MS) / gPeriodPerBlockMs()));
    return m_TimeCtrl.getBlockCounter() % u32Reload == 0;
}

// Time advances first, then flags and core events are taken, then records and reports follow from
// the new time. The order matters: a record sent in this block already includes this block's
// overload and pause.
void CDspRunStateCtrl::stepRunning(CMeasAttr::SData attr)
{
    m_TimeCtrl.Run(m_eState == PAUSED);
    // Two flags because they live for different spans: m_OVSticky until the next interval record,
    // m_OVRStickyMeas until a cycle or split is reported. Overload counts while paused too.
    if (attr.RangeViolation == 2)
    {
        m_OVSticky.Set();
        m_OVRStickyMeas.Set();
    }
    if (m_eState == PAUSED)
        m_PauseFlag.Set();

    if (takeStop())
    {
        // The state does not change yet; the recording decides when the stop is reached. Until
        // then this value keeps cycle reports, splits and provisional records from being sent.
        m_eLastRunEvent = COnCoreRunstatEvent::MEAS_STOP;
        m_TimeCtrl.getRecording().RequestStop();
    }
    else if (m_eState == RUNNING && takePending(COnCoreRunstatEvent::PAUSE_START))
        changeState(PAUSED);
    else if (m_eState == PAUSED && takePending(COnCoreRunstatEvent::PAUSE_STOP))
        changeState(RUNNING);

    if (m_TimeCtrl.takeLiveDataDue() && m_pSL != nullptr)
        m_pSL->SendLumexLiveDataNow(measMs());

    // Read once, before a restart can change the time control, so that all the decisions below
    // agree on it.
    const bool bSplitDue = m_TimeCtrl.getMeasTimer().isSplitReached();
    if (m_TimeCtrl.getMeasTimer().isExpired())
    {
        sendIntervalRecord();
        changeState(STOP_MEASURMENT);
    }
    else if (isCycleEnd())
    {
        sendIntervalRecord();
        // A new logging interval with the cycle; a stop already asked for
        // still waits for its whole second.
        CRecording& rec = m_TimeCtrl.getRecording();
        // Restart begins a new interval, so a pending stop is remembered here and requested again
        // afterwards.
        const bool bStopPending = rec.isStopPending();
        rec.Restart();
        if (bStopPending)
            rec.RequestStop();
        ++m_u32CycleCount;
        // When a split falls on the cycle end, the split block below closes and reports the cycle,
        // so it is not reported twice.
        if (m_eLastRunEvent == COnCoreRunstatEvent::MEAS_START && !bSplitDue)
        {
            // Clearing tells the core 0, so the next cycle starts without overload. The value read
            // is kept for both calls below.
            const bool bOverload = m_OVRStickyMeas.ReadAndClear();
            closeCycle(bOverload);
            SendReporting(bOverload, CSlmResultReportStatus::STATUS_2);
            CBandAndReset::ResetObjectsOnMeasurementStart(CBandAndReset::RESET_AT_TIMER_CYCLE, CBandAndReset::RST_ALL);
        }
    }
    else if (m_TimeCtrl.getRecording().isIntervalComplete())
    {
        sendIntervalRecord();
    }

    if (m_TimeCtrl.getRecording().isStopReached())
        changeState(STOP_MEASURMENT);
    else if (!bSplitDue)
        sendProvisionalIfDue();

    if (m_TimeCtrl.takeWeatherLineDue() && m_pSL != nullptr)
        m_pSL->SendWeatherRecording(timerMs(), measMs(),
                                    m_TimeCtrl.getWeatherInterval() * CMeasTimer::MEAS_TIMER_UPDATE_RATE_MS);

    // Ends one measurement and starts the next without leaving RUNNING or PAUSED. If the timer
    // expired or the stop was reached in this block, the split is skipped and stepStop writes the
    // final record instead.
    if (bSplitDue && m_eLastRunEvent == COnCoreRunstatEvent::MEAS_START && m_eState != STOP_MEASURMENT)
    {
        if (m_pNeighbours != nullptr)
            m_pNeighbours->markAudioRecordingSplit();
        const bool bOverload = m_OVRStickyMeas.ReadAndClear();
        sendFinalRecord(bOverload);
        closeCycle(bOverload);
        SendReporting(bOverload, CSlmResultReportStatus::STATUS_1);
        if (m_pMSStateCtrl != nullptr)
        {
            m_pMSStateCtrl->PushEvent(CMeasurementSeriesStateEvent::NEXT_POSITION);
            m_pMSStateCtrl->CopyActPosAndAvgResultsToMS();
        }
        // Taken before the time control starts anew. A base of 1000000 split at 90000 ms gives
        // 1090000, so the new part begins where the old one ended.
        const uint64_t u64NewStart = m_ReportTimes.getBaseStartMs() + measMs();
        m_ReportTimes.SetStartTimeInMs(u64NewStart);
        SendUTCMeasStartTimeToCore(static_cast<long long>(u64NewStart));
        CBandAndReset::ResetObjectsOnMeasurementStart(CBandAndReset::RESET_AT_SPLIT, CBandAndReset::RST_ALL);
        m_TimeCtrl.Start(true);
        // Measured from the time after the restart, so a due time from the former part does not
        // carry over.
        m_u32NextProvisionalMs = measMs() + m_u32ProvisionalPeriodMs;
        CStdMsg msg(CParams::SLM_RECORDING_SPLIT, DSP, 1u);
        m_pSink->send(msg);
    }
}

void CDspRunStateCtrl::stepStop()
{
    // Read without clearing, so the core keeps showing the overload of the finished measurement
    // until the next start resets it.
    const bool bOverload = m_OVRStickyMeas.Get();
    sendFinalRecord(bOverload);
    // A repeated timer's last cycle is ended by the stop and not by a reload, so it is counted
    // here.
    const CTimerMode::Enum eMode = m_TimeCtrl.getMeasTimer().getMode();
    if (eMode == CTimerMode::REPEATED || eMode == CTimerMode::REPEATED_SYNC)
        ++m_u32CycleCount;
    closeCycle(bOverload);
    SendReporting(bOverload, CSlmResultReportStatus::STATUS_0);
    if (m_pNeighbours != nullptr)
        m_pNeighbours->enableAudioClockSync(false);
    m_EntireSecondSync.Disarm();
    const CRecordingAudioMode::Enum eAudio =
        m_pNeighbours != nullptr ? m_pNeighbours->getRecordingAudioMode() : CRecordingAudioMode::OFF;
    changeState(eAudio == CRecordingAudioMode::EVENTS || eAudio == CRecordingAudioMode::MARKERS
                    ? WAIT_FOR_RECORDING_AUDIO_FINISHED
                    : ACK_STOP_REQ_TO_CORE);
}

// Only a single measurement that goes on: a repeated timer's cycles and a
// series' positions have reports of their own, and the stop sends the final
// record. The flags are read, not taken: the final record still needs them.
void CDspRunStateCtrl::sendProvisionalIfDue()
{
    if (m_u32ProvisionalPeriodMs == 0 || m_pSL == nullptr || m_eState == STOP_MEASURMENT ||
        m_eLastRunEvent != COnCoreRunstatEvent::MEAS_START || measMs() < m_u32NextProvisionalMs)
        return;
    const CTimerMode::Enum eMode = m_TimeCtrl.getMeasTimer().getMode();
    if (eMode == CTimerMode::REPEATED || eMode == CTimerMode::REPEATED_SYNC ||
        (m_pMSStateCtrl != nullptr && m_pMSStateCtrl->isActive()) ||
        (m_pNeighbours != nullptr && m_pNeighbours->isSpeechIntelligibility()))
        return;
    // With a period of 10000 ms, a block at 10004 ms sets the next due time to 20004, not 20000.
    const uint32_t u32MeasMs = measMs();
    // The next one a whole period on, however late this block came.
    m_u32NextProvisionalMs = u32MeasMs + m_u32ProvisionalPeriodMs;
    uint64_t u64Start = 0;
    uint32_t u32Length = 0;
    // Only looks at the running cycle and does not close it, so the later final report still
    // covers its full length.
    m_ReportTimes.GetRunningCycleTimes(u32MeasMs, u64Start, u32Length);
    m_pSL->SendProvisionalReporting(static_cast<long long>(u64Start), timerMs(), u32Length, m_OVRStickyMeas.Get());
}

void CDspRunStateCtrl::closeCycle(bool bOverload)
{
    m_ReportTimes.SetNextCycleStart(measMs());
    m_bLastCycleOverload = bOverload;
}

void CDspRunStateCtrl::sendIntervalRecord()
{
    // Both flags are taken even without a level engine, so an old overload or pause does not show
    // up in a later interval.
    const bool bOverload = m_OVSticky.ReadAndClear();
    const bool bPause = m_PauseFlag.ReadAndClear();
    if (m_pSL != nullptr)
        m_pSL->SendRecording(MEAS_TYPE_LOGGING, timerMs(), measMs(), bOverload, bPause,
                             CSLRunStateItf::REC_LINE_INTERVAL);
}

void CDspRunStateCtrl::sendFinalRecord(bool bOverload)
{
    // The flag is shared with the interval records: a pause that one of them has already reported
    // does not appear again here. Overload comes from the caller, as it covers the whole cycle.
    const bool bPause = m_PauseFlag.ReadAndClear();
    if (m_pSL != nullptr)
        m_pSL->SendRecording(MEAS_TYPE_MEASUREMENT, timerMs(), measMs(), bOverload, bPause,
                             CSLRunStateItf::REC_LINE_FINAL);
}

// The level engine and the thread's neighbours plug in when the engine is built.
CDspRunStateCtrl DSPSLMRunState(TimeControl, DspToCore(), SystemRunStateClock(), nullptr, &DSPSlmMSStateCtrl);
}  // namespace Qor_Engine
