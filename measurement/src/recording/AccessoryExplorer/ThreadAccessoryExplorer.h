#pragma once
// The accessory explorer's own queue thread. The recording thread creates,
// starts and ends it together with itself; everything it shows goes to the
// core thread.

#include "recording/AccessoryExplorer/AccessoryExplorer.h"
#include "ThreadIdsMeasurement.h"
#include "threads/ThreadQueueDispatch.h"

#include <atomic>
#include <functional>

namespace Qor_Engine
{
class CPeriodicEvent;

class CThreadAccessoryExplorer : public CThreadQueueDispatch
{
public:
    static constexpr int QUEUE_DEPTH = 256;
    static constexpr int32_t PRIORITY = 3;
    static constexpr unsigned VIEW_TICK_MS = 1000;
    static constexpr unsigned SOH_TICK_MS = 20000;

    struct SLinks
    {
        // Resolved when the thread runs: the wiring builds its threads lazily.
        std::function<CThreadCommBase*()> core;
        std::function<CPeriodicEvent*()> timers;
        std::function<CThreadCommBase*()> m8OneWire;
    };

    explicit CThreadAccessoryExplorer(SLinks links);

    CAccessoryExplorer& explorer() { return m_Explorer; }
    // One step of the run loop: TERMINATE_THREAD ends it, anything else is
    // handled.
    unsigned dispatchMessage(const CStdMsg& msg);
    void sendToM8OneWire(CStdMsg& msg);
    bool isRunning() const { return m_bRunning.load(); }

protected:
    void _run() override;

private:
    void registerMessageHandlers();
    unsigned onMsgRequestParam(const CStdMsg& msg);
    unsigned onMsgSohStreamData(const CStdMsg& msg);
    unsigned onMsgKeypadStatus(const CStdMsg& msg);
    unsigned onMsgKeypadInputStatusData(const CStdMsg& msg);
    unsigned onMsgKeypadOutputStatusData(const CStdMsg& msg);
    unsigned onMsgWeatherData(const CStdMsg& msg);
    unsigned onMsgNoiseLocData(const CStdMsg& msg);
    unsigned onMsgRequestAccessoryContent(const CStdMsg& msg);
    unsigned onMsgAccessoryItemAction(const CStdMsg& msg);
    unsigned onMsgScrollAccessoryList(const CStdMsg& msg);
    unsigned onMsgAccessoryScan(const CStdMsg& msg);
    unsigned onMsgAccessoryScanFinished(const CStdMsg& msg);
    unsigned onMsgAccessoryDetailedViewClosed(const CStdMsg& msg);
    unsigned onMsgUpdateAccessoryContentDetailedView(const CStdMsg& msg);

    SLinks m_Links;
    CAccessoryExplorer m_Explorer;
    std::atomic<bool> m_bRunning{false};
};
}  // namespace Qor_Engine
