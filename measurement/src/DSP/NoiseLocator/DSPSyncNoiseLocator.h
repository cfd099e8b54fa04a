#pragma once
// The noise locator's results in the signal processing: the daemon's link
// leaves them in a hand-over queue, which this object drains without waiting
// once per polling interval (0.8 of a logging interval) while the locator is
// on, keeping the last record. The logging lines carry that record, and
// while the displays' detailed view is open it goes to the core every
// 500 ms. A bad message, or switching the locator off, puts the default
// record (every value undefined) in place.
//
// Signal-processing thread only; the queue is the one object it shares.

#include "DSP/LevelBlocks/SampleBlockInterval.h"
#include "DSP/SLM/LevelChainStages.h"
#include "Payloads/NoiseLocLiveData.h"

namespace Qor_Engine
{
class CMsgQueue;
class CStdMsg;
class CDspOutputs;

class CDSPSyncNoiseLocator final : public CNoiseLocatorSyncItf
{
public:
    static constexpr float POLLING_SHARE_OF_LOGGING = 0.8f;
    static constexpr float DISPLAY_INTERVAL_MS = 500.0f;

    // The queue may be missing (a program without the link): nothing comes.
    CDSPSyncNoiseLocator(EThreadXID eSender, CMsgQueue* pHandOverQueue);

    void SendResultsToUI() override;
    void RunNL() override;
    CSampleBlockInterval& GetPollingInterval() override { return m_PollingInterval; }
    void SetEnabled(bool bEnabled) override { m_bEnabled = bEnabled; }
    const CNoiseLocResults::SData& GetResults() const override { return m_Results; }

    // Tests: their own outputs (nullptr: the program's).
    void SetOutputs(CDspOutputs* pOutputs) { m_pOutputs = pOutputs; }

private:
    void useDefault() { m_Results = NoiseLocatorDefaultMsgPayload::m_defaultResults; }
    void take(CStdMsg& msg);
    CDspOutputs& outputs() const;

    EThreadXID m_eSender;
    CMsgQueue* m_pQueue;
    CSampleBlockInterval m_PollingInterval;
    CSampleBlockInterval m_DisplayInterval{"noise locator display", DISPLAY_INTERVAL_MS};
    bool m_bEnabled = false;
    bool m_bWasEnabled = false;
    CNoiseLocResults::SData m_Results = NoiseLocatorDefaultMsgPayload::m_defaultResults;
    CDspOutputs* m_pOutputs = nullptr;
};
}  // namespace Qor_Engine
