/*
 * Turns button and key events into bits of the shared running-marker word and keeps counters,
 * status flags, the LED and the time-outs in step with them. Display events enter through the
 * trigger handler and act on one button at a time, while keypad events enter through
 * M8DigiIoHandler, which starts and stops its markers as a group. Both paths first check that
 * marking is allowed for their source. Changes to the word take effect for the signal processing
 * only when report() sends it, so a path first changes its state and then reports. Time-outs come
 * back as periodic events and use the same stop steps as a press.
 */
#include "Accessory/MarkerButtons.h"

#include "Core/CoreOutbox.h"
#include "Core/GlobalState/GlobalState.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/RunStatus/RunStatusManager.h"
#include "Core/ThreadAccessors.h"
#include "Payloads/TextTimeNetwork.h"
#include "Payloads/UiPopupChartMarker.h"
#include "ThreadIdsMeasurement.h"
#include "ValueSets/ControlSelections.h"
#include "ZelLog.h"
#include "pevent/PeriodicEvent.h"

#include <chrono>
#include <cstring>

namespace Qor_Engine
{
CMarkerUiButtonTriggerHandler MarkerUiButtonTriggerHandler;
CMarkerUIButtonPanelInfoHandler MarkerUIButtonPanelInfoHandler;
CMarkerUiButtonTimeoutRegisterHandler MarkerUiButtonTimeoutRegisterHandler;
CMarkerTimeoutReachedHandler MarkerTimeoutReachedHandler;
CM8DigiIoHandler M8DigiIoHandler;

// Static, so the trigger, the time-out and the end-of-measurement code work on the same state.
// Entry 0 belongs to button 1.
bool CMarkerUiButtonHandler::m_triggerTimerActive[BUTTONS_N] = {};
bool CMarkerUiButtonHandler::m_isUiMarkerRunning = false;
CM8DigiIoHandler::FnSteadyNs CM8DigiIoHandler::m_pfnNow = nullptr;

namespace
{
// The panel and trigger payloads are exchanged as raw bytes, so a changed layout must fail the
// build instead of shifting fields for the receiver.
static_assert(sizeof(CMarkerUiButtonSummaryInfo::SData) == CMarkerUIButtonPanelInfoHandler::PAYLOAD_SIZE);
static_assert(offsetof(CMarkerUiButtonSummaryInfo::SData, Visible) == 928);
static_assert(sizeof(CMarkerUiButtonTriggerData::SData) == 8);

// Buttons 1..6: name, active flag, counter, status and time-out parameter
// lie in blocks of their own.
CParams::Enum nameOf(uint32_t u32Button)
{
    // Ids of this kind are three apart: button 4 lies 9 after button 1. The button must be 1 to 6,
    // since 0 would wrap around in the unsigned subtraction. The active flags and counters below
    // use the same step.
    return static_cast<CParams::Enum>(CParams::SLM_MARKER_BUTTON_1_NAME + 3 * (u32Button - 1));
}
CParams::Enum activeOf(uint32_t u32Button)
{
    return static_cast<CParams::Enum>(CParams::SLM_MARKER_BUTTON_1_ACTIVE + 3 * (u32Button - 1));
}
CParams::Enum countOf(uint32_t u32Button)
{
    return static_cast<CParams::Enum>(CParams::SLM_MARKER_BUTTON_1_COUNT + 3 * (u32Button - 1));
}
CParams::Enum statusOf(uint32_t u32Button)
{
    // Status ids follow each other directly, so button 4 lies 3 after button 1. The time-out ids
    // do the same.
    return static_cast<CParams::Enum>(CParams::SLM_MARKER_UI_BUTTON_1_STATUS + (u32Button - 1));
}
CParams::Enum timeoutOf(uint32_t u32Button)
{
    return static_cast<CParams::Enum>(CParams::SLM_MARKER_UI_BUTTON_1_TRIGGER_TIMEOUT_REACHED + (u32Button - 1));
}

uint32_t stored(CParams::Enum eId)
{
    return ParamData.getValue(eId);
}
void storeAndShow(CParams::Enum eId, uint32_t u32Value)
{
    // Stored first, so a display that reads the parameter on getting the message finds the new
    // value.
    ParamData.setValue(eId, &u32Value, sizeof(u32Value));
    CoreOutbox.sendToAllUis(eId, u32Value);
}
bool isActive(uint32_t u32Button)
{
    return stored(activeOf(u32Button)) == 1;
}
bool isMode(CSlmMarkerButtonMode::Enum eMode)
{
    return stored(CParams::SLM_MARKER_BUTTON_MODE) == eMode;
}

// Markers count only in a logged measurement that runs, outside a series.
bool isMarkingAllowed(CSlmMarkerButtonSource::Enum eSource)
{
    if (GlobalStateA.isSet(CGlobalStateSetA::MEAS_SERIES_ENABLED))
        return false;
    if (stored(CParams::SLM_MARKER_BUTTON_SOURCE) != eSource)
        return false;
    return stored(CParams::SLM_RECORDING_ON) == 1 && RunStatusManager.getStatus() == CRunStatusManager::RUNNING;
}

// Sends the running-marker word as it stands, so call it after the last change of a step.
void report()
{
    RunningMarkerManager.sendToDsp();
}

// A reference to the live word, not a copy. It also holds the periodic and the level marker's
// bits, so change it only through masks and never assign a whole value.
uint32_t& runningBits()
{
    return RunningMarkerManager.m_runningMarkers;
}

// The duration is read when the timer is set, so a later change of the setting does not affect a
// marker that already runs.
void scheduleOneShot(CParams::Enum eId)
{
    coreTimers()->registerTimer(eId, stored(CParams::SLM_MARKER_BUTTON_MAX_DURATION), ICommQSCore(),
                                CPeriodicEvent::TIMER_ONE_SHOT);
}

// The steady clock does not jump when the wall clock is set, so the distance between two presses
// stays right.
uint64_t systemSteadyNs()
{
    return static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count());
}
}  // namespace

