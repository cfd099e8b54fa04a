#pragma once
// The reverberation-time measurement series on the post-processing side:
// the series state machine of the level meter's kind (type 1, "PostProc
// RT60"), whose messages go to the core from this thread.
//
// Post-processing thread only.

#include "DSP/Series/MSStateCtrl.h"

namespace Qor_Engine
{
class CRT60_TimeResult;

class CPostProcRT60MSStateCtrl : public CMSStateCtrl
{
public:
    CPostProcRT60MSStateCtrl();

    // Bound by the time result while it exists.
    void SetTimeResult(CRT60_TimeResult* pTimeResult) { m_pTimeResult = pTimeResult; }
    CRT60_TimeResult* GetTimeResult() const { return m_pTimeResult; }

    // Series on (events 1 and 2) and a series activated (event 7, until it finishes).
    bool IsSeriesEnabled() const { return isEnabled(); }
    bool IsSeriesActivated() const { return isActive(); }

    // The base's transitions, then what reverberation time does in the state left.
    void HandleEvent() override;
    // The positions, the averages, the store and the analyser's cycles start again.
    void Reset() override;
    // The visible position, whether it is enabled, and the enabled and disabled counts.
    void UpdateUI() override;
    // The running measurement becomes the kept position and joins the average.
    void CopyActPosAndAvgResultsToMS() override;
    void MSDSPSend(CParams::Enum eId);
    // RT60_MEAS_SERIES_REP_SETUP (the series itself: position 0x7FFFFFFF, duration 0).
    bool SendReportSetupToCore();

    uint16_t GetEnabledCount() const { return m_u16Enabled; }
    uint16_t GetDisabledCount() const { return m_u16Disabled; }

private:
    CRT60_TimeResult* m_pTimeResult = nullptr;
    uint16_t m_u16Enabled = 0;
    uint16_t m_u16Disabled = 0;
};

extern CPostProcRT60MSStateCtrl PostProcRT60MSStateCtrl;
CPostProcRT60MSStateCtrl& GetRT60MSStateCtrlRef();
}  // namespace Qor_Engine
