/*
 * Sequences a K-set measurement as a state machine that moves at most one state per UpdateState
 * call. SetCoreEvent leaves a request in a single slot, where a newer one replaces it, and a state
 * takes it at its next step. The progress bar's step count or the early-finish flag ends the
 * measuring state.
 */
#include "DSP/Calibration/DspKSetStateCtrl.h"

#include "DSP/SLM/SLMParam.h"

namespace Qor_Engine
{
CDspKSetStateCtrl DSPKSetState;

float CDspKSetStateCtrl::MeasTimeMs(uint32_t u32MeasTime)
{
    static constexpr float kaf32Seconds[] = {5.0f, 10.0f, 15.0f, 20.0f};
    // An index of 4 or more falls back to the first entry, 5000 ms.
    return kaf32Seconds[u32MeasTime < 4 ? u32MeasTime : 0] * 1000.0f;
}

void CDspKSetStateCtrl::SetCoreEvent(ECoreEvent eEvent)
{
    m_ePendingEvent = eEvent;
    m_bEventPending = true;
}

// An event that does not match stays pending for a later state.
bool CDspKSetStateCtrl::takeEvent(ECoreEvent eEvent)
{
    if (!m_bEventPending || m_ePendingEvent != eEvent)
        return false;
    m_bEventPending = false;
    return true;
}

void CDspKSetStateCtrl::UpdateState()
{
    switch (m_eState)
    {
    case IDLE:
        if (takeEvent(EVENT_START))
            m_eState = START;
        break;
    case START:
        if (takeEvent(EVENT_STOP))
        {
            m_eState = IDLE;
            break;
        }
        m_ProgressBar.Setup(MeasTimeMs(SLMParam.m_eKSetMeasTime));
        m_bFinishedEarly = false;
        m_eState = MEASURING;
        break;
    case MEASURING:
        if (takeEvent(EVENT_STOP))
        {
            m_ProgressBar.Update();
            // A stop bypasses FINISHED, the state in which the result is sent.
            m_eState = CLOSING;
            break;
        }
        if (m_bFinishedEarly || m_ProgressBar.IsComplete())
            m_eState = FINISHED;
        m_ProgressBar.Update();
        break;
    case FINISHED:
        m_eState = CLOSING;
        break;
    case CLOSING:
        m_eState = IDLE;
        break;
    }
}
}  // namespace Qor_Engine
