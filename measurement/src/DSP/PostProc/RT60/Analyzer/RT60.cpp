/*
 * Passes each input on to the shared band container and reports the run status to the sink when it
 * differs from the last one passed on. Start, stop and pause store the new state and leave a
 * pending run request with the container. Leaving the stopped state also resets the remembered
 * status, so the first status computed afterwards is reported even if it equals the last one of
 * the previous measurement.
 */
#include "DSP/PostProc/RT60/Analyzer/RT60.h"

#include "DSP/PostProc/RT60/Analyzer/RT60BandsContainer.h"
#include "ZelLog.h"

#include <exception>

namespace Qor_Engine
{
std::atomic<CRT60::ERT60StartStop> CRT60::m_StartStopStatus{CRT60::RT60_STOP};
int32_t CRT60::m_BandsRunStatus = -1;
std::atomic<unsigned long long> CRT60::m_StartTimestamp{0};
// Indexed by ERT60StartStop, so the entries must stay in the order of its values: START 0, STOP 1,
// PAUSE 2.
const int32_t CRT60::mapERT60StartStopToRunStatus[3] = {CRT60DecayDetectionFSM::RUN_MODE_RUNNING,
                                                         CRT60DecayDetectionFSM::RUN_MODE_STOPPED,
                                                         CRT60DecayDetectionFSM::RUN_MODE_PAUSED};
CRT60RunStatusSink* CRT60::s_pRunStatusSink = nullptr;

void CRT60::AddSample(const float* pf32Levels, CMeasAttr::SData& attr, float f32Peak, float f32BroadbandLevel)
{
    try
    {
        // The status is worth computing only when some band changed state.
        if (RT60BandsContainer.AddSamples(pf32Levels, attr, f32Peak, f32BroadbandLevel) <= 0)
            return;
        const COnRt60DspRunstatEvent::Enum eStatus = GetRunStatus();
        if (static_cast<int32_t>(eStatus) == m_BandsRunStatus)
            return;
        m_BandsRunStatus = static_cast<int32_t>(eStatus);
        if (s_pRunStatusSink != nullptr)
            s_pRunStatusSink->SetRT60Event(eStatus);
    }
    catch (const std::exception& e)
    {
        ZEL_LOG(CRIT, "Exception thrown: %s\n", e.what());
        throw;
    }
}

void CRT60::SetStartStopStatus(ERT60StartStop eStatus, unsigned long long u64Timestamp)
{
    // A value above PAUSE would index past the three entries of the map, and a repeated status
    // must not clear the bands or post another request.
    if (eStatus > RT60_PAUSE || eStatus == m_StartStopStatus.load())
        return;
    // Only a start from the stopped state begins a new measurement; a
    // resume keeps the start time and what the bands have learned.
    if (m_StartStopStatus.load() == RT60_STOP)
    {
        m_StartTimestamp.store(u64Timestamp);
        m_BandsRunStatus = -1;
        RT60BandsContainer.Clear();
    }
    m_StartStopStatus.store(eStatus);
    RT60BandsContainer.SetPendingRunRequest(mapERT60StartStopToRunStatus[eStatus]);
}

COnRt60DspRunstatEvent::Enum CRT60::GetRunStatus()
{
    if (m_StartStopStatus.load() != RT60_START)
        return COnRt60DspRunstatEvent::ARMED;
    return RT60BandsContainer.GetBandsRunStatus();
}

CRT60RunStatusSink* CRT60::SetRunStatusSink(CRT60RunStatusSink* pSink)
{
    CRT60RunStatusSink* pOld = s_pRunStatusSink;
    // With nullptr as the sink, AddSample still tracks the status but reports it to nobody.
    s_pRunStatusSink = pSink;
    return pOld;
}
}  // namespace Qor_Engine