namespace MarkerButtons
{
bool isAnyKeyPressed(const CM8DigiIoEvents::SData& events)
{
    for (const uint8_t u8 : events.Pressed)
        if (u8 == 1)
            return true;
    return false;
}

bool isAnyKeyReleased(const CM8DigiIoEvents::SData& events)
{
    for (const uint8_t u8 : events.Released)
        if (u8 == 1)
            return true;
    return false;
}

void sendLed(bool bOn)
{
    // Only index 3, the fourth LED, is set in the update mask; the other entries stay 0. The mask
    // is set for switching off too, as it marks the entry to change while Activation holds the new
    // state.
    CM8DigiIoLedOut::SData led{};
    led.Activation.On[3] = bOn ? 1 : 0;
    led.UpdateMask.Update[3] = 1;
    uint64_t u64 = 0;
    std::memcpy(&u64, &led, sizeof(u64));
    CStdMsg msg(CParams::M8_DIGI_IO_LED_OUT, MFCORE, u64);
    CoreOutbox.sendToM8OneWire(msg);
}
}  // namespace MarkerButtons

// ---------------------------------------------------------------------------
// Display buttons

void CMarkerUiButtonHandler::updateUiButtonMarkerButtonStatus(uint32_t u32Button, uint32_t u32Status)
{
    // An index outside 1 to 6 is ignored, as it would otherwise be turned into the id of some
    // other parameter.
    if (validateIndex(u32Button))
        storeAndShow(statusOf(u32Button), u32Status);
}

void CMarkerUiButtonHandler::scheduleOneShotTimerForUiButtonMarker(uint32_t u32Button)
{
    // The index is not checked here, so the button must already be known to be 1 to 6. The flag
    // records that a time-out is pending and is what toggleStart() tests.
    m_triggerTimerActive[u32Button - 1] = true;
    scheduleOneShot(timeoutOf(u32Button));
}

void CMarkerUiButtonHandler::clearUiButtonMarkerTimeout(uint32_t u32Button)
{
    m_triggerTimerActive[u32Button - 1] = false;
    coreTimers()->removeTimer(timeoutOf(u32Button));
}

