/*
 * Keeps one current noise locator record, refreshed from a queue and handed on as copies. RunNL
 * and SendResultsToUI are called block by block and each is paced by its own interval counter. At
 * a due poll RunNL passes the waiting messages to take() in order, so the last one decides the
 * record. SendResultsToUI only reads that record.
 */
#include "DSP/NoiseLocator/DSPSyncNoiseLocator.h"

#include "DSP/SLM/SLMParam.h"
#include "DSP/Thread/DspOutputs.h"
#include "DSP/Time/TimeControl.h"
#include "ZelLog.h"
#include "threads/MsgQueue.h"
#include "threads/StdMsg.h"

#include <cstring>

namespace Qor_Engine
{
CDSPSyncNoiseLocator::CDSPSyncNoiseLocator(EThreadXID eSender, CMsgQueue* pHandOverQueue)
    : m_eSender(eSender),
      m_pQueue(pHandOverQueue),
      m_PollingInterval("noise locator polling",
                        POLLING_SHARE_OF_LOGGING * TimeControl.getRecording().getIntervalMs())
{
}

CDspOutputs& CDSPSyncNoiseLocator::outputs() const
{
    return m_pOutputs != nullptr ? *m_pOutputs : DspOutputs();
}

void CDSPSyncNoiseLocator::take(CStdMsg& msg)
{
    if (msg.getParam() != CParams::NOISELOC_RESULTS)
    {
        ZEL_LOG(ERROR, "Noise Locator Message %u is invalid, only NOISELOC_RESULTS is valid", msg.id());
        // The record is replaced before the assertion, so it is already defined when that fires.
        useDefault();
        ZEL_ASSERT(false, "0");
    }
    else if (!msg.hasPayload() || msg.hheapobj().dataptr() == nullptr)
    {
        ZEL_LOG(ERROR, "Noise Locator Message does not have a payload \n");
        useDefault();
        ZEL_ASSERT(false, "0");
    }
    else
        std::memcpy(&m_Results, msg.hheapobj().dataptr(), sizeof(m_Results));
    msg.freePayload();
}

void CDSPSyncNoiseLocator::RunNL()
{
    if (!m_PollingInterval.Count())
        return;
    if (!m_bEnabled)
    {
        // Only the first poll after switching off resets the record; messages stay queued
        // meanwhile.
        if (m_bWasEnabled)
            useDefault();
        m_bWasEnabled = false;
        return;
    }
    CStdMsg msg;
    while (m_pQueue != nullptr && m_pQueue->receiveNB(msg) > 0)
        take(msg);
    m_bWasEnabled = true;
}

void CDSPSyncNoiseLocator::SendResultsToUI()
{
    if (!SLMParam.m_bNoiseLocDetailedViewVisible)
        return;
    // Not reached while the view is closed, so the display interval stands still then.
    if (!m_DisplayInterval.Count())
        return;
    const hheapobj_t h = hheapobj_t::alloc(sizeof(CNoiseLocResults::SData));
    void* pData = h.dataptr();
    if (pData == nullptr)
    {
        ZEL_LOG(CRIT, "Heap hheapobj_t Allocation Failed in file %s in Function %s", __FILE__, "SendResultsToUI");
        ZEL_ASSERT(false, "0");
        return;
    }
    std::memcpy(pData, &m_Results, sizeof(m_Results));
    CStdMsg msg(CParams::NOISELOC_RESULTS, m_eSender, h);
    outputs().sendToCore(msg);
}
}  // namespace Qor_Engine
