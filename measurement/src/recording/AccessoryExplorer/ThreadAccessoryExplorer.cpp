/*
 * Runs the accessory explorer on a message queue of its own. The constructor ties message ids to
 * handlers, and each handler unpacks its message and passes the data or request on to the one
 * CAccessoryExplorer, which keeps the state. The run loop first fetches the core and the timer
 * service, registers two periodic ticks, then receives, dispatches and frees one message at a time
 * until TERMINATE_THREAD arrives. Because handlers run in that loop, explorer state needs no lock
 * between them. The ticks are removed after the loop, before the thread function returns.
 */
#include "recording/AccessoryExplorer/ThreadAccessoryExplorer.h"

#include "ZelLog.h"
#include "pevent/PeriodicEvent.h"

#include <cstring>

namespace Qor_Engine
{
namespace
{
// A payload record, or nullptr when the message carries less.
template <class TData>
const TData* payloadOf(const CStdMsg& msg)
{
    // An allocation larger than the record is accepted, so the test is "less than" and not
    // "unequal". The returned pointer refers to the message's own heap object and ends with
    // freePayload() in the run loop.
    if (!msg.hasPayload() || msg.hheapobj().getAllocatedSize() < sizeof(TData))
        return nullptr;
    return static_cast<const TData*>(msg.getpValue());
}

// The eight keypad states travel in the message's 64-bit value and not in a payload, so there is
// no size to check here.
void value8(const CStdMsg& msg, uint8_t (&au8)[8])
{
    msg.getValue64(au8);
}
}  // namespace

CThreadAccessoryExplorer::CThreadAccessoryExplorer(SLinks links)
    : CThreadQueueDispatch(ACCESSEXPL, QUEUE_DEPTH, PRIORITY),
      m_Links(std::move(links)),
      m_Explorer(ACCESSEXPL)
{
    registerMessageHandlers();
}

void CThreadAccessoryExplorer::registerMessageHandlers()
{
    using T = CThreadAccessoryExplorer;
    registerFn(CParams::PARAM_REQUEST, &T::onMsgRequestParam);
    registerFn(CParams::SOH_ACCESSORY_VIEW_DATA, &T::onMsgSohStreamData);
    registerFn(CParams::ACCESSORY_KEYPAD_STATUS, &T::onMsgKeypadStatus);
    registerFn(CParams::ACCESSORY_KEYPAD_INPUT_STATUS_DATA, &T::onMsgKeypadInputStatusData);
    registerFn(CParams::ACCESSORY_KEYPAD_OUTPUT_STATUS_DATA, &T::onMsgKeypadOutputStatusData);
    registerFn(CParams::SLM_RECORDING_WEATHER_DATA, &T::onMsgWeatherData);
    // Both weather messages carry the same record and therefore share one handler.
    registerFn(CParams::SLM_ACCESSORY_WEATHER_DATA, &T::onMsgWeatherData);
    registerFn(CParams::NOISELOC_RESULTS, &T::onMsgNoiseLocData);
    registerFn(CParams::ACCESSORY_EXPLORER_CONTENT, &T::onMsgRequestAccessoryContent);
    registerFn(CParams::ACCESSORY_EXPLORER_ITEM_SELECTED, &T::onMsgAccessoryItemAction);
    registerFn(CParams::ACCESSORY_EXPLORER_SCROLL_TO_LIST_IDX, &T::onMsgScrollAccessoryList);
    registerFn(CParams::ACCESSORY_SCAN, &T::onMsgAccessoryScan);
    registerFn(CParams::WEATHER_SENSOR_ACCESSORY_SCAN_FINISHED, &T::onMsgAccessoryScanFinished);
    registerFn(CParams::ACCESSORY_EXPLORER_DETAILED_VIEW_CLOSED, &T::onMsgAccessoryDetailedViewClosed);
    registerFn(CParams::ACCESSORY_EXPLORER_DETAILED_VIEW_UPDATE_TICK, &T::onMsgUpdateAccessoryContentDetailedView);
}

void CThreadAccessoryExplorer::_run()
{
    m_Explorer.setCore(m_Links.core ? m_Links.core() : nullptr);
    // Calling an empty std::function throws, so each link is tested before it is called. Without a
    // timer service the thread still serves its queue, only without ticks.
    CPeriodicEvent* pTimers = m_Links.timers ? m_Links.timers() : nullptr;
    CThreadCommBase* pCore = m_Links.core ? m_Links.core() : nullptr;
    if (pTimers != nullptr)
    {
        pTimers->registerTimer(CParams::ACCESSORY_EXPLORER_DETAILED_VIEW_UPDATE_TICK, VIEW_TICK_MS, this,
                               CPeriodicEvent::TIMER_PERIODIC);
        // This tick is addressed to the core and not to this thread, so it needs a core to be
        // registered.
        if (pCore != nullptr)
            pTimers->registerTimer(CParams::SOH_ACCESSORY_DATA_UPDATE_TICK, SOH_TICK_MS, pCore,
                                   CPeriodicEvent::TIMER_PERIODIC);
    }
    // Set after the timers are registered: whoever sees isRunning() return true can rely on the
    // registration calls having been made.
    m_bRunning = true;
    while (m_bRunning)
    {
        CStdMsg msg;
        receiveNext(msg);
        dispatchMessage(msg);
        // Payloads are freed here for all handlers, so a handler must neither free one nor keep a
        // pointer into it.
        msg.freePayload();
    }
    if (pTimers != nullptr)
    {
        pTimers->removeTimer(CParams::SOH_ACCESSORY_DATA_UPDATE_TICK);
        pTimers->removeTimer(CParams::ACCESSORY_EXPLORER_DETAILED_VIEW_UPDATE_TICK);
    }
}

unsigned CThreadAccessoryExplorer::dispatchMessage(const CStdMsg& msg)
{
    // Caught before the handler table. The loop condition is read again after this message, so
    // messages queued behind it are no longer dispatched.
    if (msg.id() == TERMINATE_THREAD)
    {
        m_bRunning = false;
        return 0;
    }
    return CThreadQueueDispatch::dispatchMessage(msg);
}

// The payload leaves the caller's hands either way: it goes along with the send, or is freed here
// when there is no receiver.
void CThreadAccessoryExplorer::sendToM8OneWire(CStdMsg& msg)
{
    CThreadCommBase* pM8 = m_Links.m8OneWire ? m_Links.m8OneWire() : nullptr;
    msg.setSource(ACCESSEXPL);
    if (pM8 != nullptr)
        pM8->send(msg);
    else
        msg.freePayload();
}

unsigned CThreadAccessoryExplorer::onMsgRequestParam(const CStdMsg& msg)
{
    // The value of a PARAM_REQUEST is the id of the wanted parameter. The whole message is passed
    // on, so the client id in it reaches the explorer and the answer can go to the asker.
    if (msg.getUInt() == CParams::ACCESSORY_EXPLORER_CONTENT)
    {
        m_Explorer.onMsgRequestAccessoryContent(msg);
        return 0;
    }
    ZEL_LOG(ERROR, "CThreadAccessoryExplorer: Unexpected param request %u", msg.getUInt());
    return static_cast<unsigned>(-1);
}

unsigned CThreadAccessoryExplorer::onMsgSohStreamData(const CStdMsg& msg)
{
    // A record that is too short is skipped and the previous state-of-health data stay in use; the
    // result is 0 all the same.
    if (const auto* p = payloadOf<CRecordingStateOfHealthData::SData>(msg))
        m_Explorer.updateSohData(*p);
    return 0;
}

unsigned CThreadAccessoryExplorer::onMsgKeypadStatus(const CStdMsg& msg)
{
    m_Explorer.updateKeypadStatus(msg.getUInt());
    return 0;
}

unsigned CThreadAccessoryExplorer::onMsgKeypadInputStatusData(const CStdMsg& msg)
{
    uint8_t au8[8];
    value8(msg, au8);
    m_Explorer.updateKeypadInputStatusData(au8);
    return 0;
}

unsigned CThreadAccessoryExplorer::onMsgKeypadOutputStatusData(const CStdMsg& msg)
{
    uint8_t au8[8];
    value8(msg, au8);
    m_Explorer.updateKeypadOutputStatusData(au8);
    return 0;
}

unsigned CThreadAccessoryExplorer::onMsgWeatherData(const CStdMsg& msg)
{
    if (const auto* p = payloadOf<CRecordingWeatherData::SData>(msg))
        m_Explorer.updateWeatherData(*p);
    return 0;
}

unsigned CThreadAccessoryExplorer::onMsgNoiseLocData(const CStdMsg& msg)
{
    if (const auto* p = payloadOf<CNoiseLocResults::SData>(msg))
        m_Explorer.updateNoiseLocData(*p);
    return 0;
}

unsigned CThreadAccessoryExplorer::onMsgRequestAccessoryContent(const CStdMsg& msg)
{
    m_Explorer.onMsgRequestAccessoryContent(msg);
    return 0;
}

unsigned CThreadAccessoryExplorer::onMsgAccessoryItemAction(const CStdMsg& msg)
{
    m_Explorer.onMsgAccessoryItemAction(msg);
    return 0;
}

unsigned CThreadAccessoryExplorer::onMsgScrollAccessoryList(const CStdMsg& msg)
{
    m_Explorer.onMsgScrollAccessoryList(msg);
    return 0;
}

unsigned CThreadAccessoryExplorer::onMsgAccessoryScan(const CStdMsg& msg)
{
    m_Explorer.onMsgAccessoryScan(msg);
    return 0;
}

unsigned CThreadAccessoryExplorer::onMsgAccessoryScanFinished(const CStdMsg& msg)
{
    m_Explorer.onMsgAccessoryScanFinished(msg);
    return 0;
}

unsigned CThreadAccessoryExplorer::onMsgAccessoryDetailedViewClosed(const CStdMsg& msg)
{
    m_Explorer.onMsgDetailedViewClosed(msg);
    return 0;
}

unsigned CThreadAccessoryExplorer::onMsgUpdateAccessoryContentDetailedView(const CStdMsg& msg)
{
    m_Explorer.onMsgDetailedViewUpdateTick(msg);
    return 0;
}
}  // namespace Qor_Engine