void CMarkerUiButtonHandler::count(uint32_t u32Button)
{
    storeAndShow(countOf(u32Button), stored(countOf(u32Button)) + 1);
}

// Sets the bit and counts the start, but does not send the word; the caller reports after it.
void CMarkerUiButtonHandler::startBit(uint32_t u32Button)
{
    runningBits() |= 1u << (u32Button - 1);
    count(u32Button);
    // LED and run-status event are sent only while the flag is clear, so a further button that
    // starts while it is set adds just its bit and its count.
    if (!m_isUiMarkerRunning)
    {
        MarkerButtons::sendLed(true);
        m_isUiMarkerRunning = true;
        RunStatusManager.toggleRunStatusForEvent(true);
    }
}

void CMarkerUiButtonHandler::toggleStart(uint32_t u32Button)
{
    updateUiButtonMarkerButtonStatus(u32Button, 1);
    // Leaves before the bit, the counter and the time-out are touched, so a start is not counted
    // twice and the pending time-out keeps its end.
    if (m_triggerTimerActive[u32Button - 1])
        return;  // its marker still runs until the time-out
    startBit(u32Button);
    scheduleOneShotTimerForUiButtonMarker(u32Button);
    report();
}

void CMarkerUiButtonHandler::toggleStop(uint32_t u32Button, bool bTimeoutStep)
{
    updateUiButtonMarkerButtonStatus(u32Button, 0);
    // Clears the flag along with the timer, also when the time-out itself led here. With the flag
    // left set, toggleStart() would refuse the button's next start.
    if (bTimeoutStep)
        clearUiButtonMarkerTimeout(u32Button);
    const uint32_t u32Bit = 1u << (u32Button - 1);
    // Status and time-out are already reset at this point, so a stop for a button whose bit was
    // cleared elsewhere still tidies up but sends nothing to the signal processing.
    if ((runningBits() & u32Bit) == 0)
        return;
    m_isUiMarkerRunning = false;
    RunningMarkerManager.clearBits(u32Bit);
    updateUiButtonMarkerButtonStatus(u32Button, 0);
    // The LED is shared by the buttons and goes off with the last of them. With buttons 3 and 5
    // running the bits are 0x14; stopping 3 clears 0x04, leaves 0x10, and the LED stays on.
    if ((runningBits() & CRunningMarkerManager::BUTTON_BITS) == 0)
        MarkerButtons::sendLed(false);
    report();
}

// The button's bit is the only memory of the held state: a repeated press while it is set and a
// release while it is clear do nothing. No time-out is scheduled in this mode, hence the false
// passed to toggleStop().
void CMarkerUiButtonHandler::hold(uint32_t u32Button, bool bPressed)
{
    const bool bSet = (runningBits() & (1u << (u32Button - 1))) != 0;
    if (bPressed)
    {
        if (bSet)
            return;
        updateUiButtonMarkerButtonStatus(u32Button, 1);
        startBit(u32Button);
        report();
        return;
    }
    if (bSet)
        toggleStop(u32Button, false);
}

// Ends the timers but leaves the marker bits and statuses alone; the caller clears those.
void CMarkerUiButtonHandler::clearAllTimeouts()
{
    for (uint32_t u32Button = 1; u32Button <= BUTTONS_N; ++u32Button)
        if (m_triggerTimerActive[u32Button - 1])
            clearUiButtonMarkerTimeout(u32Button);
    m_isUiMarkerRunning = false;
}

