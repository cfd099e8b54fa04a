/*
 * Steps a reverberation-time run through its states, at most one change per UpdateState call, so a
 * start, a countdown second or a stop spreads over several sample blocks. SetCoreEvent and
 * SetPostProcEvent just queue; UpdateState moves one event per source into a current slot, and the
 * state reached takes, holds or drops it. The analyser is driven through m_pAnalyser, and messages
 * to the core and the post-processing leave through outputs(). A stop from RUNNING or PAUSED is
 * answered after the post-processing's event, a stop during settling without waiting for it.
 */
#include "DSP/RT60/DspRT60RunStateCtrl.h"

#include "DSP/RT60/RT60SpectrumBase.h"
#include "DSP/Thread/DspOutputs.h"
#include "ThreadIdsMeasurement.h"
#include "ZelLog.h"
#include "threads/StdMsg.h"

#include <iterator>

namespace Qor_Engine
{
CDspRT60RunStateCtrl DspRT60RunState;

// Indexed by the EState value, so a new state needs its name at the same position.
const char* const CDspRT60RunStateCtrl::m_DbgTextTable[STATE_N] = {
    "STOPPED",
    "SETTLING_START",
    "WAIT_PREPARE_FOR_1SEC",
    "WAIT_FOR_1SEC",
    "WAIT_FOR_SETTLING_FINISH",
    "SETTLED",
    "RUNNING",
    "PAUSED",
    "STOP_REQUEST_EXCEPTION",
    "STOP_REQUEST",
    "WAIT_FOR_POSTPROC_REPORT_END",
    "ABORT_MEASUREMENT",
    "STOP_MEASUREMENT",
};

namespace
{
const char* coreEventName(uint32_t u32Event)
{
    // The position is the event's numeric value; the order must follow COnCoreRunstatEvent.
    static const char* const apszNames[] = {"MEAS_START",  "MEAS_STOP",    "PAUSE_START",
                                            "PAUSE_STOP",  "FREEZE_START", "FREEZE_STOP"};
    return u32Event < std::size(apszNames) ? apszNames[u32Event] : "?";
}
}  // namespace

bool CDspRT60RunStateCtrl::SEventQueue::push(uint32_t u32Event)
{
    // A full queue refuses the new event and keeps the older ones, so what is already waiting
    // stays in order.
    if (u32Count >= QUEUE_N)
        return false;
    // The write position wraps around the ring: with head 14 and 3 events waiting, the new one
    // goes to (14 + 3) % 16 = 1.
    au32Events[(u32Head + u32Count) % QUEUE_N] = u32Event;
    ++u32Count;
    return true;
}

bool CDspRT60RunStateCtrl::SEventQueue::pop(uint32_t& u32Event)
{
    // On an empty queue u32Event is left untouched; the result alone tells whether it holds an
    // event.
    if (u32Count == 0)
        return false;
    u32Event = au32Events[u32Head];
    u32Head = (u32Head + 1) % QUEUE_N;
    --u32Count;
    return true;
}

CDspRT60RunStateCtrl::CDspRT60RunStateCtrl()
{
    // The former sink is kept so that the destructor can put it back. Objects whose lifetimes
    // overlap must therefore go in the reverse order of their construction.
    m_pFormerSink = CRT60::SetRunStatusSink(this);
}

CDspRT60RunStateCtrl::~CDspRT60RunStateCtrl()
{
    CRT60::SetRunStatusSink(m_pFormerSink);
}

CDspOutputs& CDspRT60RunStateCtrl::outputs() const
{
    // Decided at each call, so SetOutputs takes effect with the next message.
    return m_pOutputs != nullptr ? *m_pOutputs : DspOutputs();
}

CRunStateClock& CDspRT60RunStateCtrl::clock() const
{
    return m_pClock != nullptr ? *m_pClock : SystemRunStateClock();
}

void CDspRT60RunStateCtrl::SetCoreEvent(COnCoreRunstatEvent::Enum eEvent)
{
    if (!m_CoreQueue.push(eEvent))
        ZEL_LOG(ERROR, "DSP RT60 Run State: core event %s dropped, %u events wait", coreEventName(eEvent), QUEUE_N);
}

void CDspRT60RunStateCtrl::SetPostProcEvent(COnRt60PostProcRunstatEvent::Enum eEvent)
{
    if (!m_PostProcQueue.push(eEvent))
        ZEL_LOG(ERROR, "DSP RT60 Run State: post-processing event %u dropped, %u events wait",
                static_cast<unsigned>(eEvent), QUEUE_N);
}

// Neither the core nor the analyser is told. The seconds and the exception keep their values until
// the next start clears them.
void CDspRT60RunStateCtrl::Reset()
{
    ZEL_LOG(DEBUG, "DSP RT60 Run State RESET, now STOPPED.(former state %s)", m_DbgTextTable[m_eState]);
    m_eState = STOPPED;
    m_Core.bPresent = false;
    m_PostProc.bPresent = false;
}

void CDspRT60RunStateCtrl::SetRT60Event(COnRt60DspRunstatEvent::Enum eEvent)
{
    // Without an analyser the event is dropped whole: the core does not get it either.
    if (m_pAnalyser == nullptr)
        return;
    m_pAnalyser->RT60TopLineStatusClearOnTrigger(eEvent);
    CStdMsg msg(CParams::RT60_DSP_RUNSTAT_EVENT, DSP, static_cast<unsigned>(eEvent));
    outputs().sendToCore(msg);
}

void CDspRT60RunStateCtrl::sendToCore(COnDspRunstatEvent::Enum eEvent)
{
    CStdMsg msg(CParams::DSP_RUNSTAT_EVENT, DSP, static_cast<unsigned>(eEvent));
    outputs().sendToCore(msg);
}

void CDspRT60RunStateCtrl::sendToPostProc(COnDspRunstatEvent::Enum eEvent)
{
    CStdMsg msg(CParams::DSP_RUNSTAT_EVENT, DSP, static_cast<unsigned>(eEvent));
    outputs().sendToPostProc(msg);
}

void CDspRT60RunStateCtrl::sendTimerToCore(uint32_t u32Ms)
{
    CStdMsg msg(CParams::SLM_TIMER_VAL, DSP, u32Ms);
    outputs().sendToCore(msg);
}

void CDspRT60RunStateCtrl::SendUTCMeasStartTimeToCore(unsigned long long u64Ms)
{
    CStdMsg msg(CParams::MEAS_START_TIME_64BIT, DSP);
    msg.setUInt64(u64Ms);
    outputs().sendToCore(msg);
}

COnDspRunstatEvent::Enum CDspRT60RunStateCtrl::GetStopEventToCore(COnDspRunstatEvent::Enum eEvent) const
{
    const bool bAbort = eEvent == COnDspRunstatEvent::DSP_ERROR_ABORT;
    // The exception was last refreshed in RUNNING or PAUSED and stays as it was through the stop
    // states, so the reason survives until the core is answered. Exception 3, the time limit, has
    // no event of its own and takes the default branch.
    switch (m_u32Exception)
    {
    case 1:
        return bAbort ? COnDspRunstatEvent::RT60_CYCLE_MEMORY_FULL_ABORT : COnDspRunstatEvent::RT60_CYCLE_MEMORY_FULL_STOP;
    case 2:
        return bAbort ? COnDspRunstatEvent::RT60_DECAY_OVERLOAD_ABORT : COnDspRunstatEvent::RT60_DECAY_OVERLOAD_STOP;
    default:
        return bAbort ? COnDspRunstatEvent::DSP_ERROR_ABORT : COnDspRunstatEvent::MEAS_STOPPED;
    }
}

void CDspRT60RunStateCtrl::getEvent()
{
    // Each source on its own: a core event waiting for its state never
    // holds back the post-processing's report.
    if (!m_Core.bPresent)
        m_Core.bPresent = m_CoreQueue.pop(m_Core.u32Event);
    if (!m_PostProc.bPresent)
        m_PostProc.bPresent = m_PostProcQueue.pop(m_PostProc.u32Event);
}

// The event is consumed on a match only. A state can thus test several events in turn, and one it
// does not test stays current for a later state.
bool CDspRT60RunStateCtrl::takeCore(COnCoreRunstatEvent::Enum eEvent)
{
    if (!m_Core.bPresent || m_Core.u32Event != static_cast<uint32_t>(eEvent))
        return false;
    m_Core.bPresent = false;
    return true;
}

void CDspRT60RunStateCtrl::dropCore()
{
    if (!m_Core.bPresent)
        return;
    ZEL_LOG(INFO, "DSP RT60 Run State: core event %s ignored in state %s", coreEventName(m_Core.u32Event),
            m_DbgTextTable[m_eState]);
    m_Core.bPresent = false;
}

bool CDspRT60RunStateCtrl::IsException()
{
    m_u32Exception = m_pAnalyser != nullptr ? m_pAnalyser->GetRT60AnalyzerRunStateException() : 0;
    // The time limit is checked last and so replaces an exception the analyser reports in the same
    // block.
    if (m_u32MeasSeconds > MAX_MEAS_SECONDS)
        m_u32Exception = EXCEPTION_MAX_TIME;
    return m_u32Exception != 0;
}

void CDspRT60RunStateCtrl::UpdateState(CMeasAttr::SData /*attr*/)
{
    getEvent();
    // Taken before the step; the log at the end compares against it to find a change.
    m_eStateAtEntry = m_eState;

    switch (m_eState)
    {
    case STOPPED:
        m_u32SettlingSeconds = 0;
        // A start clears the exception of the run before, so a stop during settling is answered
        // with MEAS_STOPPED. The stop and freeze events below are consumed without the log entry
        // that dropCore writes.
        if (takeCore(COnCoreRunstatEvent::MEAS_START))
        {
            m_u32Exception = 0;
            enter(SETTLING_START);
        }
        else if (takeCore(COnCoreRunstatEvent::MEAS_STOP) || takeCore(COnCoreRunstatEvent::FREEZE_START) ||
                 takeCore(COnCoreRunstatEvent::FREEZE_STOP))
            break;
        else
            dropCore();
        break;

    case SETTLING_START:
        if (m_pAnalyser == nullptr)
        {
            enter(STOPPED);
            sendToCore(COnDspRunstatEvent::MEAS_STOPPED);
            ZEL_ASSERT(false, "0");
            break;
        }
        // Rounds to the nearest second: 499 ms gives 0 and skips the countdown, 500 ms gives 1,
        // 2600 ms gives 3.
        m_u32SettlingSeconds = (m_pAnalyser->GetFilterBankSettlingTimeMsOnStart() + 500) / 1000;
        if (takeCore(COnCoreRunstatEvent::MEAS_STOP))
            enter(STOP_MEASUREMENT);
        else
            enter(m_u32SettlingSeconds == 0 ? SETTLED : WAIT_PREPARE_FOR_1SEC);
        break;

    case WAIT_PREPARE_FOR_1SEC:
        // The event value rises as the remaining seconds fall: 3 s left gives 9 - 3 = 6, then 7
        // and 8. From 10 s upwards the subtraction would go below zero, so SETTLING_9 is repeated
        // until the count is down to 9.
        m_eCountdownEvent = m_u32SettlingSeconds >= 10
                                ? COnDspRunstatEvent::SETTLING_9
                                : static_cast<COnDspRunstatEvent::Enum>(9 - m_u32SettlingSeconds);
        sendToCore(m_eCountdownEvent);
        m_u64DeadlineMs = clock().monotonicMs() + 1000;
        enter(WAIT_FOR_1SEC);
        break;

    case WAIT_FOR_1SEC:
        // The deadline goes first. A stop arriving in the same block is not lost: it stays current
        // and WAIT_FOR_SETTLING_FINISH takes it before another second begins.
        if (clock().monotonicMs() >= m_u64DeadlineMs)
        {
            --m_u32SettlingSeconds;
            enter(WAIT_FOR_SETTLING_FINISH);
        }
        else if (takeCore(COnCoreRunstatEvent::MEAS_STOP))
            enter(STOP_MEASUREMENT);
        break;

    case WAIT_FOR_SETTLING_FINISH:
        if (takeCore(COnCoreRunstatEvent::MEAS_STOP))
            enter(STOP_MEASUREMENT);
        else
            enter(m_u32SettlingSeconds > 0 ? WAIT_PREPARE_FOR_1SEC : SETTLED);
        break;

    case SETTLED:
    {
        // Read once, so the core and the analyser get the same start time.
        const unsigned long long u64Start = clock().epochMs();
        SendUTCMeasStartTimeToCore(u64Start);
        if (m_pAnalyser != nullptr)
        {
            SetRT60Event(m_pAnalyser->GetRT60AnalyzerRunStatus());
            m_pAnalyser->SetRT60StartStopState(CRT60::RT60_START, u64Start);
        }
        sendToPostProc(COnDspRunstatEvent::MEAS_STARTED);
        sendToCore(COnDspRunstatEvent::MEAS_STARTED);
        // The second counter, the seconds and the exception start from zero together, before
        // RUNNING first looks at them. A core event that arrives in this state stays current for
        // RUNNING.
        m_Second.Reset();
        m_u32MeasSeconds = 0;
        m_u32Exception = 0;
        sendTimerToCore(0);
        enter(RUNNING);
        break;
    }

    case RUNNING:
        // Checked before the core's events: on an exception a waiting stop stays current and is
        // consumed while the post-processing's report is awaited.
        if (IsException())
        {
            enter(STOP_REQUEST_EXCEPTION);
            break;
        }
        if (takeCore(COnCoreRunstatEvent::MEAS_STOP))
            enter(STOP_REQUEST);
        else if (takeCore(COnCoreRunstatEvent::PAUSE_START))
        {
            enter(PAUSED);
            if (m_pAnalyser != nullptr)
                m_pAnalyser->SetRT60StartStopState(CRT60::RT60_PAUSE);
        }
        else
            dropCore();
        // Also reached in the block that takes a stop or a pause, so a second completed there
        // still counts. PAUSED has no such step, and the timer stands still.
        if (m_Second.Count())
        {
            ++m_u32MeasSeconds;
            sendTimerToCore(m_u32MeasSeconds * 1000);
        }
        break;

    case PAUSED:
        if (IsException())
        {
            enter(STOP_REQUEST_EXCEPTION);
            break;
        }
        if (takeCore(COnCoreRunstatEvent::MEAS_STOP))
            enter(STOP_REQUEST);
        else if (takeCore(COnCoreRunstatEvent::PAUSE_STOP))
        {
            enter(RUNNING);
            if (m_pAnalyser != nullptr)
            {
                // The analyser resumes first; the status reported to the core is the one it has
                // after that.
                m_pAnalyser->SetRT60StartStopState(CRT60::RT60_START);
                SetRT60Event(m_pAnalyser->GetRT60AnalyzerRunStatus());
            }
        }
        else
            dropCore();
        break;

    case STOP_REQUEST_EXCEPTION:
        // An exception alone passes through here; a stop asked for by the core goes straight to
        // STOP_REQUEST and sends the post-processing no abort.
        sendToPostProc(COnDspRunstatEvent::DSP_ERROR_ABORT);
        enter(STOP_REQUEST);
        break;

    case STOP_REQUEST:
        if (m_pAnalyser != nullptr)
            m_pAnalyser->SetRT60StartStopState(CRT60::RT60_STOP);
        enter(WAIT_FOR_POSTPROC_REPORT_END);
        break;

    case WAIT_FOR_POSTPROC_REPORT_END:
        // The run stays here until an event of the post-processing is present. Core events other
        // than a stop remain current, so a MEAS_START sent meanwhile begins the next run once
        // STOPPED is reached.
        if (m_PostProc.bPresent)
        {
            m_PostProc.bPresent = false;
            // Clearing bPresent leaves u32Event readable. ABORT is the one value that ends in an
            // abort; any other counts as the finished report.
            enter(m_PostProc.u32Event == COnRt60PostProcRunstatEvent::ABORT ? ABORT_MEASUREMENT : STOP_MEASUREMENT);
        }
        // The core asked again for the stop it is waiting for.
        (void)takeCore(COnCoreRunstatEvent::MEAS_STOP);
        break;

    case ABORT_MEASUREMENT:
        sendToCore(GetStopEventToCore(COnDspRunstatEvent::DSP_ERROR_ABORT));
        enter(STOPPED);
        break;

    case STOP_MEASUREMENT:
        sendToCore(GetStopEventToCore(COnDspRunstatEvent::MEAS_STOPPED));
        enter(STOPPED);
        break;

    case STATE_N:
        enter(STOPPED);
        break;
    }

    if (m_eState != m_eStateAtEntry)
        ZEL_LOG(DEBUG, "DSP RT60 Run State changed from %s to %s", m_DbgTextTable[m_eStateAtEntry],
                m_DbgTextTable[m_eState]);
}
}  // namespace Qor_Engine
