/*
 * Steps a reverberation-time measurement from start to finished report with one switch that
 * changes the state at most once per UpdateState call. The setters only park an event in a slot;
 * the switch picks it up on a later pass. A normal run goes through settling, running, the wait
 * for the evaluation and the report states, while a stop during settling skips the report. The
 * start and end stamps taken on the way feed both the report set-up and the position parameters.
 * SetTimeResult must have supplied the results object before a run can get past PREPARE_FINISH.
 */
#include "DSP/PostProc/RT60/PostProcRT60RunStateCtrl.h"

#include "DSP/PostProc/PostProcClock.h"
#include "DSP/PostProc/PostProcOutputs.h"
#include "DSP/PostProc/RT60/PostProcRT60MSStateCtrl.h"
#include "DSP/PostProc/RT60/RT60CycleCount.h"
#include "DSP/PostProc/RT60/RT60TimeResult.h"
#include "Payloads/Rt60Records.h"
#include "ThreadIdsMeasurement.h"
#include "ZelLog.h"
#include "threads/StdMsg.h"

#include <cstring>

namespace Qor_Engine
{
// The constructor only binds the reference, so it does not matter whether the series object in the
// other source file has been constructed yet.
CPostProcRT60RunStateCtrl PostProcRT60RunStateCtrl(PostProcRT60MSStateCtrl);

// Indexed directly by EState, so the order must follow the enum. A state added without its text
// would leave a null pointer at the end of the table.
const char* const CPostProcRT60RunStateCtrl::m_DbgTextTable[STATES_N] = {
    "STOPPED",      "WAIT_FOR_SETTLING_FINISH", "MEAS_READY_TO_RUN", "RUNNING",         "PAUSED",           "PREPARE FINISH",
    "SEND REPORT START", "SEND REPORT",        "SEND_REPORT_AVERAGE", "SEND REPORT END", "SEND REPORT ABORT",
};

CPostProcRT60RunStateCtrl::CPostProcRT60RunStateCtrl(CPostProcRT60MSStateCtrl& series) : m_Series(series) {}

void CPostProcRT60RunStateCtrl::SetCoreEvent(COnCoreRunstatEvent::Enum eEvent)
{
    m_eCoreEvent = eEvent;
    m_bCoreEventPending = true;
}

void CPostProcRT60RunStateCtrl::SetDSPEvent(COnDspRunstatEvent::Enum eEvent)
{
    m_eDspEvent = eEvent;
    m_bDspEventPending = true;
}

// Consumes the waiting event only if it is the one asked for. An event that the current state does
// not ask for stays in the slot until a later state takes it, a newer one replaces it or Reset
// drops it.
bool CPostProcRT60RunStateCtrl::takeCore(COnCoreRunstatEvent::Enum eEvent)
{
    if (!m_bCoreEventPending || m_eCoreEvent != eEvent)
        return false;
    m_bCoreEventPending = false;
    return true;
}

bool CPostProcRT60RunStateCtrl::takeDsp(COnDspRunstatEvent::Enum eEvent)
{
    if (!m_bDspEventPending || m_eDspEvent != eEvent)
        return false;
    m_bDspEventPending = false;
    return true;
}

// Sends nothing to the core or the signal processing. The two time stamps survive, so the last
// start and end can still be read.
void CPostProcRT60RunStateCtrl::Reset()
{
    ZEL_LOG(DEBUG, "PostProc RT60 Run State  RESET, now STOPPED.(former state %s)", m_DbgTextTable[m_eState]);
    m_eState = STOPPED;
    m_bCoreEventPending = false;
    m_bDspEventPending = false;
}

void CPostProcRT60RunStateCtrl::UpdateState()
{
    using C = COnCoreRunstatEvent;
    // Written on every pass, so the previous state differs from the current one only after a pass
    // that changed it.
    m_ePreviousState = m_eState;
    switch (m_eState)
    {
    case STOPPED:
        if (takeCore(C::MEAS_START))
        {
            // Old results go at the start request, before settling, so nothing from the last
            // measurement is left when this one begins to run.
            if (m_pTimeResult != nullptr)
                m_pTimeResult->RT60ClearAllActResults();
            m_eState = WAIT_FOR_SETTLING_FINISH;
        }
        else if (takeCore(C::MEAS_STOP) || takeCore(C::FREEZE_START) || takeCore(C::FREEZE_STOP))
        {
            // Nothing to stop; a pause waits for a measurement to act on.
        }
        break;
    case WAIT_FOR_SETTLING_FINISH:
        // Nothing has been measured yet, so this leads straight to STOPPED without a report or a
        // message.
        if (takeCore(C::MEAS_STOP))
            m_eState = STOPPED;
        else if (takeDsp(COnDspRunstatEvent::MEAS_STARTED))
            m_eState = MEAS_READY_TO_RUN;
        break;
    case MEAS_READY_TO_RUN:
        // Passed through in a single pass: everything that has to happen once per measurement is
        // done here, not in RUNNING, which is entered again after each pause.
        RT60UpdateEvent.RaiseAll();
        CZelLog::safe_printf("Update Event Set: ----- ALL -----\n");
        if (m_pTimeResult != nullptr)
            m_u64MeasStart = m_pTimeResult->GetRT60StartTimestamp();
        // With a series enabled the zoom is left as it is.
        if (!m_Series.IsSeriesEnabled() && m_pTimeResult != nullptr)
            m_pTimeResult->ResetZoomY(CRT60_TimeZoomY::RESET_FULL);
        if (m_Series.IsSeriesActivated())
            m_Series.PushEvent(CMeasurementSeriesStateEvent::MEAS_STARTED);
        // Clears a mark that a Reset may have left behind before PREPARE_FINISH could use it;
        // otherwise a good cycle of this run would be deleted.
        m_bDropLastCycle = false;
        m_eState = RUNNING;
        break;
    case RUNNING:
        if (takeCore(C::MEAS_STOP))
            m_eState = PREPARE_FINISH;
        else if (takeCore(C::PAUSE_START))
            m_eState = PAUSED;
        else if (takeDsp(COnDspRunstatEvent::DSP_ERROR_ABORT))
        {
            // Same way out as a normal stop, so the complete cycles are still reported; the mark
            // only makes PREPARE_FINISH delete the last one.
            m_bDropLastCycle = true;
            m_eState = PREPARE_FINISH;
        }
        break;
    case PAUSED:
        if (takeCore(C::MEAS_STOP))
            m_eState = PREPARE_FINISH;
        else if (takeCore(C::PAUSE_STOP))
            m_eState = RUNNING;
        else if (takeDsp(COnDspRunstatEvent::DSP_ERROR_ABORT))
        {
            m_bDropLastCycle = true;
            m_eState = PREPARE_FINISH;
        }
        break;
    case PREPARE_FINISH:
        // Polled, not blocked on: the state stays the same and the next pass asks again.
        if (m_pTimeResult == nullptr || !m_pTimeResult->IsRT60PostProcessingFinished())
            break;
        // Read after the evaluation has finished, so the duration includes this wait as well as
        // any pauses.
        m_u64MeasEnd = GetUTCTimeStampInMs();
        if (m_bDropLastCycle)
        {
            // The cycle the exception cut short is incomplete.
            m_pTimeResult->DeleteResultCycle(static_cast<int>(RT60CycleCount.GetNumberOfCycles()));
            RT60UpdateEvent.RaiseEvents(CParams::RT60_CYCLE_DELETION);
            m_bDropLastCycle = false;
        }
        m_eState = SEND_REPORT_START;
        break;
    case SEND_REPORT_START:
        // Must follow the deletion above, so that the dropped cycle is no longer counted: 5 cycles
        // with the last one cut short give a countdown of 4.
        m_u32ReportCountdown = RT60CycleCount.GetNumberOfCycles();
        // Without a single cycle no set-up goes out, only the abort.
        m_eState = m_u32ReportCountdown != 0 ? SEND_REPORT : SEND_REPORT_ABORT;
        break;
    case SEND_REPORT:
        // The set-up has to precede the cycle lines. If it fails, the loop is skipped and the
        // report is aborted.
        m_bLastReportSent = SendReportSetupToCore();
        // Sends all cycle lines in one pass, the countdown serving as the 1-based cycle number.
        // With 3 cycles it sends 3, 2, 1 and ends at 0; if cycle 2 fails, it stays at 2 and the
        // report is aborted.
        while (m_u32ReportCountdown > 0 && m_bLastReportSent)
        {
            m_bLastReportSent = m_pTimeResult->SendCycleReport(m_u32ReportCountdown);
            if (m_bLastReportSent)
                --m_u32ReportCountdown;
        }
        m_eState = m_u32ReportCountdown == 0 && m_bLastReportSent ? SEND_REPORT_AVERAGE : SEND_REPORT_ABORT;
        break;
    case SEND_REPORT_AVERAGE:
        m_eState = m_pTimeResult->SendCycleReport(CRT60_TimeResult::AVERAGE) ? SEND_REPORT_END : SEND_REPORT_ABORT;
        break;
    case SEND_REPORT_END:
        SendPostProcEventToDSP(COnRt60PostProcRunstatEvent::STOP);
        m_eState = STOPPED;
        break;
    case SEND_REPORT_ABORT:
        // Both sides are told: the core may already hold part of the report, and the signal
        // processing gets ABORT in place of STOP.
        SendReportAbortToCore();
        SendPostProcEventToDSP(COnRt60PostProcRunstatEvent::ABORT);
        m_eState = STOPPED;
        break;
    default:
        m_eState = STOPPED;
        break;
    }
}

void CPostProcRT60RunStateCtrl::SendPostProcEventToDSP(COnRt60PostProcRunstatEvent::Enum eEvent)
{
    CStdMsg msg(CParams::RT60_POSTPROC_RUNSTAT_EVENT, POSTPROC, static_cast<unsigned>(eEvent));
    PostProcOutputs().sendToDsp(msg);
}

void CPostProcRT60RunStateCtrl::SendReportAbortToCore()
{
    CStdMsg msg(CParams::RT60_REPORT_ABORT, POSTPROC, 0);
    PostProcOutputs().sendToCore(msg);
}

bool CPostProcRT60RunStateCtrl::SendReportSetupToCore()
{
    const hheapobj_t h = hheapobj_t::alloc(sizeof(CRt60ReportSetup::SData));
    auto* pSetup = static_cast<CRt60ReportSetup::SData*>(h.dataptr());
    if (pSetup == nullptr)
    {
        ZEL_LOG(CRIT, "Heap hheapobj_t Allocation Failed in file %s in Function %s", __FILE__,
                "SendReportSetupToCore");
        ZEL_ASSERT(false);
        return false;
    }
    // Fields not filled below go out as zero instead of whatever the heap block held.
    std::memset(pSetup, 0, sizeof(*pSetup));
    pSetup->GeneralSetup.StartTime = static_cast<int64_t>(m_u64MeasStart);
    // Both stamps must count milliseconds from the same origin. 32 bits hold about 49 days.
    pSetup->Duration = static_cast<uint32_t>(m_u64MeasEnd - m_u64MeasStart);
    CStdMsg msg(CParams::RT60_REPORT_SETUP, POSTPROC, h);
    PostProcOutputs().sendToCore(msg);
    return true;
}

void CPostProcRT60RunStateCtrl::GetLastPositionTimeAndOV(SPositionParam* pParam) const
{
    if (pParam == nullptr)
        return;
    // The duration is meaningful once PREPARE_FINISH has set the end; until then the end still
    // belongs to the previous measurement.
    pParam->u64StartTime = m_u64MeasStart;
    pParam->u32Param = static_cast<uint32_t>(m_u64MeasEnd - m_u64MeasStart);
    pParam->bFlag = false;
}

uint64_t CPostProcRT60RunStateCtrl::GetUTCTimeStampInMs()
{
    return CPostProcClock::WallMs();
}
}  // namespace Qor_Engine