void CMarkerUiButtonTriggerHandler::handleUiParam(CStdMsg& msg)
{
    if (!isMarkingAllowed(CSlmMarkerButtonSource::SCREEN))
        return;
    uint32_t u32Size = 0;
    const void* pValue = valueOf(msg, u32Size);
    // A missing or short payload is dropped here, since the copy below reads the full structure.
    if (pValue == nullptr || u32Size < sizeof(CMarkerUiButtonTriggerData::SData))
        return;
    CMarkerUiButtonTriggerData::SData data{};
    std::memcpy(&data, pValue, sizeof(data));
    // The index check must come first, because isActive() computes a parameter id from the index.
    if (!CMarkerUiButtonHandler::validateIndex(data.Idx) || !isActive(data.Idx))
        return;
    if (isMode(CSlmMarkerButtonMode::HOLD))
    {
        // In this mode a trigger state of 1 is a press and any other value counts as the release.
        CMarkerUiButtonHandler::hold(data.Idx, data.TriggerState == 1);
        return;
    }
    if (data.TriggerState != 1)
        return;
    // The bit decides what a press means: set stops the marker before its time-out, clear starts
    // it.
    if ((runningBits() & (1u << (data.Idx - 1))) != 0)
        CMarkerUiButtonHandler::toggleStop(data.Idx);
    else
        CMarkerUiButtonHandler::toggleStart(data.Idx);
}

void CMarkerUIButtonPanelInfoHandler::handleUiRequest(CParams::Enum eId, uint32_t u32Client)
{
    (void)eId;
    // The client gets no message in these cases. MARKERS_ENABLED is the bit that
    // CM8KeypadStatusHandler::updateMarkerAvailability() sets and clears.
    if (GlobalStateA.isSet(CGlobalStateSetA::MEAS_SERIES_ENABLED) ||
        !GlobalStateB.isSet(CGlobalStateSetB::MARKERS_ENABLED))
        return;
    const hheapobj_t h = hheapobj_t::alloc(PAYLOAD_SIZE);
    auto* pInfo = static_cast<CMarkerUiButtonSummaryInfo::SData*>(h.dataptr());
    if (pInfo == nullptr)
    {
        ZEL_LOG(ERROR, "no heap buffer for the marker button panel");
        return;
    }
    // The zeroes also end the names: at most one byte less than the field is read into each, so
    // its last byte stays 0 even for a name of full length.
    std::memset(pInfo, 0, sizeof(*pInfo));
    for (uint32_t u32Button = 1; u32Button <= CMarkerUiButtonHandler::BUTTONS_N; ++u32Button)
    {
        ParamData.get(nameOf(u32Button), pInfo->Name[u32Button - 1].String,
                      sizeof(pInfo->Name[u32Button - 1].String) - 1);
        pInfo->Visible[u32Button - 1] = isActive(u32Button) ? 1 : 0;
    }
    // Entries 0 to 5 belong to the buttons, 6 to the periodic and 7 to the level marker, in both
    // the names and the visible flags.
    std::strcpy(pInfo->Name[6].String, "Periodic");
    std::strcpy(pInfo->Name[7].String, "Level");
    pInfo->Visible[6] = stored(CParams::SLM_MARKER_PERIODIC_ACTIVE) == 1 ? 1 : 0;
    pInfo->Visible[7] = stored(CParams::SLM_MARKER_LVL_ACTIVE) == 1 ? 1 : 0;
    if (stored(CParams::SLM_MARKER_BUTTON_SOURCE) == CSlmMarkerButtonSource::KEYPAD)
    {
        // The keypad has four keys.
        pInfo->Visible[4] = 0;
        pInfo->Visible[5] = 0;
    }
    CStdMsg msg(CParams::SLM_MARKER_UI_BUTTON_PANEL_INFO, MFCORE, h);
    msg.setClient(u32Client);
    CoreOutbox.sendToUi(msg);
}

bool CMarkerUiButtonTimeoutRegisterHandler::registerObjectToDispatcher()
{
    static constexpr CParams::Enum kaeIds[] = {
        CParams::SLM_MARKER_UI_BUTTON_1_TRIGGER_TIMEOUT_REACHED,
        CParams::SLM_MARKER_UI_BUTTON_2_TRIGGER_TIMEOUT_REACHED,
        CParams::SLM_MARKER_UI_BUTTON_3_TRIGGER_TIMEOUT_REACHED,
        CParams::SLM_MARKER_UI_BUTTON_4_TRIGGER_TIMEOUT_REACHED,
        CParams::SLM_MARKER_UI_BUTTON_5_TRIGGER_TIMEOUT_REACHED,
        CParams::SLM_MARKER_UI_BUTTON_6_TRIGGER_TIMEOUT_REACHED,
    };
    return registerMyParams(kaeIds);
}

