/*
 * Changes of the marker bits become pending starts and stops, which Run turns into indications
 * once per block and the Take methods hand out and clear. The setter touches the pending flags and
 * restarts the maximum count, while Run decides when a recording really begins or ends. Two block
 * counters enforce the limits: a stop waits for the minimum duration, and a recording that reaches
 * the maximum is stopped without a change of the bits.
 */
#include "DSP/SLM/EvtMarker.h"

#include "CParams.h"
#include "DSP/SLM/SLMParam.h"
#include "DefaultValue.h"

#include <algorithm>

namespace Qor_Engine
{
CEvtMarker EvtMarker;

CEvtMarker::CEvtMarker()
    : m_MinDuration("marker minimum duration", INITIAL_MS), m_MaxDuration("marker maximum duration", INITIAL_MS)
{
    m_MinDuration.SetInterval(static_cast<float>(CDefaultValue::get(CParams::SLM_MARKER_AUDIO_MIN_DURATION)));
    // From the settings' defaults, not from MarkerIndication: the program's
    // globals of other units may not be built yet.
    m_MaxDuration.SetInterval(
        maxDurationMs(CDefaultValue::get(CParams::SLM_MARKER_LVL_ACTIVE) == 1,
                      CDefaultValue::get(CParams::SLM_MARKER_LVL_TRIG_MAX_RECORDING),
                      CDefaultValue::get(CParams::SLM_MARKER_PERIODIC_ACTIVE) == 1,
                      CDefaultValue::get(CParams::SLM_MARKER_PERIODIC_DURATION), false, 0));
}

float CEvtMarker::maxDurationMs(bool bLevel, uint32_t u32Level, bool bPeriodic, uint32_t u32Periodic, bool bButton,
                                uint32_t u32Button)
{
    // With level active at 10000, periodic active at 30000 and the button inactive at 60000, the
    // result is 30000.
    uint32_t u32Ms = 0;
    if (bLevel)
        u32Ms = std::max(u32Ms, u32Level);
    if (bPeriodic)
        u32Ms = std::max(u32Ms, u32Periodic);
    if (bButton)
        u32Ms = std::max(u32Ms, u32Button);
    return u32Ms == 0 ? UNLIMITED_MS : static_cast<float>(u32Ms);
}

bool CEvtMarker::anyKindActive() const
{
    return MarkerIndication.m_bPeriodicActive || MarkerIndication.m_bLevelActive || MarkerIndication.m_bAnyButtonActive;
}

void CEvtMarker::SetSlmEvtMarkerData(uint32_t u32Bits)
{
    m_u32LastMarkerData = u32Bits;
    // Only the change between no bits and some bits starts or stops; the latest change cancels an
    // opposite one still pending. Going from 01 to 11 adds a bit and restarts the maximum count,
    // going from 11 to 01 changes neither.
    const bool bBefore = m_u32ActiveBits != 0;
    const bool bNow = u32Bits != 0;
    if (!bBefore && bNow)
    {
        m_bStartPending = true;
        m_bStopPending = false;
    }
    else if (bBefore && !bNow)
    {
        m_bStopPending = true;
        m_bStartPending = false;
    }
    else if (bBefore && bNow && (u32Bits & ~m_u32ActiveBits) != 0)
    {
        // Another source joins: the recording may last its maximum from now.
        m_u32MaxCounter = 0;
    }
    m_u32ActiveBits = u32Bits;
}

void CEvtMarker::SetMinDurationMs(uint32_t u32Ms)
{
    m_MinDuration.SetInterval(static_cast<float>(u32Ms));
    m_u32MinCounter = 0;
}

void CEvtMarker::Run()
{
    if (m_bStartPending)
    {
        m_bStartPending = false;
        m_bStopIndication = false;
        m_bStartIndication = true;
        // A start that arrives while a stop was still waiting continues the same recording, so its
        // minimum count goes on. Otherwise this block is counted as the first.
        m_u32MinCounter = m_bRunning ? m_u32MinCounter + 1 : 1;
        m_bRunning = true;
        m_u32MaxCounter = 1;
        return;
    }
    if (m_bStopPending)
    {
        // With a minimum of 5 blocks and the bits gone right after the start, the count runs from
        // 1 to 5 over the next four blocks and the stop is indicated on the block after them.
        if (m_u32MinCounter >= m_MinDuration.GetIntervalBlocks())
        {
            m_bStopPending = false;
            m_bRunning = false;
            m_bStopIndication = true;
            m_u32MinCounter = 1;
        }
        else
            ++m_u32MinCounter;
        ++m_u32MaxCounter;
        return;
    }
    ++m_u32MinCounter;
    if (anyKindActive() && m_bRunning && m_u32MaxCounter >= m_MaxDuration.GetIntervalBlocks())
    {
        // The active bits stay set here, so a new start needs them to fall to zero first.
        m_bStopIndication = true;
        m_bRunning = false;
        m_u32MaxCounter = 1;
    }
    else
        ++m_u32MaxCounter;
}

void CEvtMarker::reset()
{
    if (m_StartType != RESET_AT_START)
        return;
    m_bStartPending = false;
    m_bStopPending = false;
    m_bStartIndication = false;
    m_bStopIndication = false;
    m_bRunning = false;
    // Changed maximum durations of the settings take effect here, at the next such reset, not
    // during a running recording.
    const CMarkerIndication& mi = MarkerIndication;
    m_MaxDuration.SetInterval(maxDurationMs(mi.m_bLevelActive, mi.m_u32LvlTrigMaxRecording, mi.m_bPeriodicActive,
                                            mi.m_u32PeriodicDuration, mi.m_bAnyButtonActive,
                                            mi.m_u32ButtonMaxDuration));
    m_u32MaxCounter = 0;
}

bool CEvtMarker::TakeStartIndication()
{
    const bool b = m_bStartIndication;
    m_bStartIndication = false;
    return b;
}

bool CEvtMarker::TakeStopIndication()
{
    const bool b = m_bStopIndication;
    m_bStopIndication = false;
    return b;
}
}  // namespace Qor_Engine
