/*
 * Adds the reverberation-time work to the measurement series state machine and sends its results
 * to the core. HandleEvent lets the base class make the transition, then acts on the state that
 * was current before it: raising update events, changing the averages or sending report messages.
 * UpdateUI is the common last step for many of those states and for Reset, so the core gets the
 * visible position and the counts after the positions have changed. The time result is an optional
 * partner bound from outside, and the paths here test it for null before using it.
 */
#include "DSP/PostProc/RT60/PostProcRT60MSStateCtrl.h"

#include "DSP/PostProc/PostProcOutputs.h"
#include "DSP/PostProc/RT60/RT60TimeResult.h"
#include "Payloads/Rt60Records.h"
#include "ZelLog.h"
#include "threads/StdMsg.h"

#include <cstring>

namespace Qor_Engine
{
namespace
{
// Gives the base class a way out to the core: what it sends through its sink goes to
// PostProcOutputs.
class CPostProcToCoreSink final : public CDspMsgSink
{
public:
    void send(CStdMsg& msg) override { PostProcOutputs().sendToCore(msg); }
};
// Defined above the controller because the controller's constructor passes it to setSink.
CPostProcToCoreSink g_ToCore;
}  // namespace

CPostProcRT60MSStateCtrl PostProcRT60MSStateCtrl;

CPostProcRT60MSStateCtrl::CPostProcRT60MSStateCtrl() : CMSStateCtrl(CMSState::MS_TYPE_RT60)
{
    setSink(g_ToCore);
}

CPostProcRT60MSStateCtrl& GetRT60MSStateCtrlRef()
{
    return PostProcRT60MSStateCtrl;
}

void CPostProcRT60MSStateCtrl::HandleEvent()
{
    // Read before the base runs, because the base may change m_u32State and the switch below has
    // to work on the state at entry.
    const uint32_t u32Left = m_u32State;
    CMSStateCtrl::HandleEvent();
    CRT60_TimeResult* pTime = m_pTimeResult;
    switch (u32Left)
    {
    case 1:
        MSDSPSend(CParams::RT60_MEAS_SERIES_FINISH);
        break;
    case 5:
        RT60UpdateEvent.RaiseAll();
        CZelLog::safe_printf("Update Event Set: ----- ALL -----\n");
        UpdateUI();
        break;
    case 6:
        MSDSPSend(CParams::RT60_MEAS_SERIES_FULL_EVENT);
        CRT60_BandAndReset::DisableObjectOnMeasSeriesFull();
        break;
    case 8:
        if (pTime != nullptr)
            pTime->GetAccess().RT60MSDelPositionResultsFromAvg();
        RT60UpdateEvent.RaiseEvents(CParams::RT60_MEAS_SERIES_LAST_POSITION_ACTION);
        UpdateUI();
        break;
    case 9:
        // With m_bFullHandled set, the results are not copied and averaged here; the UI is updated
        // either way.
        if (!m_bFullHandled)
            CopyActPosAndAvgResultsToMS();
        UpdateUI();
        break;
    case 11:
        SendReportSetupToCore();
        UpdateUI();
        break;
    case 12:
        // Without a time result, or when it returns false for the line, the next state is forced
        // to 14, where the abort is sent. This must follow the base call so that it overrides the
        // base's choice.
        if (pTime == nullptr || !pTime->SendMSFinalReportingLine(m_u32FinalLines))
            m_u32NextState = 14;
        break;
    case 13:
        if (pTime == nullptr || !pTime->SendMSFinalReportingLine(CMSPosition::ALL_POSITIONS))
            m_u32NextState = 14;
        break;
    case 14:
        SendReportAbortToCore(POSTPROC);
        break;
    case 15:
        UpdateUI();
        MSDSPSend(CParams::RT60_MEAS_SERIES_FINISH);
        break;
    default:
        break;
    }
}

void CPostProcRT60MSStateCtrl::Reset()
{
    ZEL_ASSERT(m_pTimeResult != nullptr);
    CMSStateCtrl::Reset();
    CRT60_BandAndReset::ResetObjectsOnMeasSeriesStart();
    // A missing time result skips just the result and zoom steps; the base reset, the UI update
    // and the event still happen.
    if (m_pTimeResult != nullptr)
    {
        m_pTimeResult->GetAccess().RT60ClearActResults();
        m_pTimeResult->ResetZoomY(CRT60_TimeZoomY::RESET_FULL);
    }
    UpdateUI();
    RT60UpdateEvent.RaiseEvents(CParams::RT60_MEAS_SERIES_LAST_POSITION_ACTION);
}

void CPostProcRT60MSStateCtrl::UpdateUI()
{
    const CMSPosition& positions = getPositions();
    const unsigned u32Visible = positions.isShowAll() ? CMSPosition::ALL_POSITIONS : positions.getVisiblePosition();
    sendToCore(CParams::RT60_MEAS_SERIES_VISIBLE_POSITION, POSTPROC, u32Visible);
    sendToCore(CParams::RT60_ENABLE_DISABLE_POS_VALUES, POSTPROC, positions.IsPositionEnabled(u32Visible) ? 1u : 0u);
    const unsigned u32Enabled = positions.GetNEnabledPositions();
    // The disabled count below is a subtraction of unsigned values, so more enabled than existing
    // positions would wrap.
    ZEL_ASSERT(u32Enabled <= positions.getNPositions());
    m_u16Enabled = static_cast<uint16_t>(u32Enabled);
    m_u16Disabled = static_cast<uint16_t>(positions.getNPositions() - u32Enabled);
    // Both counts travel in one value, disabled in the upper 16 bits and enabled in the lower: 5
    // positions with 3 enabled give 0x00020003.
    sendToCore(CParams::RT60_MEAS_SERIES_NUM_OF_POSITIONS, POSTPROC,
               (static_cast<uint32_t>(m_u16Disabled) << 16) | m_u16Enabled);
}

void CPostProcRT60MSStateCtrl::CopyActPosAndAvgResultsToMS()
{
    if (m_pTimeResult == nullptr)
        return;
    // The copy comes first, so that the position is in the series before it is added to the
    // average.
    m_pTimeResult->GetAccess().RT60MSCopyActPositionResultsToMS(getPositions().getNPositions());
    m_pTimeResult->GetAccess().RT60MSAddPositionResultsToAvg();
}

void CPostProcRT60MSStateCtrl::MSDSPSend(CParams::Enum eId)
{
    sendToCore(eId, POSTPROC);
}

// Builds a heap payload and sends it as client 0. Returns false, with nothing sent, when the
// allocation fails.
bool CPostProcRT60MSStateCtrl::SendReportSetupToCore()
{
    const hheapobj_t h = hheapobj_t::alloc(sizeof(CRt60ReportSetup::SData));
    auto* p = static_cast<CRt60ReportSetup::SData*>(h.dataptr());
    if (p == nullptr)
    {
        ZEL_LOG(CRIT, "Heap hheapobj_t Allocation Failed in file %s in Function %s", __FILE__, "SendReportSetupToCore");
        ZEL_ASSERT(false);
        return false;
    }
    // Clears the whole payload, so fields not set below reach the core as zero.
    std::memset(p, 0, sizeof(*p));
    p->PathSetup.MeasSeriesPos = 0x7FFFFFFF;
    p->Duration = 0;
    CStdMsg msg(CParams::RT60_MEAS_SERIES_REP_SETUP, POSTPROC, h);
    msg.setClient(0);
    PostProcOutputs().sendToCore(msg);
    return true;
}
}  // namespace Qor_Engine