void CMarkerUiButtonTimeoutRegisterHandler::handlePeriodicParam(CStdMsg& msg)
{
    // Relies on the six time-out ids following each other: the id two after the first gives 2 + 1,
    // button 3. The default argument of toggleStop() also clears the button's timer flag.
    CMarkerUiButtonHandler::toggleStop(msg.id() - CParams::SLM_MARKER_UI_BUTTON_1_TRIGGER_TIMEOUT_REACHED + 1);
}

void CMarkerTimeoutReachedHandler::handlePeriodicParam(CStdMsg& msg)
{
    (void)msg;
    // One time-out covers the whole keypad, so all its markers end together. stopAll() neither
    // removes the timer nor sends the word, which is why both follow here.
    M8DigiIoHandler.stopAll();
    coreTimers()->removeTimer(CParams::SLM_MARKER_BUTTON_TRIGGER_TIMEOUT_REACHED);
    report();
}

// ---------------------------------------------------------------------------
// Keypad

void CM8DigiIoHandler::handleM8OneWireParam(CStdMsg& msg)
{
    if (!isMarkingAllowed(CSlmMarkerButtonSource::KEYPAD))
        return;
    CM8DigiIoEvents::SData events{};
    const uint64_t u64 = msg.getUInt64();
    // The eight bytes of the message value are the event structure itself, with one pressed and
    // one released entry per key.
    std::memcpy(&events, &u64, sizeof(events));
    const bool bPressed = MarkerButtons::isAnyKeyPressed(events);
    const bool bReleased = MarkerButtons::isAnyKeyReleased(events);
    if (isMode(CSlmMarkerButtonMode::TOGGLE))
    {
        // An event that reports a press and a release at once is ambiguous and is ignored, here as
        // well as in hold mode below.
        if (!bPressed || bReleased)
            return;
        const uint64_t u64Now = m_pfnNow != nullptr ? m_pfnNow() : systemSteadyNs();
        // The distance must exceed the limit: 1299999999 ns is still refused, 1300000000 ns is
        // accepted. A refused press does not move the reference time, so a run of bounces cannot
        // extend the wait.
        if (u64Now - m_u64LastPressNs <= DEBOUNCE_NS)
            return;
        m_u64LastPressNs = u64Now;
        processKeyPressMarker(events);
        return;
    }
    if (bPressed && !bReleased)
        processKeyPressMarker(events);
    else if (bReleased && !bPressed)
        processKeyReleaseMarker(events);
}

void CM8DigiIoHandler::processKeyPressMarker(const CM8DigiIoEvents::SData& events)
{
    if (!MarkerButtons::isAnyKeyPressed(events))
        return;
    // One inactive key rejects the whole event: if keys 1 and 2 are pressed and 2 is not active,
    // key 1 starts nothing either. The same check applies before a running marker is stopped.
    for (uint32_t k = 1; k <= 4; ++k)
        if (events.Pressed[k - 1] == 1 && !isActive(k))
            return;
    // While a marker runs, a press of any active key ends all keypad markers, not just that key's
    // own. The time-out goes too, or it could fire into the next marker.
    if (m_bRunning)
    {
        stopAll();
        if (isMode(CSlmMarkerButtonMode::TOGGLE))
            coreTimers()->removeTimer(CParams::SLM_MARKER_BUTTON_TRIGGER_TIMEOUT_REACHED);
        report();
        return;
    }
    handleMarkerStart(events);
}

