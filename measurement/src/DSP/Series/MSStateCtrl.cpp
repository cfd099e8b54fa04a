/*
 * Steps a measurement series through a table of numbered states, keeps count of its positions and
 * tells the core and the displays what changed. Events wait in a queue; UpdateState takes at most
 * one per call, lets HandleEvent choose the next state and then commits it. The base class handles
 * states, flags and position numbers. The level meter's override runs the base first, then adds
 * the messages and engine calls of the state just handled, and may redirect a failed report. Reset
 * and UpdateUI are virtual, so calls in the base state table reach the level meter's versions.
 */
#include "DSP/Series/MSStateCtrl.h"

#include "DSP/RunState/DspRunStateCtrl.h"

#include "threads/StdMsg.h"
#include "ThreadIdsMeasurement.h"

#include <algorithm>

namespace Qor_Engine
{
// ---------------------------------------------------------------------------
// CMSPosition

CMSPosition::CMSPosition(CMSState::EMSType eType) : m_eType(eType)
{
    // Entry 0 of the enable table has to start as 1, which the member initialisers alone do not
    // give.
    Reset();
}

const char* CMSPosition::getDebugName() const
{
    switch (m_eType)
    {
    case CMSState::MS_TYPE_SLM:
        return "DSP       SLM";
    case CMSState::MS_TYPE_RT60:
        return "PostProc RT60";
    default:
        return "--- Wrong MSS TYPE ---";
    }
}

// Empties the series and leaves the all-positions view; the kind and the guard keep their values.
// Measured positions count from 1, so entry 0 belongs to none of them. Setting it to 1 makes an
// empty series, whose visible position is 0, read as enabled.
void CMSPosition::Reset()
{
    m_u32NPositions = 0;
    m_bShowAll = false;
    m_u32Visible = 0;
    m_u32Compare = 0;
    m_bFull = false;
    std::fill(std::begin(m_au8Enabled), std::end(m_au8Enabled), uint8_t{0});
    m_au8Enabled[0] = 1;
}

// Opens the next position and makes it the visible one. With 99 positions stored the count stays
// at 99, so the index below stays inside the 100-entry table. The compare position is 0 until
// Keep, Delete or CheckLimits sets it.
void CMSPosition::Increment(bool bEnabled)
{
    if (m_u32NPositions >= MS_LAST_POSITION)
        m_bFull = true;  // the 100th position has no place; the 99th stays the last
    else
        ++m_u32NPositions;
    m_au8Enabled[m_u32NPositions] = bEnabled ? 1 : 0;
    m_u32Visible = m_u32NPositions;
    m_u32Compare = 0;
}

// Takes back the newest position: with 3 positions the count falls to 2, and the visible and
// compare positions both become 2. The all-positions view is left as it is; ending it when no
// position remains is up to the caller's Reset.
void CMSPosition::Delete()
{
    ZEL_ASSERT(m_u32NPositions >= 1);
    // A full series has already dropped the position that did not fit.
    if (!m_bFull && m_u32NPositions >= 1)
    {
        m_au8Enabled[m_u32NPositions] = 0;
        --m_u32NPositions;
    }
    m_u32Visible = m_u32NPositions;
    m_u32Compare = m_u32NPositions;
}

void CMSPosition::EnableVisiblePosition(bool bEnable)
{
    if (m_bShowAll)
        return;
    ZEL_ASSERT(m_u32Visible <= MS_MAX_NPOSITIONS, "m_MSUIReadPos <= MS_MAX_NPOSITIONS");
    if (m_u32Visible < MS_MAX_NPOSITIONS)
        m_au8Enabled[m_u32Visible] = bEnable ? 1 : 0;
}

bool CMSPosition::IsPositionEnabled(unsigned u32Pos) const
{
    // ALL_POSITIONS lies far outside the table, so it is handled before the range check. An empty
    // series gives false here.
    if (u32Pos == ALL_POSITIONS)
    {
        for (unsigned i = 1; i <= m_u32NPositions; ++i)
            if (m_au8Enabled[i] != 0)
                return true;
        return false;
    }
    if (u32Pos < MS_MAX_NPOSITIONS && u32Pos <= m_u32NPositions)
        return m_au8Enabled[u32Pos] != 0;
    return false;
}

unsigned CMSPosition::GetNEnabledPositions() const
{
    unsigned n = 0;
    for (unsigned i = 1; i <= m_u32NPositions; ++i)
        n += m_au8Enabled[i] != 0 ? 1u : 0u;
    return n;
}

bool CMSPosition::IsActiveUIReadPosEnabled() const
{
    return IsPositionEnabled(m_bShowAll ? ALL_POSITIONS : m_u32Visible);
}

void CMSPosition::IncVisiblePosition(int i32Delta)
{
    if (m_u32NPositions == 0)
        return;
    if (i32Delta < 0 && m_bShowAll)
    {
        // Stepping back out of the all-positions view lands on the position shown last.
        m_bShowAll = false;
        i32Delta = 0;
    }
    // The sum is formed in signed 64 bits: visible 2 with delta -5 gives -3, is raised to 0 and
    // becomes 1 in CheckLimits. Unsigned arithmetic would wrap and look like a step past the end.
    const long long i64New = static_cast<long long>(m_u32Visible) + i32Delta;
    m_u32Visible = static_cast<unsigned>(std::max(0LL, i64New));
    CheckLimits();
}

// Restores the rule that a non-empty series shows a position from 1 to its count. Position 12 of 5
// is clamped to 5 and switches to the all-positions view, unless the guard holds the display on
// one position. A later step back then lands on 5.
void CMSPosition::CheckLimits()
{
    if (m_u32Visible > m_u32NPositions)
    {
        m_u32Visible = m_u32NPositions;
        if (m_pGuard == nullptr || !m_pGuard->keepsSinglePosition())
            m_bShowAll = true;
    }
    if (m_u32NPositions == 0)
    {
        m_u32Visible = 0;
        m_u32Compare = 0;
        return;
    }
    if (m_u32Visible < 1)
        m_u32Visible = 1;
    // For kinds 5 to 7 the compare position is 0 while the last position is shown: of 3 positions,
    // visible 2 gives 2 and visible 3 gives 0. Other kinds follow the visible position.
    if (isCompareKind())
        m_u32Compare = m_u32Visible < m_u32NPositions ? m_u32Visible : 0;
    else
        m_u32Compare = m_u32Visible;
}

// ---------------------------------------------------------------------------
// CMSStateCtrl

void CMSStateCtrl::UpdateState()
{
    m_eEvent = CMeasurementSeriesStateEvent::NONE;
    if (!m_Events.empty())
    {
        m_eEvent = m_Events.front();
        m_Events.pop_front();
    }
    // Staying in the state is the default; HandleEvent writes m_u32NextState only for a change.
    m_u32NextState = m_u32State;
    HandleEvent();
    m_u32State = m_u32NextState;
}

// States 0, 2, 3, 4 and 7 wait for an event. The others act without looking at it, so an event
// popped during one of them is lost. A series of one kept position runs 0, 2, 4, 5, 7, 9, 4, 10,
// 11, 12, 13, 15, 2.
void CMSStateCtrl::HandleEvent()
{
    using E = CMeasurementSeriesStateEvent;
    // An event that the state does not use is dropped.
    switch (m_u32State)
    {
    case 0:
        if (m_eEvent == E::SWITCHED_ON)
        {
            m_bEnabled = true;
            m_u32NextState = 2;
        }
        else if (m_eEvent == E::FINISH)
        {
            m_u32NextState = 1;
        }
        break;
    case 1:
        m_u32NextState = 0;
        break;
    case 2:
        if (m_eEvent == E::SWITCHED_OFF)
        {
            m_bEnabled = false;
            Reset();
            m_u32NextState = 0;
        }
        else if (m_eEvent == E::RESET)
        {
            Reset();
        }
        else if (m_eEvent == E::LOAD_START)
        {
            m_bLoading = true;
            Reset();
            m_u32NextState = 3;
        }
        else if (m_eEvent == E::ACTIVATE)
        {
            m_bActive = true;
            m_u32NextState = 4;
        }
        break;
    case 3:
        m_bKept = false;
        if (m_eEvent == E::LOAD_ABORT)
        {
            m_bLoading = false;
            Reset();
            UpdateUI();
            m_u32NextState = 2;
        }
        else if (m_eEvent == E::LOAD_END)
        {
            m_bLoading = false;
            UpdateUI();
            m_u32NextState = 2;
        }
        break;
    case 4:
        if (m_eEvent == E::MEAS_STARTED)
            m_u32NextState = 5;
        else if (m_eEvent == E::FINISH)
            m_u32NextState = 10;
        else if (m_eEvent == E::RESET)
            Reset();
        break;
    case 5:
        // The increment comes before the check, as only a position that finds no room sets the
        // full flag. State 6 is then passed once; m_bFullHandled leads later positions straight to
        // 7.
        m_Positions.Increment(true);
        m_u32NextState = (m_Positions.isFull() && !m_bFullHandled) ? 6 : 7;
        break;
    case 6:
        m_bFullHandled = true;
        m_u32NextState = 7;
        break;
    // FINISH has no effect here: the measured position must first be kept or repeated.
    // NEXT_POSITION does not pass state 9, where the level meter copies its results into the
    // series.
    case 7:
        if (m_eEvent == E::LAST_POSITION_REPEAT)
            m_u32NextState = 8;
        else if (m_eEvent == E::LAST_POSITION_KEEP)
            m_u32NextState = 9;
        else if (m_eEvent == E::NEXT_POSITION)
            m_u32NextState = 5;
        break;
    case 8:
        m_u32NextState = 4;
        m_Positions.Delete();
        if (m_Positions.getNPositions() == 0)
            Reset();
        break;
    case 9:
        m_bKept = true;
        m_u32NextState = 4;
        m_Positions.Keep();
        break;
    case 10:
        m_u32NextState = m_Positions.getNPositions() > 0 ? 11 : 15;
        break;
    case 11:
        m_u32NextState = 12;
        m_u32FinalLines = 0;
        break;
    case 12:
        // Counting before comparing makes this the 1-based number of the current line. With 2
        // positions the first step gives 1 and stays, the second gives 2 and moves to 13.
        ++m_u32FinalLines;
        if (m_u32FinalLines >= m_Positions.getNPositions())
            m_u32NextState = 13;
        break;
    case 13:
    case 14:
        m_u32NextState = 15;
        break;
    case 15:
        m_bKept = false;
        m_bActive = false;
        m_u32NextState = 2;
        break;
    default:
        break;
    }
}

// The state, the queued events and the enabled, loading, kept and active flags survive, so a reset
// in state 4 leaves the series active.
void CMSStateCtrl::Reset()
{
    m_Positions.Reset();
    m_bFullHandled = false;
}

void CMSStateCtrl::sendToCore(CParams::Enum eId, EThreadXID eFrom, uint32_t u32Value)
{
    CStdMsg msg(eId, eFrom, static_cast<unsigned>(u32Value));
    m_pSink->send(msg);
}

void CMSStateCtrl::sendToCore(CParams::Enum eId, EThreadXID eFrom)
{
    CStdMsg msg(eId, eFrom);
    m_pSink->send(msg);
}

void CMSStateCtrl::SendReportAbortToCore(EThreadXID eSender)
{
    sendToCore(CParams::RT60_REPORT_ABORT, eSender, 0u);
}

// ---------------------------------------------------------------------------
// CDSPSlmMSStateCtrl

bool CDSPSlmMSStateCtrl::hasEngine() const
{
    ZEL_ASSERT(m_pSLParent != nullptr, "m_pSLParent != nullptr");
    return m_pSLParent != nullptr;
}

void CDSPSlmMSStateCtrl::MSDSPSend(CParams::Enum eId)
{
    sendToCore(eId, DSP);
}

void CDSPSlmMSStateCtrl::HandleEvent()
{
    const uint32_t u32Left = m_u32State;
    // The base has by now updated the positions and chosen m_u32NextState, so the cases below see
    // the new count and can overwrite that choice.
    CMSStateCtrl::HandleEvent();
    switch (u32Left)
    {
    case 1:
        MSDSPSend(CParams::SLM_MEAS_SERIES_FINISH);
        break;
    case 5:
        UpdateUI();
        break;
    case 6:
        MSDSPSend(CParams::SLM_MEAS_SERIES_FULL_EVENT);
        CBandAndReset::DisableObjectOnMeasSeriesFull();
        break;
    case 8:
        if (hasEngine())
        {
            m_pSLParent->MeasSeriesAvgDelPosition();
            m_pSLParent->MeasSeriesMinMaxDelPosition();
        }
        UpdateUI();
        break;
    case 9:
        // Once the series is full the newest measurement has no number of its own; copying it
        // would hand the engine position 99 again.
        if (!m_bFullHandled)
            CopyActPosAndAvgResultsToMS();
        UpdateUI();
        break;
    case 11:
        MSDSPSend(CParams::SLM_MEAS_SERIES_DSP_FINALREPORT_TRIGGER);
        UpdateUI();
        break;
    case 12:
        // A result of 0 replaces the base's choice of 12 or 13 with 14, which drops the remaining
        // lines.
        if (hasEngine() &&
            m_pSLParent->MeasSeriesSendFinalReportingLine(CSlmResultReportStatus::STATUS_3, m_u32FinalLines) == 0)
            m_u32NextState = 14;
        break;
    case 13:
        if (hasEngine() && m_pSLParent->MeasSeriesSendFinalReportingLine(CSlmResultReportStatus::STATUS_4,
                                                                         CMSPosition::ALL_POSITIONS) == 0)
            m_u32NextState = 14;
        break;
    case 14:
        SendReportAbortToCore(POSTPROC);
        break;
    case 15:
        UpdateUI();
        MSDSPSend(CParams::SLM_MEAS_SERIES_FINISH);
        break;
    default:
        break;
    }
}

void CDSPSlmMSStateCtrl::Reset()
{
    // The base goes first so that UpdateUI reports the emptied series.
    CMSStateCtrl::Reset();
    CBandAndReset::ResetObjectsOnMeasSeriesStart(CBandAndReset::RST_ALL);
    UpdateUI();
}

void CDSPSlmMSStateCtrl::CopyActPosAndAvgResultsToMS()
{
    if (!m_bActive || !hasEngine())
        return;
    m_pSLParent->MeasSeriesCopyActPositionResultsToMS(m_Positions.getNPositions());
    m_pSLParent->MeasSeriesAvgAddPosition();
    m_pSLParent->MeasSeriesMinMaxAddPosition();
}

void CDSPSlmMSStateCtrl::UpdateUI()
{
    // These values go to all displays; during a set-up the series keeps
    // counting, and the displays hear of it with its next change.
    if (m_pSetupGate != nullptr && m_pSetupGate->isSetupPending())
        return;
    const unsigned v = m_Positions.isShowAll() ? CMSPosition::ALL_POSITIONS : m_Positions.getVisiblePosition();
    sendToCore(CParams::SLM_MEAS_SERIES_VISIBLE_POSITION, DSP, v);
    sendToCore(CParams::SLM_ENABLE_DISABLE_POS_VALUES, DSP, m_Positions.IsPositionEnabled(v) ? 1u : 0u);
    const unsigned n = m_Positions.getNPositions();
    const unsigned enabled = m_Positions.GetNEnabledPositions();
    ZEL_ASSERT(enabled <= n, "NEnabledPositions<=NPositions");
    // Enabled positions go in the low 16 bits, disabled ones above: 5 positions with 2 disabled
    // give 3 + 2 * 65536 = 131075.
    sendToCore(CParams::SLM_MEAS_SERIES_NUM_OF_POSITIONS, DSP, (enabled & 0xFFFFu) | ((n - enabled) << 16));
    if (m_pRunState != nullptr && m_pRunState->isStoppedOrFrozen() && v != 0 && m_pSLParent != nullptr)
    {
        const SPositionParam pos = m_pSLParent->MeasSequenceGetPositionParam(v);
        sendToCore(CParams::SLM_TIMER_VAL, DSP, pos.u32Param);
        sendToCore(CParams::MEASUREMENT_OVERLOAD, DSP, pos.bFlag ? 1u : 0u);
    }
}

// Only the address of the run state is taken here, so the order in which
// the two globals are built does not matter.
CDSPSlmMSStateCtrl DSPSlmMSStateCtrl(&DSPSLMRunState);

CDSPSlmMSStateCtrl& GetSLMMSStateCtrlRef()
{
    return DSPSlmMSStateCtrl;
}
}  // namespace Qor_Engine
