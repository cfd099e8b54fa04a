/*
 * Sequences a microphone calibration, one state change at most per UpdateState call. Core events
 * wait in a single slot until a state that accepts them takes them, while the attempt's end comes
 * from a clock rather than from a block count. The stable flag is set from outside during EVALUATE
 * and decides between the result and another attempt.
 */
#include "DSP/Calibration/DspMicCalStateCtrl.h"

namespace Qor_Engine
{
CDspMicCalStateCtrl DSPMicCalState;

void CDspMicCalStateCtrl::SetCoreEvent(COnCoreSensorCalstatEvent::Enum eEvent)
{
    m_ePendingEvent = eEvent;
    m_bEventPending = true;
}

bool CDspMicCalStateCtrl::takeEvent(COnCoreSensorCalstatEvent::Enum eEvent)
{
    if (!m_bEventPending || m_ePendingEvent != eEvent)
        return false;
    m_bEventPending = false;
    return true;
}

void CDspMicCalStateCtrl::UpdateState()
{
    using E = COnCoreSensorCalstatEvent;
    switch (m_eState)
    {
    case IDLE:
        m_u32Attempts = 0;
        m_u64DeadlineMs = 0;
        if (takeEvent(E::MENU_OPENED))
            m_eState = MONITORING;
        break;
    case MONITORING:
        if (takeEvent(E::MENU_CLOSED))
            m_eState = IDLE;
        else if (takeEvent(E::MEAS_RUNNING))
            m_eState = PREPARE;
        break;
    case PREPARE:
        // Cleared for each attempt, so that the verdict read in EVALUATE and RESULT belongs to the
        // latest one.
        m_bStable = false;
        if (takeEvent(E::MEAS_ABORTED))
        {
            m_eState = MONITORING;
            break;
        }
        m_u64DeadlineMs = clock().monotonicMs() + ATTEMPT_MS;
        m_eState = MEASURING;
        break;
    case MEASURING:
        if (takeEvent(E::MEAS_ABORTED))
            m_eState = MONITORING;
        else if (takeEvent(E::MENU_CLOSED))
            m_eState = IDLE;
        else if (clock().monotonicMs() >= m_u64DeadlineMs)
            m_eState = EVALUATE;
        break;
    case EVALUATE:
        // Counted before the comparison: the tenth attempt makes this 10 and leads to RESULT even
        // when unstable.
        ++m_u32Attempts;
        if (takeEvent(E::MEAS_ABORTED))
            m_eState = MONITORING;
        else
            m_eState = (m_bStable || m_u32Attempts >= MAX_ATTEMPTS) ? RESULT : PREPARE;
        break;
    case RESULT:
        m_eState = MONITORING;
        m_u32Attempts = 0;
        break;
    }
}
}  // namespace Qor_Engine