void CM8DigiIoHandler::handleMarkerStart(const CM8DigiIoEvents::SData& events)
{
    uint32_t& bits = runningBits();
    // With separate keys, pressing 1 and 3 sets bits 0 and 2, so 0x05 is added to the word, and
    // each key is counted. With all treated as one, the pressed keys together count once as button
    // 1, whichever they were.
    if (stored(CParams::SLM_MARKER_BUTTON_TREAT_ALL_AS_ONE) == 0)
    {
        for (uint32_t k = 1; k <= 4; ++k)
            if (events.Pressed[k - 1] == 1)
                bits |= mapKeyPressToMarkerBit(k);
        for (uint32_t k = 1; k <= 4; ++k)
        {
            if (events.Pressed[k - 1] != 1)
                continue;
            CMarkerUiButtonHandler::count(k);
            CMarkerUiButtonHandler::updateUiButtonMarkerButtonStatus(k, 1);
        }
    }
    else
    {
        bits |= mapKeyPressToMarkerBit(1);
        CMarkerUiButtonHandler::count(1);
        CMarkerUiButtonHandler::updateUiButtonMarkerButtonStatus(1, 1);
    }
    m_bRunning = true;
    MarkerButtons::sendLed(true);
    // Hold mode needs no timer, because the release ends the marker there.
    if (isMode(CSlmMarkerButtonMode::TOGGLE))
        scheduleOneShot(CParams::SLM_MARKER_BUTTON_TRIGGER_TIMEOUT_REACHED);
    RunStatusManager.toggleRunStatusForEvent(true);
    report();
}

void CM8DigiIoHandler::processKeyReleaseMarker(const CM8DigiIoEvents::SData& events)
{
    // Releasing one key ends all keypad markers. A release without a running marker, such as after
    // a rejected press, is ignored.
    if (!MarkerButtons::isAnyKeyReleased(events) || !m_bRunning)
        return;
    stopAll();
    report();
}

// Shared stop step of the press, release and time-out paths. The caller must remove a pending
// time-out where there is one and call report() afterwards.
void CM8DigiIoHandler::stopAll()
{
    m_bRunning = false;
    RunningMarkerManager.clearBits(CRunningMarkerManager::BUTTON_BITS);
    for (uint32_t u32Button = 1; u32Button <= CMarkerUiButtonHandler::BUTTONS_N; ++u32Button)
        CMarkerUiButtonHandler::updateUiButtonMarkerButtonStatus(u32Button, 0);
    MarkerButtons::sendLed(false);
}

void CM8DigiIoHandler::handleMeasurementStop()
{
    uint32_t& bits = runningBits();
    // Read before the periodic and level bits are cleared further down; afterwards it could no
    // longer tell whether one of them was running.
    const bool bOthers = (bits & (CRunningMarkerManager::PERIODIC_BIT | CRunningMarkerManager::LEVEL_BIT)) != 0;
    bits &= ~CRunningMarkerManager::BUTTON_BITS;
    if (!bOthers)
        RunStatusManager.toggleRunStatusForEvent(false);
    // A keypad time-out left scheduled would refuse the next start's own and
    // cut that marker short when it fires.
    if (m_bRunning)
        coreTimers()->removeTimer(CParams::SLM_MARKER_BUTTON_TRIGGER_TIMEOUT_REACHED);
    // Reset only after the test above, which needs the old value to know whether a time-out may be
    // pending.
    m_bRunning = false;
    // The level and periodic handlers keep a running state of their own, so it is cleared along
    // with their bits in the word.
    MarkerLvlTrigReceivedHandler.clearRunning();
    MarkerPeriodTrigReceivedHandler.clearRunning();
    RunningMarkerManager.clearBits(CRunningMarkerManager::PERIODIC_BIT);
    RunningMarkerManager.clearBits(CRunningMarkerManager::LEVEL_BIT);
    for (uint32_t u32Button = 1; u32Button <= CMarkerUiButtonHandler::BUTTONS_N; ++u32Button)
        storeAndShow(statusOf(u32Button), 0);
    storeAndShow(CParams::SLM_MARKER_LVL_STATUS, 0);
    storeAndShow(CParams::SLM_MARKER_PERIODIC_STATUS, 0);
    // The display buttons' time-outs end with the measurement too: one still
    // scheduled would hold up the same button's start in the next one.
    CMarkerUiButtonHandler::clearAllTimeouts();
    MarkerButtons::sendLed(false);
    report();
}

}  // namespace Qor_Engine
